#include "Abort.h"

#include <QDebug>
#include <QString>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace guard {

namespace {
ExceptionHandler &installed()
{
    static ExceptionHandler h;
    return h;
}
bool &reporting()
{
    static bool r = false;
    return r;
}

int &profundidade()
{
    static int p = 0;
    return p;
}

std::vector<std::function<void()>> &aoFicarLivre()
{
    static std::vector<std::function<void()>> acoes;
    return acoes;
}

// The last resort: standard error through Qt's message handler, or straight to the
// stream when the host's message handler throws (out of memory, say): no failure of
// reporting may take the host down.
void avisa(const char *texto, const char *detalhe = nullptr) noexcept
{
    // The printf form: a handler's exception leaves it as it came (a QDebug stream
    // would meet it in its destructor, which ends the program).
    try {
        if (detalhe)
            qWarning("%s\n%s", texto, detalhe);
        else
            qWarning("%s", texto);
    } catch (...) {
        std::fputs(texto, stderr);
        std::fputc('\n', stderr);
        if (detalhe) {
            std::fputs(detalhe, stderr);
            std::fputc('\n', stderr);
        }
    }
}

} // namespace

void setExceptionHandler(ExceptionHandler handler) { installed() = std::move(handler); }
ExceptionHandler exceptionHandler() { return installed(); }

void report(const std::exception &e)
{
    // A failure inside the handler itself (the error dialog could not reach the
    // database, say) goes to standard error instead of looping.
    if (installed() && !reporting()) {
        reporting() = true;
        try {
            installed()(e);
        } catch (const std::exception &inner) {
            avisa(e.what(), inner.what());
        } catch (...) {
            avisa(e.what());
        }
        reporting() = false;
        return;
    }
    avisa(e.what());
}

Busy::Busy() { ++profundidade(); }

Busy::~Busy()
{
    if (--profundidade() > 0)
        return;
    // The outermost frame: what waited for the module to be free runs now, once.
    while (!aoFicarLivre().empty()) {
        std::vector<std::function<void()>> acoes;
        acoes.swap(aoFicarLivre());
        for (const auto &acao : acoes)
            run(acao);
    }
}

int depth() { return profundidade(); }

void whenIdle(std::function<void()> action)
{
    if (profundidade() == 0) {
        run(action);
        return;
    }
    aoFicarLivre().push_back(std::move(action));
}

bool run(const std::function<void()> &f)
{
    Busy ocupado;
    try {
        f();
        return true;
    } catch (const Abort &) {
        return false;
    } catch (const std::exception &e) {
        report(e);
        return false;
    } catch (...) {
        static const std::runtime_error desconhecida("Unknown error");
        report(desconhecida);
        return false;
    }
}

} // namespace guard
