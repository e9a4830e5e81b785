/*
 * Stands in for the user in a test: the object installs itself as the current UiServices, records
 * what the module shows or opens, and replies from queues filled beforehand by answer() and
 * chooseFile(). Replies must be queued before the action that needs them, in the order they will
 * be asked for. Open and save dialogs draw from the same queue of file names.
 */
#include "ScriptedUiServices.h"

#include <QDir>
#include <QPrinter>
#include <QTest>

ScriptedUiServices::ScriptedUiServices()
{
    // install() hands back the services that were there; the scripted ones are owned by
    // the test and taken back out in the destructor.
    m_previous = UiServices::install(std::unique_ptr<UiServices>(this));
}

ScriptedUiServices::~ScriptedUiServices()
{
    // install() returns the object installed until now, which must be this one. Letting that
    // pointer delete it would destroy it a second time, hence the release.
    auto self = UiServices::install(std::move(m_previous));
    (void)self.release(); // that is `this`, owned by whoever created it
}

QStringList ScriptedUiServices::messages() const
{
    QStringList l;
    for (const Entry &e : entries)
        l << e.text;
    return l;
}

void ScriptedUiServices::message(const QString &text, Kind kind, QWidget *)
{
    entries << Entry{kind, text, false};
}

int ScriptedUiServices::confirm(const QString &text, Buttons, Kind kind, QWidget *)
{
    entries << Entry{kind, text, true};
    // The question is recorded before the answer is looked up, so messages() includes it even
    // here. qFail() marks the test as failed but does not leave the module's code, which still
    // needs a result: mrCancel.
    if (m_answers.isEmpty()) {
        ++unansweredQuestions;
        QTest::qFail(qPrintable(QStringLiteral("unscripted question: ") + text), __FILE__, __LINE__);
        return mrCancel;
    }
    return m_answers.dequeue();
}

QString ScriptedUiServices::openFileName(QWidget *, const QString &, const QString &)
{
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedUiServices::saveFileName(QWidget *, const QString &, const QString &suggestedName, const QString &)
{
    lastSuggestedName = suggestedName;
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

bool ScriptedUiServices::shellOpen(const QString &path)
{
    opened << path;
    return true;
}

bool ScriptedUiServices::print(const std::function<void(QPrinter &)> &paint, bool, QWidget *)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The process id keeps parallel test programs apart and the counter keeps the documents of one
    // program's object apart: the first gets 0, since printed grows only after painting.
    lastPrintFile = QDir::temp().filePath(QStringLiteral("compras-test-print-%1-%2.pdf")
                                              .arg(QCoreApplication::applicationPid()).arg(printed));
    printer.setOutputFileName(lastPrintFile);
    paint(printer);
    ++printed;
    return true;
}

void ScriptedUiServices::setBusy(bool busy)
{
    // Back to 0 when every start had its end. busyCalls counts the starts alone, so a test can
    // tell that a wait was shown even after it ended.
    busyDepth += busy ? 1 : -1;
    if (busy)
        ++busyCalls;
}
