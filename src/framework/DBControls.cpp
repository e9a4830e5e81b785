/*
 * Ties Qt widgets to a field of a DataSource's current record. A signal of the source leads
 * through reload to the widget's showField; a user's edit goes through userChanged, which puts the
 * record into edit mode, and then commit, which writes editedValue. Controls whose writesOnExit is
 * false commit at once, the others when the focus leaves (runExit) or through
 * commitFocusedControl. m_modified marks a value not yet written, m_writing mutes the signals a
 * control's own write causes, and exitDepth, shared by the controls, keeps one exit from starting
 * another.
 */
#include "DBControls.h"

#include "Abort.h"
#include "Construcao.h"
#include "DataSetModel.h"
#include "DataSource.h"
#include "UiServices.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/Values.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QRegularExpression>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTextCursor>
#include <QValidator>
#include <memory>

namespace {

// Exits being handled right now, by any control: while one runs, the focus that its
// message boxes take and give back starts no other exit.
int exitDepth = 0;

// Counts in the constructor and destructor, so that the depth comes down again on any way out of
// runExit; a count left above zero would silence the exits of all controls.
struct ExitScope {
    ExitScope() { ++exitDepth; }
    ~ExitScope() { --exitDepth; }
};

// Holds a count above zero for the length of a block, exceptions included. It counts rather than
// sets a flag, so an inner block that ends does not end the outer one.
struct Counter {
    explicit Counter(int &c) : c(c) { ++c; }
    ~Counter() { --c; }
    int &c;
};

// What an edit box takes as the user types: the character case it is set to and,
// bound to a numeric field, only what a number can be made of (digits, a leading
// sign, one decimal separator).
class EditValidator : public QValidator {
public:
    explicit EditValidator(DBEdit *edit) : QValidator(edit), m_edit(edit) {}
    // Changes `input` in place: the line edit takes over the converted text, so the case applies
    // while typing and not just on writing.
    State validate(QString &input, int &) const override
    {
        if (m_edit->charCase() == DBEdit::CharCase::Upper)
            input = input.toUpper();
        else if (m_edit->charCase() == DBEdit::CharCase::Lower)
            input = input.toLower();
        if (!m_edit->isNumeric())
            return Acceptable;
        // Unfinished numbers must pass, or they could not be typed: the empty text, "-" and "12,"
        // all match. "1.234,5" does not, because it has two separators.
        static const QRegularExpression numero(QStringLiteral("^[+-]?\\d*([.,]\\d*)?$"));
        return numero.match(input).hasMatch() ? Acceptable : Invalid;
    }

private:
    DBEdit *m_edit;
};

// A memo's paste (Ctrl+V, Shift+Ins, its menu's "Paste") takes only what fits in the
// memo's limit, before the editor lays it out: megabytes pasted into a memo of a few
// hundred characters would freeze the screen while being laid out, only to be cut.
class ColagemLimitada : public QObject {
public:
    explicit ColagemLimitada(DBMemo *memo) : QObject(memo), m_memo(memo) {}

    // Returning true swallows the event, so the memo's own paste or menu does not run after this
    // one. A read-only memo, or one without a limit (maxLength 0), keeps the standard behaviour.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event first: the memo is asked nothing about events it does not concern
        // (the focus leaving a memo that is being destroyed, among them).
        const bool colagem = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event) == QKeySequence::Paste;
        const bool pedeMenu = event->type() == QEvent::ContextMenu;
        if (watched != m_memo || !(colagem || pedeMenu) || m_memo->isReadOnly() || m_memo->maxLength() <= 0)
            return false;
        if (colagem) {
            cola();
            return true;
        }
        // The standard menu belongs to the caller, hence the unique_ptr; exec blocks until the
        // menu closes, so it lives long enough.
        std::unique_ptr<QMenu> menu(m_memo->createStandardContextMenu());
        if (auto *colar = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
            // The built-in connection has to go first; otherwise the whole clipboard would be
            // pasted as well.
            disconnect(colar, &QAction::triggered, nullptr, nullptr);
            connect(colar, &QAction::triggered, this, [this] { cola(); });
        }
        menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }

