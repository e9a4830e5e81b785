/*
 * Builds the text of the material statements and runs none of it: each builder returns SQL, as one
 * string or as a list of lines, and its caller binds the named parameters. The group join, the "0
 * stands for a column" rule and the end-of-day test are written once in local helpers, which
 * assume fixed aliases such as M for the material. Optional conditions are whole lines appended
 * after a WHERE that already holds a condition. The preview wraps the stock panel's statement, so
 * the two share parameter names and columns. Typed codes pass through a strict number reader
 * before they are bound.
 */
#include "SqlMaterial.h"

#include <QRegularExpression>

namespace SqlMaterial {

namespace {
// Starts with AND, so it can only follow an existing WHERE condition. A null APLICACAO_DIRETA
// counts as 0, so such a material is kept.
const QString SomenteEstoque = QStringLiteral("   AND coalesce(M.APLICACAO_DIRETA,0) = 0");

// The family and group of M give its group G (and the user's rights U).
QString juncaoGrupo(const QString &alias)
{
    // One arg() call fills every %1: "G" gives G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND
    // G.CODIGO_GRUPO = M.CODIGO_GRUPO. Both columns are compared because the group tables are
    // matched by family and group together. The statement around it must call the material M.
    return QStringLiteral("%1.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND %1.CODIGO_GRUPO = M.CODIGO_GRUPO").arg(alias);
}

// DECODE(:p, 0, valor, :p): 0 stands for `valor`. Bound as a value, the parameter makes
// the planner fold it to one of the two, so an index on the column stays usable.
QString decode0(const QString &parametro, const QString &valor)
{
    // With 5 bound the result is 5, and with 0 it is `valor`; when `valor` is the compared column
    // itself, 0 therefore lets every non-null value through. A null parameter fails the test and
    // falls to ELSE, giving null, so a comparison with it selects no rows.
    return QStringLiteral("CASE WHEN %1 = 0 THEN %2 ELSE %1 END").arg(parametro, valor);
}

// The day of a date parameter, to its end: "trunc(x) <= :dia" read as a range of x.
QString ateOFimDoDia(const QString &coluna, const QString &parametro)
{
    // For a parameter of 10 March 15:00 the bound is 11 March 00:00, exclusive: 10 March 23:59:59
    // is in and 11 March 00:00 is out. The column stands bare on the left so that an index on it
    // can serve the range.
    return QStringLiteral("%1 < date_trunc('day', CAST(%2 AS timestamp)) + interval '1 day'").arg(coluna, parametro);
}
} // namespace

// In write-off mode the rows start from the stock records and reach M through them; otherwise they
// start from the material table. Everything after the FROM part refers to M, so both forms share
// the same joins and conditions.
QString pesquisaMateriais(bool modoBaixa, bool somenteEstoque)
{
    QStringList l;
    l << QStringLiteral("SELECT M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\"");
    if (modoBaixa)
        l << QStringLiteral("  FROM QUIRA_MAT.ESTOQUE E")
          << QStringLiteral("  JOIN QUIRA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO")
          << QStringLiteral("  LEFT JOIN QUIRA_MAT.ENDERECO_ALMOXARIFADO EA ON EA.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO")
          << QStringLiteral("  JOIN QUIRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL");
    else
        l << QStringLiteral("  FROM QUIRA_MAT.MATERIAL M");
    // The + binds tighter than <<, so each join condition ends up on the same line as its JOIN. A
    // material without any block history makes the subquery null; the 'D' put in its place differs
    // from 'B' and keeps the material in the list.
    l << QStringLiteral("  JOIN QUIRA_MAT.GRUPO G ON ") + juncaoGrupo(QStringLiteral("G"))
      << QStringLiteral("  JOIN QUIRA_MAT.GRUPO_USUARIO U ON ") + juncaoGrupo(QStringLiteral("U"))
      << QStringLiteral(" WHERE G.ATIVO = 1")
      << QStringLiteral("   AND U.USUARIO = TRIM(session_user)")
      << QStringLiteral("   AND U.SOLICITA_COMPRA = 1")
      // The latest entry by date, and of two at the same moment the later key.
      << QStringLiteral("   AND 'B' <> coalesce((SELECT H1.TIPO FROM QUIRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H1"
                        " WHERE H1.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                        " ORDER BY H1.DATA DESC, H1.ID_HISTORICO_BLOQUEIO_MATERIAL DESC LIMIT 1), 'D')");
    if (somenteEstoque)
        l << SomenteEstoque;
    // E is joined only in write-off mode, so this condition must stay under the same flag as that
    // FROM part.
    if (modoBaixa)
        l << QStringLiteral("   AND E.CODIGO_ALMOXARIFADO = :codigo_almoxarifado");
    l << QStringLiteral(" ORDER BY M.NOME");
    // The pieces become a single line of SQL, so a "--" comment inside one of them would swallow
    // everything after it.
    return l.join(QLatin1Char(' '));
}

