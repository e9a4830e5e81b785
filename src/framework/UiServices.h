#pragma once
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class QPrinter;

// Everything a screen asks of the desktop: message and confirmation boxes, the
// file-open dialog, the shell's "open", the clipboard, the printer, the busy cursor.
// Screens call UiServices::instance(); tests install a scripted implementation.
class UiServices {
public:
    enum class Kind { Warning, Error, Information, Confirmation };
    enum class Buttons { YesNo, YesNoCancel };
    // Dialog results, as the system numbers them.
    static constexpr int mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7;

    virtual ~UiServices() = default;

    // A message box of the given kind with a single OK button.
    virtual void message(const QString &text, Kind kind, QWidget *parent = nullptr) = 0;
    // A confirmation box; returns mrYes, mrNo or mrCancel.
    virtual int confirm(const QString &text, Buttons buttons, Kind kind = Kind::Confirmation,
                        QWidget *parent = nullptr) = 0;
    // The file-open dialog; an empty text when the user cancels.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &filter = {}) = 0;
    // The file-save dialog, proposing `suggestedName`; an empty text when the user cancels.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedName,
                                 const QString &filter = {}) = 0;
    // The shell's "open" action on a file; false when nothing could open it.
    virtual bool shellOpen(const QString &path) = 0;
    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() = 0;
    // Paints a document on the printer (after the print dialog where the caller asks
    // for one); false when the user cancelled.
    virtual bool print(const std::function<void(QPrinter &)> &paint, bool showDialog, QWidget *parent = nullptr) = 0;
    // The hourglass cursor on or off (nested calls count).
    virtual void setBusy(bool busy) = 0;

    static UiServices &instance();
    // Replaces the services; returns the previous ones.
    static std::unique_ptr<UiServices> install(std::unique_ptr<UiServices> services);
};

// Shows the hourglass for the life of the object.
class BusyCursor {
public:
    BusyCursor() { UiServices::instance().setBusy(true); }
    ~BusyCursor() { UiServices::instance().setBusy(false); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
