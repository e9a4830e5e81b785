#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <exception>

namespace {
// How often the driver looks at the modal windows.
constexpr int TickMs = 10;
// A screen shown but not made the active window after this long is activated.
constexpr qint64 ActivationGraceMs = 1000;
} // namespace

ModalDriver::ModalDriver(std::chrono::milliseconds limit) : m_limit(limit)
{
    m_timer.setInterval(TickMs);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

ModalDriver::~ModalDriver() { m_timer.stop(); }

ModalDriver &ModalDriver::on(const QString &screen, const QString &what, std::function<void(QWidget &)> step, After after)
{
    m_steps.enqueue(Step{screen, what, std::move(step), after, ++m_queued});
    return *this;
}

void ModalDriver::start()
{
    m_running = true;
    m_posted = false;
    m_quiet.start();
    m_inactive.invalidate();
    m_timer.start();
}

void ModalDriver::finish()
{
    m_timer.stop();
    m_running = false;
    while (!m_steps.isEmpty())
        fail(describe(m_steps.dequeue()) + QStringLiteral(" never ran: its screen did not open"));
}

void ModalDriver::tick()
{
    QWidget *active = QApplication::activeModalWidget();
    if (active)
        note(active);
    // A window whose step is running gets its next step once that one is over.
    if (!m_steps.isEmpty() && !m_posted && active && active->isVisible() && !m_busy.contains(active)
        && nameOf(*active) == m_steps.head().screen) {
        if (active->isActiveWindow()) {
            // Queued after what the screen itself queued on showing; and not run from
            // this timer, which does not fire again while its own handler runs.
            m_posted = true;
            m_inactive.invalidate();
            QPointer<QWidget> w(active);
            QMetaObject::invokeMethod(this, [this, w] { runStep(w); }, Qt::QueuedConnection);
            return;
        }
        if (!m_inactive.isValid())
            m_inactive.start();
        else if (m_inactive.elapsed() > ActivationGraceMs)
            active->activateWindow();
    }
    // Something is awaited (a step, or a window to close) and nothing moves.
    if ((active || !m_steps.isEmpty()) && m_quiet.elapsed() > m_limit.count())
        timeOut();
}

void ModalDriver::runStep(QPointer<QWidget> w)
{
    m_posted = false;
    if (!m_running || m_steps.isEmpty())
        return;
    const Step s = m_steps.dequeue();
    if (!w || !w->isVisible()) {
        fail(QStringLiteral("%1 never ran: the screen closed before it could").arg(describe(s)));
        return;
    }
    m_quiet.restart();
    m_busy.push_back(w.data());
    try {
        s.act(*w);
    } catch (const std::exception &e) {
        fail(QStringLiteral("%1 threw: %2").arg(describe(s), QString::fromUtf8(e.what())));
    } catch (...) {
        fail(QStringLiteral("%1 threw an exception").arg(describe(s)));
    }
    m_busy.pop_back();
    m_quiet.restart();
    if (!w || !w->isVisible())
        return;
    if (QTest::currentTestFailed()) {
        qWarning("ModalDriver: %s failed; its screen is closed", qPrintable(describe(s)));
        w->hide();
        return;
    }
    if (s.after == After::Cancel) {
        if (auto *d = qobject_cast<QDialog *>(w.data()))
            d->reject();
        else
            w->close();
        if (!w || !w->isVisible())
            return;
        fail(QStringLiteral("%1: the screen refused to close").arg(describe(s)));
    } else {
        fail(QStringLiteral("%1 left its screen open").arg(describe(s)));
    }
    if (w)
        w->hide();
}

void ModalDriver::timeOut()
{
    const QString awaited = m_steps.isEmpty()
        ? QStringLiteral("the modal windows to close (no step left for them)")
        : describe(m_steps.head()) + (m_inactive.isValid() ? QStringLiteral(" (its screen never became active)") : QString());
    fail(QStringLiteral("nothing happened for %1 s while waiting for %2; open modal windows (now closed): %3")
             .arg(m_limit.count() / 1000.0)
             .arg(awaited, openModals().join(QStringLiteral(", "))));
    // Whatever was still to come cannot run on screens that are gone.
    m_steps.clear();
    m_posted = false;
    m_inactive.invalidate();
    closeEveryModal();
    m_quiet.restart();
}

void ModalDriver::fail(const QString &message)
{
    const QString text = QStringLiteral("ModalDriver: ") + message;
    m_problems << message;
    // A test that failed already keeps its first message; this one goes with it.
    if (QTest::currentTestFailed())
        qWarning("%s", qPrintable(text));
    else
        QTest::qFail(qPrintable(text), __FILE__, __LINE__);
}

void ModalDriver::note(QWidget *w)
{
    for (const QPointer<QWidget> &k : m_known)
        if (k == w)
            return;
    m_known << w;
    m_seen << nameOf(*w);
}

QString ModalDriver::describe(const Step &s) const
{
    return QStringLiteral("step %1 \"%2\" on screen \"%3\"").arg(s.number).arg(s.what, s.screen);
}

QString ModalDriver::nameOf(const QWidget &w)
{
    return w.objectName().isEmpty() ? className(w) : w.objectName();
}

QString ModalDriver::className(const QWidget &w) { return QString::fromLatin1(w.metaObject()->className()); }

QStringList ModalDriver::openModals()
{
    QStringList l;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            l << nameOf(*w);
    return l;
}

void ModalDriver::closeEveryModal()
{
    // Innermost first: each hide ends that window's modal loop once control gets back to it.
    for (int guard = 0; guard < 64; ++guard) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        w->hide();
        if (QApplication::activeModalWidget() == w)
            return; // cannot be hidden; nothing else would help
    }
}