private:
    void cola()
    {
        const QTextCursor c = m_memo->textCursor();
        // The selection will be replaced, so it counts as free room. With a limit of 100, 90
        // characters present and 5 of them selected, 100 - (90 - 5) = 15 characters fit.
        const qsizetype espaco =
            m_memo->maxLength() - (m_memo->toPlainText().size() - (c.selectionEnd() - c.selectionStart()));
        if (espaco <= 0)
            return;
        QString texto = QGuiApplication::clipboard()->text();
        if (texto.size() > espaco) {
            // A cut between the two halves of a surrogate pair would leave a lone half at the end.
            // `espaco` is at least 1 here, so the text is not empty when its last character is
            // read.
            texto.truncate(espaco);
            if (texto.back().isHighSurrogate())
                texto.chop(1); // half a character is no character
        }
        // Replaces the selection and fires textChanged, so a paste is handled as an edit of the
        // user.
        m_memo->insertPlainText(texto);
    }

    DBMemo *m_memo;
};

} // namespace

// ---- DataControl ----

DataControl::DataControl(QWidget *self) : m_self(self) {}

// The connected lambdas use this object, while Qt would drop the connections only with the widget
// m_self; they are cut here so that no signal reaches a DataControl already destroyed.
DataControl::~DataControl()
{
    for (const auto &c : m_links)
        QObject::disconnect(c);
}

// Detaches the control from source and handlers without touching what the widget shows. A change
// still pending is not written: commit does nothing without a source.
void DataControl::release()
{
    for (const auto &c : m_links)
        QObject::disconnect(c);
    m_links.clear();
    m_source = nullptr;
    onExit = nullptr;
    onCheck = nullptr;
}

// The links are renewed before the reload. With a null source the old links go, and reload leaves
// the widget's present content alone.
void DataControl::setDataSource(DataSource *source)
{
    m_source = source;
    link();
    reload();
}

void DataControl::setDataField(const QString &fieldName)
{
    m_fieldName = fieldName;
    reload();
}

// Looked up by name at each call and not kept, so source and field name can be set in either order
// and no field pointer outlives a change of dataset. Callers must handle null.
db::Field *DataControl::field() const
{
    if (!m_source || m_fieldName.isEmpty())
        return nullptr;
    return m_source->field(m_fieldName);
}

void DataControl::setSearchButton(QAbstractButton *button) { m_searchButton = button; }
QAbstractButton *DataControl::searchButton() const { return m_searchButton; }

bool DataControl::exitInProgress() { return exitDepth > 0; }

// Drops the old links first, so that setting a source twice does not make each signal reload the
// control twice.
void DataControl::link()
{
    for (const auto &c : m_links)
        QObject::disconnect(c);
    m_links.clear();
    if (!m_source)
        return;
    // While m_writing is up, the signals come from this control's own edit or setValue; a reload
    // then would put the field's old value over what the user has just typed and clear m_modified.
    m_links << QObject::connect(m_source, &DataSource::recordChanged, m_self, [this] {
        if (m_writing || controlsDisabled())
            return;
        // The dataset went away (its screen being destroyed, perhaps with this
        // control): the control empties once the destruction is over.
        if (!m_source->dataSet())
            QMetaObject::invokeMethod(m_self, [this] { reload(); }, Qt::QueuedConnection);
        else
            reload();
    }) << QObject::connect(m_source, &DataSource::fieldChanged, m_self, [this](int column) { onFieldChanged(column); });
}

// While its dataset's controls are disabled (a screen walking or reopening it), a
// control waits for the dataset to enable them again, which reloads it.
bool DataControl::controlsDisabled() const
{
    // No dataset counts as not disabled, which lets the recordChanged handler go on to empty the
    // control when its dataset has gone.
    db::Query *q = m_source ? m_source->dataSet() : nullptr;
    return q && q->controlsDisabled();
}

// A negative column stands for the whole record; otherwise the control reloads just for the column
// of its own field.
void DataControl::onFieldChanged(int column)
{
    if (m_writing || controlsDisabled())
        return;
    if (column < 0) {
        reload();
        return;
    }
    if (db::Field *f = field(); f && f->index() == column)
        reload();
}

void DataControl::reload()
{
    // An unbound control keeps what the screen put into it.
    if (!m_source)
        return;
    // Showing the field discards whatever was typed and not yet committed, so nothing is left to
    // write.
    m_modified = false;
    showField(field());
}

