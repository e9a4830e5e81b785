#pragma once
#include "DataControl.h"

#include <QDate>
#include <QLineEdit>

// Edit box bound to a field.
class DBEdit : public DataWidget<QLineEdit> {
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
class DBDateEdit : public DataWidget<QLineEdit> {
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
    void keyPressEvent(QKeyEvent *e) override;
};
