#pragma once
#include "DataSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>

class DataSetModel;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QRadioButton;
namespace db { class Field; }

// What every data-aware editor shares: the link to a field of a data source, the
// exit hook and the search button.
//
// Binding. A control shows the field `dataField` of the current record of its data
// source and reloads whenever the record or that field changes. A user change puts
// the dataset into edit state first (DataSource::edit(), so autoEdit applies); a
// record that cannot be edited refuses the change and the control shows the field
// again. Text editors keep what the user typed until the focus leaves them and then
// write it into the field; check boxes, radio groups and lookup combos write at once.
// A value the field refuses (a text that is not a number, a date that does not
// exist) goes to the application's exception handler and the focus stays.
//
// Exit. `onExit` runs through the handler guard once each time the focus leaves the
// control for another control of the screen, after the control has written its
// value (and `onCheck` has accepted it). When it ends with an exception (Abort after
// a refusal's message, or any other), the focus goes back to the control, unless
// the handler itself moved it to the control the refusal is about. Losing the focus to a message box, a
// popup menu or another window is not an exit; and while an exit is being handled
// (its message box taking and giving back the focus) no control of the module
// starts another one. Nor is it an exit when the control's window is no longer
// shown (the screen closing): screens run the focused editor's exit themselves
// before saving.
//
// Without a data source a control is a plain editor with the same exit hook, and
// the screen reads and writes its value directly.
class DataControl {
public:
    virtual ~DataControl();
    DataControl(const DataControl &) = delete;
    DataControl &operator=(const DataControl &) = delete;

    void setDataSource(DataSource *source);
    DataSource *dataSource() const { return m_source; }
    // Lets go of the data source and forgets the handlers, without a word (its
    // window's tear-down).
    void release();
    void setDataField(const QString &fieldName);
    QString dataField() const { return m_fieldName; }
    // The bound field of the current record; null when unbound or the dataset is closed.
    db::Field *field() const;

    // The exit handler (the screen's `...Exit`).
    std::function<void()> onExit;
    // Checks a pending change before it is written into the field: a code editor
    // refuses text that is no code with the field's own message (and throws Abort).
    // A refusal leaves the field as it was and the text in the control.
    std::function<void()> onCheck;

    // F3 in the control clicks this button when it is enabled (the code editors'
    // search buttons).
    void setSearchButton(QAbstractButton *button);
    QAbstractButton *searchButton() const;

    // Whether the user changed the value since the control last showed its field.
    bool hasPendingChange() const { return m_modified; }
    // Writes a pending change into the field (edit state first). Throws db::Error
    // when the field refuses the value and Abort when the record cannot be edited.
    void commit();
    // Shows the field of the current record again, dropping a pending change.
    void reload();
    // Whether an exit of some control is being handled right now.
    static bool exitInProgress();

    QWidget *widget() const { return m_self; }

protected:
    explicit DataControl(QWidget *self);

    // Shows the field's value (null field: the control is empty).
    virtual void showField(db::Field *field) = 0;
    // The value to write into the field; throws db::Error when the control holds
    // something that is not a value (a date that does not exist).
    virtual QVariant editedValue() const = 0;
    // Whether a user change is kept until the exit (text editors) or written at once.
    virtual bool writesOnExit() const { return true; }

    // A user change happened: puts the record into edit state (reloading the control
    // when it cannot be edited) and, for controls that write at once, writes it.
    // Returns false when the change was refused.
    bool userChanged();
    // Focus bookkeeping, called by the control's focus events after the base class.
    void focusEntered(QFocusEvent *event);
    void focusLeft(QFocusEvent *event);
    // F3 handling; true when the key was used.
    bool searchKey(QKeyEvent *event);

private:
    void link();
    void onFieldChanged(int column);
    bool controlsDisabled() const;
    void runExit();

    QWidget *m_self;
    QPointer<DataSource> m_source;
    QString m_fieldName;
    QPointer<QAbstractButton> m_searchButton;
    QList<QMetaObject::Connection> m_links;
    bool m_modified = false;
    bool m_hasFocus = false;
    int m_writing = 0; // the control itself is changing the record: no reload
};

// The data-aware control under a widget (the focused one, say), or null.
DataControl *dataControlOf(QWidget *widget);
// Writes the pending value of the focused control into its field when the control is
// bound to `source` (before the record it edits is left); throws as commit() does.
void commitFocusedControl(DataSource *source);

// Edit box bound to a field.
class DBEdit : public QLineEdit, public DataControl {
    Q_OBJECT
public:
    enum class CharCase { Normal, Upper, Lower };
    explicit DBEdit(QWidget *parent = nullptr);

    void setCharCase(CharCase c);
    CharCase charCase() const { return m_charCase; }
    // Read-only, max length: QLineEdit's own.

    // Bound to a numeric field: it takes only digits, a leading sign and one decimal
    // separator as they are typed, and a paste that is no number is refused with a
    // message.
    bool isNumeric() const;

protected:
    void showField(db::Field *field) override;
    QVariant editedValue() const override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    void colaConferido();
    CharCase m_charCase = CharCase::Normal;
};

// Edit box of a screen that no field backs (search boxes, codes typed for a
// lookup): the same exit hook, search button and character case.
class Edit : public DBEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget *parent = nullptr) : DBEdit(parent) {}
};