// Entry point for a change made by the user. Returns false when the record refused the edit, in
// which case the field's value is back on screen; callers emit their own signal only on true. An
// unbound control returns true, as there is nothing to refuse.
bool DataControl::userChanged()
{
    m_modified = true;
    if (!m_source || m_fieldName.isEmpty())
        return true;
    bool ok = true;
    if (!m_source->editing()) {
        Counter writing(m_writing);
        // A field name the dataset does not have fails here too. A false from edit() is turned
        // into Abort so that it ends like a handler that threw: the guard returns false and the
        // typed value is dropped.
        ok = field() && guard::run([this] {
            if (!m_source->edit())
                throw Abort();
        });
    }
    if (ok && !writesOnExit()) {
        ok = guard::run([this] { commit(); });
        if (ok)
            return true;
    }
    if (!ok) {
        reload();
        return false;
    }
    return true;
}

// Writes the pending value, and does nothing when there is none, so it may be called freely.
// Errors from onCheck, editedValue or setValue go to the caller with m_modified still set, so the
// next commit tries again.
void DataControl::commit()
{
    if (!m_modified || !m_source || !field())
        return;
    if (onCheck) {
        const auto check = onCheck; // the check may detach itself
        check();
    }
    // Read before the record is touched: DBDateEdit throws here for an invalid date, and then
    // neither edit() nor setValue has run.
    const QVariant value = editedValue();
    bool editable = false;
    {
        Counter writing(m_writing);
        editable = m_source->edit();
        if (db::Field *f = field(); editable && f)
            f->setValue(value);
    }
    if (!editable) {
        // The record takes no value now (autoEdit off, say): the field is shown again.
        reload();
        return;
    }
    m_modified = false;
    // Shows the value as the field now holds it, which may differ from the typed text. The write's
    // own signals were muted, so nothing else would refresh the widget.
    showField(field());
}

void DataControl::focusEntered(QFocusEvent *) { m_hasFocus = true; }

void DataControl::focusLeft(QFocusEvent *event)
{
    if (!m_hasFocus)
        return; // a focus-out without a focus-in (the focus came back during someone's exit)
    const Qt::FocusReason reason = event->reason();
    // The focus goes to a popup menu or another window (a message box): the control
    // keeps it as far as the screen is concerned.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    m_hasFocus = false;
    // The focus already counts as lost at this point. An exit that is skipped because another one
    // runs, or because the window is not visible, is not made up for later; the pending value
    // stays marked in m_modified.
    if (exitDepth > 0 || !m_self->window()->isVisible())
        return;
    runExit();
}

// Commits first and calls onExit after that, so the handler sees the new value in the record. If
// the commit throws, the handler does not run.
void DataControl::runExit()
{
    ExitScope scope;
    // The handler may destroy the control, so it is watched through a QPointer instead of being
    // used through m_self afterwards.
    QPointer<QWidget> self = m_self;
    // Where the focus is going; a handler that refuses may send it elsewhere itself.
    const QPointer<QWidget> destino = QApplication::focusWidget();
    const bool ok = guard::run([this] {
        commit();
        if (onExit) {
            const auto handler = onExit; // the handler may detach itself
            handler();
        }
    });
    // A refused exit brings the focus back, unless the handler has moved it. ExitScope is still
    // alive here, so the control that loses the focus again does not start an exit of its own.
    if (!ok && self && self->isVisible() && self->isEnabled() && QApplication::focusWidget() == destino)
        self->setFocus(Qt::OtherFocusReason);
}

// True means the key has been used up and the caller must not process it further. The keypad flag
// is masked out, so it does not count as a modifier; Shift+F3 and the like are left alone.
bool DataControl::searchKey(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F3 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!m_searchButton || !m_searchButton->isEnabled())
        return false;
    m_searchButton->click();
    return true;
}

// Climbs from the widget to its window, because the focus may sit in an inner widget: a radio
// button inside a DBRadioGroup leads to the group. The cast is dynamic because DataControl is not
// a QObject.
DataControl *dataControlOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *c = dynamic_cast<DataControl *>(w))
            return c;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Writes what is being typed when an action runs without the focus leaving the editor, as with a
