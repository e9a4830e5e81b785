// The cached updates of a Query: rows changed, inserted and deleted are written through
// its UpdateSql when the caller applies them, and kept or dropped afterwards.
#include "Query.h"

#include "Error.h"
#include "ServerText.h"
#include "UpdateSql.h"
#include "Values.h"

#include <algorithm>
#include <libpq-fe.h>

namespace db {

// Links both sides. UpdateSql's destructor calls this with null, but only while it is still the
// attached object, so destroying one that was replaced leaves its successor in place.
void Query::setUpdateObject(UpdateSql *u)
{
    m_update = u;
    if (u)
        u->setDataSet(this);
}

bool Query::updatesPending() const
{
    if (!m_deleted.empty())
        return true;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows[i];
        // A record being inserted is no update until it is posted.
        if (m_state == State::Insert && int(i) == m_cur && r.seq() == 0)
            continue;
        if (r.status() != RowStatus::Unmodified)
            return true;
    }
    return false;
}

std::vector<std::pair<int, QVariant>> Query::applyRow(UpdateKind kind, const std::vector<QVariant> &cur,
                                                      const std::vector<QVariant> &orig)
{
    if (!m_update)
        throw Error(QStringLiteral("%1: No update object to write the changes").arg(objectName()));
    return m_update->apply(kind, cur, orig);
}

// Pairs the first row of the result with the fields by name, ignoring case; a column that matches
// no field is skipped. A null still gets its entry, as an invalid QVariant, so that the commit
// overwrites the cached value with it.
std::vector<std::pair<int, QVariant>> Query::returnedValues(const Result &result) const
{
    std::vector<std::pair<int, QVariant>> out;
    PGresult *res = result.get();
    if (!res || PQntuples(res) == 0)
        return out;
    for (int c = 0; c < PQnfields(res); ++c) {
        const QString name = QString::fromUtf8(PQfname(res, c));
        for (const auto &f : m_fields)
            if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0) {
                QVariant v;
                if (!PQgetisnull(res, 0, c))
                    v = parseServerValue(f->dataType(), PQgetvalue(res, 0, c), PQgetlength(res, 0, c), zone());
                out.emplace_back(f->index(), v);
            }
    }
    return out;
}

// Queues a value for the current record as if its statement had returned it; commitUpdates moves
// it into the record. On a row with a change pending it must come after applyUpdates, which
// replaces that row's list.
void Query::addReturnedValue(const QString &fieldName, const QVariant &value)
{
    ensureActive("addReturnedValue");
    if (m_cur < 0 || m_cur >= int(m_rows.size()))
        throw Error(QStringLiteral("%1: no current row").arg(objectName()));
    const int col = fieldByName(fieldName).index();
    materialize(m_rows[size_t(m_cur)]);
    auto &returned = m_rows[size_t(m_cur)].values.get()->returned;
    for (auto &r : returned)
        if (r.first == col) {
            r.second = value;
            return;
        }
    returned.emplace_back(col, value);
}

// Applying does not reset a row's status or sequence number: until commitUpdates runs, the rows
// still count as pending. A statement that throws therefore leaves the set ready to be applied
// again or cancelled.
void Query::applyUpdates()
{
    checkBrowseMode();
    // A row with a change pending holds its values.
    struct Pending { quint64 seq; UpdateKind kind; Row::Values *row; };
    std::vector<Pending> pending;
    for (Row &r : m_deleted)
        pending.push_back({r.seq(), UpdateKind::Delete, r.values.get()});
    for (Row &r : m_rows)
        if (r.status() != RowStatus::Unmodified)
            pending.push_back({r.seq(), r.status() == RowStatus::Inserted ? UpdateKind::Insert : UpdateKind::Modify, r.values.get()});
    // Changes go out by sequence number, not by row position: with an insert at 3, a delete at 1
    // and an edit at 2, the delete runs first and the insert last.
    std::sort(pending.begin(), pending.end(), [](const Pending &a, const Pending &b) { return a.seq < b.seq; });
    // Cleared for all rows before the first statement, so that a failure midway leaves no values
    // of an earlier attempt on the rows not reached.
    for (const Pending &p : pending)
        p.row->returned.clear();
    for (const Pending &p : pending)
        p.row->returned = applyRow(p.kind, p.row->cur, p.row->orig);
}

void Query::commitUpdates()
{
    m_deleted.clear();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row::Values *v = m_rows[i].values.get();
        if (!v) // as read: nothing pending
            continue;
        Row::Values &r = *v;
        const bool changed = !r.returned.empty();
        // Returned values go in before orig is copied from cur, so that both hold them: a version
        // returned as 8 over a cached 7 is then the old value given to the next update.
        for (const auto &[col, value] : r.returned)
            r.cur[size_t(col)] = value;
        r.returned.clear();
        r.orig = r.cur;
        r.status = RowStatus::Unmodified;
        r.seq = 0;
        if (changed)
            emit rowChanged(int(i));
    }
}

void Query::cancelUpdates()
{
    if (m_state == State::Edit || m_state == State::Insert)
        cancel();
    emit aboutToReset();
    std::vector<Row> kept;
    const auto restore = [&kept](Row &r) {
        // A row without values is as it was read: nothing to undo, it is only kept.
        if (Row::Values *v = r.values.get()) {
            v->cur = v->orig;
            v->status = RowStatus::Unmodified;
            v->seq = 0;
            v->returned.clear();
        }
        kept.push_back(std::move(r));
    };
    for (Row &r : m_rows)
        if (r.status() != RowStatus::Inserted)
            restore(r);
    // Deleted rows come back after the surviving ones, not at their former places.
    for (Row &r : m_deleted)
        restore(r);
    m_deleted.clear();
    m_rows = std::move(kept);
    // Five rows of which two were inserted leave three, and a position of 4 falls back to 2; with
    // no rows left it becomes -1.
    if (m_cur >= int(m_rows.size()))
        m_cur = int(m_rows.size()) - 1;
    if (m_cur < 0 && !m_rows.empty())
        m_cur = 0;
    m_eof = m_rows.empty();
    emit dataReset();
    emit currentChanged(m_cur);
}

// ---- Shared routine ----

bool RegistroAlterado(Query *query)
{
    if (!query || !query->active() || query->isEmpty())
        return false;
    const auto st = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        Field &f = query->field(i);
        // A blob goes by its modified flag, whatever the state; its contents are not compared.
        if (f.isBlob()) {
            if (f.modified())
                return true;
            continue;
        }
        if (st == Query::State::Edit) {
            // In its text form an old null is the same as an old empty text.
            if (f.asString() != textOf(f.oldValue()))
                return true;
        } else if (st == Query::State::Insert) {
            // A new record has nothing to be compared with, so one field that is not null is
            // enough, whoever filled it.
            if (!f.isNull())
                return true;
        }
    }
    return false;
}

} // namespace db
