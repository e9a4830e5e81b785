/*
 * Each object owns one libpq connection, opened through TestDatabase or taken over from the
 * caller, and closes it when destroyed, unless entrega() gave it away first.
 */
#include "OutraConexao.h"

#include "TestDatabase.h"

#include <libpq-fe.h>
#include <utility>

OutraConexao::OutraConexao(const TestDatabase &banco) : m_conn(banco.connectSuperuser()) {}

OutraConexao::OutraConexao(const TestDatabase &banco, const QString &login, bool comPapel)
    : m_conn(banco.connect(login, comPapel))
{
}

OutraConexao::~OutraConexao()
{
    // Null after entrega(), when another owner finishes the connection.
    if (m_conn)
        PQfinish(m_conn);
}

void OutraConexao::exec(const QString &sql) const { TestDatabase::execOn(m_conn, sql); }

QString OutraConexao::scalar(const QString &sql) const { return TestDatabase::scalarOn(m_conn, sql); }

PGconn *OutraConexao::entrega() { return std::exchange(m_conn, nullptr); }
