#include "Database.h"

#include "Error.h"
#include "Query.h"
#include "Values.h"

#include <QHash>
#include <libpq-fe.h>

namespace db {

namespace {
QHash<QString, Database *> &registry()
{
    static QHash<QString, Database *> r;
    return r;
}

Oid oidOf(FieldType t)
{
    switch (t) {
    case FieldType::Boolean: return 16;
    case FieldType::Integer: return 23;
    case FieldType::Float: return 1700;
    case FieldType::Date:
    case FieldType::DateTime: return 1114;
    case FieldType::Blob: return 17;
    default: return 0;
    }
}

QString connectionError(PGconn *c)
{
    return QString::fromUtf8(PQerrorMessage(c)).trimmed();
}
} // namespace

Result &Result::operator=(Result &&o) noexcept
{
    if (this != &o) {
        if (m_res)
            PQclear(m_res);
        m_res = o.m_res;
        o.m_res = nullptr;
    }
    return *this;
}

Result::~Result()
{
    if (m_res)
        PQclear(m_res);
}

int Result::rows() const { return m_res ? PQntuples(m_res) : 0; }
int Result::columns() const { return m_res ? PQnfields(m_res) : 0; }
int Result::affected() const { return m_res ? QByteArray(PQcmdTuples(m_res)).toInt() : 0; }

Database::Database(QObject *parent) : QObject(parent) {}

Database::~Database()
{
    closeDataSets();
    if (m_conn && m_ownsHandle)
        PQfinish(m_conn);
    m_conn = nullptr;
    if (!m_alias.isEmpty() && registry().value(m_alias.toLower()) == this)
        registry().remove(m_alias.toLower());
}

void Database::setAliasName(const QString &alias)
{
    if (!m_alias.isEmpty() && registry().value(m_alias.toLower()) == this)
        registry().remove(m_alias.toLower());
    m_alias = alias;
    if (!alias.isEmpty())
        registry().insert(alias.toLower(), this);
}

Database *Database::find(const QString &alias) { return registry().value(alias.toLower()); }

void Database::setParams(const QStringList &lines)
{
    if (m_conn)
        throw Error(QStringLiteral("Cannot change the parameters of an open database"));
    m_params = lines;
}

QString Database::param(const QString &key) const
{
    for (const QString &line : m_params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::attach(PGconn *handle)
{
    if (!handle)
        throw Error(QStringLiteral("Invalid database handle: no connection was given"));
    if (PQstatus(handle) != CONNECTION_OK)
        throw Error(QStringLiteral("Invalid database handle: the connection is not open (%1)")
                        .arg(connectionError(handle)));
    close();
    m_conn = handle;
    m_ownsHandle = false;
    m_inTransaction = PQtransactionStatus(handle) == PQTRANS_INTRANS;
}

void Database::detach()
{
    if (!m_conn)
        return;
    if (m_ownsHandle)
        PQfinish(m_conn);
    m_conn = nullptr;
    m_ownsHandle = false;
    m_inTransaction = false;
}

void Database::open()
{
    if (m_conn)
        return;
    if (beforeConnect)
        beforeConnect(*this);
    QList<QByteArray> keys, values;
    auto add = [&](const char *k, const QString &v) {
        if (!v.isEmpty()) {
            keys << k;
            values << v.toUtf8();
        }
    };
    add("dbname", param(QStringLiteral("SERVER NAME")));
    add("user", param(QStringLiteral("USER NAME")));
    add("password", param(QStringLiteral("PASSWORD")));
    add("application_name", QStringLiteral("compras"));
    std::vector<const char *> k, v;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn *c = PQconnectdbParams(k.data(), v.data(), 0);
    if (PQstatus(c) != CONNECTION_OK) {
        const QString msg = connectionError(c);
        PQfinish(c);
        throw Error(msg);
    }
    m_conn = c;
    m_ownsHandle = true;
    m_inTransaction = false;
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            detach();
            throw;
        }
    }
}

void Database::close()
{
    closeDataSets();
    detach();
}

void Database::ensureConnected()
{
    if (!m_conn)
        open();
}

void Database::startTransaction()
{
    if (m_inTransaction)
        throw Error(QStringLiteral("A transaction is already active"));
    exec(QStringLiteral("BEGIN"));
    m_inTransaction = true;
}

void Database::commit()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    exec(QStringLiteral("COMMIT"));
}

void Database::rollback()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    exec(QStringLiteral("ROLLBACK"));
}

void Database::closeDataSets()
{
    const auto sets = m_dataSets;
    for (const QPointer<Query> &q : sets)
        if (q)
            q->close();
    m_dataSets.clear();
}

void Database::registerDataSet(Query *q)
{
    if (!m_dataSets.contains(q))
        m_dataSets << q;
}

void Database::unregisterDataSet(Query *q) { m_dataSets.removeAll(q); }

Result Database::exec(const QString &sql, const std::vector<BoundValue> &params)
{
    ensureConnected();
    const int n = int(params.size());
    std::vector<Oid> types(n);
    std::vector<QByteArray> data(n);
    std::vector<const char *> values(n);
    std::vector<int> lengths(n), formats(n);
    for (int i = 0; i < n; ++i) {
        const BoundValue &p = params[i];
        types[i] = oidOf(p.type);
        const bool empty = p.value.isNull() || !p.value.isValid()
            // An empty text is no value, as the ERP has always stored it.
            || (p.value.typeId() == QMetaType::QString && p.value.toString().isEmpty());
        if (empty) {
            values[i] = nullptr;
            continue;
        }
        if (p.type == FieldType::Blob || p.value.typeId() == QMetaType::QByteArray) {
            types[i] = 17;
            data[i] = p.value.toByteArray();
            formats[i] = 1;
            lengths[i] = int(data[i].size());
        } else {
            data[i] = sqlTextOf(p.value).toUtf8();
        }
        values[i] = data[i].constData();
    }
    const QByteArray text = sql.toUtf8();
    Result r(PQexecParams(m_conn, text.constData(), n, types.data(), values.data(), lengths.data(),
                          formats.data(), 0));
    const ExecStatusType st = r.get() ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) {
        QString msg = r.get() ? QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed()
                              : connectionError(m_conn);
        if (msg.isEmpty())
            msg = connectionError(m_conn);
        const QString state = r.get() ? QString::fromLatin1(PQresultErrorField(r.get(), PG_DIAG_SQLSTATE)) : QString();
        if (PQstatus(m_conn) != CONNECTION_OK)
            m_inTransaction = false;
        throw Error(msg, state);
    }
    return r;
}

Transaction::Transaction(Database &db) : m_db(&db), m_joined(db.inTransaction())
{
    if (!m_joined)
        db.startTransaction();
}

Transaction::~Transaction()
{
    if (!m_done && !m_joined && m_db) {
        try {
            m_db->rollback();
        } catch (...) {
            // The rollback of a failed scope must not hide the failure that ended it.
        }
    }
}

void Transaction::commit()
{
    m_done = true;
    if (!m_joined && m_db)
        m_db->commit();
}

void Transaction::rollback()
{
    m_done = true;
    if (!m_joined && m_db)
        m_db->rollback();
}

} // namespace db
