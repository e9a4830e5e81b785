/*
 * Creates the queries shared by the request rules, each with its statement set and none opened,
 * under the owner given or under a private one.
 */
#include "ConsultasSolicitacao.h"

#include "SqlContaContabil.h"
#include "SqlMaterial.h"

#include "db/Query.h"
#include "framework/Construcao.h"

ConsultasSolicitacao::ConsultasSolicitacao() : ConsultasSolicitacao(nullptr) {}

ConsultasSolicitacao::ConsultasSolicitacao(QObject *dono)
{
    if (!dono) {
        // Without an owner, a plain QObject takes that part and lives as long as this object; with
        // one, m_proprias stays null and the queries are left to that owner.
        m_proprias = std::make_unique<QObject>();
        dono = m_proprias.get();
    }
    auto consulta = [dono](const char *nome, const QStringList &sql) {
        auto *q = tela::cria<db::Query>(dono, nome);
        q->setSql(sql);
        return q;
    };
    Q_ContaContabil = consulta("Q_ContaContabil", SqlContaContabil::contaContabil());
    Q_Verifica_conta_contabil = consulta("Q_Verifica_conta_contabil", SqlContaContabil::verificaContaContabil());
    Q_Checagem = consulta("Q_Checagem", SqlContaContabil::checagem());
    Q_Checagem2 = consulta("Q_Checagem2", SqlContaContabil::checagem2());
    Q_Checagem3 = consulta("Q_Checagem3", SqlContaContabil::checagem3());
    Q_Lead_Time = consulta("Q_Lead_Time", SqlContaContabil::leadTime());
    Q_Pesquisa_Material = consulta("Q_Pesquisa_Material", SqlMaterial::pesquisaMaterial());
    q_validacao = consulta("q_validacao", SqlMaterial::validacao());
}

// Defined here because the header only declares QObject, and unique_ptr needs the complete type to
// delete it.
ConsultasSolicitacao::~ConsultasSolicitacao() = default;
