#pragma once
#include "db/Query.h"

#include <QObject>
#include <QPointer>

// Links data-aware controls to a query: they show the current record's fields and
// write into them. With autoEdit on, the first change a control makes puts the
// query into edit state.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject *parent = nullptr, db::Query *dataSet = nullptr);

    db::Query *dataSet() const { return m_dataSet; }
    void setDataSet(db::Query *q);
    // Lets go of the dataset without telling the controls (its window's tear-down).
    void release();
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }

    // The field of the current record, or null when the query is closed or lacks it.
    db::Field *field(const QString &name) const;
    // Puts the query into edit state when it browses and autoEdit allows it;
    // returns whether the record can take a value now.
    bool edit();
    bool editing() const;

signals:
    // The record shown changed (scroll, open, close, cancel, post): controls reload.
    void recordChanged();
    // A field changed on the current record (-1: every field).
    void fieldChanged(int column);
    void stateChanged();

private:
    QPointer<db::Query> m_dataSet;
    QList<QMetaObject::Connection> m_links;
    bool m_autoEdit = true;
};