// button that takes no focus. A control of another source is left alone. There is no guard here: a
// refused value throws to the caller.
void commitFocusedControl(DataSource *source)
{
    if (DataControl *c = dataControlOf(QApplication::focusWidget()); c && source && c->dataSource() == source)
        c->commit();
}

// ---- DBEdit ----

DBEdit::DBEdit(QWidget *parent) : QLineEdit(parent), DataControl(this)
{
    setValidator(new EditValidator(this));
    // textEdited comes from the user's edits and not from setText, so showing a field does not
    // count as a change.
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(); });
}

// Converts the text already present; later typing is converted by EditValidator.
void DBEdit::setCharCase(CharCase c)
{
    m_charCase = c;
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
    const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
    resultado.replace(inicio, hasSelectedText() ? selectedText().size() : 0, colado);
    int pos = 0;
    // The whole outcome is tested, not the pasted piece: "-5" is a number, but pasted at the end
    // of "12" it gives "12-5", which is refused. The test runs on a copy, so a refusal leaves text
    // and selection as they were.
    if (isNumeric() && validator()->validate(resultado, pos) == QValidator::Invalid) {
        UiServices::instance().message(tr("O texto colado não é um número: o campo aceita apenas números."),
                                       UiServices::Kind::Warning, this);
        return;
    }
    paste();
}

// The formatted text is for reading only; with the focus the plain form is shown, since it is what
// editedValue hands back to the field.
void DBEdit::showField(db::Field *f)
{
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
    QLineEdit::focusInEvent(e);
    focusEntered(e);
    // A formatted value is edited in its plain text form.
    if (!hasPendingChange()) {
        // Skipped while a change is pending: the focus can come back from a menu or message box
        // before the typed text was written, and the field's old value must not replace it.
        if (db::Field *f = field(); f && !f->displayFormat().isEmpty())
            setText(f->asString());
    }
}

// The base class goes first, because focusLeft may run the exit handler, which can do anything to
// the screen.
void DBEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    focusLeft(e);
}

