#include "TestDatabase.h"

#include "db/Error.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <libpq-fe.h>
#include <unistd.h>

namespace {
void ignoreNotice(void *, const char *) {}

PGconn *connectTo(const QString &dbname)
{
    const QByteArray conninfo = QStringLiteral("dbname=%1 user=postgres application_name=compras-test").arg(dbname).toUtf8();
    PGconn *c = PQconnectdb(conninfo.constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(c));
        PQfinish(c);
        throw db::Error(QStringLiteral("test database: cannot connect to %1 (is scripts/pg started and its env loaded?): %2")
                            .arg(dbname, msg));
    }
    PQsetNoticeProcessor(c, ignoreNotice, nullptr);
    return c;
}

void run(PGconn *c, const QString &sql)
{
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    const QString msg = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw db::Error(msg.trimmed());
}
} // namespace

TestDatabase::TestDatabase()
{
    static QAtomicInt counter;
    m_name = QStringLiteral("t_%1_%2").arg(getpid()).arg(counter.fetchAndAddRelaxed(1));
    PGconn *admin = connectTo(QStringLiteral("postgres"));
    try {
        run(admin, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_name));
        // Tests of several processes clone the template at once; a clone waits while another runs.
        for (int attempt = 0;; ++attempt) {
            try {
                run(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE quira_template STRATEGY FILE_COPY").arg(m_name));
                break;
            } catch (const db::Error &e) {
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
    m_conn = connectTo(m_name);
}

TestDatabase::~TestDatabase()
{
    if (m_conn)
        PQfinish(m_conn);
    try {
        PGconn *admin = connectTo(QStringLiteral("postgres"));
        PGresult *r = PQexec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name).toUtf8().constData());
        PQclear(r);
        PQfinish(admin);
    } catch (...) {
    }
}

PGconn *TestDatabase::connect() const { return connectTo(m_name); }

void TestDatabase::exec(const QString &sql) const { run(m_conn, sql); }

QString TestDatabase::scalar(const QString &sql) const
{
    PGresult *r = PQexec(m_conn, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK) {
        const QString msg = QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        throw db::Error(msg.trimmed());
    }
    QString v;
    if (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}
