/*
 * Builds the statements that read, insert, change and delete purchase requests, as lists of lines
 * whose values are named parameters. One column list drives both the insert and the update, and
 * the column names double as parameter names, so the two cannot drift apart. The update and the
 * delete find the row by the key as it was read (the OLD_ parameters), and the insert and the
 * update return the row's version. Both reads are the same joined SELECT over a different view and
 * restriction.
 */
#include "SqlSolicitacaoCompra.h"

namespace SqlSolicitacaoCompra {

namespace {
// The columns that the insert writes, in its order; CODIGO_OBJETO_CUSTO always takes
// the cost object charged (CODIGO_OBJETO_CUSTO_ORCAMENTO).
const QStringList &colunasInsert()
{
    // A column added here enters the insert and, unless altera skips it, the update too; the
    // caller must then bind a parameter of the same name.
    static const QStringList c = {
        QStringLiteral("ANO_SOLICITACAO"), QStringLiteral("NUMERO_SOLICITACAO"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
        QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("ANO_PROCESSO"), QStringLiteral("NUMERO_PROCESSO"),
        QStringLiteral("DATA"), QStringLiteral("QUANTIDADE"), QStringLiteral("PREVISAO_ENTREGA"),
        QStringLiteral("APROVADO"), QStringLiteral("AUTORIZANTE"), QStringLiteral("MARCA"),
        QStringLiteral("CODIGO_USUARIO"), QStringLiteral("TIPO"), QStringLiteral("FORMA"),
        QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"), QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("OBSERVACAO"),
        QStringLiteral("CODIGO_FUNCIONARIO"), QStringLiteral("USO_INTERNO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA_APROVACAO"), QStringLiteral("PRIORIDADE"),
        QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("ID_SOLICITACAO_LOTE"),
        QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"), QStringLiteral("ORIGEM")};
    return c;
}

// MARCA gives :MARCA, while both cost object columns give :CODIGO_OBJETO_CUSTO_ORCAMENTO, so no
// statement built here has a :CODIGO_OBJETO_CUSTO parameter.
QString parametroDe(const QString &coluna)
{
    if (coluna == QLatin1String("CODIGO_OBJETO_CUSTO"))
        return QStringLiteral(":CODIGO_OBJETO_CUSTO_ORCAMENTO");
    return QLatin1Char(':') + coluna;
}

// The request as it was read, by its key (the row version read is added by db::UpdateSql).
const QString Chave = QStringLiteral(" WHERE ANO_SOLICITACAO = :OLD_ANO_SOLICITACAO"
                                     " AND NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO");
// Hands back the version the row has after the write, which the caller needs for a further update
// of the same row.
const QString NovaVersao = QStringLiteral("RETURNING VERSAO_REGISTRO");
} // namespace

// The left joins keep a request whose company, cost object, commitment, requester or warehouse is
// missing, with a null name. The 1 = 1 lets `restricao` begin with AND. The view's name goes in as
// text because SQL parameters stand for values, not for tables.
QStringList selecao(const QString &visao, const QString &restricao)
{
    return {QStringLiteral("SELECT /*PRG# 2076*/ s.*,"),
            QStringLiteral("       emp.razao_social,"),
            QStringLiteral("       oc.descricao desc_objeto_custo_orcamento,"),
            QStringLiteral("       e.descricao descricao_empenho,"),
            QStringLiteral("       func.nome nome_funcionario,"),
            QStringLiteral("       alm.nome nome_almoxarifado"),
            QStringLiteral("  FROM %1 s").arg(visao),
            QStringLiteral("  LEFT JOIN quira_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa"),
            QStringLiteral("  LEFT JOIN quira_ger.objeto_custo oc ON oc.codigo_objeto_custo = s.codigo_objeto_custo_orcamento"),
            QStringLiteral("  LEFT JOIN quira_ger.empenho e ON e.codigo_empenho = s.codigo_empenho"),
            QStringLiteral("  LEFT JOIN quira_rh.funcionario func ON func.codigo_funcionario = s.codigo_funcionario"),
            QStringLiteral("  LEFT JOIN quira_mat.almoxarifado alm ON alm.codigo_almoxarifado = s.codigo_almoxarifado"),
            QStringLiteral(" WHERE 1 = 1"),
            restricao};
}

QStringList solicitacoesDoLote()
{
    QStringList l = selecao(QStringLiteral("quira_mat.v_solicitacao_compra_usuario"),
                            QStringLiteral("   AND s.id_solicitacao_lote = :id_solicitacao_lote"));
    // Can simply be appended because the restriction is the last line of selecao.
    l << QStringLiteral(" ORDER BY s.id_solicitacao_compra");
    return l;
}

QStringList solicitacaoAvulsa()
{
    return selecao(QStringLiteral("quira_mat.v_solicitacao_compra_aberto"),
                   QStringLiteral("   AND s.id_solicitacao_compra = :id_solicitacao_compra"));
}

QStringList insere(Origem origem)
{
    // Works on a copy, since the list behind colunasInsert is shared by later calls.
    QStringList colunas = colunasInsert();
    // ORIGEM must go before the parameters are derived, so that names and values still pair up: 28
    // of each with Grava, 27 with Omite. Leaving the column out lets its table default apply,
    // whereas binding null would store null.
    if (origem == Origem::Omite)
        colunas.removeAll(QStringLiteral("ORIGEM"));
    QStringList parametros;
    for (const QString &c : colunas)
        parametros << parametroDe(c);
    return {QStringLiteral("INSERT /*PRG# 2076*/ INTO QUIRA_MAT.SOLICITACAO_COMPRA"),
            QStringLiteral("  (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("VALUES"),
            QStringLiteral("  (") + parametros.join(QStringLiteral(", ")) + QLatin1Char(')'), NovaVersao};
}

// The key columns are among those set, and the WHERE compares the OLD_ values, so a request whose
// year or number was changed is still found.
QStringList altera()
{
    QStringList sets;
    for (const QString &c : colunasInsert()) {
        if (c == QLatin1String("ID_SOLICITACAO_LOTE") || c == QLatin1String("ORIGEM"))
            continue;
        // The approval time is written once: a request stored without one gets it with
        // its first approval, and keeps it afterwards.
        if (c == QLatin1String("DATA_APROVACAO"))
            sets << QStringLiteral("       %1 = coalesce(%1, %2)").arg(c, parametroDe(c));
        else
            sets << QStringLiteral("       %1 = %2").arg(c, parametroDe(c));
    }
    QStringList l{QStringLiteral("UPDATE /*PRG# 2076*/ QUIRA_MAT.SOLICITACAO_COMPRA SET")};
    // Joining first puts a comma between assignments and none after the last; splitting again
    // gives one list line per assignment.
    l << sets.join(QStringLiteral(",\n")).split(QLatin1Char('\n'));
    l << Chave << NovaVersao;
    return l;
}

QStringList exclui()
{
    return {QStringLiteral("DELETE /*PRG# 2076*/ FROM QUIRA_MAT.SOLICITACAO_COMPRA"), Chave};
}

} // namespace SqlSolicitacaoCompra
