#include "Abort.h"

#include <QDebug>
#include <QString>
#include <cstdio>
#include <stdexcept>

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

bool run(const std::function<void()> &f)
{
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
