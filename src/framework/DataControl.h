#pragma once
#include "DataSource.h"
#include "Ligacoes.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QFocusEvent;
class QKeyEvent;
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
    Ligacoes m_links;
    bool m_modified = false;
    bool m_hasFocus = false;
    int m_writing = 0; // the control itself is changing the record: no reload
};

// A data-aware editor made of the Qt widget `Base`: the widget's focus events reach
// DataControl's bookkeeping after the widget's own handling.
template <class Base>
class DataWidget : public Base, public DataControl {
public:
    explicit DataWidget(QWidget *parent = nullptr) : Base(parent), DataControl(this) {}
    DataWidget(const QString &text, QWidget *parent) : Base(text, parent), DataControl(this) {}

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        Base::focusInEvent(e);
        focusEntered(e);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        Base::focusOutEvent(e);
        focusLeft(e);
    }
};

// The data-aware control under a widget (the focused one, say), or null.
DataControl *dataControlOf(QWidget *widget);
// Writes the pending value of the focused control into its field when the control is
// bound to `source` (before the record it edits is left); throws as commit() does.
void commitFocusedControl(DataSource *source);
