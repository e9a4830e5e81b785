#pragma once
#include <memory>

class QObject;
namespace db { class Query; }

// The queries the rules of a request open and leave open for whoever reads them next:
// what the account says of the cost object (Q_ContaContabil: the cost-object lookup
// and the save read it), the valid accounts, the group's configured commitments, the
// lead time, the material's names and the user's right to request it. The request
// entry screen has them as its components; a check without a screen has its own.
class ConsultasSolicitacao {
public:
    // The queries as components of `dono`, by these names.
    explicit ConsultasSolicitacao(QObject *dono);
    // Queries of its own.
    ConsultasSolicitacao();
    ~ConsultasSolicitacao();
    ConsultasSolicitacao(const ConsultasSolicitacao &) = delete;
    ConsultasSolicitacao &operator=(const ConsultasSolicitacao &) = delete;

    db::Query *Q_ContaContabil;
    db::Query *Q_Verifica_conta_contabil;
    db::Query *Q_Checagem;
    db::Query *Q_Checagem2;
    db::Query *Q_Checagem3;
    db::Query *Q_Lead_Time;
    db::Query *Q_Pesquisa_Material;
    db::Query *q_validacao;

private:
    std::unique_ptr<QObject> m_proprias;
};
