/*
 * Runs a statement and keeps its rows in memory as a dataset that can be walked, edited and
 * written back. Rows point into the libpq results, and values are converted when asked for; a row
 * gets its own original and current values only once it is edited, deleted or inserted. Edits go
 * to m_buffer, and post() moves them into the row, then either writes them at once or leaves them
 * numbered for a later save. With a packet size set, rows come through a server cursor, which
 * endCursor() must release on each way out. The paired signals around changes to the row list let
 * views follow it.
 */
#include "Query.h"

#include "Error.h"
#include "PgTypes.h"
#include "ServerText.h"
#include "SqlText.h"
#include "UpdateSql.h"
#include "Values.h"

#include <QHash>
#include <QMetaMethod>
#include <QMutex>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <libpq-fe.h>

namespace db {

// ---- Query ----

Query::Query(QObject *parent, const QString &databaseName) : QObject(parent), m_databaseName(databaseName) {}

// Only the server cursor and the registration are released here: unlike close(), no handler runs
// and no signal is sent.
Query::~Query()
{
    endCursor();
    if (m_openOn)
        m_openOn->unregisterDataSet(this);
}

// Looked up by alias at each call, so the result is never null: an unknown alias throws.
Database *Query::database() const
{
    Database *d = Database::find(m_databaseName);
    if (!d)
        throw Error(QStringLiteral("Unknown database: %1").arg(m_databaseName));
    return d;
}

// Closes the dataset first, because its rows and fields belong to the old statement. The statement
// for the rest of the rows goes too, since it continues the old list.
void Query::setSql(const QStringList &lines)
{
    close();
    m_sql = lines;
    m_restSql.clear();
    reparse();
}

void Query::addSql(const QString &line)
{
    close();
    m_sql << line;
    m_restSql.clear();
    reparse();
}

// Whether two parameter names are the same name (in any letter case).
static bool sameName(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}

// The module's statements are a fixed set opened again and again, most of them from the
// same lists of lines that a screen keeps: a statement is parsed once per process, and the
// last ones parsed are found again by their lines (a list shared with the one parsed
// compares at once) before any text is joined. Bounded, for statements that carry their
// values in the text.
static ParsedSql parsedStatement(const QStringList &lines)
{
    static QMutex lock;
    static QHash<QString, ParsedSql> parsed;
    static std::array<std::pair<QStringList, ParsedSql>, 16> recent;
    static size_t nextRecent = 0;
    const QMutexLocker locked(&lock);
    // Unused slots hold an empty list; without the isEmpty() test an empty statement would match
    // one and get a blank parse.
    for (const auto &[l, p] : recent)
        if (!l.isEmpty() && l == lines)
            return p;
    const QString sql = lines.join(QLatin1Char('\n'));
    auto it = parsed.constFind(sql);
    if (it == parsed.constEnd()) {
        // The 513th distinct statement empties the table and starts it again. The entries in
        // `recent` are copies and outlive that.
        if (parsed.size() >= 512)
            parsed.clear();
        it = parsed.insert(sql, parseNamedParameters(sql));
    }
    recent[nextRecent] = {lines, *it};
    nextRecent = (nextRecent + 1) % recent.size();
    return *it;
}

// Parameters whose names occur in the new text keep their value and type, so changing a statement
// does not lose what was already set; the others are dropped. m_params follows the order of the
// names, which bindParams() relies on for its quick match.
void Query::reparse()
{
    const ParsedSql p = parsedStatement(m_sql);
    m_parsedText = p.text;
    m_paramOrder = p.names;
    QList<Param> next;
    for (const QString &n : p.names) {
        Param np(n);
        for (const Param &old : m_params)
            if (sameName(old.name(), n)) {
                np = old;
                break;
            }
        next << np;
    }
    m_params = next;
}

// The pointer leads into m_params and is void once the statement is changed, because reparse()
// replaces the list.
Param *Query::findParam(const QString &name)
{
    for (Param &p : m_params)
        if (sameName(p.name(), name))
            return &p;
    return nullptr;
}

Param &Query::paramByName(const QString &name)
{
    if (Param *p = findParam(name))
        return *p;
    throw Error(QStringLiteral("%1: Parameter '%2' not found").arg(objectName(), name));
}

// Gives one value for each name, in the order of $1, $2 and so on. A name with no parameter is
// bound as NULL of unknown type, not reported. It also serves m_restSql, whose names may come in
// another order, hence the search after the match by position.
std::vector<BoundValue> Query::bindParams(const QStringList &names) const
{
    std::vector<BoundValue> out;
    out.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &n = names.at(i);
        // The statement's own parameters are kept in its order.
        const Param *found = i < m_params.size() && sameName(m_params.at(i).name(), n) ? &m_params.at(i) : nullptr;
        for (qsizetype j = 0; !found && j < m_params.size(); ++j)
            if (sameName(m_params.at(j).name(), n))
                found = &m_params.at(j);
        BoundValue b;
        if (found) {
            b.value = found->value();
            b.type = found->type();
        }
        out.push_back(b);
    }
    return out;
}

