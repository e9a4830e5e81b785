#include "Database.h"
#include "PgTypes.h"

#include "Error.h"
#include "Query.h"
#include "ServerText.h"
#include "StatementLog.h"
#include "Values.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>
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
    case FieldType::Boolean: return pgtype::Bool;
    case FieldType::Integer: return pgtype::Int4;
    case FieldType::Float: return pgtype::Numeric;
    case FieldType::Date:
    case FieldType::DateTime: return pgtype::Timestamp;
    case FieldType::Blob: return pgtype::Bytea;
    default: return pgtype::Unknown;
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
    if (handle == m_conn && !m_ownsHandle)
        return;
    close();
    m_conn = handle;
    m_ownsHandle = false;
    m_transaction = TxKind::None;
    m_onCommit.clear();
    // A failed transaction of the host takes no statement: the time zone is read at the
    // module's first statement instead.
    if (PQtransactionStatus(handle) == PQTRANS_INERROR)
        return;
    try {
        readTimeZone();
    } catch (...) {
        // A handle whose server is gone is not kept: the host may free it.
        forgetConnection();
        throw;
    }
}

void Database::adopt(PGconn *handle, const std::function<QStringList()> &readParams)
{
    attach(handle);
    m_params = readParams();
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
            if (m_transaction != TxKind::None && inTransaction())
                send(QStringLiteral("ROLLBACK"), {}, 0);
            m_transaction = TxKind::None;
            if (PQtransactionStatus(m_conn) != PQTRANS_INERROR)
                restoreHostSettings();
        } catch (const Error &) {
            // A connection that cannot take a statement any more keeps what it had.
        }
    }
    forgetConnection();
}

void Database::release() noexcept { forgetConnection(); }

void Database::forgetConnection() noexcept
{
    m_conn = nullptr;
    m_ownsHandle = false;
    m_transaction = TxKind::None;
    m_pinned.clear();
    m_onCommit.clear();
}

// ---- The module's session settings ----
//
// The module writes and reads its statements for one set of session settings, and the
// host's connection may carry others. So before each of its statements the module makes
// sure the connection has what it needs, and gives the host's values back as soon as
// control returns to the event loop, where the host's own code runs:
//  - the settings the server reports to libpq with every change (parameter status) are
//    compared with what the module needs at no cost, and set only when they differ:
//      standard_conforming_strings on: a backslash in a quoted literal is an ordinary
//        character, as the literals the module writes into a statement expect;
//      client_encoding UTF8: texts go and come as UTF-8;
//      DateStyle ISO: dates and times come as yyyy-mm-dd hh:mm:ss (the order in which
//        the server reads dates stays the host's: the module sends them in ISO form or
//        through TO_DATE with a format);
//      TimeZone the database's own (setTimeZoneQuery): localtimestamp, the ERP's
//        clock, is the database's time whatever zone the host chose for its session;
//  - lock_timeout and statement_timeout, which the server does not report, are the
//    module's own limits: set, with the host's values read in the same statement, at
//    the first statement after each return to the event loop.
// Nothing else of the session reaches what the module reads or stores: bytea comes
// in hex or escape form alike, the module reads no interval or floating-point column,
// every name it uses is qualified by its schema, and its transactions say their
// isolation level. Inside a transaction of the module's own nothing is given back (its
// rollback would undo it); it is given back when the transaction ends.

namespace {
QString timeoutText(int ms) { return QString::number(ms) + QStringLiteral("ms"); }

// Whether a reported setting's value is what the module needs.
bool satisfies(QByteArrayView name, QByteArrayView current, QByteArrayView wanted)
{
    if (name == "DateStyle")
        return current.startsWith(wanted);
    return current == wanted;
}
} // namespace

void Database::setTimeouts(int lockMs, int statementMs)
{
    m_lockTimeoutMs = qMax(0, lockMs);
    m_statementTimeoutMs = qMax(0, statementMs);
    // Limits already on the connection for the module's work change at once; the host's
    // values stay to be given back.
    bool pinned = false;
    for (Pinned &p : m_pinned) {
        if (p.name == "lock_timeout")
            p.moduleValue = timeoutText(m_lockTimeoutMs).toUtf8();
        else if (p.name == "statement_timeout")
            p.moduleValue = timeoutText(m_statementTimeoutMs).toUtf8();
        else
            continue;
        pinned = true;
    }
    if (pinned && m_conn && PQtransactionStatus(m_conn) != PQTRANS_INERROR)
        send(QStringLiteral("SELECT set_config('lock_timeout', $1, false), set_config('statement_timeout', $2, false)"),
             {{timeoutText(m_lockTimeoutMs), FieldType::String}, {timeoutText(m_statementTimeoutMs), FieldType::String}},
             0);
}

