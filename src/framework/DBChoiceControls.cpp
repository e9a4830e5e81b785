/*
 * Ties check boxes, radio buttons and combo boxes to a dataset field. In one direction showField
 * turns the field's value into a state of the control; in the other a user's choice calls
 * userChanged. They listen to signals that Qt sends for user actions only, so showing a value does
 * not write it back. The lookup combo also follows a second dataset, its list, and uses m_syncing
 * to keep the two from triggering each other.
 */
#include "DBChoiceControls.h"

#include "Abort.h"
#include "DataSetModel.h"
#include "db/Query.h"
#include "db/Values.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QRadioButton>

// ---- DBCheckBox ----

DBCheckBox::DBCheckBox(QWidget *parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString &text, QWidget *parent) : DataWidget(text, parent)
{
    connect(this, &QCheckBox::clicked, this, [this] { userChanged(); });
}

void DBCheckBox::showField(db::Field *f)
{
    // Compares as text, so a numeric 1 matches a checked value of "1". No field, a null or any
    // other value shows as unticked.
    setChecked(f && !f->isNull() && f->asString() == db::textOf(m_checked));
}

QVariant DBCheckBox::editedValue() const { return isChecked() ? m_checked : m_unchecked; }


// ---- DBRadioGroup ----

DBRadioGroup::DBRadioGroup(QWidget *parent)
    : QGroupBox(parent), DataControl(this), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    setProperty("habilitaControles", QStringLiteral("group"));
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int) {
        if (userChanged())
            emit clicked();
    });
}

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
        b->installEventFilter(this);
        m_group->addButton(b, i);
        m_buttons << b;
        // Fills up missing values with captions: captions A, B, C with the single value 1 give the
        // values 1, B, C.
        while (m_values.size() <= i)
            m_values << captions.at(i);
    }
    setFocusProxy(m_buttons.isEmpty() ? nullptr : m_buttons.first());
    layoutButtons();
    // The new buttons start unchecked, so the field's value has to be shown again.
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
    // Rounds up, so the last column may be shorter: 5 items in 2 columns give 3 per column, and
    // item 4 lands in row 1 of column 1. removeWidget above only took the buttons out of the
    // layout, without deleting them.
    const int perColumn = qMax(1, (count + m_columns - 1) / m_columns);
    for (int i = 0; i < count; ++i)
        m_layout->addWidget(m_buttons.at(i), i % perColumn, i / perColumn);
}

int DBRadioGroup::itemIndex() const { return m_group->checkedId(); }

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

void DBRadioGroup::setTabStop(bool on)
{
    for (QRadioButton *b : std::as_const(m_buttons))
        b->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void DBRadioGroup::check(int index)
{
    if (index >= 0 && index < m_buttons.size()) {
        m_buttons.at(index)->setChecked(true);
        setFocusProxy(m_buttons.at(index));
        return;
    }
    // No item: every button unchecked.
    m_group->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted just for
    // this loop.
    for (QRadioButton *b : std::as_const(m_buttons))
        b->setChecked(false);
    m_group->setExclusive(true);
}

void DBRadioGroup::showField(db::Field *f)
{
    // A value missing from the list gives -1 and leaves no button checked. Unlike in DBComboBox,
    // the value is not trimmed first.
    check(f && !f->isNull() ? int(m_values.indexOf(f->asString())) : -1);
}

QVariant DBRadioGroup::editedValue() const
{
    // No choice, or an item whose value is empty, is stored as null.
    const QString v = value();
    return v.isEmpty() ? QVariant() : QVariant(v);
}

bool DBRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        focusEntered(static_cast<QFocusEvent *>(event));
    } else if (event->type() == QEvent::FocusOut) {
        // Moving between the group's own buttons is no exit.
        QWidget *now = QApplication::focusWidget();
        // No focus widget at all, as when another application comes to the front, counts as
        // leaving the group.
        if (!now || !isAncestorOf(now))
            focusLeft(static_cast<QFocusEvent *>(event));
    }
    return QGroupBox::eventFilter(watched, event);
}

// ---- DBComboBox ----

DBComboBox::DBComboBox(QWidget *parent) : DataWidget(parent)
{
    setEditable(false);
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

int DBComboBox::indexOf(const QVariant &value) const
{
    // Trimming lets a padded value such as "A  " find the item "A". A blank value matches nothing,
    // even an item with empty data.
    const QString wanted = db::textOf(value).trimmed();
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toString() == wanted)
            return i;
    return -1;
}

QString DBComboBox::captionOf(const QVariant &value) const
{
    const int i = indexOf(value);
    return i < 0 ? db::textOf(value) : itemText(i);
}

void DBComboBox::showField(db::Field *f) { setCurrentIndex(f ? indexOf(f->value()) : -1); }


// ---- DBLookupComboBox ----

DBLookupComboBox::DBLookupComboBox(QWidget *parent)
    : DataWidget(parent), m_model(new DataSetModel(this))
{
    setModel(m_model);
    connect(this, &QComboBox::activated, this, [this](int row) {
        chosen(row);
        if (m_closeUpPending) {
            m_closeUpPending = false;
            emit closeUp();
        }
    });
    // A reset can change the columns and loses the selection, so both are worked out again. An
    // unknown list field falls back to column 0.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        setModelColumn(qMax(0, m_model->columnOf(m_listField)));
        followList();
    });
}

void DBLookupComboBox::setListSource(DataSource *source)
{
    // Without this, the previous source would go on moving the combo.
    m_listLinks.solta();
    m_listSource = source;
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

void DBLookupComboBox::relink()
{
    db::Query *q = m_listSource ? m_listSource->dataSet() : nullptr;
    // relink runs on every recordChanged, so the model is given a dataset only when it is a
    // different one.
    if (m_model->dataSet() != q)
        m_model->setDataSet(q);
}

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

QVariant DBLookupComboBox::keyValue() const
{
    db::Query *q = m_model->dataSet();
    const int col = m_model->columnOf(m_keyField);
    const int row = currentIndex();
    if (!q || col < 0 || row < 0)
        return {};
    return q->valueAt(row, col);
}

void DBLookupComboBox::setKeyValue(const QVariant &key)
{
    const int row = rowOfKey(key);
    m_syncing = true;
    setCurrentIndex(row);
    m_syncing = false;
    // setCurrentIndex does not emit activated, so the choice is applied by hand. An unknown key
    // gives row -1: the combo goes blank, and chosen returns before moving the list or touching
    // the field.
    chosen(row);
}

void DBLookupComboBox::followList()
{
    if (m_syncing)
        return;
    m_syncing = true;
    // When bound, the field's value picks the row; when unbound, the list's current record does. A
    // record number beyond the model's rows selects nothing.
    if (dataSource() && !dataField().isEmpty()) {
        db::Field *f = field();
        setCurrentIndex(rowOfKey(f ? f->value() : QVariant()));
    } else {
        db::Query *q = m_model->dataSet();
        const int row = q && q->active() ? q->recNo() : -1;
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
        // Moving the list fires recordChanged, and followList would then put the combo back on the
        // field's old value before the choice is stored. The flag blocks that. If the move fails,
        // followList is called on purpose to undo the choice on screen.
        m_syncing = true;
        const bool moved = guard::run([&] { q->moveTo(row); });
        m_syncing = false;
        if (!moved) {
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
    // The flag makes sure closeUp is emitted once: after a choice the activated handler clears it
    // and this call finds nothing to do, while after Escape this call emits it.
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