// Does nothing on an open dataset. The statement runs before any member of the old state is
// cleared, so a failure leaves the dataset closed and the error goes to the caller. beforeOpen
// runs ahead of the binding and can still set parameters.
void Query::open()
{
    if (active())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    Database *d = database();
    Result r = m_packetRecords > 0 ? openCursor(d) : d->exec(m_parsedText, bindParams(m_paramOrder));
    PGresult *res = r.get();
    // Captions and display formats given to the fields stay across reopenings.
    QHash<QString, QPair<QString, QString>> looks;
    for (const auto &f : m_lastLooks)
        looks.insert(f.first, f.second);
    emit aboutToReset();
    m_fields.clear();
    m_fieldIndex.clear();
    m_zone = QTimeZone(); // taken again at the opening's first date (zone())
    m_results.clear();
    m_rows.clear();
    m_deleted.clear();
    const int cols = PQnfields(res);
    // For example numeric(12,2) arrives with the modifier 786438: less 4 that is 786434, whose
    // high half is 12 and low half 2. A numeric without limits has -1 and gets no size.
    for (int c = 0; c < cols; ++c) {
        m_fields.push_back(std::make_unique<Field>(this, c, QString::fromUtf8(PQfname(res, c)), typeOfOid(PQftype(res, c))));
        // The index is in lower case, so names are found in any letter case; of two columns with
        // the same name, the later one is found.
        m_fieldIndex.insert(m_fields.back()->fieldName().toLower(), c);
        // numeric(p,s): the type modifier holds both, shifted by the header size.
        if (PQftype(res, c) == pgtype::Numeric && PQfmod(res, c) >= 4)
            m_fields.back()->setSize(((PQfmod(res, c) - 4) >> 16) & 0xffff, (PQfmod(res, c) - 4) & 0xffff);
        const auto look = looks.constFind(m_fields.back()->fieldName().toLower());
        if (look != looks.constEnd()) {
            m_fields.back()->setDisplayLabel(look->first);
            m_fields.back()->setDisplayFormat(look->second);
        }
    }
    // Set up afresh for each opening: the entries hold pointers into results that were just
    // released.
    m_lastRead.assign(size_t(cols), LastRead());
    for (int c = 0; c < cols; ++c) {
        LastRead &last = m_lastRead[size_t(c)];
        last.type = m_fields[size_t(c)]->dataType();
        if (last.type == FieldType::Blob) // read once, and too large to keep twice
            last.mode = LastRead::Direct;
    }
    // `res` stays valid up to here; from now on m_results owns the result.
    readRows(std::move(r));
    m_openOn = d;
    d->registerDataSet(this);
    m_state = State::Browse;
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    emit dataReset();
    emit stateChanged();
    emit currentChanged(m_cur);
    if (afterOpen)
        afterOpen(*this);
    if (afterScroll)
        afterScroll(*this);
}

// Appends a result and one light row per record, holding the result's number and the record's
// index in it. m_results must therefore keep its order and live as long as the rows do.
void Query::readRows(Result &&r)
{
    // The values stay in libpq's result: nothing is converted before it is asked for.
    const int rows = r.rows();
    const int result = int(m_results.size());
    m_results.push_back(std::move(r));
    const size_t from = m_rows.size();
    m_rows.resize(from + size_t(rows));
    for (int i = 0; i < rows; ++i) {
        Row &row = m_rows[from + size_t(i)];
        row.result = result;
        row.index = i;
    }
}

