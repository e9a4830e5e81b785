#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace db {

class DayMemo;
class Query;

// A statement's parameter as it goes to the server: its value and its type.
enum class FieldType { Unknown, Boolean, Integer, Float, String, Date, DateTime, Blob };

struct BoundValue {
    QVariant value;                         // null QVariant: SQL NULL
    FieldType type = FieldType::Unknown;    // Unknown: the server infers the type from the statement
};

// The result of one statement; owns the libpq result.
class Result {
public:
    Result() = default;
    explicit Result(PGresult *r) : m_res(r) {}
    Result(Result &&o) noexcept : m_res(o.m_res) { o.m_res = nullptr; }
    Result &operator=(Result &&o) noexcept;
    Result(const Result &) = delete;
    Result &operator=(const Result &) = delete;
    ~Result();
    PGresult *get() const { return m_res; }
    int rows() const;
    int columns() const;
    int affected() const;
    bool isNull(int row, int column) const;
    // A value's bytes as the server sent them (the raw bytes of a binary result),
    // without a copy: valid while the result lives.
    QByteArray rawValue(int row, int column) const;

private:
    PGresult *m_res = nullptr;
};

// The connection every query of the module runs on, found by its alias name
// (any letter case). It either adopts a handle that the host opened (attach) or
// logs in by itself from its parameter list (open), and then runs afterConnect.
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject *parent = nullptr);
    ~Database() override;

    // Alias registry
    void setAliasName(const QString &alias);
    QString aliasName() const { return m_alias; }
    static Database *find(const QString &alias);

    // Parameter list: lines "KEY=VALUE". Changeable only while not connected.
    QStringList params() const { return m_params; }
    void setParams(const QStringList &lines);
    QString param(const QString &key) const;

    // Takes over an open connection handle: no login, no afterConnect. The handle
    // stays the host's; close() and detach() never close it.
    void attach(PGconn *handle);
    // Takes over the host's connection with the session's parameters: `readParams`
    // runs on the adopted connection and gives the lines param() then reads.
    void adopt(PGconn *handle, const std::function<QStringList()> &readParams);
    // Gives the connection back as the host handed it over: a transaction the module
    // left open is rolled back and the host's session settings are restored.
    void detach();
    // Lets the connection go without a statement: for a host that quits without
    // taking its connection back (it may be closed already).
    void release() noexcept;
    PGconn *handle() const { return m_conn; }
    bool connected() const { return m_conn != nullptr; }

    // Logs in from the parameter list (SERVER NAME: the database, USER NAME, PASSWORD;
    // the rest of the connection comes from libpq's environment), then runs afterConnect.
    // beforeConnect runs first; what it throws stops the login.
    void open();
    // Closes every open dataset, then the connection (a handle of its own is closed,
    // an adopted one is only let go).
    void close();
    std::function<void(Database &)> beforeConnect;
    std::function<void(Database &)> afterConnect;

    // Transactions. Outside a transaction every statement commits on its own.
    // inTransaction() is the connection's real state (an open or failed transaction,
    // whoever began it); ownsTransaction() whether the module began it for a save.
    // The module's transactions are READ COMMITTED whatever the session's default.
    // A session whose transactions are read only by default (the host's setting, or a
    // standby server) cannot take a save: startTransaction refuses it with a message
    // saying what the host must change.
    void startTransaction();
    // Commits; a COMMIT the server answers with ROLLBACK (the transaction had failed)
    // is a failure. The actions registered with whenCommitted run after it.
    void commit();
    void rollback();
    bool inTransaction() const;
    bool ownsTransaction() const { return m_transaction == TxKind::Write && inTransaction(); }
    // A read-only transaction of the module's own, shared by the cursors that read lists
    // in packets: each cursor joins it with startReadOnly() and leaves it with
    // endReadOnly(); the last to leave rolls it back (it wrote nothing). The host's own
    // statements in that time run inside it, so it lasts no longer than the reading: a
    // save (startTransaction) first reads those cursors to their end.
    void startReadOnly();
    bool endReadOnly(); // true when it ended the transaction
    bool inReadOnly() const { return m_transaction == TxKind::ReadOnly && inTransaction(); }
    // Runs `action` once the module's current transaction is committed; dropped when
    // it is rolled back. Outside a transaction it runs at once.
    void whenCommitted(std::function<void()> action);

    // Limits on waiting, in milliseconds (0: none), that hold for the module's
    // statements: how long a statement waits for a row another session holds locked,
    // and how long a statement may run. Their errors reach the user as messages saying
    // what happened.
    void setTimeouts(int lockMs, int statementMs);
    // The statement that names the database's own time zone, in which the module reads
    // the server's clock (localtimestamp) whatever zone the host's session chose. By
    // default the session's zone as it connected.
    void setTimeZoneQuery(const QString &sql) { m_timeZoneQuery = sql; m_timeZone.clear(); }

    // The session settings the module reads and writes by (see Database.cpp): set
    // before the module's first statement on a connection whose settings differ, and
    // given back to the host when control returns to the event loop. True while the
    // module's settings are on the connection.
    bool sessionPinned() const { return !m_pinned.empty(); }
    // Gives the host its settings back now, if the connection can take a statement.
    void giveBackSession();

    void closeDataSets();

    // Runs one statement with positional parameters ($1, ...); throws db::Error.
    Result exec(const QString &sql, const std::vector<BoundValue> &params = {});
    // The same, with the result in binary form: a bytea value arrives as its own bytes
    // (no hex text twice its size), read with Result::rawValue.
    Result execBinary(const QString &sql, const std::vector<BoundValue> &params = {});

    // Used by Query to know its open datasets.
    void registerDataSet(Query *q);
    void unregisterDataSet(Query *q);
    // The system's zone as this connection's statements read dates in it, and the
    // midnights of the days they have read (ServerText.h).
    DayMemo &days();

