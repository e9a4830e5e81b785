#include "Database.h"

#include "Error.h"
#include "Query.h"
#include "StatementLog.h"
#include "Values.h"

#include <QHash>
#include <cmath>
#include <libpq-fe.h>

namespace db {

namespace {
QHash<QString, Database *> &registry()
{
    static QHash<QString, Database *> r;
    return r;
}

StatementObserver &statementObserver()
{
    static StatementObserver o;
    return o;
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

bool Result::isNull(int row, int column) const { return !m_res || PQgetisnull(m_res, row, column); }

QByteArray Result::rawValue(int row, int column) const
{
    if (isNull(row, column))
        return {};
    return QByteArray::fromRawData(PQgetvalue(m_res, row, column), PQgetlength(m_res, row, column));
}

Database::Database(QObject *parent) : QObject(parent) {}

Database::~Database()
{
    closeDataSets();
    // Freed while attached (LibExit, say): the host gets its connection back as detach()
    // gives it, out of any transaction the module left open on it.
    detach();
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

void setStatementObserver(StatementObserver observer) { statementObserver() = std::move(observer); }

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
    m_ownsTransaction = false;
    m_onCommit.clear();
    try {
        applyTimeouts();
    } catch (...) {
        // A handle that cannot take the module's settings (its server gone) is not kept:
        // the host may free it.
        m_conn = nullptr;
        m_timeoutsApplied = false;
        throw;
    }
}

void Database::detach()
{
    if (!m_conn)
        return;
    if (m_ownsHandle) {
        PQfinish(m_conn);
    } else {
        try {
            // A transaction the module began (a guard still open while the module goes)
            // does not stay open on the host's connection.
            if (m_ownsTransaction && inTransaction())
                exec(QStringLiteral("ROLLBACK"));
            restoreTimeouts();
        } catch (const Error &) {
            // A connection that cannot take a statement any more keeps what it had.
        }
    }
    m_conn = nullptr;
    m_ownsHandle = false;
    m_ownsTransaction = false;
    m_timeoutsApplied = false;
    m_onCommit.clear();
}

void Database::setTimeouts(int lockMs, int statementMs)
{
    m_lockTimeoutMs = qMax(0, lockMs);
    m_statementTimeoutMs = qMax(0, statementMs);
    if (m_conn)
        applyTimeouts();
}

void Database::applyTimeouts()
{
    // A failed transaction of the host takes no statement; the limits wait for the next
    // attachment.
    if (!m_conn || PQtransactionStatus(m_conn) == PQTRANS_INERROR)
        return;
    if (!m_timeoutsApplied && !m_ownsHandle) {
        Result r = exec(QStringLiteral("SELECT current_setting('lock_timeout'), current_setting('statement_timeout')"));
        m_hostLockTimeout = QByteArray(PQgetvalue(r.get(), 0, 0));
        m_hostStatementTimeout = QByteArray(PQgetvalue(r.get(), 0, 1));
    }
    exec(QStringLiteral("SELECT set_config('lock_timeout', $1, false), set_config('statement_timeout', $2, false)"),
         {{QString::number(m_lockTimeoutMs) + QStringLiteral("ms"), FieldType::String},
          {QString::number(m_statementTimeoutMs) + QStringLiteral("ms"), FieldType::String}});
    m_timeoutsApplied = true;
}

void Database::restoreTimeouts()
{
    if (!m_timeoutsApplied || !m_conn || PQstatus(m_conn) != CONNECTION_OK
        || PQtransactionStatus(m_conn) == PQTRANS_INERROR)
        return;
    exec(QStringLiteral("SELECT set_config('lock_timeout', $1, false), set_config('statement_timeout', $2, false)"),
         {{QString::fromUtf8(m_hostLockTimeout), FieldType::String},
          {QString::fromUtf8(m_hostStatementTimeout), FieldType::String}});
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
    m_ownsTransaction = false;
    m_onCommit.clear();
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            detach();
            throw;
        }
    }
    applyTimeouts();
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

bool Database::inTransaction() const
{
    if (!m_conn)
        return false;
    const PGTransactionStatusType st = PQtransactionStatus(m_conn);
    return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

void Database::requireStandardStrings()
{
    ensureConnected();
    const char *on = PQparameterStatus(m_conn, "standard_conforming_strings");
    if (on && qstrcmp(on, "on") == 0)
        return;
    exec(QStringLiteral("SET standard_conforming_strings = on"));
}

void Database::startTransaction()
{
    ensureConnected();
    if (inTransaction())
        throw Error(QStringLiteral("A transaction is already active"));
    exec(QStringLiteral("BEGIN"));
    m_ownsTransaction = true;
    m_onCommit.clear();
}

void Database::commit()
{
    if (!inTransaction())
        return;
    m_ownsTransaction = false;
    std::vector<std::function<void()>> actions;
    actions.swap(m_onCommit);
    Result r = exec(QStringLiteral("COMMIT"));
    // A transaction that had failed ends with ROLLBACK, whatever was asked.
    if (QByteArray(PQcmdStatus(r.get())) != "COMMIT")
        throw UserError(mensagens::transacaoDesfeita(),
                        QStringLiteral("COMMIT answered with %1").arg(QString::fromUtf8(PQcmdStatus(r.get()))));
    for (const auto &action : actions)
        action();
}

void Database::rollback()
{
    m_ownsTransaction = false;
    m_onCommit.clear();
    if (!inTransaction())
        return;
    exec(QStringLiteral("ROLLBACK"));
}

void Database::whenCommitted(std::function<void()> action)
{
    if (ownsTransaction())
        m_onCommit.push_back(std::move(action));
    else
        action();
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

Result Database::exec(const QString &sql, const std::vector<BoundValue> &params) { return run(sql, params, 0); }

Result Database::execBinary(const QString &sql, const std::vector<BoundValue> &params) { return run(sql, params, 1); }

Result Database::run(const QString &sql, const std::vector<BoundValue> &params, int resultFormat)
{
    ensureConnected();
    if (const StatementObserver &observer = statementObserver())
        observer(*this, sql, params);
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
            // The server takes 'NaN' and 'Infinity' as numbers (and NaN > 0 holds):
            // no such value ever leaves the module.
            if (p.value.typeId() == QMetaType::Double && !std::isfinite(p.value.toDouble()))
                throw Error(QStringLiteral("Parameter $%1 is not a finite number").arg(i + 1));
            data[i] = sqlTextOf(p.value).toUtf8();
            // A value goes to the server as a C string: whatever followed a null
            // character would be lost without a word.
            if (data[i].contains('\0'))
                throw UserError(mensagens::caractereNulo(), QStringLiteral("Parameter $%1 holds a null character").arg(i + 1));
        }
        values[i] = data[i].constData();
    }
    const QByteArray text = sql.toUtf8();
    Result r(PQexecParams(m_conn, text.constData(), n, types.data(), values.data(), lengths.data(),
                          formats.data(), resultFormat));
    const ExecStatusType st = r.get() ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        fail(r);
    return r;
}

void Database::fail(const Result &r)
{
    QString msg = r.get() ? QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed() : QString();
    if (msg.isEmpty())
        msg = connectionError(m_conn);
    const QString state = r.get() ? QString::fromLatin1(PQresultErrorField(r.get(), PG_DIAG_SQLSTATE)) : QString();
    // The server ending the session (an administrator's termination, a shutdown) or a
    // broken link: the connection is gone, whether or not libpq noticed it yet.
    const bool encerrada = state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01")
        || state == QLatin1String("57P02") || state == QLatin1String("57P03");
    if (PQstatus(m_conn) != CONNECTION_OK || encerrada) {
        m_ownsTransaction = false;
        m_onCommit.clear();
        throw UserError(mensagens::conexaoPerdida(), msg, state);
    }
    // Waiting limits, and the deadlocks and conflicts that come from another session's
    // work on the same rows, are told to the user as such.
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001"))
        throw UserError(mensagens::registroBloqueado(), msg, state);
    if (state == QLatin1String("57014"))
        throw UserError(mensagens::tempoEsgotado(), msg, state);
    throw Error(msg, state);
}

Transaction::Transaction(Database &db) : m_db(&db), m_joined(db.ownsTransaction())
{
    if (m_joined)
        return;
    if (db.inTransaction())
        throw UserError(mensagens::transacaoExterna(),
                        QStringLiteral("The connection is inside a transaction the module did not begin"));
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

void Transaction::whenCommitted(std::function<void()> action)
{
    if (m_db)
        m_db->whenCommitted(std::move(action));
}

} // namespace db