// Reads one value, from the row's own values if it has them, otherwise from the server's text. A
// row without own values is unchanged, so `original` makes no difference there. Each column
// remembers its last text and value, so a run of equal values is converted once.
QVariant Query::stored(const Row &row, int col, bool original) const
{
    if (const Row::Values *v = row.values.get())
        return original ? v->orig[size_t(col)] : v->cur[size_t(col)];
    PGresult *res = m_results[size_t(row.result)].get();
    const char *s = PQgetvalue(res, row.index, col);
    const int len = PQgetlength(res, row.index, col);
    // libpq gives a null as an empty text: only an empty text may be one.
    if (len == 0 && PQgetisnull(res, row.index, col))
        return {};
    // Equal bytes in the same column mean an equal value, so the comparison can replace the
    // conversion. last.text points into a libpq result, not to a copy, and is valid only while
    // m_results holds it.
    LastRead &last = m_lastRead[size_t(col)];
    if (last.mode == LastRead::Direct)
        return converted(last.type, s, len);
    const bool same = len == last.len && std::memcmp(s, last.text, size_t(len)) == 0;
    // During the first reads the column counts how often a value repeats the one before, then
    // settles for the rest of the opening: enough repeats keep the memory, fewer turn the
    // comparison off.
    if (last.mode == LastRead::Probing) {
        last.repeats += same;
        if (++last.probes == LastRead::Probes)
            last.mode = last.repeats >= LastRead::RepeatsToKeep ? LastRead::Keeping : LastRead::Direct;
    }
    if (same)
        return last.value;
    // The column has just been switched to direct reading: the remembered value is released, as it
    // will not be asked for again.
    if (last.mode == LastRead::Direct) {
        last.value = QVariant();
        return converted(last.type, s, len);
    }
    last.text = s;
    last.len = len;
    last.value = converted(last.type, s, len);
    return last.value;
}

// For dates zone() has to be called before the memo: it also sets m_dayGeneration, which the memo
// is given along with the zone.
QVariant Query::converted(FieldType t, const char *s, int len) const
{
    if (t != FieldType::Date && t != FieldType::DateTime)
        return parseServerValue(t, s, len, m_zone);
    // Through the connection's memo of the days read: lists repeat the same days row
    // after row and statement after statement.
    const QTimeZone &z = zone();
    return m_openOn ? m_openOn->days().value(m_dayGeneration, t, s, len, z) : parseServerValue(t, s, len, z);
}

const QTimeZone &Query::zone() const
{
    // Once per opening, and only by an opening that reads a date: as the connection's
    // memo of days last read it (DayMemo::systemZone).
    if (!m_zone.isValid()) {
        m_dayGeneration = 0;
        m_zone = m_openOn ? m_openOn->days().systemZone(&m_dayGeneration) : QTimeZone::systemTimeZone();
    }
    return m_zone;
}

// Gives a row its own original and current values, equal at first, so that it can be changed. Rows
// that already have them are left alone, as are rows with no server result behind them.
void Query::materialize(Row &row) const
{
    if (row.values.get() || row.result < 0)
        return;
    // Gathered before make(), because stored() reads from row.values as soon as it exists, and it
    // would still be empty.
    std::vector<QVariant> values(m_fields.size());
    for (int c = 0; c < int(m_fields.size()); ++c)
        values[size_t(c)] = stored(row, c);
    Row::Values &v = row.values.make();
    v.orig = values;
    v.cur = std::move(values);
}

// Zero or less turns packets off and reads the whole result at once. The cursor name is made once
// per dataset and numbered across the process, so several lists can be open on one connection
// without a clash.
void Query::setPacketRecords(int n)
{
    close();
    m_packetRecords = n > 0 ? n : 0;
    if (m_packetRecords > 0 && m_cursorName.isEmpty()) {
        static quint64 serial = 0;
        m_cursorName = QStringLiteral("quira_pacotes_%1").arg(++serial);
    }
}

