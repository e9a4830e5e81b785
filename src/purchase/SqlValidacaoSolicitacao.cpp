/*
 * Builds the SELECT texts that check a purchase request's material, warehouse, account and cost
 * object. Nothing is run here: each function returns the lines of one statement, and its values
 * come in through named parameters. Several statements select just the constant 1, so the answer
 * lies in whether a row comes back. Some lines end and the next begin without a space, as in
 * liberacaoCompra, so the lines must be joined with a line break or a blank. The two account
 * lookups by company share the filters DaEmpresa and Folha, which work only where CONTA_CONTABIL
 * has the alias CC.
 */
#include "SqlValidacaoSolicitacao.h"

namespace SqlValidacaoSolicitacao {

namespace {
// The account row CC belongs to the company :codigo_empresa or to a company of which
// it is a branch.
const QString DaEmpresa = QStringLiteral(
    "   AND (CC.CODIGO_EMPRESA = :codigo_empresa"
    "        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM QUIRA_FIS.FILIAL FI"
    "                                  WHERE FI.CODIGO_EMPRESA_FILIAL = :codigo_empresa))");
// Keeps only the accounts for which the function gives 0, that is, the lowest level of the chart;
// a null result would drop the row as well.
const QString Folha = QStringLiteral("   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");
} // namespace

// Finds the material through its ESTOQUE row, so one with no stock record in the warehouse gives
// no row, whatever the user's rights. The group must be active and granted to the database login
// of the connection (session_user), not to a user passed in as a parameter. The address is
// left-joined, so a stock record without one still counts.
QStringList materialNoAlmoxarifado(bool somenteEstoque)
{
    QStringList l{
        QStringLiteral("SELECT /*PRG# 0000*/ M.CODIGO_MATERIAL, M.NOME"),
        QStringLiteral("  FROM QUIRA_MAT.ESTOQUE E"),
        QStringLiteral("  JOIN QUIRA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  LEFT JOIN QUIRA_MAT.ENDERECO_ALMOXARIFADO EA ON EA.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("  JOIN QUIRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL"),
        QStringLiteral("  JOIN QUIRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO"),
        QStringLiteral("  JOIN QUIRA_MAT.GRUPO_USUARIO U ON U.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND U.CODIGO_GRUPO = G.CODIGO_GRUPO"),
        QStringLiteral(" WHERE 1 = 1"),
        QStringLiteral("   AND M.CODIGO_MATERIAL = :COD_MATERIAL"),
        QStringLiteral("   AND U.USUARIO = TRIM(session_user)"),
        QStringLiteral("   AND G.ATIVO = 1"),
        QStringLiteral("   AND U.SOLICITA_COMPRA = 1")};
    // A null APLICACAO_DIRETA counts as 0, so only materials explicitly flagged otherwise are
    // dropped. The condition has to be added before the ORDER BY below.
    if (somenteEstoque)
        l << QStringLiteral(" AND coalesce(M.APLICACAO_DIRETA,0) = 0");
    // The parentheses around the OR matter: AND binds tighter, so without them a material of type
    // 'M' would match in every warehouse.
    l << QStringLiteral(" AND (M.TIPO_MATERIAL = 'M' OR  M.TIPO_MATERIAL = 'S') AND E.CODIGO_ALMOXARIFADO = :codigo_almoxarifado")
      << QStringLiteral(" ORDER BY M.NOME ");
    return l;
}

// An inactive group does not remove the row here; its state is returned as GRUPO_ATIVO. No row
// therefore means an unknown material or a group the connected login may not request, while an
// inactive group can be told apart.
QStringList materialPermitido()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ M.NOME, M.CODIGO_FAMILIA, F.NOME FAMILIA, M.CODIGO_GRUPO, G.NOME GRUPO,"),
            QStringLiteral("       G.ATIVO GRUPO_ATIVO"),
            QStringLiteral("  FROM QUIRA_MAT.FAMILIA F, QUIRA_MAT.GRUPO G, QUIRA_MAT.MATERIAL M, QUIRA_MAT.GRUPO_USUARIO U"),
            QStringLiteral(" WHERE F.CODIGO_FAMILIA   = M.CODIGO_FAMILIA"),
            QStringLiteral("   AND G.CODIGO_FAMILIA   = M.CODIGO_FAMILIA"),
            QStringLiteral("   AND G.CODIGO_GRUPO     = M.CODIGO_GRUPO"),
            QStringLiteral("   AND U.CODIGO_FAMILIA   = G.CODIGO_FAMILIA"),
            QStringLiteral("   AND U.CODIGO_GRUPO     = G.CODIGO_GRUPO"),
            QStringLiteral("   AND U.USUARIO        = TRIM(session_user)"),
            QStringLiteral("   AND U.SOLICITA_COMPRA = 1"),
            QStringLiteral("   AND M.CODIGO_MATERIAL  = :material")};
}

