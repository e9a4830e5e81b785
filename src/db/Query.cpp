#include "Query.h"

#include "Error.h"
#include "PgTypes.h"
#include "SqlText.h"
#include "UpdateSql.h"
#include "Values.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <libpq-fe.h>

namespace db {

namespace {

FieldType typeOfOid(Oid oid)
{
    using namespace pgtype;
    switch (oid) {
    case Bool: return FieldType::Boolean;
    case Int2: case Int4: return FieldType::Integer;
    case Int8: case Float4: case Float8: case Numeric: return FieldType::Float;
    case Date: return FieldType::Date;
    case Timestamp: case TimestampTz: return FieldType::DateTime;
    case Bytea: return FieldType::Blob;
    default: return FieldType::String;
    }
}

QDateTime parseServerDateTime(const char *s, int len)
{
    // "yyyy-MM-dd[ HH:mm:ss[.ffffff]][+tz]", as the server writes it in ISO style.
    auto num = [&](int from, int n) {
        int v = 0;
        for (int i = from; i < from + n && i < len; ++i)
            v = v * 10 + (s[i] - '0');
        return v;
    };
    if (len < 10)
        return {};
    const QDate d(num(0, 4), num(5, 2), num(8, 2));
    if (len < 19)
        return QDateTime(d, QTime(0, 0));
    int ms = 0;
    if (len > 20 && s[19] == '.') {
        int digits = 0;
        for (int i = 20; i < len && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
            if (digits < 3)
                ms = ms * 10 + (s[i] - '0');
        for (; digits < 3; ++digits)
            ms *= 10;
    }
    return QDateTime(d, QTime(num(11, 2), num(14, 2), num(17, 2), ms));
}

QVariant parseValue(FieldType t, const char *s, int len)
{
    switch (t) {
    case FieldType::Boolean: return QVariant(len > 0 && s[0] == 't');
    case FieldType::Integer: return QVariant(QByteArray::fromRawData(s, len).toInt());
    case FieldType::Float: return QVariant(QByteArray::fromRawData(s, len).toDouble());
    case FieldType::Date:
    case FieldType::DateTime: return QVariant(parseServerDateTime(s, len));
    case FieldType::Blob:
        if (len >= 2 && s[0] == '\\' && s[1] == 'x')
            return QVariant(QByteArray::fromHex(QByteArray::fromRawData(s + 2, len - 2)));
        {
            size_t n = 0;
            unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(s), &n);
            QByteArray b(reinterpret_cast<const char *>(raw), qsizetype(n));
            PQfreemem(raw);
            return QVariant(b);
        }
    default: return QVariant(QString::fromUtf8(s, len));
    }
}

// A number written into a numeric field: a finite number that fits the column
// (precision digits, scale of them after the point; 0: no limit), otherwise a
// message for the user.
double numeroDoCampo(const QVariant &v, const QString &fieldName, int precision, int scale)
{
    double d = 0;
    bool ok = false;
    if (v.typeId() == QMetaType::QString)
        ok = parseNumber(v.toString(), &d);
    else
        d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        throw UserError(mensagens::numeroInvalido(textOf(v)),
                        QStringLiteral("'%1' is not a valid number for field '%2'").arg(v.toString(), fieldName));
    if (precision > 0 && std::fabs(d) >= std::pow(10.0, precision - scale))
        throw UserError(mensagens::numeroGrandeDemais(textOf(v)),
                        QStringLiteral("%1 does not fit numeric(%2,%3) of field '%4'")
                            .arg(v.toString()).arg(precision).arg(scale).arg(fieldName));
    return d;
}

// A value brought to the type of the field it is written into.
QVariant coerce(const QVariant &v, FieldType t, const QString &fieldName, int precision, int scale)
{
    if (v.isNull() || !v.isValid())
        return {};
    // An empty text is no value; for a number, blanks are none either.
    if (v.typeId() == QMetaType::QString
        && (v.toString().isEmpty() || ((t == FieldType::Float || t == FieldType::Integer) && v.toString().trimmed().isEmpty())))
        return {};
    switch (t) {
    case FieldType::Float: return numeroDoCampo(v, fieldName, precision, scale);
    case FieldType::Integer: {
        const double d = numeroDoCampo(v, fieldName, 10, 0);
        if (d != std::trunc(d) || std::fabs(d) > 2147483647.0)
            throw UserError(mensagens::numeroInvalido(textOf(v)),
                            QStringLiteral("'%1' is not a valid integer for field '%2'").arg(v.toString(), fieldName));
        return int(d);
    }
    case FieldType::Date:
    case FieldType::DateTime: {
        QDateTime dt;
        if (v.typeId() == QMetaType::QString)
            dt = parseDateTime(v.toString());
        else if (v.typeId() == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else if (v.typeId() == QMetaType::Double)
            dt = fromDayCount(v.toDouble());
        else
            dt = v.toDateTime();
        if (!dt.isValid())
            throw Error(QStringLiteral("'%1' is not a valid date and time").arg(v.toString()));
        return dt;
    }
    case FieldType::Boolean: return v.toBool();
    case FieldType::Blob: return v.toByteArray();
    case FieldType::String:
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QDateTime)
            return textOf(v);
        return v.toString();
    default: return v;
    }
}

} // namespace

// ---- Param ----

void Param::setValue(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: set(v.toDouble(), FieldType::Float); break;
    case QMetaType::Int: case QMetaType::Short: set(v.toInt(), FieldType::Integer); break;
    case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong: set(v.toDouble(), FieldType::Float); break;
    case QMetaType::QDateTime: set(v, FieldType::DateTime); break;
    case QMetaType::QDate: set(QDateTime(v.toDate(), QTime(0, 0)), FieldType::DateTime); break;
    case QMetaType::Bool: set(v, FieldType::Boolean); break;
    case QMetaType::QByteArray: set(v, FieldType::Blob); break;
    case QMetaType::QString: set(v, FieldType::String); break;
    default: m_value = QVariant(); break;
    }
}