void Database::readTimeZone()
{
    Result r = send(m_timeZoneQuery, {}, 0);
    m_timeZone = r.rows() == 1 ? QByteArray(PQgetvalue(r.get(), 0, 0)) : QByteArray();
}

void Database::pinSession()
{
    if (m_timeZone.isEmpty())
        readTimeZone();
    const std::pair<const char *, QByteArrayView> reported[] = {
        {"standard_conforming_strings", "on"},
        {"client_encoding", "UTF8"},
        {"DateStyle", "ISO"},
        {"TimeZone", m_timeZone},
    };
    const bool timeouts = std::none_of(m_pinned.begin(), m_pinned.end(), [](const Pinned &p) { return !p.reported; });
    // Most statements find the session as the module left it: seen without a copy.
    if (!timeouts && std::all_of(std::begin(reported), std::end(reported), [this](const auto &r) {
            return r.second.isEmpty() || satisfies(r.first, PQparameterStatus(m_conn, r.first), r.second);
        }))
        return;
    QStringList targets;
    std::vector<BoundValue> params;
    auto bound = [&params](const QByteArray &v) {
        params.push_back({QString::fromUtf8(v), FieldType::String});
        return QStringLiteral("$%1").arg(params.size());
    };
    std::vector<Pinned> added;
    if (timeouts) {
        // Read before they are set: a select list is computed from left to right.
        targets << QStringLiteral("current_setting('lock_timeout')") << QStringLiteral("current_setting('statement_timeout')");
        for (const auto &[name, value] : {std::pair<QByteArray, int>{"lock_timeout", m_lockTimeoutMs},
                                          std::pair<QByteArray, int>{"statement_timeout", m_statementTimeoutMs}}) {
            const QByteArray text = timeoutText(value).toUtf8();
            targets << QStringLiteral("set_config('%1', %2, false)").arg(QString::fromLatin1(name), bound(text));
            added.push_back({name, {}, text, false});
        }
    }
    for (const auto &[name, wanted] : reported) {
        const QByteArray current = PQparameterStatus(m_conn, name);
        if (wanted.isEmpty() || satisfies(name, current, wanted))
            continue;
        auto it = std::find_if(m_pinned.begin(), m_pinned.end(), [&](const Pinned &p) { return p.name == name; });
        if (it != m_pinned.end())
            it->hostValue = current; // the host set its own value since: that one goes back
        else
            added.push_back({name, current, wanted.toByteArray(), true});
        targets << QStringLiteral("set_config('%1', %2, false)").arg(QString::fromLatin1(name), bound(wanted.toByteArray()));
    }
    if (targets.isEmpty())
        return;
    Result r = send(QStringLiteral("SELECT ") + targets.join(QStringLiteral(", ")), params, 0);
    if (timeouts) {
        added[0].hostValue = QByteArray(PQgetvalue(r.get(), 0, 0));
        added[1].hostValue = QByteArray(PQgetvalue(r.get(), 0, 1));
    }
    m_pinned.insert(m_pinned.end(), added.begin(), added.end());
    scheduleGiveBack();
}

void Database::scheduleGiveBack(int delayMs)
{
    // A connection of the module's own keeps the module's settings; without an event
    // loop they go back when the connection is let go.
    if (m_ownsHandle || m_giveBackScheduled || m_pinned.empty() || !QCoreApplication::instance())
        return;
    m_giveBackScheduled = true;
    QTimer::singleShot(delayMs, this, [this] {
        m_giveBackScheduled = false;
        giveBackSession();
    });
}

void Database::giveBackSession()
{
    if (m_pinned.empty() || !m_conn || m_ownsHandle || PQstatus(m_conn) != CONNECTION_OK)
        return;
    if (m_transaction != TxKind::None && inTransaction())
        return; // at the end of the module's transaction
    if (PQtransactionStatus(m_conn) != PQTRANS_IDLE) {
        // Inside a transaction of the host's, whose end could undo what is set in it:
        // once it is over.
        scheduleGiveBack(200);
        return;
    }
    restoreHostSettings();
}

