#pragma once
#include "Query.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace db {

// The insert, modify and delete statements that write a query's cached updates.
// In them :COLUMN is the record's new value and :OLD_COLUMN the value it was read with.
// A statement made only of comments does nothing.
//
// A modify or delete statement is written with the record's key in its WHERE; when the
// data set carries the row version (VERSAO_REGISTRO), the condition on the version read
// is added to it. A statement that then touches no row finds the row changed or deleted
// by another user since it was read: the save is refused with a message saying so. Columns a statement returns
// (RETURNING, such as the row's new version) are written back into the record once
// the save is committed.
class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject *parent = nullptr) : QObject(parent) {}
    ~UpdateSql() override
    {
        if (m_dataSet && m_dataSet->updateObject() == this)
            m_dataSet->setUpdateObject(nullptr);
    }

    QStringList modifySql, insertSql, deleteSql;
    QStringList &sql(Query::UpdateKind kind);

    Query *dataSet() const { return m_dataSet; }
    void setDataSet(Query *q) { m_dataSet = q; }

    // Runs the statement of `kind` for the current record of the data set.
    void apply(Query::UpdateKind kind);
    // Runs it with the given new and old values (in the data set's field order);
    // returns what the statement returned (field index and value).
    std::vector<std::pair<int, QVariant>> apply(Query::UpdateKind kind, const std::vector<QVariant> &cur,
                                                const std::vector<QVariant> &orig);

private:
    QPointer<Query> m_dataSet;
};

} // namespace db
