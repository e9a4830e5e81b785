#pragma once
#include "Recusa.h"

#include <QString>
#include <optional>

class Registro;
struct ContextoSolicitacao;

// The checks of the entry screen's own fields, each run when the focus leaves its
// editor (and by the lookups and the showing): company, warehouse, requester,
// service order, type and quantity. A check names what its code stands for in the
// request, or gives its refusal; "...Inexistente" is the refusal of a code that is
// not one (the editor's own check, before the code reaches the request).
namespace CamposSolicitacao {

// The company (DBEdit1Exit): the connected user must have permission for it. Its name
// goes into RAZAO_SOCIAL; without permission, the warning (the code stays).
std::optional<Recusa> empresa(const Registro &r);
// The warning of a company the user has no permission for: RAZAO_SOCIAL emptied.
Recusa empresaSemPermissao(const Registro &r);

// The warehouse (DBEdit13Exit): of the request's company and stocking something; its
// name goes into NOME_ALMOXARIFADO (emptied with the code).
std::optional<Recusa> almoxarifado(const Registro &r);
Recusa almoxarifadoInexistente();

// The requester (DBEdit11Exit): an employee; the name goes into NOME_FUNCIONARIO
// (emptied with the code).
std::optional<Recusa> solicitante(const Registro &r);
// "Funcionário Inexistente !": NOME_FUNCIONARIO emptied.
Recusa funcionarioInexistente(const Registro &r);

// The service order (edtOrdemServicoExit): an open one. Its description, empty when
// there is none; the order typed stays in the request also when it is refused.
std::optional<Recusa> ordemServico(const Registro &r, QString &descricao);
Recusa ordemServicoInexistente();

// The type (ValidaTipoSolicitacao): a direct-application material other than a service
// is no stock request; the type goes back to 2 ("Aplicação Direta") and is refused.
std::optional<Recusa> tipo(const Registro &r);

// A request made by the entry screen's CriaSolicitacao (its record new): material,
// quantity, cost object and requester as given, with the names of the cost object,
// the requester and the material, and the account its material's group configures
// (ContaContabil::contaConfigurada). No check runs.
struct Criada {
    double material, quantidade, objetoCusto, solicitante;
};
void criada(const Registro &r, const ContextoSolicitacao &c, const Criada &valores);

// A quantity typed that is no quantity of the column (11 digits, 4 decimals, no sign).
Recusa quantidadeInvalida();

} // namespace CamposSolicitacao