void DBEdit::keyPressEvent(QKeyEvent *e)
{
    if (searchKey(e))
        return;
    // Caught before QLineEdit sees it, which would paste unchecked. A read-only edit falls through
    // to the base class.
    if (e == QKeySequence::Paste && !isReadOnly()) {
        colaConferido();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void DBEdit::contextMenuEvent(QContextMenuEvent *e)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's paste is checked like a typed one.
    if (auto *colar = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(colar, &QAction::triggered, nullptr, nullptr);
        connect(colar, &QAction::triggered, this, [this] { colaConferido(); });
    }
    menu->exec(e->globalPos());
}

// ---- DBDateEdit ----

DBDateEdit::DBDateEdit(QWidget *parent) : QLineEdit(parent), DataControl(this)
{
    // The mask keeps the two slashes in text() even when nothing is typed, so an untouched box
    // does not give an empty string; isEmpty looks for digits for this reason.
    setInputMask(QStringLiteral("99/99/9999;_"));
    setProperty("habilitaControles", QStringLiteral("enable"));
    connect(this, &QLineEdit::textEdited, this, [this] { userChanged(); });
}

bool DBDateEdit::isEmpty() const
{
    for (const QChar c : text())
        if (c.isDigit())
            return false;
    return true;
}

// An empty box gives a null date; anything typed that is no complete, existing date throws
// db::Error. So "31/02/2024" throws, and so does a date with the year missing.
QDate DBDateEdit::checkedDate() const
{
    if (isEmpty())
        return {};
    // Read by position from the masked text: day, month, year; a two-digit year
    // falls in 1950-2049.
    const QString shown = displayText();
    auto part = [&](int from, int length) {
        QString p = shown.mid(from, length);
        p.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
        return p;
    };
    const QString d = part(0, 2), m = part(3, 2), y = part(6, 4);
    bool okD = false, okM = false, okY = false;
    const int day = d.toInt(&okD), month = m.toInt(&okM);
    int year = y.toInt(&okY);
    // "05/03/24" gives 24 + 2000 = 2024 and "05/03/75" gives 75 + 1900 = 1975. A year of one or
    // three digits is refused rather than completed.
    if (okY && y.size() == 2)
        year += year < 50 ? 2000 : 1900;
    else if (y.size() != 4)
        okY = false;
    const QDate date = (okD && okM && okY) ? QDate(year, month, day) : QDate();
    if (!date.isValid()) {
        QString typed = shown;
        typed.replace(QLatin1Char('_'), QLatin1Char(' '));
        throw db::Error(db::mensagens::dataInvalida(typed.trimmed()));
    }
    return date;
}

// The quiet form of checkedDate: an invalid entry gives a null date, which the caller cannot tell
// from an empty box.
QDate DBDateEdit::date() const
{
    try {
        return checkedDate();
    } catch (const db::Error &) {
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

// Uses the throwing form on purpose: an invalid date makes commit fail, and runExit then returns
// the focus to the box. An empty box writes null, a date is written with the time 00:00.
QVariant DBDateEdit::editedValue() const
{
    const QDate d = checkedDate();
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

void DBDateEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    focusEntered(e);
}

void DBDateEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    focusLeft(e);
}

void DBDateEdit::keyPressEvent(QKeyEvent *e)
{
    if (searchKey(e))
        return;
    QLineEdit::keyPressEvent(e);
}

// ---- DBCheckBox ----

DBCheckBox::DBCheckBox(QWidget *parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent), DataControl(this)
{
    // clicked comes from the user's clicks, not from the setChecked in showField, so loading a
    // record writes nothing.
    connect(this, &QCheckBox::clicked, this, [this] { userChanged(); });
}

void DBCheckBox::showField(db::Field *f)
{
    // Text forms are compared, so the checked value and the field need not have the same type.
    setChecked(f && !f->isNull() && f->asString() == db::textOf(m_checked));
}

QVariant DBCheckBox::editedValue() const { return isChecked() ? m_checked : m_unchecked; }

void DBCheckBox::focusInEvent(QFocusEvent *e)
{
    QCheckBox::focusInEvent(e);
    focusEntered(e);
}

void DBCheckBox::focusOutEvent(QFocusEvent *e)
{
    QCheckBox::focusOutEvent(e);
    focusLeft(e);
}

// ---- DBRadioGroup ----

DBRadioGroup::DBRadioGroup(QWidget *parent)
    : QGroupBox(parent), DataControl(this), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    setProperty("habilitaControles", QStringLiteral("group"));
    m_group->setExclusive(true);
    // idClicked is not emitted by setChecked, so it stands for a choice of the user. When the
    // record refuses it, userChanged has already checked the old button again and the group stays
    // silent.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int) {
        if (userChanged())
            emit clicked();
    });
}

// Replaces all items. Missing values are filled with the captions: captions A, B, C with the
// single value "1" give the values "1", "B", "C".
void DBRadioGroup::setItems(const QStringList &captions, const QStringList &values)
{
    for (QRadioButton *b : std::as_const(m_buttons)) {
        m_group->removeButton(b);
        delete b;
    }
    m_buttons.clear();
    m_values = values;
    for (int i = 0; i < captions.size(); ++i) {
        auto *b = new QRadioButton(captions.at(i), this);
        // The buttons receive the focus, not the group box, so their focus events are watched to
        // detect the group's entry and exit.
        b->installEventFilter(this);
        // The button's id is its index, which makes checkedId the item index and -1 the answer for
        // none.
        m_group->addButton(b, i);
        m_buttons << b;
        while (m_values.size() <= i)
            m_values << captions.at(i);
    }
    setFocusProxy(m_buttons.isEmpty() ? nullptr : m_buttons.first());
    layoutButtons();
    reload();
}

QStringList DBRadioGroup::items() const
{
    QStringList out;
    for (QRadioButton *b : m_buttons)
        out << b->text();
    return out;
}

void DBRadioGroup::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    layoutButtons();
}

void DBRadioGroup::layoutButtons()
{
    for (QRadioButton *b : std::as_const(m_buttons))
        m_layout->removeWidget(b);
    // Items fill the first column top to bottom, then the next.
    const int count = int(m_buttons.size());
    // Rounds up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 per column, so items 0 to 2 fill
    // the first column and items 3 and 4 the second.
    const int perColumn = qMax(1, (count + m_columns - 1) / m_columns);
    for (int i = 0; i < count; ++i)
        m_layout->addWidget(m_buttons.at(i), i % perColumn, i / perColumn);
}