// A cursor lives only inside a transaction. With none open, or with the module's read-only one,
// the dataset joins the latter; inside another transaction it declares its cursor there and leaves
// that transaction's settings alone.
Result Query::openCursor(Database *d)
{
    if (!d->inTransaction() || d->inReadOnly()) {
        d->startReadOnly();
        m_cursorTransaction = true;
    }
    try {
        // The first packet shows at once: the planner plans a cursor for the fraction of its
        // rows it expects to be read, and for a sorted list of thousands a large fraction
        // means sorting them all before the first comes (160 ms at 0.2 for the whole
        // catalogue of 100 000 materials, against 4 ms in name order), while a tiny one
        // makes it walk the name order for a search whose matches sit together far into
        // it ("contains ROLAMENTO": 75 ms at 0.01, against 12 ms through the name's
        // trigrams and a sort of the matches). A twentieth serves both.
        if (m_cursorTransaction)
            d->exec(QStringLiteral("SET LOCAL cursor_tuple_fraction = 0.05"));
        d->exec(QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR\n").arg(m_cursorName) + m_parsedText,
                bindParams(m_paramOrder));
        m_cursorOpen = true;
        return fetchPacket();
    } catch (...) {
        // Leaves the read-only transaction again, even when the DECLARE itself failed; otherwise
        // it would stay open for a reader that does not exist.
        endCursor();
        throw;
    }
}

// A short packet marks the end: 120 rows in packets of 50 come as 50, 50 and 20, and the third
// ends the cursor. With exactly 100 rows, a third and empty fetch is needed to find out.
Result Query::fetchPacket()
{
    Result r = database()->exec(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(m_packetRecords).arg(m_cursorName));
    if (r.rows() < m_packetRecords)
        endCursor(); // the last packet: nothing is held open for a list already whole
    return r;
}

// Adds the next packet, or does nothing when the list is already whole. After a failed fetch the
// cursor is given up, so a later call does not try it again.
void Query::fetchMore()
{
    if (!m_cursorOpen || !active())
        return;
    Result r;
    try {
        r = fetchPacket();
    } catch (...) {
        endCursor();
        throw;
    }
    appendRows(std::move(r));
}

// Reads what is left in one go, from the cursor or, if set, through m_restSql, which continues
// after the last row read. The cursor is ended before the rows are announced, so listeners find
// the list whole.
void Query::fetchAll()
{
    if (!m_cursorOpen || !active())
        return;
    Result r;
    try {
        r = m_restSql.isEmpty() ? database()->exec(QStringLiteral("FETCH ALL FROM %1").arg(m_cursorName)) : readRest();
    } catch (...) {
        endCursor();
        throw;
    }
    endCursor();
    appendRows(std::move(r));
}

// Parameters named after_ plus a column take that column's value from the last row read:
// after_name gets the value of "name". An unknown column throws. The row is taken from the last
// result and not from m_rows, where rows may have been inserted or deleted since.
Result Query::readRest()
{
    const ParsedSql p = parsedStatement(m_restSql);
    std::vector<BoundValue> values = bindParams(p.names);
    // The cursor is open only after a whole packet: the last result holds the last row read.
    PGresult *res = m_results.back().get();
    const int last = PQntuples(res) - 1;
    const QLatin1String after("after_");
    for (size_t i = 0; i < values.size(); ++i) {
        const QString &name = p.names.at(qsizetype(i));
        if (!name.startsWith(after, Qt::CaseInsensitive))
            continue;
        const Field &f = fieldByName(name.mid(after.size()));
        // The server's own text goes back with no type, so the server infers the type and nothing
        // is lost in a conversion; a null stays NULL.
        values[i] = BoundValue{};
        if (!PQgetisnull(res, last, f.index()))
            values[i].value = QString::fromUtf8(PQgetvalue(res, last, f.index()), PQgetlength(res, last, f.index()));
    }
    return database()->exec(p.text, values);
}

void Query::appendRows(Result &&r)
{
    if (r.rows() == 0)
        return;
    // Both bounds are inclusive: with 50 rows held and 50 arriving, 50 to 99 are announced.
    const int first = int(m_rows.size());
    emit rowsAboutToBeFetched(first, first + r.rows() - 1);
    readRows(std::move(r));
    m_eof = false;
    emit rowsFetched();
}

