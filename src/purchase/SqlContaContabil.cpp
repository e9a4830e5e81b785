/*
 * Builds the SQL that checks and looks up the account and cost object of a request. Most functions
 * return one fixed statement; the account list and the account lookup are assembled from two
 * shared fragments, contasDoGrupo() for what a group configures and contaDaEmpresa() for what a
 * company may use. Both follow one pattern: accounts configured for the group replace the general
 * list when they are usable. Nothing is executed here, so the caller binds each named parameter,
 * some of which occur several times in one text.
 */
#include "SqlContaContabil.h"

namespace SqlContaContabil {

namespace {

// The accounts a family and group configure: the commitments of its
// GRUPO_OBJETO_EMPENHO rows and the group's own commitment (CODIGO_EMPENHO,
// DESCRICAO_EMPENHO).
QString contasDoGrupo()
{
    // UNION also removes duplicates, so a commitment found both in GRUPO_OBJETO_EMPENHO and on the
    // group itself comes out once. The inner joins to EMPENHO drop codes that have no commitment
    // row, including a null code on the group. The text has no closing alias because callers embed
    // it as a derived table and name it CFG.
    return QStringLiteral(
        "SELECT GOE.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO"
        "  FROM QUIRA_MAT.GRUPO_OBJETO_EMPENHO GOE"
        "  JOIN QUIRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = GOE.CODIGO_EMPENHO"
        "  LEFT JOIN QUIRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = GOE.CODIGO_OBJETO_CUSTO"
        " WHERE GOE.CODIGO_FAMILIA = :CODIGO_FAMILIA"
        "   AND GOE.CODIGO_GRUPO = :CODIGO_GRUPO"
        " UNION "
        "SELECT G.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO"
        "  FROM QUIRA_MAT.GRUPO G"
        "  JOIN QUIRA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA"
        "  JOIN QUIRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = G.CODIGO_EMPENHO"
        " WHERE G.CODIGO_FAMILIA = :CODIGO_FAMILIA"
        "   AND G.CODIGO_GRUPO = :CODIGO_GRUPO");
}

// Whether `conta` is the number of a leaf account of the company `empresa` (a condition
// on CC.CODIGO_EMPRESA) or of a company of which :CODIGO_EMPRESA is a branch.
QString contaDaEmpresa(const QString &conta, const QString &empresa)
{
    // `conta` is a column of the surrounding query, so it must not use the aliases CC or FI, which
    // would resolve inside the subquery. In FILIAL, CODIGO_EMPRESA is the parent and
    // CODIGO_EMPRESA_FILIAL the branch: if company 5 is a branch of 2, the accounts of 2 qualify
    // for 5 as well. The parent test applies whatever `empresa` holds. POSSUI_FILHOS = 0 keeps the
    // leaves.
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM QUIRA_FIS.CONTA_CONTABIL CC"
               "         WHERE CC.CONTA = %1"
               "           AND (%2 OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM QUIRA_FIS.FILIAL FI"
               "                                            WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"
               "           AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)")
        .arg(conta, empresa);
}

// This text only works inside contaDaEmpresa(), which defines the alias CC. As a namespace-scope
// object it is built at start-up, so other static initialisers must not rely on it.
const QString DaEmpresa = QStringLiteral("(CC.CODIGO_EMPRESA = :CODIGO_EMPRESA)");
// The company whose accounts decide, in the validation, whether the group configures
// its accounts.
const QString DaEmpresaUm = QStringLiteral("(CC.CODIGO_EMPRESA = 1)");

} // namespace

QStringList checagem()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ COUNT(*) CONTADOR"), QStringLiteral("FROM QUIRA_MAT.GRUPO_OBJETO_EMPENHO"),
            QStringLiteral("WHERE CODIGO_FAMILIA = :familia"), QStringLiteral("AND   CODIGO_GRUPO = :grupo")};
}

// COUNT(1) OVER() repeats the number of rows beside each code. A group that does not exist gives
// no row at all, whereas checagem() gives one row with 0.
QStringList checagem2()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ CODIGO_EMPENHO, COUNT(1) OVER() CONTADOR"),
            QStringLiteral(" FROM QUIRA_MAT.GRUPO"), QStringLiteral("WHERE CODIGO_FAMILIA=:familia"),
            QStringLiteral("AND   CODIGO_GRUPO=:grupo")};
}

// One commitment can come back on several rows when it is configured with several cost objects.
QStringList checagem3()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO"),
            QStringLiteral("FROM QUIRA_MAT.GRUPO_OBJETO_EMPENHO"), QStringLiteral("WHERE CODIGO_FAMILIA = :familia"),
            QStringLiteral("AND   CODIGO_GRUPO = :grupo"), QStringLiteral("AND   CODIGO_EMPENHO = :empenho")};
}