int DBRadioGroup::itemIndex() const { return m_group->checkedId(); }

// Moves only the mark: setChecked does not set off idClicked, so the field is not written.
void DBRadioGroup::setItemIndex(int index) { check(index); }

QString DBRadioGroup::value() const
{
    const int i = itemIndex();
    return i >= 0 && i < m_values.size() ? m_values.at(i) : QString();
}

QRadioButton *DBRadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

// Acts on the buttons that exist now; setItems makes new ones, so it has to be called again after
// that.
void DBRadioGroup::setTabStop(bool on)
{
    for (QRadioButton *b : std::as_const(m_buttons))
        b->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void DBRadioGroup::check(int index)
{
    if (index >= 0 && index < m_buttons.size()) {
        m_buttons.at(index)->setChecked(true);
        // Focus given to the group lands on the checked button instead of the first one.
        setFocusProxy(m_buttons.at(index));
        return;
    }
    // No item: every button unchecked.
    m_group->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, hence the switch off and on
    // around this loop.
    for (QRadioButton *b : std::as_const(m_buttons))
        b->setChecked(false);
    m_group->setExclusive(true);
}

void DBRadioGroup::showField(db::Field *f)
{
    // The field's text must equal an item's value exactly; blanks are not trimmed. No match gives
    // -1, which unchecks every button.
    check(f && !f->isNull() ? int(m_values.indexOf(f->asString())) : -1);
}

QVariant DBRadioGroup::editedValue() const
{
    const QString v = value();
    return v.isEmpty() ? QVariant() : QVariant(v);
}

// Turns the buttons' focus events into those of the group as a whole and passes them on, so the
// buttons still react to them.
bool DBRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        focusEntered(static_cast<QFocusEvent *>(event));
    } else if (event->type() == QEvent::FocusOut) {
        // Moving between the group's own buttons is no exit.
        QWidget *now = QApplication::focusWidget();
        if (!now || !isAncestorOf(now))
            focusLeft(static_cast<QFocusEvent *>(event));
    }
    return QGroupBox::eventFilter(watched, event);
}

// ---- DBMemo ----

DBMemo::DBMemo(QWidget *parent) : QPlainTextEdit(parent), DataControl(this)
{
    setTabChangesFocus(true);
    installEventFilter(new ColagemLimitada(this));
    // textChanged also comes from changes made by the program, so m_loading tells those from the
    // user's. The limit is applied before userChanged, so the record is not handed a text that is
    // too long.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        enforceLimit();
        userChanged();
    });
}

// Zero or a negative length means no limit. A lower limit cuts the present text at once, without
// marking it as changed by the user.
void DBMemo::setMaxLength(int length)
{
    m_maxLength = qMax(0, length);
    enforceLimit();
}

// With a limit of 10, 12 characters and the cursor at 7, the excess is 2, and the characters at 5
// and 6, just before the cursor, go. With the cursor at 1 there are too few before it, so the text
// is cut after the tenth character.
void DBMemo::enforceLimit()
{
    if (m_maxLength <= 0)
        return;
    const int excess = int(toPlainText().size()) - m_maxLength;
    if (excess <= 0)
        return;
    // What was just typed or pasted ends at the cursor: it loses its last characters.
    const bool wasLoading = m_loading;
    // Removing text fires textChanged again; without this mark the handler would run once more
    // inside itself. The earlier state is put back, not simply false, as the caller may be loading
    // too.
    m_loading = true;
    QTextCursor c = textCursor();
    if (c.position() >= excess) {
        c.clearSelection();
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
    } else {
        c.setPosition(m_maxLength);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
    setTextCursor(c);
    m_loading = wasLoading;
}

void DBMemo::setText(const QString &text)
{
    m_loading = true;
    setPlainText(m_maxLength > 0 ? text.left(m_maxLength) : text);
    m_loading = false;
}

void DBMemo::showField(db::Field *f)
{
    if (!f)
        setText(QString());
    else
        setText(f->isBlob() ? QString::fromUtf8(f->asBytes()) : f->asString());
}

QVariant DBMemo::editedValue() const { return toPlainText(); }

void DBMemo::focusInEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusInEvent(e);
    focusEntered(e);
}