// Can be called at any time and more than once: the flags are taken down first, so a second or
// nested call returns at once. It is noexcept because the destructor and the error paths use it.
void Query::endCursor() noexcept
{
    const bool cursor = std::exchange(m_cursorOpen, false);
    const bool transaction = std::exchange(m_cursorTransaction, false);
    if (!cursor && !transaction)
        return;
    // During open() m_openOn is not set yet, so the connection is found by its alias; find() gives
    // null where database() would throw.
    Database *d = m_openOn ? m_openOn.data() : Database::find(m_databaseName);
    if (!d || !d->connected())
        return;
    // A read-only cursor's end loses nothing: when the connection can no longer end it
    // (it was lost, or its transaction failed and is rolled back), the next statement
    // reports the state of the connection.
    try {
        // The last cursor's end rolls the read-only transaction back, which closes it;
        // in a transaction that goes on, the cursor is closed so that its name is free.
        const bool ended = transaction && d->endReadOnly();
        if (!ended && d->inTransaction())
            d->exec(QStringLiteral("CLOSE %1").arg(m_cursorName));
    } catch (const std::exception &) {
    }
}

// Drops everything held in memory without posting it: a record being edited, and cached changes or
// deletions not yet saved, are lost. m_openOn is cleared last, after the dataset has signed off
// from it.
void Query::close()
{
    if (!active())
        return;
    endCursor();
    if (beforeClose)
        beforeClose(*this);
    emit aboutToReset();
    m_state = State::Inactive;
    m_lastLooks.clear();
    // Only fields with a label or format of their own are noted; a label equal to the field's name
    // is noted as empty.
    for (const auto &f : m_fields)
        if (!f->displayFormat().isEmpty() || f->displayLabel() != f->fieldName())
            m_lastLooks.push_back({f->fieldName().toLower(), {f->displayLabel() == f->fieldName() ? QString() : f->displayLabel(), f->displayFormat()}});
    m_rows.clear();
    m_deleted.clear();
    m_fields.clear();
    m_fieldIndex.clear();
    m_lastRead.clear();
    m_results.clear();
    m_buffer = Row();
    m_cur = -1;
    m_eof = m_bof = true;
    if (m_openOn)
        m_openOn->unregisterDataSet(this);
    m_openOn = nullptr;
    emit dataReset();
    emit stateChanged();
    if (afterClose)
        afterClose(*this);
}

// Returns to the same position, not the same record: after a change in the data another record may
// stand there. Row 0 needs no move, since open() already stands on it. An edit in progress is
// discarded by close().
void Query::refresh()
{
    const int at = m_cur;
    close();
    open();
    if (at > 0 && at < recordCount())
        moveTo(at);
}

// Runs the statement for its effect and returns the number of rows affected; the dataset's rows
// and state are not touched.
int Query::execSql()
{
    Result r = database()->exec(m_parsedText, bindParams(m_paramOrder));
    return r.affected();
}

// Gives null for an unknown name, and on a closed dataset. The pointer lasts only until the next
// close(), which destroys the fields.
Field *Query::findField(const QString &name)
{
    const int i = m_fieldIndex.value(name.toLower(), -1);
    return i < 0 ? nullptr : m_fields[size_t(i)].get();
}

Field &Query::fieldByName(const QString &name)
{
    if (Field *f = findField(name))
        return *f;
    throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName(), name));
}

QStringList Query::fieldNames() const
{
    QStringList l;
    for (const auto &f : m_fields)
        l << f->fieldName();
    return l;
}

void Query::ensureActive(const char *what) const
{
    if (!active())
        throw Error(QStringLiteral("%1: Cannot perform this operation on a closed dataset (%2)")
                        .arg(objectName(), QLatin1String(what)));
}

void Query::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

// Counts the listeners of currentChanged, so that setCurrent() can skip the signal while a loop
// walks the rows with nobody listening.
void Query::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Query::currentChanged))
        ++m_currentListeners;
}

