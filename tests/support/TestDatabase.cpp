/*
 * Creates a database per object by cloning quira_template, opens a superuser connection and a host
 * connection to it, and drops it in the destructor. Connections to the "postgres" database do the
 * creating and dropping, because a database cannot be dropped from a session inside it. Both
 * execOn() and run() turn a failed statement into db::Error with its SQLSTATE; run() takes
 * parameters, execOn() takes several statements. Passwords come from a secrets file read once per
 * process. A PGconn returned by connect() or connectSuperuser() belongs to the caller.
 */
#include "TestDatabase.h"

#include "db/Error.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <libpq-fe.h>
#include <unistd.h>
#include <vector>

namespace {
// libpq's default prints notices to stderr, where they would mix with the test's output.
void ignoreNotice(void *, const char *) {}

// The connection, as `user` with `password` (none: the superuser through the socket).
PGconn *connectTo(const QString &dbname, const QString &user = QStringLiteral("postgres"), const QString &password = {})
{
    // The arrays passed to libpq hold bare pointers into these, so they must live until the
    // connection is made.
    const QByteArray db = dbname.toUtf8(), u = user.toUtf8(), p = password.toUtf8();
    std::vector<const char *> keys{"dbname", "user", "application_name"};
    std::vector<const char *> values{db.constData(), u.constData(), "compras-test"};
    if (!password.isEmpty()) {
        keys.push_back("password");
        values.push_back(p.constData());
    }
    // libpq finds the end of both lists by the null key.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn *c = PQconnectdbParams(keys.data(), values.data(), 0);
    if (PQstatus(c) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish(), which is due
        // even when connecting failed.
        const QString msg = QString::fromUtf8(PQerrorMessage(c));
        PQfinish(c);
        throw db::Error(QStringLiteral("test database: cannot connect to %1 as %2 (is scripts/pg started and its env loaded?): %3")
                            .arg(dbname, user, msg));
    }
    PQsetNoticeProcessor(c, ignoreNotice, nullptr);
    return c;
}

// PGresult of a statement with text parameters; throws db::Error when it failed.
PGresult *run(PGconn *c, const QString &sql, const QList<QByteArray> &params = {})
{
    std::vector<const char *> values;
    for (const QByteArray &p : params)
        values.push_back(p.constData());
    // The parameters travel apart from the SQL and need no quoting, but this call accepts a single
    // statement only. The caller clears the result returned.
    PGresult *r = PQexecParams(c, sql.toUtf8().constData(), int(values.size()), nullptr, values.data(), nullptr,
                               nullptr, 0);
    const auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        const QString state = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
        throw db::Error(msg, state);
    }
    return r;
}

// The lines NAME=value of the cluster's secrets file.
QString secret(const QString &name)
{
    static const QHash<QString, QString> secrets = [] {
        QHash<QString, QString> s;
        QFile f(QDir(qEnvironmentVariable("QUIRA_PG_DIR")).filePath(QStringLiteral("secrets.env")));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n')) {
                const qsizetype eq = line.indexOf('=');
                // The name ends at the first "=", so the value may contain others: "A=b=c" gives
                // "b=c" for A. Lines without a name are skipped.
                if (eq > 0)
                    s.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
            }
        return s;
    }();
    const QString v = secrets.value(name);
    // A file that could not be opened leaves the table empty and is reported here too, at the
    // first secret asked for.
    if (v.isEmpty())
        throw db::Error(QStringLiteral("test database: no %1 in $QUIRA_PG_DIR/secrets.env (run the tests through scripts/test)")
                            .arg(name));
    return v;
}
} // namespace

