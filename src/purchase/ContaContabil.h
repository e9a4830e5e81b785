#pragma once
#include "Recusa.h"

#include <QString>
#include <QVariant>
#include <optional>

class CodigoDigitado;
class Registro;
struct ContextoSolicitacao;
namespace db { class Query; }

// The rules of a request's consumption classification: commitment or, with a unified
// chart of accounts, ledger account (CODIGO_EMPENHO), and cost object; and the delivery
// forecast from the material's lead time. The rules over the request's record (the
// checks of the entry screen's account and cost-object fields, which the save runs
// too) come first; the questions they ask the database follow. The queries they are
// given (ConsultasSolicitacao) stay open for whoever reads them afterwards.
namespace ContaContabil {

// The account check (DBEdit14Exit; step 15 of the save): nothing for an empty account
// or a stock request. Otherwise the material must be given; the commitment must exist
// and be active, and gets its description; with a unified chart the account rules the
// cost object (verificaContaContabil) and must be valid for the company and the
// material's group (validaConta); otherwise, with the classification shown, a cost
// object the group configures for the commitment is written and checked.
std::optional<Recusa> verificaConta(const Registro &r, const ContextoSolicitacao &c);
// "Conta contábil inexistente !" (unified) or "Empenho Inexistente !": the
// description emptied.
Recusa contaInexistente(const Registro &r, const ContextoSolicitacao &c);

// The account lookup (SpeedButton5Click) needs the material first.
std::optional<Recusa> materialAntesDaPesquisa(const Registro &r);

// The cost-object check (DBEdit12Exit), with the classification shown: it must exist
// and be active, and gets its description.
std::optional<Recusa> verificaObjetoCusto(const Registro &r, const ContextoSolicitacao &c);
// "Objeto de Custo Inexistente !": the description emptied.
Recusa objetoCustoInexistente(const Registro &r);

// The default account of the material's group (a step of the material check): written
// with its description and checked when the group gives one (always for a stock
// request); the showing of a request keeps the account it holds.
std::optional<Recusa> contaDoMaterial(const Registro &r, const ContextoSolicitacao &c, const QVariant &familia,
                                      const QVariant &grupo);

// The account of a request made by CriaSolicitacao: its current account when the
// material's group configures it, otherwise the group's own commitment (none when the
// group has none), with its description.
void contaConfigurada(const Registro &r, const ContextoSolicitacao &c);

// What an account says of the cost object, from the first row of Q_ContaContabil.
enum class ObjetoCusto {
    Fixo,     // required, and the apportionment table allows exactly one: it is that one
    AEscolher, // required, to be chosen
    Proibido, // forbidden, or no such account of the company
};
// verifica_conta_contabil: reopens Q_ContaContabil for the account and the request's
// company, puts the request into edit state and writes what the account says of the
// cost object: the one it allows (Fixo), nothing (AEscolher), or none (Proibido).
ObjetoCusto verificaContaContabil(const Registro &r, const ContextoSolicitacao &c, double codigoEmpenho);

// The delivery forecast of a new request (a step of the material check): with lead
// times in use, the request's date plus the material's lead time; otherwise none.
// Whether it came from the lead time (its editor is then locked).
bool previsaoPeloPrazo(const Registro &r, const ContextoSolicitacao &c);

// The family and group of a material; `encontrado` false when there is no such material.
struct FamiliaGrupo {
    bool encontrado = false;
    QVariant familia;
    QVariant grupo;
};
FamiliaGrupo familiaGrupo(const CodigoDigitado &material);

// Reopens Q_ContaContabil for the account number and the request's company.
ObjetoCusto abreContaContabil(db::Query &Q_ContaContabil, double codigoEmpenho, const QVariant &empresa);
// What the current row of Q_ContaContabil says (no row: Proibido).
ObjetoCusto objetoCustoDa(db::Query &Q_ContaContabil);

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
