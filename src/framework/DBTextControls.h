#pragma once
#include "DataControl.h"

#include <QLabel>
#include <QPlainTextEdit>

// Memo: multi-line text bound to a field, at most maxLength characters (0: no
// limit); Enter makes a new line.
class DBMemo : public DataWidget<QPlainTextEdit> {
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