void Query::disconnectNotify(const QMetaMethod &signal)
{
    // Qt passes an invalid method when all signals are disconnected at once. The count then stays
    // too high, which costs only a signal nobody receives.
    if (signal == QMetaMethod::fromSignal(&Query::currentChanged) && m_currentListeners > 0)
        --m_currentListeners;
}

// Moves to a row; staying on the same one calls no handler. beforeScroll still sees the old row,
// and an exception from it stops the move.
void Query::setCurrent(int row, bool notify)
{
    if (row == m_cur)
        return;
    if (notify && beforeScroll)
        beforeScroll(*this);
    m_cur = row;
    if (m_currentListeners > 0)
        emit currentChanged(m_cur);
    if (notify && afterScroll)
        afterScroll(*this);
}

// Like the other moves, it posts an edit in progress first; if that fails, the exception leaves
// the position as it was.
void Query::first()
{
    ensureActive("first");
    checkBrowseMode();
    setCurrent(m_rows.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.empty();
}

// Has to read the rest of the list first, as the last row fetched may not be the last of the
// result. On an empty list the position becomes -1.
void Query::last()
{
    ensureActive("last");
    checkBrowseMode();
    fetchAll();
    setCurrent(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.empty();
}

// Fetches another packet only when standing on the last row held. At the true end the position
// stays on the last row and only m_eof is raised, so a loop until eof sees that row once.
void Query::next()
{
    ensureActive("next");
    checkBrowseMode();
    if (m_cur + 1 >= int(m_rows.size()))
        fetchMore();
    if (m_cur + 1 < int(m_rows.size())) {
        setCurrent(m_cur + 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_eof = true;
    }
}

void Query::prior()
{
    ensureActive("prior");
    checkBrowseMode();
    if (m_cur > 0) {
        setCurrent(m_cur - 1);
        m_eof = false;
        m_bof = false;
    } else {
        m_bof = true;
    }
}

// A row outside those fetched so far is ignored, and an edit in progress then goes on.
void Query::moveTo(int row)
{
    ensureActive("moveTo");
    if (row < 0 || row >= int(m_rows.size()))
        return;
    checkBrowseMode();
    setCurrent(row);
    m_bof = m_eof = false;
}

// Compares the values as text, so the type of `value` need not match the column's. The whole list
// is read first, and a record being edited is compared by its stored values, not its buffer.
// Without a match the position does not change.
bool Query::locate(const QString &fieldName, const QVariant &value)
{
    Field &f = fieldByName(fieldName);
    fetchAll();
    const QString wanted = textOf(value);
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (textOf(stored(m_rows[size_t(i)], f.index())) == wanted) {
            moveTo(i);
            return true;
        }
    return false;
}

QVariant Query::valueAt(int row, int col) const
{
    if (row < 0 || row >= int(m_rows.size()) || col < 0 || col >= int(m_fields.size()))
        return {};
    // The record being edited shows its buffer; the row keeps its old values until post().
    if (row == m_cur && (m_state == State::Edit || m_state == State::Insert))
        return m_buffer.values.get()->cur[size_t(col)];
    return stored(m_rows[size_t(row)], col);
}

QVariant Query::currentValue(int col) const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.values.get()->cur[size_t(col)];
    if (m_cur < 0 || m_cur >= int(m_rows.size()))
        return {};
    return stored(m_rows[size_t(m_cur)], col);
}

// The value a save compares with: as read from the server or last written by post(). A record
// being inserted has none.
QVariant Query::originalValue(int col) const
{
    if (m_state == State::Insert)
        return {};
    if (m_cur < 0 || m_cur >= int(m_rows.size()))
        return {};
    return stored(m_rows[size_t(m_cur)], col, true);
}

void Query::setCurrentValue(int col, const QVariant &v)
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw Error(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName()));
    Row::Values &buffer = *m_buffer.values.get();
    QVariant &slot = buffer.cur[size_t(col)];
    // Marked before the comparison below, so writing a blob counts even when the content is equal.
    if (m_fields[size_t(col)]->isBlob())
        buffer.blobChanged[size_t(col)] = true;
    // Nullness is compared separately, because a null and an empty value can compare equal.
    if (slot == v && slot.isNull() == v.isNull())
        return;
    slot = v;
    emit fieldChanged(m_cur, col);
}

