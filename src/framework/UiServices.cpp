/*
 * Supplies the desktop's boxes, dialogs, clipboard, printing and busy cursor through Qt, behind an
 * interface that can be swapped. Callers reach it through instance(), which creates the Qt version
 * on first use unless install() has put another in place. Both share the single owning pointer
 * held by current(). Message and confirmation boxes pass through the same helpers for line breaks,
 * icon, title and button texts.
 */
#include "UiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace {

// The system's messages break their lines with a carriage return alone.
QString linhas(QString text)
{
    // The pair has to go first: replacing a lone return first would turn "a\r\nb" into two line
    // breaks instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The desktop's own boxes and dialogs.
class QtUiServices : public UiServices {
public:
    void message(const QString &text, Kind kind, QWidget *parent) override
    {
        QMessageBox box(icon(kind), title(kind), linhas(text), QMessageBox::Ok,
                        parent ? parent : QApplication::activeWindow());
        apresenta(box);
        box.exec();
    }

    int confirm(const QString &text, Buttons buttons, Kind kind, QWidget *parent) override
    {
        auto set = QMessageBox::Yes | QMessageBox::No;
        if (buttons == Buttons::YesNoCancel)
            set |= QMessageBox::Cancel;
        QMessageBox box(icon(kind), title(kind), linhas(text), set, parent ? parent : QApplication::activeWindow());
        apresenta(box);
        // With only Yes and No, Escape or closing the box answers No, as Qt takes the single
        // button with the "no" role for it. With Cancel present it gives mrCancel.
        switch (box.exec()) {
        case QMessageBox::Yes: return mrYes;
        case QMessageBox::No: return mrNo;
        default: return mrCancel;
        }
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedName,
                         const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
    }

    // fromLocalFile escapes characters such as "#" or "%", which would otherwise be read as parts
    // of a URL.
    bool shellOpen(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

    void setClipboardText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }

    bool print(const std::function<void(QPrinter &)> &paint, bool showDialog, QWidget *parent) override
    {
        QPrinter printer(QPrinter::HighResolution);
        if (showDialog) {
            QPrintDialog dlg(&printer, parent);
            if (dlg.exec() != QDialog::Accepted)
                return false;
        }
        // The printer lives only for this call, so the callback must finish painting before it
        // returns and keep no reference. It is not called after a cancelled dialog, and its
        // exceptions reach the caller.
        paint(printer);
        return true;
    }

    void setBusy(bool busy) override
    {
        // Qt keeps override cursors on a stack, so each true needs its own false; BusyCursor pairs
        // them even when an exception is thrown.
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

private:
    // A message is plain text, whatever it quotes (a name stored in the database that
    // looks like markup is shown as it stands); the buttons in the module's language.
    static void apresenta(QMessageBox &box)
    {
        box.setTextFormat(Qt::PlainText);
        nomeiaBotoes(box);
    }
    // Qt's own texts follow the host's language, and the module does not change the
    // host's translations.
    static void nomeiaBotoes(QMessageBox &box)
    {
        // The macro only marks the texts for translation; they are translated below each time a
        // box is shown. Buttons the box does not have come back as null and are skipped.
        const std::pair<QMessageBox::StandardButton, const char *> textos[] = {
            {QMessageBox::Ok, QT_TRANSLATE_NOOP("UiServices", "&OK")},
            {QMessageBox::Yes, QT_TRANSLATE_NOOP("UiServices", "&Sim")},
            {QMessageBox::No, QT_TRANSLATE_NOOP("UiServices", "&Não")},
            {QMessageBox::Cancel, QT_TRANSLATE_NOOP("UiServices", "&Cancelar")}};
        for (const auto &[botao, texto] : textos)
            if (QAbstractButton *b = box.button(botao))
                b->setText(QCoreApplication::translate("UiServices", texto));
    }
    static QMessageBox::Icon icon(Kind k)
    {
        switch (k) {
        case Kind::Warning: return QMessageBox::Warning;
        case Kind::Error: return QMessageBox::Critical;
        case Kind::Information: return QMessageBox::Information;
        // Confirmation is the kind left for the default here, and likewise in title().
        default: return QMessageBox::Question;
        }
    }
    static QString title(Kind k)
    {
        switch (k) {
        case Kind::Warning: return QCoreApplication::translate("UiServices", "Aviso");
        case Kind::Error: return QCoreApplication::translate("UiServices", "Erro");
        case Kind::Information: return QCoreApplication::translate("UiServices", "Informação");
        default: return QCoreApplication::translate("UiServices", "Confirmação");
        }
    }
};

std::unique_ptr<UiServices> &current()
{
    // A local static is created on first use, so code that runs during program start can call it
    // too.
    static std::unique_ptr<UiServices> s;
    return s;
}

} // namespace

UiServices &UiServices::instance()
{
    // The pointer is also empty after install(nullptr), which therefore brings the Qt version
    // back.
    if (!current())
        current() = std::make_unique<QtUiServices>();
    return *current();
}

std::unique_ptr<UiServices> UiServices::install(std::unique_ptr<UiServices> services)
{
    // Ownership of the previous services passes to the caller, or null if none existed yet.
    // Handing the result back to install() restores them. A reference taken earlier from
    // instance() is valid only while the returned pointer is kept.
    auto previous = std::move(current());
    current() = std::move(services);
    return previous;
}
