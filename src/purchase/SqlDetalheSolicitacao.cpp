/*
 * Supplies the SQL behind the code fields of the request entry form, mostly in pairs: a check that
 * looks up one typed code and a lookup that lists the choices. In the company, warehouse and
 * service-order pairs both statements apply the same restriction, so a code picked from the list
 * also passes the check. A restriction changed in one of them must be changed in its partner too.
 */
#include "SqlDetalheSolicitacao.h"

namespace SqlDetalheSolicitacao {

// Only the presence of a row carries the answer; the selected 1 has no other meaning.
QStringList permissaoEmpresa()
{
    return {QStringLiteral("select 1 from quira_fis.empresa e where quira.permissao_empresa(e.codigo_empresa) = 1 "
                           "and e.codigo_empresa = :p_codigo_empresa")};
}

QString pesquisaEmpresa()
{
    // The table has no alias here and the permission call names it as empresa, so giving it an
    // alias would break the statement.
    return QStringLiteral("select /*PRG #1598*/ codigo_empresa \"Código\", razao_social \"Razão Social\" "
                          "from quira_fis.empresa  where quira.permissao_empresa(empresa.codigo_empresa) = 1");
}

// EXISTS asks whether there is any stock row, so a warehouse with many of them still appears once.
// Both codes must match, which rejects a warehouse belonging to another company.
QStringList almoxarifado()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ CODIGO_ALMOXARIFADO , NOME FROM QUIRA_MAT.V_ALMOXARIFADO A "
                           "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA  AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO   "
                           "AND EXISTS (SELECT 1 FROM QUIRA_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = "
                           "A.CODIGO_ALMOXARIFADO ) ")};
}

QString pesquisaAlmoxarifado()
{
    return QStringLiteral("SELECT /*PRG #1598*/ CODIGO_ALMOXARIFADO \"Código\", NOME \"Descrição\"   "
                          "FROM QUIRA_MAT.V_ALMOXARIFADO  A  WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA"
                          "   AND EXISTS (SELECT 1 FROM QUIRA_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = "
                          "A.CODIGO_ALMOXARIFADO ) ");
}

QStringList funcionario()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ Codigo_Funcionario FROM QUIRA_RH.Funcionario"),
            QStringLiteral("WHERE Codigo_Funcionario = :funcionario")};
}

QString pesquisaFuncionario()
{
    return QStringLiteral("Select /*PRG #1598*/ codigo_funcionario \"Código\", nome \"Nome\" from quira_rh.funcionario ");
}

// An order is open while both its pre-closing and closing dates are null; either date alone makes
// the check return no row.
QStringList ordemServico()
{
    return {QStringLiteral("SELECT os.descricao_ordem_servico, "),
            QStringLiteral("       os.sequencial_ordem_servico "),
            QStringLiteral("  FROM quira_man.ordem_servico os "),
            QStringLiteral(" WHERE os.data_pre_encerramento IS NULL "),
            QStringLiteral("   AND os.data_encerramento IS NULL "),
            QStringLiteral("   AND os.sequencial_ordem_servico = :sequencial_ordem_servico")};
}

QString pesquisaOrdemServico()
{
    return QStringLiteral("Select /*PRG #1597*/os.sequencial_ordem_servico \"Código\", os.data_abertura \"Data Abertura\",  "
                          "os.descricao_ordem_servico \"Descrição\" from quira_man.ordem_servico os WHERE "
                          "os.data_pre_encerramento IS NULL AND os.data_encerramento IS NULL order by os.data_abertura desc");
}

QStringList tipoMaterial()
{
    // A null direct-application flag reads as 0, while an unknown material gives no row.
    return {QStringLiteral("SELECT /*PRG #1598*/ coalesce(APLICACAO_DIRETA,0)APLICACAO_DIRETA, TIPO_MATERIAL "
                           "FROM QUIRA_MAT.Material  WHERE codigo_material = :cod_material")};
}

QStringList funcionarioDoUsuario()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ codigo_objeto_custo, codigo_funcionario FROM QUIRA_RH.Funcionario"),
            QStringLiteral(" WHERE UPPER(username) = UPPER(:username) ")};
}

} // namespace SqlDetalheSolicitacao