// Date editor: masked input "dd/mm/yyyy", date only; empty means null. Disabled
// rather than made read-only by HabilitaControles.
class DBDateEdit : public QLineEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget *parent = nullptr);

    // The date typed; a null date when the editor is empty or its text is no date.
    QDate date() const;
    // The date typed; null when empty; throws db::Error with a message for the user
    // when the text is not a date.
    QDate checkedDate() const;
    void setDate(const QDate &d); // a null date empties the editor
    bool isEmpty() const;
    void clear();

protected:
    void showField(db::Field *field) override;
    QVariant editedValue() const override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
};

// Check box whose field holds valueChecked or valueUnchecked ("1"/"0", "S"/"N"...).
// Any other value, null included, shows unchecked.
class DBCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget *parent = nullptr);
    explicit DBCheckBox(const QString &text, QWidget *parent = nullptr);

    void setValueChecked(const QVariant &v) { m_checked = v; reload(); }
    void setValueUnchecked(const QVariant &v) { m_unchecked = v; reload(); }
    QVariant valueChecked() const { return m_checked; }
    QVariant valueUnchecked() const { return m_unchecked; }

protected:
    void showField(db::Field *field) override;
    QVariant editedValue() const override;
    bool writesOnExit() const override { return false; }
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    QVariant m_checked = QStringLiteral("1");
    QVariant m_unchecked = QStringLiteral("0");
};

// Group of radio buttons, one per item, each item standing for a value of the
// field. A field value that no item has leaves every button unchecked. `clicked`
// is emitted after the chosen item's value has been written.
class DBRadioGroup : public QGroupBox, public DataControl {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget *parent = nullptr);

    // Items with their values (a value given as text, as the field's text form).
    void setItems(const QStringList &captions, const QStringList &values);
    QStringList items() const;
    QStringList values() const { return m_values; }
    void setColumns(int columns);
    int columns() const { return m_columns; }
    // The checked item (-1: none) and its value (empty: none).
    int itemIndex() const;
    void setItemIndex(int index);
    QString value() const;
    QRadioButton *button(int index) const;
    // Off: Tab passes the group by (a click still focuses it).
    void setTabStop(bool on);

signals:
    void clicked();

protected:
    void showField(db::Field *field) override;
    QVariant editedValue() const override;
    bool writesOnExit() const override { return false; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutButtons();
    void check(int index);
    QButtonGroup *m_group;
    QGridLayout *m_layout;
    QList<QRadioButton *> m_buttons;
    QStringList m_values;
    int m_columns = 1;
};

// Drop-down list bound to a field: each item stands for a value of the field (its
// caption shown, its value written) and a choice is written at once. A field value
// that no item has (blanks around it do not count) shows no item. `changed` is emitted
// after a choice of the user has been written.
class DBComboBox : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget *parent = nullptr);

    // Items with their values; without values each caption is its own value.
    void setItems(const QStringList &captions, const QStringList &values = {});
    QStringList values() const;
    // The chosen item's value (empty: none), and the caption of any value.
    QString value() const;
    QString captionOf(const QVariant &value) const;

signals:
    void changed();

protected:
    void showField(db::Field *field) override;
    QVariant editedValue() const override { return value(); }
    bool writesOnExit() const override { return false; }
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    int indexOf(const QVariant &value) const;
};

// Memo: multi-line text bound to a field, at most maxLength characters (0: no
// limit); Enter makes a new line.
class DBMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT
public:
    explicit DBMemo(QWidget *parent = nullptr);

    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }
    QString text() const { return toPlainText(); }
    void setText(const QString &text);

protected:
    void showField(db::Field *field) override;
    QVariant editedValue() const override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void enforceLimit();
    int m_maxLength = 0;
    bool m_loading = false;
};

// Label showing a field's display text.
// A name longer than its room ends in "…" and shows whole as its tool tip; the layout
// may narrow it (text() keeps the whole value).
class DBText : public QLabel, public DataControl {
    Q_OBJECT
public:
    explicit DBText(QWidget *parent = nullptr);
    QSize minimumSizeHint() const override;
    bool cortado() const;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void showField(db::Field *field) override;
    QVariant editedValue() const override { return {}; }
};

// Combo box listing the rows of a list data source (its listField shown); choosing
// an item moves the list's dataset to that row and, when the combo is bound, writes
// the row's keyField into the field. Unbound, the combo follows the list's current
// row. `closeUp` is emitted when the drop-down list closes.
class DBLookupComboBox : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget *parent = nullptr);

    void setListSource(DataSource *source);
    DataSource *listSource() const { return m_listSource; }
    void setKeyField(const QString &name);
    QString keyField() const { return m_keyField; }
    void setListField(const QString &name);
    QString listField() const { return m_listField; }

    // The key of the chosen row (null: none); choosing by key moves the list too.
    QVariant keyValue() const;
    void setKeyValue(const QVariant &key);

    void hidePopup() override;

signals:
    void closeUp();

protected:
    void showField(db::Field *field) override;
    QVariant editedValue() const override { return keyValue(); }
    bool writesOnExit() const override { return false; }
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void relink();
    void followList();
    void chosen(int row);
    int rowOfKey(const QVariant &key) const;
    QPointer<DataSource> m_listSource;
    DataSetModel *m_model;
    QString m_keyField, m_listField;
    QList<QMetaObject::Connection> m_listLinks;
    bool m_syncing = false;
    bool m_closeUpPending = false;
};
