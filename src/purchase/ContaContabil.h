#pragma once
#include <QString>
#include <QVariant>

class CodigoDigitado;
namespace db { class Query; }

// The rules of a request's consumption classification: commitment or, with a unified
// chart of accounts, ledger account (CODIGO_EMPENHO), and cost object. Each rule asks
// the database through the query it is given (a component of the request entry
// screen, kept open for whoever reads it afterwards) or a query of its own, and says
// what it found; the screen writes the record and enables its editors accordingly.
namespace ContaContabil {

// The family and group of a material; `encontrado` false when there is no such material.
struct FamiliaGrupo {
    bool encontrado = false;
    QVariant familia;
    QVariant grupo;
};
FamiliaGrupo familiaGrupo(const CodigoDigitado &material);

// What an account says of the cost object, from the first row of Q_ContaContabil.
enum class ObjetoCusto {
    Fixo,     // required, and the apportionment table allows exactly one: it is that one
    AEscolher, // required, to be chosen
    Proibido, // forbidden, or no such account of the company
};
// Reopens Q_ContaContabil for the account number and the request's company.
ObjetoCusto abreContaContabil(db::Query &Q_ContaContabil, double codigoEmpenho, const QVariant &empresa);

// Whether an account typed for a direct-application request is valid for the company
// and the material's family and group (Q_Verifica_conta_contabil), and why not.
enum class Validade {
    Valida,
    ForaDoGrupo,   // the group configures its accounts and this is none of them
    ForaDaEmpresa, // the company has valid accounts and this is none of them
    Inexistente,   // there is no valid account at all
};
Validade validaConta(db::Query &Q_Verifica_conta_contabil, const QVariant &empresa, const FamiliaGrupo &material,
                     const CodigoDigitado &conta);

// The default account of a material's group: `define` when the request takes it, with
// the account (0 when the group has no valid account).
struct ContaPadrao {
    bool define = false;
    QVariant conta;
};
ContaPadrao contaPadrao(db::Query &Q_Checagem, db::Query &Q_Verifica_conta_contabil, const FamiliaGrupo &material,
                        const QVariant &empresa, bool estoque);

// A commitment as a family and group configure it (Q_Checagem3): the commitment, null
// when the group does not configure it, and the cost object it comes with, if any.
struct EmpenhoConfigurado {
    QVariant empenho;
    QVariant objetoCusto;
};
EmpenhoConfigurado empenhoConfigurado(db::Query &Q_Checagem3, const FamiliaGrupo &material, const CodigoDigitado &empenho);
// The group's own commitment (Q_Checagem2); null when none.
QVariant empenhoDoGrupo(db::Query &Q_Checagem2, const FamiliaGrupo &material);

// A commitment or cost object as the database holds it.
struct Cadastro {
    bool existe = false;
    bool ativo = false;
};
Cadastro empenho(const CodigoDigitado &codigo);
Cadastro objetoCusto(const CodigoDigitado &codigo);

// Whether the connected user may change a request's account.
enum class AlteracaoConta { Permitida, Negada, SemFuncionario };
AlteracaoConta alteracaoConta();

// The delivery forecast: whether lead times are used, and a material's lead time in
// days (0 when it has none) through Q_Lead_Time.
bool usaLeadTime();
double leadTime(db::Query &Q_Lead_Time, const QVariant &material);

} // namespace ContaContabil
