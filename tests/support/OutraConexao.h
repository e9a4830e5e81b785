#pragma once
#include <QString>

class TestDatabase;
typedef struct pg_conn PGconn;

// A connection of its own to a test's database, beside the module's, closed with the
// object: another user's session to prepare or inspect data while the module works,
// to hold a lock, or to end the module's session. exec() and scalar() work as
// TestDatabase::execOn and scalarOn do on it.
class OutraConexao {
public:
    // As the cluster's superuser.
    explicit OutraConexao(const TestDatabase &banco);
    // As an ERP login (the database's own login when empty), with the role QUIRA_USER
    // enabled or not.
    OutraConexao(const TestDatabase &banco, const QString &login, bool comPapel = true);
    // A connection made elsewhere (a login with its own password, say), closed with the object.
    explicit OutraConexao(PGconn *conexao) : m_conn(conexao) {}
    ~OutraConexao();
    OutraConexao(const OutraConexao &) = delete;
    OutraConexao &operator=(const OutraConexao &) = delete;

    PGconn *handle() const { return m_conn; }
    // Runs SQL; throws db::Error on failure.
    void exec(const QString &sql) const;
    // The first column of the first row, as text (empty for null or no row).
    QString scalar(const QString &sql) const;
    // The connection handed over to whoever finishes it (a thread of the test, say):
    // the object closes nothing any more.
    PGconn *entrega();

private:
    PGconn *m_conn;
};
