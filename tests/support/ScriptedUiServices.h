#pragma once
#include "framework/UiServices.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <memory>

// UI services for tests: every message and question is recorded (kind and exact
// text); questions are answered from a queue, and a question that nobody scripted
// fails the test. Installed for the life of the object.
class ScriptedUiServices : public UiServices {
public:
    struct Entry {
        Kind kind;
        QString text;
        bool question;
    };

    ScriptedUiServices();
    ~ScriptedUiServices() override;
    ScriptedUiServices(const ScriptedUiServices &) = delete;
    ScriptedUiServices &operator=(const ScriptedUiServices &) = delete;

    // Answers for the next questions, in order (mrYes, mrNo, mrCancel).
    void answer(int result) { m_answers.enqueue(result); }
    // File names for the next file-open and file-save dialogs (empty: the user cancels).
    void chooseFile(const QString &path) { m_files.enqueue(path); }

    QList<Entry> entries;              // messages and questions, in order
    QStringList messages() const;      // their texts only
    QString lastMessage() const { return entries.isEmpty() ? QString() : entries.last().text; }
    int unansweredQuestions = 0;       // questions that came with no answer scripted
    QStringList opened;                // files given to the shell's "open"
    QString clipboard;
    int printed = 0;                   // documents painted on the (PDF) printer
    QString lastPrintFile;             // where the last one went
    int busyDepth = 0;
    int busyCalls = 0;

    void message(const QString &text, Kind kind, QWidget *parent) override;
    int confirm(const QString &text, Buttons buttons, Kind kind, QWidget *parent) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedName,
                         const QString &filter) override;
    QString lastSuggestedName;         // what the last file-save dialog proposed
    bool shellOpen(const QString &path) override;
    void setClipboardText(const QString &text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    bool print(const std::function<void(QPrinter &)> &paint, bool showDialog, QWidget *parent) override;
    void setBusy(bool busy) override;

private:
    QQueue<int> m_answers;
    QQueue<QString> m_files;
    std::unique_ptr<UiServices> m_previous;
};
