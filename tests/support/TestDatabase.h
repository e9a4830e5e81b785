#pragma once
#include <QString>
#include <QVariant>

typedef struct pg_conn PGconn;

// A database of the test's own, cloned from the ERP template of the private cluster
// (scripts/pg), dropped again when the object goes. handle() is an open connection
// to it as the cluster's superuser, the way a host hands its connection over.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    PGconn *handle() const { return m_conn; }
    QString name() const { return m_name; }

    // A new connection of its own to this database (the caller finishes it).
    PGconn *connect() const;

    // Runs SQL on handle(); throws db::Error on failure.
    void exec(const QString &sql) const;
    // The first column of the first row, as text (empty for null or no row).
    QString scalar(const QString &sql) const;

private:
    QString m_name;
    PGconn *m_conn = nullptr;
};
