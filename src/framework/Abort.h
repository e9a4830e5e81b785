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

// Module code on the stack: while an object of this kind lives (every handler run by
// run(), every entry point of the library), the module is at work, and a modal dialog
// or message it shows runs the event loop inside that work.
class Busy {
public:
    Busy();
    ~Busy();
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};
// How many of those are on the stack.
int depth();
// Runs `action` once no module code is on the stack: at once when none is, otherwise
// when the outermost handler or entry point returns (what the module frees there is
// not freed under a dialog still waiting in its event loop).
void whenIdle(std::function<void()> action);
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
