#pragma once
#include <QString>
#include <QStringList>

// The statements of the request entry screen (TF_Detalhe_Solicitacao_Compra_Usuario):
// the checks of its code fields and its lookups. Every value comes in as a named
// parameter; a lookup's parameters go to TF_PesquisaGlobal5::Open with its text.
namespace SqlDetalheSolicitacao {

// Company check: one row when the connected user may work with :p_codigo_empresa.
QStringList permissaoEmpresa();
// Company lookup: the companies the user may work with ("Código", "Razão Social").
QString pesquisaEmpresa();

// Warehouse check: the warehouse :CODIGO_ALMOXARIFADO of :CODIGO_EMPRESA that stocks
// something (CODIGO_ALMOXARIFADO, NOME).
QStringList almoxarifado();
// Warehouse lookup: the warehouses of :CODIGO_EMPRESA that stock something ("Código",
// "Descrição"); a null company lists none.
QString pesquisaAlmoxarifado();

// Requester check: the employee :funcionario.
QStringList funcionario();
// Requester lookup: every employee ("Código", "Nome").
QString pesquisaFuncionario();

// Service-order check: the open order :sequencial_ordem_servico with its description.
QStringList ordemServico();
// Service-order lookup: the open orders, newest first ("Código", "Data Abertura",
// "Descrição").
QString pesquisaOrdemServico();

// The material's direct-application flag and kind (:cod_material), for the type check.
QStringList tipoMaterial();
// The connected user's employee (codigo_objeto_custo, codigo_funcionario) by
// :username, for the defaults of a new request of a batch.
QStringList funcionarioDoUsuario();

} // namespace SqlDetalheSolicitacao