// ---- Field ----

QVariant Field::value() const { return m_query->currentValue(m_index); }
QVariant Field::oldValue() const { return m_query->originalValue(m_index); }
bool Field::isNull() const { return value().isNull(); }
QString Field::asString() const { return textOf(value()); }
double Field::asFloat() const { return value().toDouble(); }
int Field::asInteger() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::Double ? int(v.toDouble()) : v.toInt();
}
QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString)
        return parseDateTime(v.toString());
    return v.toDateTime();
}
bool Field::asBoolean() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString)
        return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v.toString() == QLatin1String("1");
    return v.toBool();
}
QByteArray Field::asBytes() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
}

void Field::setValue(const QVariant &v)
{
    m_query->setCurrentValue(m_index, coerce(v, m_type, m_name, m_precision, m_scale));
}
void Field::setAsString(const QString &text) { setValue(text); }

bool Field::modified() const
{
    if (m_query->state() != Query::State::Edit && m_query->state() != Query::State::Insert)
        return false;
    if (size_t(m_index) < m_query->m_buffer.blobChanged.size() && m_query->m_buffer.blobChanged[size_t(m_index)])
        return true;
    return false;
}

QString Field::formatValue(const QVariant &v) const { return db::formatValue(v, m_type, m_format); }

// ---- Query ----

Query::Query(QObject *parent, const QString &databaseName) : QObject(parent), m_databaseName(databaseName) {}

Query::~Query()
{
    endCursor();
    if (m_openOn)
        m_openOn->unregisterDataSet(this);
}

Database *Query::database() const
{
    Database *d = Database::find(m_databaseName);
    if (!d)
        throw Error(QStringLiteral("Unknown database: %1").arg(m_databaseName));
    return d;
}

void Query::setSql(const QStringList &lines)
{
    close();
    m_sql = lines;
    reparse();
}

void Query::addSql(const QString &line)
{
    close();
    m_sql << line;
    reparse();
}

void Query::reparse()
{
    const ParsedSql p = parseNamedParameters(sqlText());
    m_parsedText = p.text;
    m_paramOrder = p.names;
    QList<Param> next;
    for (const QString &n : p.names) {
        Param np(n);
        for (const Param &old : m_params)
            if (old.name().compare(n, Qt::CaseInsensitive) == 0) {
                np = old;
                break;
            }
        next << np;
    }
    m_params = next;
}