void DBMemo::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    focusLeft(e);
}

// ---- DBComboBox ----

DBComboBox::DBComboBox(QWidget *parent) : QComboBox(parent), DataControl(this)
{
    setEditable(false);
    // activated comes when the user picks an item, not from setCurrentIndex, so neither showField
    // nor setItems writes to the field.
    connect(this, &QComboBox::activated, this, [this] {
        if (userChanged())
            emit changed();
    });
}

void DBComboBox::setItems(const QStringList &captions, const QStringList &values)
{
    clear();
    for (int i = 0; i < captions.size(); ++i)
        addItem(captions.at(i), i < values.size() ? values.at(i) : captions.at(i));
    // Qt selects the first item added to an empty list; a bound combo is put back on the item of
    // its field here, while an unbound one stays on the first.
    reload();
}

QStringList DBComboBox::values() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i)
        l << itemData(i).toString();
    return l;
}

QString DBComboBox::value() const { return currentIndex() < 0 ? QString() : currentData().toString(); }

// Only the wanted value is trimmed: "S  " from a padded column finds the item "S", but an item
// whose own value has outer blanks is not found. An empty value gives -1 even if an item holds it.
int DBComboBox::indexOf(const QVariant &value) const
{
    const QString wanted = db::textOf(value).trimmed();
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toString() == wanted)
            return i;
    return -1;
}

// A value without an item is returned as its own text, so the caller still has something to show.
QString DBComboBox::captionOf(const QVariant &value) const
{
    const int i = indexOf(value);
    return i < 0 ? db::textOf(value) : itemText(i);
}

void DBComboBox::showField(db::Field *f) { setCurrentIndex(f ? indexOf(f->value()) : -1); }

void DBComboBox::focusInEvent(QFocusEvent *e)
{
    QComboBox::focusInEvent(e);
    focusEntered(e);
}

void DBComboBox::focusOutEvent(QFocusEvent *e)
{
    QComboBox::focusOutEvent(e);
    focusLeft(e);
}

// ---- DBText ----

DBText::DBText(QWidget *parent) : QLabel(parent), DataControl(this) { setTextFormat(Qt::PlainText); }

void DBText::showField(db::Field *f) { setText(f ? f->displayText() : QString()); }

// Lets a layout squeeze the label down to about three letters and an ellipsis; a long value would
// otherwise force the form wider. paintEvent and the tool tip make up for the text that no longer
// fits.
QSize DBText::minimumSizeHint() const
{
    QSize s = QLabel::minimumSizeHint();
    s.setWidth(qMin(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))));
    return s;
}

bool DBText::cortado() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

// Offers the full text as a tool tip just while it is cut off. A tool tip set on the label takes
// precedence and is handled by QLabel.
bool DBText::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (cortado())
            QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), tela::dicaSimples(text()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}

void DBText::paintEvent(QPaintEvent *e)
{
    if (!cortado()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect r = contentsRect();
    style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, r.width()), foregroundRole());
}

// ---- DBLookupComboBox ----

DBLookupComboBox::DBLookupComboBox(QWidget *parent)
    : QComboBox(parent), DataControl(this), m_model(new DataSetModel(this))
{
    setModel(m_model);
    // The choice is applied before closeUp is emitted, so its receivers find the list on the
    // chosen row. Clearing the flag keeps the queued call from hidePopup from emitting it a second
    // time.
    connect(this, &QComboBox::activated, this, [this](int row) {
        chosen(row);
        if (m_closeUpPending) {
            m_closeUpPending = false;
            emit closeUp();
        }
    });
    // After a reset the columns may be others, so the list field's position is looked up again
    // (column 0 when it is not found) and the current item is restored.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        setModelColumn(qMax(0, m_model->columnOf(m_listField)));
        followList();
    });
}

void DBLookupComboBox::setListSource(DataSource *source)
{
    for (const auto &c : m_listLinks)
        disconnect(c);
    m_listLinks.clear();
    m_listSource = source;
    // The source may have been given another dataset, so the model is checked before the combo
    // follows the row.
    if (source)
        m_listLinks << connect(source, &DataSource::recordChanged, this, [this] {
            relink();
            followList();
        });
    relink();
    followList();
}

