#pragma once
#include <exception>
#include <functional>

// Ends an action silently after its message has been shown: the handler guard drops it.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

// The one way event handlers run. Abort ends the action silently; any other exception
// goes to the application's exception handler (the error dialog once the module is
// attached to its database; standard error before that). No exception crosses the
// Qt event loop.
namespace guard {
using ExceptionHandler = std::function<void(const std::exception &)>;
void setExceptionHandler(ExceptionHandler handler);
ExceptionHandler exceptionHandler();
// Hands an exception caught elsewhere to the installed handler.
void report(const std::exception &e);
// Runs f; returns false when it ended with an exception (Abort included).
bool run(const std::function<void()> &f);
} // namespace guard

#include <QObject>

namespace guard {
// Connects a signal to a handler that runs through the guard: the way every event
// handler of a screen is bound (buttons, menu entries, editors' exits...).
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection connect(Sender *sender, Signal signal, QObject *context, F handler)
{
    return QObject::connect(sender, signal, context, [handler](auto &&...) { run(handler); });
}
} // namespace guard