Param *Query::findParam(const QString &name)
{
    for (Param &p : m_params)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Param &Query::paramByName(const QString &name)
{
    if (Param *p = findParam(name))
        return *p;
    throw Error(QStringLiteral("%1: Parameter '%2' not found").arg(objectName(), name));
}

std::vector<BoundValue> Query::bindParams(const QStringList &names) const
{
    std::vector<BoundValue> out;
    out.reserve(size_t(names.size()));
    for (const QString &n : names) {
        BoundValue b;
        for (const Param &p : m_params)
            if (p.name().compare(n, Qt::CaseInsensitive) == 0) {
                b.value = p.value();
                b.type = p.type();
                break;
            }
        out.push_back(b);
    }
    return out;
}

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
    m_midnights.clear();
    m_results.clear();
    m_rows.clear();
    m_deleted.clear();
    const int cols = PQnfields(res);
    for (int c = 0; c < cols; ++c) {
        m_fields.push_back(std::make_unique<Field>(this, c, QString::fromUtf8(PQfname(res, c)), typeOfOid(PQftype(res, c))));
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

QVariant Query::stored(const Row &row, int col, bool original) const
{
    if (!row.cur.empty())
        return original ? row.orig[size_t(col)] : row.cur[size_t(col)];
    PGresult *res = m_results[size_t(row.result)].get();
    if (PQgetisnull(res, row.index, col))
        return {};
    const FieldType t = m_fields[size_t(col)]->dataType();
    const char *s = PQgetvalue(res, row.index, col);
    const int len = PQgetlength(res, row.index, col);
    // A day's midnight ("yyyy-MM-dd", or followed by " 00:00:00") is read once per
    // opening: building a local date-time asks the C library for the zone's offset, and a
    // list repeats the same days row after row.
    if ((t == FieldType::Date || t == FieldType::DateTime)
        && (len == 10 || (len == 19 && std::memcmp(s + 10, " 00:00:00", 9) == 0))) {
        const QByteArray dia = QByteArray::fromRawData(s, 10);
        const auto achado = m_midnights.constFind(dia);
        if (achado != m_midnights.constEnd())
            return *achado;
        const QVariant v = parseValue(t, s, len);
        m_midnights.insert(QByteArray(s, 10), v);
        return v;
    }
    return parseValue(t, s, len);
}

void Query::materialize(Row &row) const
{
    if (!row.cur.empty() || row.result < 0)
        return;
    std::vector<QVariant> values(m_fields.size());
    for (int c = 0; c < int(m_fields.size()); ++c)
        values[size_t(c)] = stored(row, c);
    row.orig = values;
    row.cur = std::move(values);
}

void Query::setPacketRecords(int n)
{
    close();
    m_packetRecords = n > 0 ? n : 0;
    if (m_packetRecords > 0 && m_cursorName.isEmpty()) {
        static quint64 serial = 0;
        m_cursorName = QStringLiteral("quira_pacotes_%1").arg(++serial);
    }
}

Result Query::openCursor(Database *d)
{
    if (!d->inTransaction() || d->inReadOnly()) {
        d->startReadOnly();
        m_cursorTransaction = true;
    }
    try {
        // The first packet shows at once: by default the planner plans a cursor for a tenth
        // of its rows, and for a sorted list of thousands that means sorting them all before
        // the first comes (300 ms for a catalogue of 53 000 materials, against 6 ms).
        if (m_cursorTransaction)
            d->exec(QStringLiteral("SET LOCAL cursor_tuple_fraction = 0.01"));
        d->exec(QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR\n").arg(m_cursorName) + m_parsedText,
                bindParams(m_paramOrder));
        m_cursorOpen = true;
        return fetchPacket();
    } catch (...) {
        endCursor();
        throw;
    }
}

Result Query::fetchPacket()
{
    Result r = database()->exec(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(m_packetRecords).arg(m_cursorName));
    if (r.rows() < m_packetRecords)
        endCursor(); // the last packet: nothing is held open for a list already whole
    return r;
}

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
    if (r.rows() == 0)
        return;
    const int first = int(m_rows.size());
    emit rowsAboutToBeFetched(first, first + r.rows() - 1);
    readRows(std::move(r));
    m_eof = false;
    emit rowsFetched();
}

void Query::fetchAll()
{
    while (m_cursorOpen)
        fetchMore();
}

void Query::endCursor() noexcept
{
    const bool cursor = std::exchange(m_cursorOpen, false);
    const bool transaction = std::exchange(m_cursorTransaction, false);
    if (!cursor && !transaction)
        return;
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
    for (const auto &f : m_fields)
        if (!f->displayFormat().isEmpty() || f->displayLabel() != f->fieldName())
            m_lastLooks.push_back({f->fieldName().toLower(), {f->displayLabel() == f->fieldName() ? QString() : f->displayLabel(), f->displayFormat()}});
    m_rows.clear();
    m_deleted.clear();
    m_fields.clear();
    m_fieldIndex.clear();
    m_midnights.clear();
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

void Query::refresh()
{
    const int at = m_cur;
    close();
    open();
    if (at > 0 && at < recordCount())
        moveTo(at);
}

int Query::execSql()
{
    Result r = database()->exec(m_parsedText, bindParams(m_paramOrder));
    return r.affected();
}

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

void Query::setCurrent(int row, bool notify)
{
    if (row == m_cur)
        return;
    if (notify && beforeScroll)
        beforeScroll(*this);
    m_cur = row;
    emit currentChanged(m_cur);
    if (notify && afterScroll)
        afterScroll(*this);
}

void Query::first()
{
    ensureActive("first");
    checkBrowseMode();
    setCurrent(m_rows.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.empty();
}

void Query::last()
{
    ensureActive("last");
    checkBrowseMode();
    fetchAll();
    setCurrent(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.empty();
}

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

void Query::moveTo(int row)
{
    ensureActive("moveTo");
    if (row < 0 || row >= int(m_rows.size()))
        return;
    checkBrowseMode();
    setCurrent(row);
    m_bof = m_eof = false;
}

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
    if (row == m_cur && (m_state == State::Edit || m_state == State::Insert))
        return m_buffer.cur[size_t(col)];
    return stored(m_rows[size_t(row)], col);
}

QVariant Query::currentValue(int col) const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.cur[size_t(col)];
    if (m_cur < 0 || m_cur >= int(m_rows.size()))
        return {};
    return stored(m_rows[size_t(m_cur)], col);
}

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
    QVariant &slot = m_buffer.cur[size_t(col)];
    if (m_fields[size_t(col)]->isBlob())
        m_buffer.blobChanged[size_t(col)] = true;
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
    r.cur.resize(m_fields.size());
    r.orig.resize(m_fields.size());
    r.status = RowStatus::Inserted;
    emit rowAboutToBeInserted(at);
    m_rows.insert(m_rows.begin() + at, r);
    m_buffer = r;
    m_buffer.blobChanged.assign(m_fields.size(), false);
    m_cur = at;
    m_eof = m_bof = false;
    emit rowInserted(at);
    emit currentChanged(at);
    setState(State::Insert);
    if (afterInsert)
        afterInsert(*this);
}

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
    m_buffer.blobChanged.assign(m_fields.size(), false);
    setState(State::Edit);
    if (afterEdit)
        afterEdit(*this);
}