void DBLookupComboBox::setKeyField(const QString &name)
{
    m_keyField = name;
    followList();
}

void DBLookupComboBox::setListField(const QString &name)
{
    m_listField = name;
    setModelColumn(qMax(0, m_model->columnOf(m_listField)));
}

// recordChanged comes for mere row moves as well, so the model is set again only when the dataset
// is really another one.
void DBLookupComboBox::relink()
{
    db::Query *q = m_listSource ? m_listSource->dataSet() : nullptr;
    if (m_model->dataSet() != q)
        m_model->setDataSet(q);
}

// Reads the rows from the first on and compares text forms, so key types may differ; of duplicate
// keys the first row wins. A null key, an unknown key field or no match gives -1.
int DBLookupComboBox::rowOfKey(const QVariant &key) const
{
    db::Query *q = m_model->dataSet();
    const int col = m_model->columnOf(m_keyField);
    if (!q || col < 0 || key.isNull())
        return -1;
    const QString wanted = db::textOf(key);
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (db::textOf(q->valueAt(r, col)) == wanted)
            return r;
    return -1;
}

// Takes the key from the combo's item, not from the dataset's current row; the two can differ in a
// bound combo.
QVariant DBLookupComboBox::keyValue() const
{
    db::Query *q = m_model->dataSet();
    const int col = m_model->columnOf(m_keyField);
    const int row = currentIndex();
    if (!q || col < 0 || row < 0)
        return {};
    return q->valueAt(row, col);
}

// Acts like a choice of the user: the list moves and, when bound, the field is written. An unknown
// or null key shows no item, and chosen then returns at once, so the list stays where it was and
// the field keeps its value.
void DBLookupComboBox::setKeyValue(const QVariant &key)
{
    const int row = rowOfKey(key);
    m_syncing = true;
    setCurrentIndex(row);
    m_syncing = false;
    chosen(row);
}

// A bound combo shows the row of the field's key, wherever the list stands; an unbound one shows
// the list's current row. m_syncing stops it from being entered again through signals it causes
// itself.
void DBLookupComboBox::followList()
{
    if (m_syncing)
        return;
    m_syncing = true;
    if (dataSource() && !dataField().isEmpty()) {
        db::Field *f = field();
        setCurrentIndex(rowOfKey(f ? f->value() : QVariant()));
    } else {
        db::Query *q = m_model->dataSet();
        const int row = q && q->active() ? q->recNo() : -1;
        // The dataset's row may lie outside the rows the model has; no item is shown then.
        setCurrentIndex(row < m_model->rowCount() ? row : -1);
    }
    m_syncing = false;
}

void DBLookupComboBox::chosen(int row)
{
    db::Query *q = m_model->dataSet();
    if (row < 0 || !q || !q->active())
        return;
    if (q->recNo() != row) {
        // Moving the list makes it signal recordChanged; without the flag followList would put a
        // bound combo back on the field's old key before the new one is written.
        m_syncing = true;
        const bool moved = guard::run([&] { q->moveTo(row); });
        m_syncing = false;
        if (!moved) {
            // The move was refused or failed, so the combo returns to the item it should show and
            // the field is not written.
            followList();
            return;
        }
    }
    if (dataSource() && !dataField().isEmpty())
        userChanged();
}

void DBLookupComboBox::showField(db::Field *) { followList(); }

void DBLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The choice made in the list (if any) is applied right after the list closes;
    // the close-up then follows it, otherwise it comes on its own.
    m_closeUpPending = true;
    // Queued, so that the `activated` of a choice, which follows the closing, is handled first.
    // With `this` as context, the call is dropped if the combo is destroyed in the meantime.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_closeUpPending) {
                m_closeUpPending = false;
                emit closeUp();
            }
        },
        Qt::QueuedConnection);
}

void DBLookupComboBox::focusInEvent(QFocusEvent *e)
{
    QComboBox::focusInEvent(e);
    focusEntered(e);
}

void DBLookupComboBox::focusOutEvent(QFocusEvent *e)
{
    QComboBox::focusOutEvent(e);
    focusLeft(e);
}