// DISTINCT folds stock records that differ only in columns not selected, such as the storage
// address, into one row per warehouse: three records in warehouse 2 give one row, and one record
// each in warehouses 2 and 5 gives two. GRUPO_USUARIO is not joined, so the user's right to
// request is not tested here; validacao tests it.
QStringList estoqueDoMaterial(bool somenteEstoque, bool comAlmoxarifado)
{
    QStringList l{
        QStringLiteral("SELECT /*PRG #1598*/ DISTINCT M.codigo_familia, M.codigo_grupo, M.codigo_material,"),
        QStringLiteral("       A.codigo_almoxarifado, coalesce(M.aplicacao_direta,0) aplicacao_direta, M.tipo_material, M.NOME"),
        QStringLiteral("  FROM QUIRA_MAT.ESTOQUE E"),
        QStringLiteral("  JOIN QUIRA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  LEFT JOIN QUIRA_MAT.ENDERECO_ALMOXARIFADO EA ON EA.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("  JOIN QUIRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL"),
        QStringLiteral("  JOIN QUIRA_MAT.GRUPO G ON ") + juncaoGrupo(QStringLiteral("G")),
        QStringLiteral(" WHERE M.CODIGO_MATERIAL = :COD_MATERIAL"),
        QStringLiteral("   AND G.ATIVO = 1")};
    if (somenteEstoque)
        l << SomenteEstoque;
    if (comAlmoxarifado)
        l << QStringLiteral("   AND E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO");
    // PostgreSQL accepts this order together with DISTINCT only because M.NOME is among the
    // selected columns.
    l << QStringLiteral(" ORDER BY M.NOME");
    return l;
}

// Stock is not read, so a material without stock records can still pass. An empty result does not
// tell whether the material, the right or the active group was lacking. The right is looked up by
// the database login (session_user), not by a parameter.
QStringList validacao()
{
    return {QStringLiteral("SELECT /*PRG #1597*/ M.codigo_familia, M.codigo_grupo, M.codigo_material, M.codigo_almoxarifado,"),
            QStringLiteral("       coalesce(M.aplicacao_direta,0) aplicacao_direta, M.tipo_material"),
            QStringLiteral("  FROM QUIRA_MAT.Material M"),
            QStringLiteral("  JOIN QUIRA_MAT.GRUPO_USUARIO U ON ") + juncaoGrupo(QStringLiteral("U")),
            QStringLiteral("  JOIN QUIRA_MAT.GRUPO G ON ") + juncaoGrupo(QStringLiteral("G")),
            QStringLiteral(" WHERE U.USUARIO         = TRIM(session_user)"),
            QStringLiteral("   AND G.ATIVO           = 1 "),
            QStringLiteral("   AND U.SOLICITA_COMPRA = 1 "),
            QStringLiteral("   AND M.codigo_material = :cod_material")};
}

// An inactive group does not remove the row: its state comes back as GRUPO_ATIVO for the caller to
// judge. The joins are inner ones, so a material lacking its family, group, unit or identification
// row gives no row.
QStringList pesquisaMaterial()
{
    return {QStringLiteral("SELECT /*PRG #1598*/ MATERIAL.CODIGO_MATERIAL, MATERIAL.NOME MATERIAL, MATERIAL.CODIGO_FAMILIA,"),
            QStringLiteral("       MATERIAL.CODIGO_GRUPO, MATERIAL.CODIGO_UNIDADE_MEDIDA, FAMILIA.NOME FAMILIA,"),
            QStringLiteral("       GRUPO.NOME GRUPO, GRUPO.ATIVO GRUPO_ATIVO, UNIDADE_MEDIDA.DESCRICAO UNIDADE_MEDIDA,"),
            QStringLiteral("       IDENTIFICACAO.COMPRA EFETUA_COMPRA"),
            QStringLiteral("  FROM QUIRA_MAT.MATERIAL"),
            QStringLiteral("  JOIN QUIRA_MAT.FAMILIA ON FAMILIA.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA"),
            QStringLiteral("  JOIN QUIRA_MAT.GRUPO ON GRUPO.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA"
                           " AND GRUPO.CODIGO_GRUPO = MATERIAL.CODIGO_GRUPO"),
            QStringLiteral("  JOIN QUIRA_MAT.UNIDADE_MEDIDA ON UNIDADE_MEDIDA.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA"),
            QStringLiteral("  JOIN QUIRA_MAT.IDENTIFICACAO ON IDENTIFICACAO.CODIGO_IDENTIFICACAO = MATERIAL.CODIGO_IDENTIFICACAO"),
            QStringLiteral(" WHERE MATERIAL.CODIGO_MATERIAL = :material")};
}

QStringList painelEstoque()
{
    // The warehouse handed to the stock functions must agree with the one the WHERE picks. With 0
    // bound and a default warehouse of 3, the WHERE keeps the record of warehouse 3 and this
    // expression yields its 3; with 5 bound, both use 5.
    const QString almoxarifado =
        decode0(QStringLiteral(":codigo_almoxarifado"), QStringLiteral("coalesce(e.codigo_almoxarifado,m.codigo_almoxarifado)"));
    return {
        QStringLiteral("SELECT /*prg #1597*/"),
        QStringLiteral("       quira_mat.estoque_atual_almoxarifado(m.codigo_material,%1, localtimestamp(0)) estoque_atual,")
            .arg(almoxarifado),
        QStringLiteral("       coalesce(e.estoque_minimo, m.estoque_minimo) estoque_minimo,"),
        QStringLiteral("       coalesce(e.estoque_maximo, m.estoque_maximo) estoque_maximo,"),
        QStringLiteral("       quira_mat.saidas(m.codigo_material, date_trunc('month', localtimestamp(0)), localtimestamp(0),"
                       " a.codigo_empresa) consumo_mes_atual,"),
        // Up to the last second before this month: movements are dated to the second.
        QStringLiteral("       quira_mat.saidas(m.codigo_material, date_trunc('month', localtimestamp(0)) - interval '1 month',"
                       " date_trunc('month', localtimestamp(0)) - interval '1 second', a.codigo_empresa) consumo_mes_anterior,"),
        QStringLiteral("       coalesce(pkg_solicitacao_compra.consumo_medio_trimestre(m.codigo_material, :data_solicitacao,"
                       " a.codigo_empresa),0) consumo_medio_trimestral,"),
        QStringLiteral("       coalesce(pkg_solicitacao_compra.quantidade_solicitacao(m.codigo_material,%1, :codigo_empresa,"
                       " :data_solicitacao, :ano_solicitacao, :numero_solicitacao),0) qtde_solicitacao_pendente,")
            .arg(almoxarifado),
        QStringLiteral("       coalesce(pkg_ordem_compra.quantidade_pendente(m.codigo_material, :codigo_empresa),0) oc_pendente,"),
        QStringLiteral("       coalesce(pkg_solicitacao_compra.valor_ultima_compra(m.codigo_material,:data_solicitacao,"
                       " :codigo_empresa),0) preco_ultima_compra"),
        QStringLiteral("  FROM quira_mat.material m"),
        QStringLiteral("  LEFT JOIN quira_mat.estoque e ON e.codigo_material = m.codigo_material"),
        QStringLiteral("  JOIN quira_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado"),
        QStringLiteral(" WHERE m.codigo_material = :codigo_material"),
        QStringLiteral("   AND coalesce(e.codigo_almoxarifado,m.codigo_almoxarifado) = %1")
            .arg(decode0(QStringLiteral(":codigo_almoxarifado"), QStringLiteral("m.codigo_almoxarifado"))),
        QStringLiteral("   AND e.ativo = 1")};
}

// The left join ON true keeps the material's name when the panel has no row, leaving the panel's
// columns null. The group and permission tests stand outside the panel, so failing them removes
// the whole row.
QStringList previaMaterial()
{
    QStringList l{QStringLiteral("SELECT M.NOME MATERIAL, P.*"),
                  QStringLiteral("  FROM QUIRA_MAT.MATERIAL M"),
                  QStringLiteral("  JOIN QUIRA_MAT.GRUPO G ON ") + juncaoGrupo(QStringLiteral("G")),
                  QStringLiteral("  JOIN QUIRA_MAT.GRUPO_USUARIO U ON ") + juncaoGrupo(QStringLiteral("U")),
                  QStringLiteral("  LEFT JOIN (SELECT * FROM (")};
    // The panel cannot see the outer M; it finds the material through its own :codigo_material,
    // the name the outer WHERE uses too. It must remain a single SELECT with no closing semicolon,
    // and a column added to it appears here through P.*.
    l << painelEstoque();
    // Closes the two parentheses left open by the last line of the list above. LIMIT 1 keeps
    // several panel rows from repeating the material.
    l << QStringLiteral("       ) PAINEL LIMIT 1) P ON true")
      << QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material")
      << QStringLiteral("   AND G.ATIVO = 1")
      << QStringLiteral("   AND U.USUARIO = TRIM(session_user)")
      << QStringLiteral("   AND U.SOLICITA_COMPRA = 1");
    return l;
}

// Both branches are always in the text, and the configuration row joined to each decides which one
// yields rows, so the caller need not know the mode. In write-off mode each request gives a row
// with its quantity and, once written off, a second row that cancels it: 8 requested and written
// off on 12 March count 8 for a base day of 10 March and 8 - 8 = 0 for 12 March. The request stays
// listed with that 0.
QStringList solicitacoesPendentes()
{
    // The conditions every branch shares, on the request s.
    const QStringList comuns{
        QStringLiteral("           AND s.codigo_material = :p_codigo_material"),
        QStringLiteral("           AND s.codigo_empresa = ")
            + decode0(QStringLiteral(":p_codigo_empresa"), QStringLiteral("s.codigo_empresa")),
        QStringLiteral("           AND s.codigo_almoxarifado = ")
            + decode0(QStringLiteral(":p_codigo_almoxarifado"), QStringLiteral("s.codigo_almoxarifado")),
        QStringLiteral("           AND s.aprovado in ('S','P')"),
        QStringLiteral("           AND s.id_item_compra is null")};
    // Write-off mode: the requests of a material with stock records, each once.
    const auto conjuntoBaixa = [&](const QString &colunas, const QString &condicao) {
        // The stock join repeats a request for each stock record of its material. Without
        // DISTINCT, a request for 10 with three records would be summed as 30. Year and number are
        // among the columns, so different requests for the same quantity are not merged.
        QStringList l{QStringLiteral("        SELECT DISTINCT s.codigo_empresa, s.numero_solicitacao, s.ano_solicitacao, s.data,"),
                      QStringLiteral("               ") + colunas,
                      QStringLiteral("          FROM quira_mat.solicitacao_compra s"),
                      QStringLiteral("          JOIN quira_mat.material m ON m.codigo_material = s.codigo_material"),
                      QStringLiteral("          JOIN quira_mat.estoque e ON e.codigo_material = m.codigo_material"),
                      QStringLiteral("         CROSS JOIN quira.config_quira c"),
                      QStringLiteral("         WHERE c.utiliza_baixa_solicit_compra = 1")};
        // These lines begin with AND, so they must come after the WHERE above.
        l << comuns << condicao;
        return l;
    };
    // The outer SELECT lets the closing ORDER BY sort the union of both branches by column name.
    QStringList l{QStringLiteral("SELECT * FROM ("),
                  QStringLiteral("SELECT b.codigo_empresa, b.numero_solicitacao, b.ano_solicitacao, b.data,"),
                  QStringLiteral("       sum(coalesce(b.quantidade_sem_baixar,0)) - sum(coalesce(b.quantidade_baixada,0)) quantidade"),
                  QStringLiteral("  FROM (")};
    // The two sets fill opposite columns and UNION matches columns by position, so their order
    // must be the same in both calls.
    l << conjuntoBaixa(QStringLiteral("s.quantidade quantidade_sem_baixar, 0 quantidade_baixada"),
                       QStringLiteral("           AND ") + ateOFimDoDia(QStringLiteral("s.data"), QStringLiteral(":p_data_base")));
    l << QStringLiteral("        UNION");
    l << conjuntoBaixa(QStringLiteral("0 quantidade_sem_baixar, s.quantidade quantidade_baixada"),
                       QStringLiteral("           AND s.data_baixa IS NOT NULL AND ")
                           + ateOFimDoDia(QStringLiteral("s.data_baixa"), QStringLiteral(":p_data_base")));
    l << QStringLiteral("       ) b")
      << QStringLiteral(" GROUP BY b.codigo_empresa, b.numero_solicitacao, b.ano_solicitacao, b.data")
      << QStringLiteral("UNION")
      << QStringLiteral("SELECT DISTINCT s.codigo_empresa, s.numero_solicitacao, s.ano_solicitacao, s.data, s.quantidade")
      << QStringLiteral("  FROM quira_mat.solicitacao_compra s")
      << QStringLiteral(" CROSS JOIN quira.config_quira c")
      << QStringLiteral(" WHERE c.utiliza_baixa_solicit_compra = 0");
    l << comuns;
    // A request without a process number matches no order, since a comparison with null is not
    // true, and so it stays. IS NOT TRUE works likewise: with 2024/15 being shown, 2024/15 is
    // removed and 2024/16 kept, and with null parameters the test is null and every request is
    // kept.
    l << QStringLiteral("           AND ") + ateOFimDoDia(QStringLiteral("s.data"), QStringLiteral(":p_data_base"))
      << QStringLiteral("           AND NOT EXISTS (SELECT * FROM quira_mat.ordem_compra o")
      << QStringLiteral("                            WHERE o.ano_ordem_compra    = s.ano_processo")
      << QStringLiteral("                              AND o.numero_ordem_compra = s.numero_processo)")
      // Not the request being shown (with no request given, every one counts).
      << QStringLiteral("           AND (s.ano_solicitacao = :p_ano_solicitacao")
      << QStringLiteral("                AND s.numero_solicitacao = :p_numero_solicitacao) IS NOT TRUE")
      << QStringLiteral(") pendentes")
      << QStringLiteral("ORDER BY codigo_empresa, data, numero_solicitacao, ano_solicitacao");
    return l;
}

QVariant numeroDigitado(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch())
        return {};
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A text of digits can still exceed the range of a double; the conversion then fails and the
    // result is null, as for text that is no number.
    return ok ? QVariant(v) : QVariant();
}

} // namespace SqlMaterial
