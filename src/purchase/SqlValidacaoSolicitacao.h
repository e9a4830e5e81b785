#pragma once
#include <QStringList>

// The statements of the validation of a request of a batch when it is saved
// (ValidacaoSolicitacao). Every value is a named parameter, codes and keys bound as
// numbers.
namespace SqlValidacaoSolicitacao {

// The material :COD_MATERIAL when the connected user may request purchases of its
// active group and the warehouse :codigo_almoxarifado stocks it; `somenteEstoque`
// (a stock request) leaves out direct-application materials.
QStringList materialNoAlmoxarifado(bool somenteEstoque);

// The material :material with its family and group (codes and names) and whether the
// group is active (grupo_ativo), when the connected user may request purchases of it.
QStringList materialPermitido();

// Whether the material :material is of direct application (aplicacao_direta).
QStringList aplicacaoDireta();

// The material's default unit (unidade_medida) for :material.
QStringList unidadePadrao();

// The server's time (Data_Aprovacao), whether the material's identification asks for
// confirmation (CONFIRMA_COMPRA) and allows buying (EFETUA_COMPRA), and its release
// date (Data_visto), for :material.
QStringList liberacaoCompra();

// The material's family and group with their names when the group is active
// (:material).
QStringList grupoAtivo();

// Whether the ledger account :codigo_empenho of the company :codigo_empresa (or of the
// company it is a branch of), a leaf account, requires a cost object
// (possui_centro_custo); the company's own account first.
QStringList contaExigeObjetoCusto();

// One row when the user :username may charge the cost object :objeto (linked to his
// employee record, or the employee's own).
QStringList objetoCustoDoUsuario();

// One row when the cost object :objeto is active and allowed for the account
// :codigo_conta_contabil by its apportionment table.
QStringList objetoCustoDaConta();

// One row when :codigo_empenho is an active financial commitment whose code is a leaf
// account of the company :codigo_empresa or of the company it is a branch of.
QStringList contaFinanceira();

// The stock account of the material :material for the company :codigo_empresa
// (codigo_conta_contabil, the account's number, with its description): the group's
// own when the configuration does not use group accounts, otherwise the one of the
// family and group for the company (or for the company it is a branch of; its own
// first).
QStringList contaEstoque();

// The cost object of the warehouse :codigo_almoxarifado, with its description.
QStringList objetoCustoAlmoxarifado();

// One row when the warehouse :CODIGO_ALMOXARIFADO keeps a stock record of
// :CODIGO_MATERIAL.
QStringList registroEstoque();

} // namespace SqlValidacaoSolicitacao