// The coalesce covers a material with a null lead time; an unknown material gives no row rather
// than 0.
QStringList leadTime()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ coalesce(LEAD_TIME,0) LEAD_TIME"), QStringLiteral("FROM QUIRA_MAT.MATERIAL"),
            QStringLiteral("WHERE CODIGO_MATERIAL=:material")};
}

QStringList utilizaLeadTime()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ UTILIZA_LEAD_TIME FROM QUIRA.CONFIG_QUIRA")};
}

QStringList familiaGrupo()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ codigo_familia, codigo_grupo FROM QUIRA_MAT.Material"),
            QStringLiteral("WHERE codigo_material = :cod_material")};
}

// ATIVO is returned instead of filtered on, so the caller can tell an inactive code (a row) from
// an unknown one (no row). objetoCusto() works the same way.
QStringList empenho()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ Codigo_Empenho, ativo FROM QUIRA_GER.Empenho"),
            QStringLiteral("WHERE Codigo_Empenho = :empenho")};
}

QStringList objetoCusto()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ Codigo_Objeto_Custo, ativo FROM QUIRA_GER.Objeto_Custo"),
            QStringLiteral("WHERE Codigo_Objeto_Custo = :objeto")};
}

// Commitments and ledger accounts meet through their codes: EMPENHO.CODIGO_EMPENHO equals
// CONTA_CONTABIL.CONTA. The same number may exist in both the company and its parent, giving
// several rows, so the order matters to a caller that reads only the first. For company 5, a
// branch of 2, the row of 5 precedes that of 2.
QStringList contaContabil()
{
    // The cost object is filled in only when there is no choice: an account allowing just object
    // 40 gives count 1 and code 40, one allowing 40 and 41 gives count 2 and a null code. max() is
    // there because the subquery aggregates. The LEFT JOIN keeps accounts whose code is null, with
    // a null description.
    return {QStringLiteral("SELECT /*PRG #1598*/ Tmp.*,"),
            QStringLiteral("       o.descricao"),
            QStringLiteral("  FROM (SELECT e.codigo_empenho,"),
            QStringLiteral("               c.possui_centro_custo,"),
            QStringLiteral("               (SELECT count(*) FROM quira_fis.conta_contabil_objeto_custo co"),
            QStringLiteral("                 WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,"),
            QStringLiteral("               (SELECT CASE WHEN count(*) = 1 THEN max(co.codigo_objeto_custo) END"),
            QStringLiteral("                  FROM quira_fis.conta_contabil_objeto_custo co"),
            QStringLiteral("                 WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) codigo_objeto_custo,"),
            QStringLiteral("               c.codigo_conta_contabil,"),
            QStringLiteral("               c.conta,"),
            QStringLiteral("               c.codigo_empresa"),
            QStringLiteral("          FROM quira_ger.empenho e, quira_fis.conta_contabil c"),
            QStringLiteral("         WHERE e.codigo_empenho = c.conta"),
            QStringLiteral("           AND e.codigo_empenho = :codigo_empenho"),
            QStringLiteral("           AND (c.codigo_empresa = :codigo_empresa"),
            QStringLiteral("                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM quira_fis.filial f"),
            QStringLiteral("                                         WHERE f.codigo_empresa_filial = :codigo_empresa))) Tmp"),
            QStringLiteral("  LEFT JOIN quira_ger.objeto_custo o ON o.codigo_objeto_custo = Tmp.codigo_objeto_custo"),
            // The company's own account first, then the one of the company it is a branch of.
            QStringLiteral(" ORDER BY CASE WHEN Tmp.codigo_empresa = :codigo_empresa THEN 0 ELSE 1 END, Tmp.codigo_conta_contabil")};
}

