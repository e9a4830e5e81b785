#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <type_traits>

class QWidget;

// What a user does on the modal screens a test opens. Steps are queued before the
// code that shows the screens runs (run()); each one waits until the modal window
// whose objectName it names is the active modal window, and then runs inside that
// window's event loop, after whatever the window queued on showing. Steps run in the
// order they were queued: a step for a dialog that an earlier step opens runs while
// the earlier step waits for that dialog.
//
// The driver never lets a test hang, and says where it went wrong:
// - a step that fails (a QCOMPARE or QVERIFY inside it) has its screen closed;
// - a step that should close its screen (After::Closed) and leaves it open fails
//   the test, naming screen and step, and the screen is closed;
// - when nothing happens for the time limit (a screen that never shows, a screen or
//   an unexpected dialog that nobody closes), the test fails naming what was awaited
//   and what is open, and every modal window still open is closed, innermost first;
// - steps whose screen never opened fail the test when the code returns.
// Closing here means hiding: the modal loop ends without the screen's close handler,
// which could ask a question of its own.
class ModalDriver : public QObject {
public:
    // What becomes of a step's screen when the step returns.
    enum class After {
        Closed, // the step closes it itself (saving, Esc, a button...): still open is a failure
        Cancel, // what the step leaves open is cancelled (reject()), as a user closing it
    };

    static constexpr std::chrono::milliseconds Limit{20000};

    explicit ModalDriver(std::chrono::milliseconds limit = Limit);
    ~ModalDriver() override;
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    // Queues `step` for the modal window named `screen`; `what` names the step in messages.
    ModalDriver &on(const QString &screen, const QString &what, std::function<void(QWidget &)> step,
                    After after = After::Closed);
    ModalDriver &on(const QString &screen, const QString &what, std::function<void()> step, After after = After::Closed)
    {
        return on(screen, what, [step = std::move(step)](QWidget &) { step(); }, after);
    }
    // The same with the screen as its own class (the test fails when it is another).
    template <class Screen, class Step>
        requires std::is_invocable_v<Step, Screen &>
    ModalDriver &on(const QString &screen, const QString &what, Step step, After after = After::Closed)
    {
        return on(screen, what, [this, screen, what, step = std::move(step)](QWidget &w) {
            if (auto *s = dynamic_cast<Screen *>(&w))
                step(*s);
            else
                fail(QStringLiteral("the modal window \"%1\" of step \"%2\" is a %3").arg(screen, what, className(w)));
        }, after);
    }

    // Runs `open`, the code that shows the screens modally (it returns once they are
    // closed), driving the queued steps meanwhile; returns what `open` returns.
    template <class Open>
    auto run(Open &&open) -> decltype(open())
    {
        start();
        struct Finish {
            ModalDriver *driver;
            ~Finish() { driver->finish(); }
        } finish{this};
        return open();
    }

    // The modal windows seen while running, by objectName (class name when unnamed), in
    // the order they showed.
    QStringList seen() const { return m_seen; }
    // The failures the driver reported itself (those of the steps' own checks aside).
    QStringList problems() const { return m_problems; }

private:
    struct Step {
        QString screen;
        QString what;
        std::function<void(QWidget &)> act;
        After after;
        int number;
    };

    void start();
    void finish();
    void tick();
    void runStep(QPointer<QWidget> w);
    void timeOut();
    void fail(const QString &message);
    void note(QWidget *w);
    QString describe(const Step &s) const;
    static QString nameOf(const QWidget &w);
    static QString className(const QWidget &w);
    static QStringList openModals();
    static void closeEveryModal();

    std::chrono::milliseconds m_limit;
    QTimer m_timer;
    QElapsedTimer m_quiet;       // since the last step started or ended
    QElapsedTimer m_inactive;    // since the awaited screen showed without becoming active
    QQueue<Step> m_steps;
    int m_queued = 0;
    bool m_running = false;
    bool m_posted = false;       // the next step is on its way to run
    QList<QWidget *> m_busy;     // windows whose step is running, innermost last
    QList<QPointer<QWidget>> m_known;
    QStringList m_seen;
    QStringList m_problems;
};