TestDatabase::TestDatabase(const QString &login) : m_login(login)
{
    static QAtomicInt counter;
    // Process id and counter make names such as t_4711_0 and t_4711_1, distinct among the
    // processes running. The DROP below removes what an earlier process with the same id may have
    // left.
    m_name = QStringLiteral("t_%1_%2").arg(getpid()).arg(counter.fetchAndAddRelaxed(1));
    PGconn *admin = connectTo(QStringLiteral("postgres"));
    try {
        PQclear(run(admin, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_name)));
        // Tests of several processes clone the template at once; a clone waits while another runs.
        for (int attempt = 0;; ++attempt) {
            try {
                PQclear(run(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE quira_template STRATEGY FILE_COPY").arg(m_name)));
                break;
            } catch (const db::Error &e) {
                // Only the template being in use is worth another try; other errors go straight
                // up. With 100 ms between tries, the wait ends after about 20 seconds. The text
                // compared is English, so the server's messages must be too.
                if (attempt > 200 || !e.message().contains(QLatin1String("is being accessed by other users")))
                    throw;
                usleep(100000);
            }
        }
    } catch (...) {
        PQfinish(admin);
        throw;
    }
    PQfinish(admin);
    // Opened before the host's connection because exec() runs on it, and the privileges below
    // apply only to objects created after them.
    m_admin = connectTo(m_name);
    // What a test creates for itself (tables, sequences) the ERP logins may use, as
    // they may use the ERP's own objects.
    exec(QStringLiteral("ALTER DEFAULT PRIVILEGES FOR ROLE postgres GRANT ALL ON TABLES TO quira_user;"
                        "ALTER DEFAULT PRIVILEGES FOR ROLE postgres GRANT ALL ON SEQUENCES TO quira_user"));
    m_conn = connect(m_login);
}

TestDatabase::~TestDatabase()
{
    if (m_conn)
        PQfinish(m_conn);
    if (m_admin)
        PQfinish(m_admin);
    // Both connections are closed by now; FORCE ends sessions others still hold on the database,
    // which would block the drop. A destructor must not throw, so a cluster that cannot be reached
    // is passed over.
    try {
        PGconn *admin = connectTo(QStringLiteral("postgres"));
        PGresult *r = PQexec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name).toUtf8().constData());
        PQclear(r);
        PQfinish(admin);
    } catch (...) {
    }
}

void TestDatabase::relogin(const QString &login)
{
    // The new connection comes first: if the login fails, the exception leaves the old handle()
    // and login() in place.
    PGconn *c = connect(login);
    PQfinish(m_conn);
    m_conn = c;
    m_login = login;
}

PGconn *TestDatabase::connect(const QString &login, bool enableRole) const
{
    const QString user = login.isEmpty() ? m_login : login;
    // The cluster's superuser reaches everything as it is: the role would only narrow it.
    if (user == QLatin1String("postgres"))
        return connectTo(m_name);
    PGconn *c = connectTo(m_name, user, loginPassword(user));
    if (enableRole) {
        try {
            PQclear(run(c, QStringLiteral("select quira.set_role('QUIRA_USER', $1)"), {rolePassword().toUtf8()}));
        } catch (...) {
            // The caller never receives this connection when enabling the role fails, so it is
            // closed here.
            PQfinish(c);
            throw;
        }
    }
    return c;
}

PGconn *TestDatabase::connectSuperuser() const { return connectTo(m_name); }

void TestDatabase::exec(const QString &sql) const { execOn(m_admin, sql); }
QString TestDatabase::scalar(const QString &sql) const { return scalarOn(m_admin, sql); }
void TestDatabase::execAsHost(const QString &sql) const { execOn(m_conn, sql); }
QString TestDatabase::scalarAsHost(const QString &sql) const { return scalarOn(m_conn, sql); }

void TestDatabase::execOn(PGconn *c, const QString &sql)
{
    // Simple query protocol: several statements may go at once.
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    // Both texts are copied before PQclear() frees the result they point into.
    const QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    const QString state = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw db::Error(msg, state);
}

QString TestDatabase::scalarOn(PGconn *c, const QString &sql)
{
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    // Stricter than execOn(): a statement that returns no rows by nature, such as an UPDATE
    // without RETURNING, is an error here.
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        const QString state = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
        throw db::Error(msg, state);
    }
    QString v;
    if (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

// "ana" looks up QUIRA_PASSWORD_ANA; an unknown login throws in secret().
QString TestDatabase::loginPassword(const QString &login) { return secret(QStringLiteral("QUIRA_PASSWORD_") + login.toUpper()); }
QString TestDatabase::rolePassword() { return secret(QStringLiteral("QUIRA_ROLE_PASSWORD")); }