// The flag comes back as stored, possibly null, without the coalesce that materialNoAlmoxarifado
// applies.
QStringList aplicacaoDireta()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ aplicacao_direta FROM QUIRA_MAT.Material"),
            QStringLiteral(" WHERE codigo_material = :material")};
}

QStringList unidadePadrao()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ unidade_medida_conversao unidade_medida FROM QUIRA_MAT.Conversao_Unidade "),
            QStringLiteral("WHERE (codigo_material = :material"), QStringLiteral("  AND  unidade_default = 1)")};
}

// The date is the server's clock in whole seconds, not the client's. Null purchase flags read as
// 0, but Data_visto stays null when unset. A material without a matching Identificacao gives no
// row.
QStringList liberacaoCompra()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ localtimestamp(0) Data_Aprovacao,coalesce(I.CONFIRMA,0) CONFIRMA_COMPRA,"
                           " coalesce(I.COMPRA,0) EFETUA_COMPRA, M.Data_visto FROM QUIRA_MAT.Material M,"
                           " QUIRA_MAT.Identificacao I"),
            QStringLiteral("WHERE (I.Codigo_Identificacao = M.Codigo_Identificacao)"),
            QStringLiteral("  AND (M.Codigo_Material=:material)")};
}

// Unlike materialPermitido, this ignores the user's grants and filters on the active group, so an
// inactive group gives no row.
QStringList grupoAtivo()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ M.CODIGO_FAMILIA, F.NOME FAMILIA, M.CODIGO_GRUPO, G.NOME GRUPO"),
            QStringLiteral("  FROM QUIRA_MAT.FAMILIA F, QUIRA_MAT.GRUPO G, QUIRA_MAT.MATERIAL M"),
            QStringLiteral(" WHERE F.CODIGO_FAMILIA = M.CODIGO_FAMILIA"),
            QStringLiteral("   AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA"),
            QStringLiteral("   AND G.CODIGO_GRUPO   = M.CODIGO_GRUPO"),
            QStringLiteral("   AND M.CODIGO_MATERIAL = :material"),
            QStringLiteral("   AND G.ATIVO          = 1 ")};
}

// The same CONTA may exist in the company and in its parent, so several rows can come back; the
// order puts the company's own first. With company 3 a branch of company 1, rows of 3 rank 0 and
// rows of 1 rank 1, and ties go to the lowest account key.
QStringList contaExigeObjetoCusto()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ CC.POSSUI_CENTRO_CUSTO"),
            QStringLiteral("  FROM QUIRA_GER.EMPENHO E, QUIRA_FIS.CONTA_CONTABIL CC"),
            QStringLiteral(" WHERE E.CODIGO_EMPENHO = CC.CONTA AND E.CODIGO_EMPENHO = :codigo_empenho"), DaEmpresa, Folha,
            QStringLiteral(" ORDER BY CASE WHEN CC.CODIGO_EMPRESA = :codigo_empresa THEN 0 ELSE 1 END, CC.CODIGO_CONTA_CONTABIL")};
}

// The login is compared without regard to case. The cost object may be the employee's own or one
// listed for them in Objeto_Custo_Funcionario; EXISTS keeps several listed entries from repeating
// the employee's row.
QStringList objetoCustoDoUsuario()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ 1"),
            QStringLiteral("  FROM QUIRA_RH.Funcionario F"),
            QStringLiteral(" WHERE UPPER(F.UserName) = UPPER(:username)"),
            QStringLiteral("   AND (F.Codigo_Objeto_Custo = :objeto"),
            QStringLiteral("        OR EXISTS (SELECT 1 FROM QUIRA_GER.Objeto_Custo_Funcionario C"),
            QStringLiteral("                    WHERE C.Codigo_Funcionario = F.Codigo_Funcionario"),
            QStringLiteral("                      AND C.Codigo_Objeto_Custo = :objeto))")};
}