private:
    enum class TxKind { None, Write, ReadOnly };
    // One session setting the module has changed, and the host's value to give back.
    struct Pinned {
        QByteArray name;
        QByteArray hostValue;
        QByteArray moduleValue;
        bool reported; // the server tells every change of it (libpq's parameter status)
    };
    void ensureConnected();
    void finishReading();
    void pinSession();
    void readTimeZone();
    void restoreHostSettings();
    void scheduleGiveBack(int delayMs = 0);
    void forgetConnection() noexcept;
    [[noreturn]] void fail(const Result &r);
    Result run(const QString &sql, const std::vector<BoundValue> &params, int resultFormat);
    Result send(const QString &sql, const std::vector<BoundValue> &params, int resultFormat);
    QString m_alias;
    QStringList m_params;
    PGconn *m_conn = nullptr;
    bool m_ownsHandle = false;
    TxKind m_transaction = TxKind::None;
    int m_readers = 0; // the cursors taking part in the read-only transaction
    std::vector<std::function<void()>> m_onCommit;
    int m_lockTimeoutMs = 0;
    int m_statementTimeoutMs = 0;
    QString m_timeZoneQuery = QStringLiteral("SELECT reset_val FROM pg_catalog.pg_settings WHERE name = 'TimeZone'");
    QByteArray m_timeZone;          // the database's own
    std::vector<Pinned> m_pinned;   // what the module's settings replaced
    bool m_giveBackScheduled = false;
    QList<QPointer<Query>> m_dataSets;
    std::unique_ptr<DayMemo> m_days;
};

// Runs its scope inside a transaction: starts one, or joins the one the module already
// began (then commit() leaves the decision to the outer owner). A transaction that the
// module did not begin (the host's) is not joined: the scope is refused, so that no
// save is reported done before whoever owns that transaction has committed it. Rolls
// back when the scope is left without commit().
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    void commit();
    void rollback();
    bool joined() const { return m_joined; }
    // `action` runs once the outermost transaction has committed.
    void whenCommitted(std::function<void()> action);

private:
    QPointer<Database> m_db; // a guard outliving its database does nothing
    bool m_joined;
    bool m_done = false;
};

} // namespace db
