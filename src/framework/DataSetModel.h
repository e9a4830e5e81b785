#pragma once
#include "db/Query.h"

#include <QAbstractTableModel>
#include <QPointer>

// The rows of a query as a table model: one model column per query field, in the
// query's field order (views pick, order and caption the columns they show).
// DisplayRole is the field's display text (its display format applied), EditRole
// and RawValueRole the value itself. The model follows every change of the query.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Roles { RawValueRole = Qt::UserRole + 1 };
    explicit DataSetModel(QObject *parent = nullptr, db::Query *dataSet = nullptr);

    db::Query *dataSet() const { return m_dataSet; }
    void setDataSet(db::Query *q);
    // Lets go of the dataset without telling the views (its window's tear-down).
    void release();
    int columnOf(const QString &fieldName) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A query read in packets gives its next packet when a view scrolls to its end.
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;
    // A list that stays open while the user works elsewhere (a modeless screen) reads the
    // packets left one per turn of the event loop, whether or not a view scrolls: the
    // cursor's transaction on the host's connection ends moments after the first screen.
    void setReadAhead(bool on);

private:
    void reset();
    void readAhead();
    QPointer<db::Query> m_dataSet;
    QList<QMetaObject::Connection> m_links;
    int m_columns = 0;
    bool m_readAhead = false;
    bool m_readAheadQueued = false;
};