void Query::insert() { insertRow(false); }
void Query::append() { insertRow(true); }

void Query::insertRow(bool atEnd)
{
    ensureActive(atEnd ? "append" : "insert");
    checkBrowseMode();
    if (beforeInsert)
        beforeInsert(*this);
    // Where the row goes is known once the row being edited is posted.
    const int at = atEnd ? int(m_rows.size()) : std::max(m_cur, 0);
    Row r;
    Row::Values &v = r.values.make();
    v.cur.resize(m_fields.size());
    v.orig.resize(m_fields.size());
    v.status = RowStatus::Inserted;
    emit rowAboutToBeInserted(at);
    m_rows.insert(m_rows.begin() + at, r);
    m_buffer = r;
    m_buffer.values.get()->blobChanged.assign(m_fields.size(), false);
    m_cur = at;
    m_eof = m_bof = false;
    emit rowInserted(at);
    // Sent directly and not through setCurrent(): inserting at the current row leaves the number
    // the same though the record is another.
    emit currentChanged(at);
    setState(State::Insert);
    if (afterInsert)
        afterInsert(*this);
}

// Copies the row into the buffer, so that cancel() only has to drop the copy. On an empty dataset
// it begins an insertion instead.
void Query::edit()
{
    ensureActive("edit");
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_rows.empty()) {
        insert();
        return;
    }
    if (beforeEdit)
        beforeEdit(*this);
    materialize(m_rows[size_t(m_cur)]);
    m_buffer = m_rows[size_t(m_cur)];
    m_buffer.values.get()->blobChanged.assign(m_fields.size(), false);
    setState(State::Edit);
    if (afterEdit)
        afterEdit(*this);
}

// Takes the buffer into the row and returns to browsing. An exception from beforePost or from the
// immediate write leaves the dataset in its edit or insert state with the buffer intact, so the
// user can correct the record and post again.
void Query::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    if (beforePost)
        beforePost(*this);
    materialize(m_rows[size_t(m_cur)]);
    Row::Values &row = *m_rows[size_t(m_cur)].values.get();
    const bool inserting = m_state == State::Insert;
    const std::vector<QVariant> before = row.cur;
    row.cur = m_buffer.values.get()->cur;
    if (!inserting && row.status == RowStatus::Unmodified)
        row.status = RowStatus::Modified;
    // Numbers the changes in the order of their first posting: if A gets 1 and B gets 2, posting A
    // again keeps 1.
    if (row.seq == 0)
        row.seq = ++m_seq;
    if (!m_cachedUpdates && m_update) {
        // Without cached updates a posted record is written at once.
        try {
            // applyRow() returns columns with new values, which replace what was posted in the
            // row.
            for (const auto &[col, value] : applyRow(inserting ? UpdateKind::Insert : UpdateKind::Modify, row.cur, row.orig))
                row.cur[size_t(col)] = value;
        } catch (...) {
            row.cur = before;
            throw;
        }
        // The row now matches the database: the next edit starts from these values as its
        // originals, and nothing is left for a later save.
        row.orig = row.cur;
        row.status = RowStatus::Unmodified;
        row.seq = 0;
    }
    m_buffer = Row();
    setState(State::Browse);
    emit rowChanged(m_cur);
    if (afterPost)
        afterPost(*this);
}

void Query::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    if (beforeCancel)
        beforeCancel(*this);
    const bool inserting = m_state == State::Insert;
    m_buffer = Row();
    // Views told of the removed row read the dataset already browsing, not an
    // emptied record buffer.
    m_state = State::Browse;
    if (inserting) {
        const int at = m_cur;
        emit rowAboutToBeRemoved(at);
        m_rows.erase(m_rows.begin() + at);
        emit rowRemoved(at);
        // The row that followed takes the place of the removed one. If the last was removed, the
        // position steps back: of 4 rows at position 3, it becomes 2; of a single row, -1.
        if (m_cur >= int(m_rows.size()))
            m_cur = int(m_rows.size()) - 1;
        emit currentChanged(m_cur);
    }
    emit stateChanged();
    if (!inserting)
        emit rowChanged(m_cur);
    m_eof = m_rows.empty();
    if (afterCancel)
        afterCancel(*this);
}