void Database::restoreHostSettings()
{
    QStringList targets;
    std::vector<BoundValue> params;
    for (const Pinned &p : m_pinned) {
        // A reported setting the host changed since keeps the host's new value.
        if (p.reported && !satisfies(p.name, PQparameterStatus(m_conn, p.name.constData()), p.moduleValue))
            continue;
        params.push_back({QString::fromUtf8(p.name), FieldType::String});
        params.push_back({QString::fromUtf8(p.hostValue), FieldType::String});
        targets << QStringLiteral("set_config($%1, $%2, false)").arg(params.size() - 1).arg(params.size());
    }
    m_pinned.clear();
    if (!targets.isEmpty())
        send(QStringLiteral("SELECT ") + targets.join(QStringLiteral(", ")), params, 0);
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
    m_transaction = TxKind::None;
    m_onCommit.clear();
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

bool Database::inTransaction() const
{
    if (!m_conn)
        return false;
    const PGTransactionStatusType st = PQtransactionStatus(m_conn);
    return st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

void Database::startTransaction()
{
    ensureConnected();
    if (inReadOnly())
        finishReading();
    if (inTransaction())
        throw Error(QStringLiteral("A transaction is already active"));
    // A session whose transactions are read only by default takes no save; the server
    // would refuse its first write anyway, after the user's work was checked.
    for (const char *setting : {"default_transaction_read_only", "in_hot_standby"})
        if (qstrcmp(PQparameterStatus(m_conn, setting), "on") == 0)
            throw UserError(mensagens::sessaoSomenteLeitura(),
                            QStringLiteral("The session's %1 is on").arg(QString::fromLatin1(setting)), QStringLiteral("25006"));
    exec(QStringLiteral("BEGIN ISOLATION LEVEL READ COMMITTED"));
    m_transaction = TxKind::Write;
    m_onCommit.clear();
}

void Database::startReadOnly()
{
    ensureConnected();
    if (inReadOnly()) {
        ++m_readers;
        return;
    }
    if (inTransaction())
        throw Error(QStringLiteral("A transaction is already active"));
    exec(QStringLiteral("BEGIN READ ONLY ISOLATION LEVEL READ COMMITTED"));
    m_transaction = TxKind::ReadOnly;
    m_readers = 1;
}

bool Database::endReadOnly()
{
    if (m_transaction != TxKind::ReadOnly || --m_readers > 0)
        return false;
    m_transaction = TxKind::None;
    if (inTransaction())
        exec(QStringLiteral("ROLLBACK")); // wrote nothing: its cursors close with it
    scheduleGiveBack();
    return true;
}

void Database::finishReading()
{
    // The lists keep every row; their cursors end with the last packet, and the
    // read-only transaction with the last cursor.
    const auto sets = m_dataSets;
    for (const QPointer<Query> &q : sets)
        if (q && q->canFetchMore())
            q->fetchAll();
    if (inReadOnly()) { // a cursor nobody lists any more
        m_readers = 1;
        endReadOnly();
    }
}

void Database::commit()
{
    if (!inTransaction())
        return;
    m_transaction = TxKind::None;
    std::vector<std::function<void()>> actions;
    actions.swap(m_onCommit);
    Result r = exec(QStringLiteral("COMMIT"));
    scheduleGiveBack();
    // A transaction that had failed ends with ROLLBACK, whatever was asked.
    if (QByteArray(PQcmdStatus(r.get())) != "COMMIT")
        throw UserError(mensagens::transacaoDesfeita(),
                        QStringLiteral("COMMIT answered with %1").arg(QString::fromUtf8(PQcmdStatus(r.get()))));
    for (const auto &action : actions)
        action();
}

void Database::rollback()
{
    m_transaction = TxKind::None;
    m_onCommit.clear();
    if (!inTransaction())
        return;
    exec(QStringLiteral("ROLLBACK"));
    scheduleGiveBack();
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

DayMemo &Database::days()
{
    if (!m_days)
        m_days = std::make_unique<DayMemo>();
    return *m_days;
}

Result Database::exec(const QString &sql, const std::vector<BoundValue> &params) { return run(sql, params, 0); }

Result Database::execBinary(const QString &sql, const std::vector<BoundValue> &params) { return run(sql, params, 1); }

Result Database::run(const QString &sql, const std::vector<BoundValue> &params, int resultFormat)
{
    ensureConnected();
    pinSession();
    if (const StatementObserver &observer = statementObserver())
        observer(*this, sql, params);
    return send(sql, params, resultFormat);
}

Result Database::send(const QString &sql, const std::vector<BoundValue> &params, int resultFormat)
{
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
        m_transaction = TxKind::None;
        m_pinned.clear();
        m_onCommit.clear();
        throw UserError(mensagens::conexaoPerdida(), msg, state);
    }
    // Waiting limits, and the deadlocks and conflicts that come from another session's
    // work on the same rows, are told to the user as such.
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001"))
        throw UserError(mensagens::registroBloqueado(), msg, state);
    if (state == QLatin1String("57014"))
        throw UserError(mensagens::tempoEsgotado(), msg, state);
    if (state == QLatin1String("25006"))
        throw UserError(mensagens::sessaoSomenteLeitura(), msg, state);
    throw Error(msg, state);
}

Transaction::Transaction(Database &db) : m_db(&db), m_joined(db.ownsTransaction())
{
    if (m_joined)
        return;
    // The module's own read-only transaction of a list being read ends first (startTransaction).
    if (db.inTransaction() && !db.inReadOnly())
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