void Query::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    if (beforePost)
        beforePost(*this);
    Row &row = m_rows[size_t(m_cur)];
    materialize(row);
    const bool inserting = m_state == State::Insert;
    const std::vector<QVariant> before = row.cur;
    row.cur = m_buffer.cur;
    if (!inserting && row.status == RowStatus::Unmodified)
        row.status = RowStatus::Modified;
    if (row.seq == 0)
        row.seq = ++m_seq;
    if (!m_cachedUpdates && m_update) {
        // Without cached updates a posted record is written at once.
        try {
            for (const auto &[col, value] : applyRow(inserting ? UpdateKind::Insert : UpdateKind::Modify, row.cur, row.orig))
                row.cur[size_t(col)] = value;
        } catch (...) {
            row.cur = before;
            throw;
        }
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

void Query::checkBrowseMode()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
}

void Query::deleteRecord()
{
    ensureActive("delete");
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        throw Error(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName()));
    if (m_state == State::Edit)
        cancel();
    if (beforeDelete)
        beforeDelete(*this);
    const int at = m_cur;
    materialize(m_rows[size_t(at)]);
    Row row = m_rows[size_t(at)];
    if (!m_cachedUpdates && m_update) {
        applyRow(UpdateKind::Delete, row.cur, row.orig);
    } else if (row.status != RowStatus::Inserted) {
        if (row.seq == 0)
            row.seq = ++m_seq;
        m_deleted.push_back(row);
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
    return m_rows[size_t(m_cur)].status;
}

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
        if (m_state == State::Insert && int(i) == m_cur && r.seq == 0)
            continue;
        if (r.status != RowStatus::Unmodified)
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
                    v = parseValue(f->dataType(), PQgetvalue(res, 0, c), PQgetlength(res, 0, c));
                out.emplace_back(f->index(), v);
            }
    }
    return out;
}

