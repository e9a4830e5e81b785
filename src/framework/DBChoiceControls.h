#pragma once
#include "DataControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStringList>

class DataSetModel;
class QButtonGroup;
class QGridLayout;
class QRadioButton;

// Check box whose field holds valueChecked or valueUnchecked ("1"/"0", "S"/"N"...).
// Any other value, null included, shows unchecked.
class DBCheckBox : public DataWidget<QCheckBox> {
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
class DBComboBox : public DataWidget<QComboBox> {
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

private:
    int indexOf(const QVariant &value) const;
};

// Combo box listing the rows of a list data source (its listField shown); choosing
// an item moves the list's dataset to that row and, when the combo is bound, writes
// the row's keyField into the field. Unbound, the combo follows the list's current
// row. `closeUp` is emitted when the drop-down list closes.
class DBLookupComboBox : public DataWidget<QComboBox> {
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

private:
    void relink();
    void followList();
    void chosen(int row);
    int rowOfKey(const QVariant &key) const;
    QPointer<DataSource> m_listSource;
    DataSetModel *m_model;
    QString m_keyField, m_listField;
    Ligacoes m_listLinks;
    bool m_syncing = false;
    bool m_closeUpPending = false;
};
