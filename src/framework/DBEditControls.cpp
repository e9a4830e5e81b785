/*
 * Text and date editors bound to a field. What the user types passes a validator or an input mask,
 * and textEdited then calls userChanged(); showField() puts the field's value in the box and
 * editedValue() hands back what the box holds. Values are shown with setText(), which does not
 * emit textEdited, so showing a value does not count as a change by the user. DBEdit shows a
 * formatted value while it lacks the focus and the plain one while it has it. DBDateEdit takes its
 * date from the masked text, and a wrong one surfaces as a db::Error from checkedDate().
 */
#include "DBEditControls.h"

#include "UiServices.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/Values.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QValidator>
#include <memory>

namespace {

// What an edit box takes as the user types: the character case it is set to and,
// bound to a numeric field, only what a number can be made of (digits, a leading
// sign, one decimal separator).
class EditValidator : public QValidator {
public:
    // The edit is also the validator's parent, so the validator is deleted with it and m_edit does
    // not outlive the box.
    explicit EditValidator(DBEdit *edit) : QValidator(edit), m_edit(edit) {}
    State validate(QString &input, int &) const override
    {
        // The input is a reference: the converted text is what the line edit goes on to use.
        if (m_edit->charCase() == DBEdit::CharCase::Upper)
            input = input.toUpper();
        else if (m_edit->charCase() == DBEdit::CharCase::Lower)
            input = input.toLower();
        if (!m_edit->isNumeric())
            return Acceptable;
        // Each part is optional, so unfinished input such as "-", "12," or an empty text is
        // Acceptable, while "1e5" and "1.234,5" are Invalid. Acceptable therefore does not mean a
        // complete number.
        static const QRegularExpression numero(QStringLiteral("^[+-]?\\d*([.,]\\d*)?$"));
        return numero.match(input).hasMatch() ? Acceptable : Invalid;
    }

private:
    DBEdit *m_edit;
};

} // namespace

// ---- DBEdit ----

DBEdit::DBEdit(QWidget *parent) : DataWidget(parent)
{
    setValidator(new EditValidator(this));
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(); });
}

void DBEdit::setCharCase(CharCase c)
{
    m_charCase = c;
    // Text already in the box is converted at once; going back to Normal leaves it as it is, since
    // the earlier case is not kept.
    if (c != CharCase::Normal)
        setText(c == CharCase::Upper ? text().toUpper() : text().toLower());
}

bool DBEdit::isNumeric() const
{
    const db::Field *f = field();
    return f && (f->dataType() == db::FieldType::Float || f->dataType() == db::FieldType::Integer);
}

void DBEdit::colaConferido()
{
    // What the text would be with the clipboard's text put where the selection or
    // cursor is; a number field refuses, with a message, what is no number.
    const QString colado = QGuiApplication::clipboard()->text();
    QString resultado = text();
    // With "34" selected in "12345", pasting "9" is tested as "1295"; without a selection nothing
    // is removed and the text is inserted at the cursor.
    const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
    resultado.replace(inicio, hasSelectedText() ? selectedText().size() : 0, colado);
    int pos = 0;
    if (isNumeric() && validator()->validate(resultado, pos) == QValidator::Invalid) {
        UiServices::instance().message(tr("O texto colado não é um número: o campo aceita apenas números."),
                                       UiServices::Kind::Warning, this);
        return;
    }
    // The test ran on a copy, so the box is still untouched here and the line edit does the real
    // paste, with its own undo and length limit.
    paste();
}

void DBEdit::showField(db::Field *f)
{
    // A focused box gets the plain text, since editedValue() returns the text as it stands, format
    // characters included.
    if (!f)
        setText(QString());
    else if (!hasFocus() && !f->displayFormat().isEmpty())
        setText(f->displayText());
    else
        setText(f->asString());
}

QVariant DBEdit::editedValue() const { return text(); }