void Query::addReturnedValue(const QString &fieldName, const QVariant &value)
{
    ensureActive("addReturnedValue");
    if (m_cur < 0 || m_cur >= int(m_rows.size()))
        throw Error(QStringLiteral("%1: no current row").arg(objectName()));
    const int col = fieldByName(fieldName).index();
    materialize(m_rows[size_t(m_cur)]);
    auto &returned = m_rows[size_t(m_cur)].returned;
    for (auto &r : returned)
        if (r.first == col) {
            r.second = value;
            return;
        }
    returned.emplace_back(col, value);
}

void Query::applyUpdates()
{
    checkBrowseMode();
    struct Pending { quint64 seq; UpdateKind kind; Row *row; };
    std::vector<Pending> pending;
    for (Row &r : m_deleted)
        pending.push_back({r.seq, UpdateKind::Delete, &r});
    for (Row &r : m_rows)
        if (r.status != RowStatus::Unmodified)
            pending.push_back({r.seq, r.status == RowStatus::Inserted ? UpdateKind::Insert : UpdateKind::Modify, &r});
    std::sort(pending.begin(), pending.end(), [](const Pending &a, const Pending &b) { return a.seq < b.seq; });
    for (const Pending &p : pending)
        p.row->returned.clear();
    for (const Pending &p : pending)
        p.row->returned = applyRow(p.kind, p.row->cur, p.row->orig);
}

void Query::commitUpdates()
{
    m_deleted.clear();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row &r = m_rows[i];
        const bool changed = !r.returned.empty();
        if (changed)
            materialize(r);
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
    for (Row &r : m_rows) {
        if (r.status == RowStatus::Inserted)
            continue;
        r.cur = r.orig;
        r.status = RowStatus::Unmodified;
        r.seq = 0;
        r.returned.clear();
        kept.push_back(std::move(r));
    }
    for (Row &r : m_deleted) {
        r.cur = r.orig;
        r.status = RowStatus::Unmodified;
        r.seq = 0;
        r.returned.clear();
        kept.push_back(std::move(r));
    }
    m_deleted.clear();
    m_rows = std::move(kept);
    if (m_cur >= int(m_rows.size()))
        m_cur = int(m_rows.size()) - 1;
    if (m_cur < 0 && !m_rows.empty())
        m_cur = 0;
    m_eof = m_rows.empty();
    emit dataReset();
    emit currentChanged(m_cur);
}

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

void Query::restoreRecordState(const RecordState &s)
{
    if (!active() || s.row < 0 || s.rows != int(m_rows.size()) || s.row >= int(m_rows.size())
        || s.stored.cur.size() != m_fields.size())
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

void Query::disableControls()
{
    if (m_controlsDisabled == 0)
        emit aboutToReset();
    if (m_controlsDisabled++ == 0)
        emit dataReset();
}

void Query::enableControls()
{
    if (m_controlsDisabled != 1) {
        m_controlsDisabled = qMax(0, m_controlsDisabled - 1);
        return;
    }
    emit aboutToReset();
    m_controlsDisabled = 0;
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
        if (f.isBlob()) {
            if (f.modified())
                return true;
            continue;
        }
        if (st == Query::State::Edit) {
            if (f.asString() != textOf(f.oldValue()))
                return true;
        } else if (st == Query::State::Insert) {
            if (!f.isNull())
                return true;
        }
    }
    return false;
}

} // namespace db
