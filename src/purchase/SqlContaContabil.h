#pragma once
#include <QString>
#include <QStringList>

// The statements of a request's consumption classification: commitment or ledger
// account (CODIGO_EMPENHO) and cost object. Values are named parameters.
namespace SqlContaContabil {

// Q_Checagem: how many commitments the family and group configure (:familia, :grupo).
QStringList checagem();
// Q_Checagem2: the group's own commitment (:familia, :grupo).
QStringList checagem2();
// Q_Checagem3: a commitment configured for the family and group, with its cost object
// (:familia, :grupo, :empenho).
QStringList checagem3();
// Q_Lead_Time: the material's lead time in days, 0 when it has none (:material).
QStringList leadTime();
// The switch UTILIZA_LEAD_TIME of the configuration.
QStringList utilizaLeadTime();
// The family and group of the material :cod_material.
QStringList familiaGrupo();

// A commitment by its code (:empenho) with its active flag.
QStringList empenho();
// A cost object by its code (:objeto) with its active flag.
QStringList objetoCusto();

// Q_ContaContabil: the ledger account whose number is :codigo_empenho, of the company
// :codigo_empresa or of the company it is a branch of: whether it requires a cost
// object (possui_centro_custo), how many the apportionment table allows
// (possui_objeto_custo), the only one when there is one (codigo_objeto_custo, with its
// descricao), codigo_conta_contabil and conta.
QStringList contaContabil();

// Q_Verifica_conta_contabil: the accounts valid for a request of company
// :CODIGO_EMPRESA and a material of family :CODIGO_FAMILIA and group :CODIGO_GRUPO
// ("DESCRIÇÃO", "CÓDIGO", mensagem "1" when the group configures its accounts, "0"
// otherwise). Its last line but one is the filter (FiltroConta, or an empty line for
// the whole list), its last the order: configured accounts first, then by number.
QStringList verificaContaContabil();
// The filter of Q_Verifica_conta_contabil on one account (:CODIGO_EMPENHO).
QString filtroConta();

// The account lookup: every active financial commitment ("Código", "Descrição"); with a
// unified chart the accounts valid for :CODIGO_EMPRESA, :CODIGO_FAMILIA and
// :CODIGO_GRUPO instead.
QString pesquisaConta(bool planoUnificado);

// The cost-object lookup: the active cost objects of the employee whose user name is
// :username, linked to him and his own ("Código", "Descrição"); `daConta` keeps only
// those the apportionment table allows for the account :codigo_conta_contabil.
QString pesquisaObjetoCusto(bool daConta);

// Whether the user :username may change a request's account ("Empenho" 1).
QStringList alteraEmpenho();

} // namespace SqlContaContabil