void DBEdit::focusInEvent(QFocusEvent *e)
{
    DataWidget::focusInEvent(e);
    // A formatted value is edited in its plain text form.
    if (!hasPendingChange()) {
        // Reached just without a pending change: otherwise the field still holds the old value,
        // and reloading it would discard what was typed.
        if (db::Field *f = field(); f && !f->displayFormat().isEmpty())
            setText(f->asString());
    }
}

void DBEdit::keyPressEvent(QKeyEvent *e)
{
    if (searchKey(e))
        return;
    // Matches the platform's paste shortcuts, not one fixed key combination.
    if (e == QKeySequence::Paste && !isReadOnly()) {
        colaConferido();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void DBEdit::contextMenuEvent(QContextMenuEvent *e)
{
    // The caller owns the standard menu; exec() blocks until it closes, so the pointer can free it
    // at the end.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's paste is checked like a typed one.
    if (auto *colar = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        // The line edit's own paste is cut off first, or both would run. The order matters: with a
        // null receiver, a later disconnect would remove the new connection too.
        disconnect(colar, &QAction::triggered, nullptr, nullptr);
        connect(colar, &QAction::triggered, this, [this] { colaConferido(); });
    }
    menu->exec(e->globalPos());
}

// ---- DBDateEdit ----

DBDateEdit::DBDateEdit(QWidget *parent) : DataWidget(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    setProperty("habilitaControles", QStringLiteral("enable"));
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(); });
}

bool DBDateEdit::isEmpty() const
{
    // An empty masked editor still returns its slashes from text(), so digits are what counts.
    for (const QChar c : text())
        if (c.isDigit())
            return false;
    return true;
}

QDate DBDateEdit::checkedDate() const
{
    if (isEmpty())
        return {};
    // Read by position from the masked text: day, month, year; a two-digit year
    // falls in 1950-2049.
    const QString shown = displayText();
    // displayText() keeps the blanks, so the parts stay at 0, 3 and 6 however little was typed;
    // "5_" is read as 5.
    auto part = [&](int from, int length) {
        QString p = shown.mid(from, length);
        p.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
        return p;
    };
    const QString d = part(0, 2), m = part(3, 2), y = part(6, 4);
    bool okD = false, okM = false, okY = false;
    const int day = d.toInt(&okD), month = m.toInt(&okM);
    int year = y.toInt(&okY);
    // 49 becomes 2049 and 50 becomes 1950. A year of one or three digits is refused below.
    if (okY && y.size() == 2)
        year += year < 50 ? 2000 : 1900;
    else if (y.size() != 4)
        okY = false;
    // QDate itself rejects days that do not exist, such as 31/02, so they take the same error path
    // as missing parts.
    const QDate date = (okD && okM && okY) ? QDate(year, month, day) : QDate();
    if (!date.isValid()) {
        QString typed = shown;
        typed.replace(QLatin1Char('_'), QLatin1Char(' '));
        throw db::Error(db::mensagens::dataInvalida(typed.trimmed()));
    }
    return date;
}

QDate DBDateEdit::date() const
{
    try {
        return checkedDate();
    } catch (const db::Error &) {
        // A wrong date looks like an empty editor here; a caller that must tell them apart uses
        // checkedDate() or isEmpty().
        return {};
    }
}

void DBDateEdit::setDate(const QDate &d)
{
    setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void DBDateEdit::clear() { setText(QString()); }

void DBDateEdit::showField(db::Field *f)
{
    if (!f || f->isNull())
        setDate(QDate());
    else
        setDate(f->asDateTime().date());
}

QVariant DBDateEdit::editedValue() const
{
    // The error for a wrong date passes through to the caller, so bad text is not turned into
    // null; an empty editor gives a null value and a date gets the time 00:00.
    const QDate d = checkedDate();
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

void DBDateEdit::keyPressEvent(QKeyEvent *e)
{
    if (searchKey(e))
        return;
    QLineEdit::keyPressEvent(e);
}