// Posts whatever is being edited before the dataset moves on; an error from the post reaches the
// caller and stops its operation.
void Query::checkBrowseMode()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
}

void Query::deleteRecord()
{
    ensureActive("delete");
    // A record still being inserted is simply given up, without the delete handlers.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        throw Error(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName()));
    // The edit is dropped, not posted, so the deletion works with the values the row had before
    // it.
    if (m_state == State::Edit)
        cancel();
    if (beforeDelete)
        beforeDelete(*this);
    const int at = m_cur;
    materialize(m_rows[size_t(at)]);
    Row row = m_rows[size_t(at)];
    Row::Values &v = *row.values.get();
    // A direct deletion comes before the row leaves the list, so when it fails the row is still
    // there. With cached updates the row is kept for the save, numbered in the same series as the
    // posts; a row inserted and not yet saved is unknown to the database and needs no deletion.
    if (!m_cachedUpdates && m_update) {
        applyRow(UpdateKind::Delete, v.cur, v.orig);
    } else if (v.status != RowStatus::Inserted) {
        if (v.seq == 0)
            v.seq = ++m_seq;
        m_deleted.push_back(std::move(row));
    }
    emit rowAboutToBeRemoved(at);
    m_rows.erase(m_rows.begin() + at);
    emit rowRemoved(at);
    if (m_cur >= int(m_rows.size()))
        m_cur = int(m_rows.size()) - 1;
    m_eof = m_rows.empty();
    emit currentChanged(m_cur);
    if (afterDelete)
        afterDelete(*this);
    if (afterScroll)
        afterScroll(*this);
}

Query::RowStatus Query::rowStatus() const
{
    if (m_cur < 0 || m_cur >= int(m_rows.size()))
        return RowStatus::Unmodified;
    return m_rows[size_t(m_cur)].status();
}

// Takes a copy of the current record and its buffer, with which restoreRecordState() can undo what
// happens in between. The copy is given its own values, so it does not depend on the server's
// result.
Query::RecordState Query::recordState() const
{
    RecordState s;
    s.row = m_cur;
    s.rows = int(m_rows.size());
    s.state = m_state;
    if (m_cur >= 0 && m_cur < int(m_rows.size())) {
        s.stored = m_rows[size_t(m_cur)];
        materialize(s.stored);
    }
    s.buffer = m_buffer;
    return s;
}

// Puts the copy back at its position. The dataset must be open, with as many rows and fields as
// when the copy was taken; otherwise it throws before changing anything.
void Query::restoreRecordState(const RecordState &s)
{
    if (!active() || s.row < 0 || s.rows != int(m_rows.size()) || s.row >= int(m_rows.size())
        || !s.stored.values.get() || s.stored.values.get()->cur.size() != m_fields.size())
        throw Error(QStringLiteral("%1: the record can no longer be restored").arg(objectName()));
    m_rows[size_t(s.row)] = s.stored;
    m_buffer = s.buffer;
    m_cur = s.row;
    m_bof = m_eof = false;
    m_state = s.state;
    emit stateChanged();
    emit rowChanged(m_cur);
    emit currentChanged(m_cur);
}

// Calls may be nested: only the first sends the pair of reset signals. The count changes between
// the two, so a listener that reads it at dataReset finds the new state.
void Query::disableControls()
{
    if (m_controlsDisabled == 0)
        emit aboutToReset();
    if (m_controlsDisabled++ == 0)
        emit dataReset();
}

void Query::enableControls()
{
    // With a count of 2 it only falls to 1 and views stay detached; a call too many leaves it at
    // 0. The last call alone sends the reset and then the position, which may have moved
    // meanwhile.
    if (m_controlsDisabled != 1) {
        m_controlsDisabled = qMax(0, m_controlsDisabled - 1);
        return;
    }
    emit aboutToReset();
    m_controlsDisabled = 0;
    emit dataReset();
    emit currentChanged(m_cur);
}

} // namespace db