// The first half offers the general accounts ('0') and empties as soon as one configured account
// is a leaf in company 1 or in a parent of :CODIGO_EMPRESA. The second half lists the configured
// accounts ('1') usable by :CODIGO_EMPRESA itself. UNION matches columns by position and takes
// their names from the first half, so both must keep the same order. Callers find the filter by
// its place, so no line may be added after it without adjusting them.
QStringList verificaContaContabil()
{
    const QString configuradas = contasDoGrupo();
    return {QStringLiteral("SELECT * FROM ("),
            QStringLiteral("SELECT E.DESCRICAO \"DESCRIÇÃO\", E.CODIGO_EMPENHO \"CÓDIGO\", '0' MENSAGEM"),
            QStringLiteral("  FROM QUIRA_GER.EMPENHO E"),
            QStringLiteral(" WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
            QStringLiteral("   AND ") + contaDaEmpresa(QStringLiteral("E.CODIGO_EMPENHO"), DaEmpresa),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM (") + configuradas + QStringLiteral(") CFG"),
            QStringLiteral("                    WHERE ") + contaDaEmpresa(QStringLiteral("CFG.CODIGO_EMPENHO"), DaEmpresaUm)
                + QLatin1Char(')'),
            QStringLiteral("UNION"),
            QStringLiteral("SELECT CFG.DESCRICAO_EMPENHO, CFG.CODIGO_EMPENHO, '1'"),
            QStringLiteral("  FROM (") + configuradas + QStringLiteral(") CFG"),
            QStringLiteral(" WHERE ") + contaDaEmpresa(QStringLiteral("CFG.CODIGO_EMPENHO"), DaEmpresa),
            QStringLiteral(") X"),
            filtroConta(),
            QStringLiteral("ORDER BY X.MENSAGEM DESC, X.\"CÓDIGO\"")};
}

// The alias is written as the inner select writes it: quoted, since the server folds
// only the ASCII letters of an unquoted name.
QString filtroConta() { return QStringLiteral("WHERE \"CÓDIGO\" = :CODIGO_EMPENHO"); }

QString pesquisaConta(bool planoUnificado)
{
    // Two brackets stay open after the alias S, and the final " )x) Y" closes them, so whatever is
    // added between must be balanced.
    QString sql = QStringLiteral(
        "SELECT *   FROM ( SELECT X.*   FROM (         SELECT S.*           FROM (                 "
        "SELECT CODIGO_EMPENHO \"Código\", DESCRICAO \"Descrição\" FROM QUIRA_GER.EMPENHO                  "
        "WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1                )S ");
    // Without the unified chart the text has no parameters; with it, company, family and group
    // must be bound. The configured accounts are tested with DaEmpresa on both sides of the UNION,
    // so the general list gives way exactly when the second half has something to show.
    if (planoUnificado) {
        const QString configuradas = contasDoGrupo();
        sql += QStringLiteral(" WHERE ") + contaDaEmpresa(QStringLiteral("S.\"Código\""), DaEmpresa)
            + QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM (") + configuradas + QStringLiteral(") CFG WHERE ")
            + contaDaEmpresa(QStringLiteral("CFG.CODIGO_EMPENHO"), DaEmpresa) + QStringLiteral(")")
            + QStringLiteral(" UNION SELECT CFG.CODIGO_EMPENHO \"Código\", CFG.DESCRICAO_EMPENHO \"Descrição\" FROM (")
            + configuradas + QStringLiteral(") CFG WHERE ") + contaDaEmpresa(QStringLiteral("CFG.CODIGO_EMPENHO"), DaEmpresa);
    }
    sql += QStringLiteral(" )x) Y");
    return sql;
}

// UNION ALL may list an object twice, once as linked to the employee and once as his own; the
// outer DISTINCT merges the two.
QString pesquisaObjetoCusto(bool daConta)
{
    QString sql = QStringLiteral(
        "SELECT /*PRG #1598*/ DISTINCT \"Código\", \"Descrição\"  FROM ( SELECT O.Descricao \"Descrição\", "
        "O.Codigo_Objeto_Custo \"Código\"  FROM QUIRA_GER.Objeto_Custo O, QUIRA_GER.Objeto_Custo_Funcionario C, "
        "QUIRA_RH.Funcionario F"
        " WHERE O.Codigo_Objeto_Custo = C.Codigo_Objeto_Custo AND C.Codigo_Funcionario = F.Codigo_Funcionario"
        "   AND F.UserName = :username AND O.Ativo = 1 "
        "UNION ALL "
        "SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\"  FROM QUIRA_GER.Objeto_Custo O, "
        "QUIRA_RH.Funcionario F"
        " WHERE O.Codigo_Objeto_Custo = F.Codigo_Objeto_Custo AND F.UserName = :username AND O.Ativo = 1"
        " )T ");
    // The condition attaches to the alias T that ends the text above. :codigo_conta_contabil
    // exists only in this variant, so it is to be bound only when daConta is true.
    if (daConta)
        sql += QStringLiteral("   where exists (select 1 from quira_fis.conta_contabil_objeto_custo co "
                              "where co.codigo_objeto_custo = T.\"Código\" "
                              "and co.codigo_conta_contabil = :codigo_conta_contabil) ");
    return sql;
}

// UPPER on both sides makes the user name match in any letter case; an unknown user gives no row.
QStringList alteraEmpenho()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ f.alterar_empenho_solicit_compra \"Empenho\" "),
            QStringLiteral("  FROM quira_rh.funcionario f "), QStringLiteral(" WHERE UPPER(f.Username) = UPPER(:username)")};
}

} // namespace SqlContaContabil