// Takes the account's key, CODIGO_CONTA_CONTABIL, not the CONTA code that the EMPENHO lookups
// match. An account with no linked cost objects gives no row for any object.
QStringList objetoCustoDaConta()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ 1"),
            QStringLiteral("  FROM quira_fis.conta_contabil_objeto_custo CO, QUIRA_GER.OBJETO_CUSTO O"),
            QStringLiteral(" WHERE O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO"),
            QStringLiteral("   AND CO.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil"),
            QStringLiteral("   AND CO.CODIGO_OBJETO_CUSTO = :objeto"),
            QStringLiteral("   AND O.ATIVO = 1")};
}

// May return more than one row when both the company and its parent hold the account, so only the
// presence of a row is meaningful.
QStringList contaFinanceira()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ 1"),
            QStringLiteral("  FROM QUIRA_GER.EMPENHO E, QUIRA_FIS.CONTA_CONTABIL CC"),
            QStringLiteral(" WHERE E.CODIGO_EMPENHO = :codigo_empenho"),
            QStringLiteral("   AND E.ATIVO                   = 1"),
            QStringLiteral("   AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
            QStringLiteral("   AND E.CODIGO_EMPENHO = CC.CONTA "), DaEmpresa, Folha};
}

// UTILIZA_GRUPO_CONTAS decides which half of the UNION yields rows: 0 takes the account straight
// from the material's group, 1 takes the group's account by company, translated from its key to
// CONTA. In the second case the company's own setting (ORDEM 0) comes before the parent's (1). The
// left join keeps an account that has no EMPENHO, with a null description.
QStringList contaEstoque()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ X.CODIGO_CONTA_CONTABIL, E.DESCRICAO"),
            QStringLiteral("  FROM (SELECT G.CONTA_CONTABIL CODIGO_CONTA_CONTABIL, 0 ORDEM"),
            QStringLiteral("          FROM QUIRA.CONFIG_QUIRA C, QUIRA_MAT.GRUPO G, QUIRA_MAT.MATERIAL M"),
            QStringLiteral("         WHERE C.UTILIZA_GRUPO_CONTAS = 0"),
            QStringLiteral("           AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO"),
            QStringLiteral("           AND M.CODIGO_MATERIAL = :material"),
            QStringLiteral("        UNION"),
            QStringLiteral("        SELECT CC.CONTA, CASE WHEN GC.CODIGO_EMPRESA = :codigo_empresa THEN 0 ELSE 1 END"),
            QStringLiteral("          FROM QUIRA.CONFIG_QUIRA C, QUIRA_MAT.GRUPO_CONTA_CONTABIL GC, QUIRA_FIS.CONTA_CONTABIL CC,"),
            QStringLiteral("               QUIRA_MAT.MATERIAL M"),
            QStringLiteral("         WHERE C.UTILIZA_GRUPO_CONTAS = 1"),
            QStringLiteral("           AND GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO"),
            QStringLiteral("           AND M.CODIGO_MATERIAL = :material"),
            QStringLiteral("           AND CC.CODIGO_CONTA_CONTABIL = GC.CONTA_ESTOQUE"),
            QStringLiteral("           AND (GC.CODIGO_EMPRESA = :codigo_empresa"),
            QStringLiteral("                OR GC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM QUIRA_FIS.FILIAL FI"),
            QStringLiteral("                                          WHERE FI.CODIGO_EMPRESA_FILIAL = :codigo_empresa))) X"),
            QStringLiteral("  LEFT JOIN QUIRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = X.CODIGO_CONTA_CONTABIL"),
            QStringLiteral(" ORDER BY X.ORDEM")};
}

QStringList objetoCustoAlmoxarifado()
{
    return {QStringLiteral("SELECT /*PRG# 2076*/ codigo_objeto_custo , descricao_objeto_custo"),
            QStringLiteral("  FROM quira_mat.v_almoxarifado"),
            QStringLiteral(" WHERE codigo_almoxarifado = :codigo_almoxarifado")};
}

// Checks the stock record alone, without the grant, group and type conditions of
// materialNoAlmoxarifado, so it can find a row where that one finds none.
QStringList registroEstoque()
{
    return {QStringLiteral(" SELECT 1 FROM QUIRA_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO AND"
                           " E.CODIGO_MATERIAL = :CODIGO_MATERIAL ")};
}

} // namespace SqlValidacaoSolicitacao
