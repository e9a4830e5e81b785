#include "Abort.h"

#include <QDebug>
#include <QString>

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
            qWarning().noquote() << QString::fromUtf8(e.what()) << "\n" << QString::fromUtf8(inner.what());
        } catch (...) {
            qWarning().noquote() << QString::fromUtf8(e.what());
        }
        reporting() = false;
        return;
    }
    qWarning().noquote() << QString::fromUtf8(e.what());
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
        report(std::runtime_error("Unknown error"));
        return false;
    }
}

} // namespace guard
