#pragma once
#include <QString>
#include <QVariant>

typedef struct pg_conn PGconn;

// A database of the test's own, cloned from the ERP template of the private cluster
// (scripts/pg), dropped again when the object goes. handle() is the connection a host
// hands over: an ERP login (ana unless told otherwise) that enabled the role
// QUIRA_USER with its password, so the session has the role's rights and the session
// tables' row-level security applies as in production. exec() and scalar() prepare and
// inspect data on a second connection, as the cluster's superuser.
class TestDatabase {
public:
    explicit TestDatabase(const QString &login = QStringLiteral("ana"));
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    PGconn *handle() const { return m_conn; }
    PGconn *superuser() const { return m_admin; }
    QString name() const { return m_name; }
    QString login() const { return m_login; }

    // Replaces handle() by a new connection of that login with the role enabled (the
    // old one is closed: whoever attached it must attach the new one).
    void relogin(const QString &login);
    // A new connection of its own to this database as an ERP login (handle()'s login
    // when empty), with the role enabled or not (the caller finishes it); "postgres" is
    // the superuser, without the role.
    PGconn *connect(const QString &login = {}, bool enableRole = true) const;
    // A new connection of its own as the cluster's superuser (the caller finishes it):
    // another user's session that may also prepare faults (triggers, functions).
    PGconn *connectSuperuser() const;

    // Runs SQL as the superuser; throws db::Error on failure.
    void exec(const QString &sql) const;
    // The first column of the first row, as text (empty for null or no row), as the superuser.
    QString scalar(const QString &sql) const;
    // The same on handle(), as the host does on its own connection (hand-over rows
    // belong to the session that writes them).
    void execAsHost(const QString &sql) const;
    QString scalarAsHost(const QString &sql) const;

    // On any connection.
    static void execOn(PGconn *c, const QString &sql);
    static QString scalarOn(PGconn *c, const QString &sql);

    // The secrets of the private cluster (scripts/pg writes them): each login's own
    // password, and the role's.
    static QString loginPassword(const QString &login);
    static QString rolePassword();

private:
    QString m_name;
    QString m_login;
    PGconn *m_admin = nullptr;
    PGconn *m_conn = nullptr;
};
