#include "SqlSolicitacaoLote.h"

#include "SituacaoSolicitacao.h"
#include "db/Error.h"
#include "db/Values.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace SqlSolicitacaoLote {

using namespace SituacaoSolicitacao;

namespace {
// "+ 0.99999" on a date: up to the last second of that day.
QString fimDoDia(const QString &parametro)
{
    return QStringLiteral("date_trunc('day', CAST(%1 AS timestamp)) + interval '1 day' - interval '1 second'")
        .arg(parametro);
}

// The date `data` within the search's period, the whole final day included.
QString periodo(const QString &data)
{
    return QStringLiteral("%1 BETWEEN :data_inicial AND %2").arg(data, fimDoDia(QStringLiteral(":data_final")));
}

QString descTipo(const QString &a)
{
    return QStringLiteral("       CASE %1.tipo WHEN 1 THEN 'Estoque' WHEN 2 THEN 'Aplicação Direta' END desc_tipo,").arg(a);
}

// The situation switches of the search, each with the situation it lets through.
struct Chave {
    const char *parametro;
    Situacao situacao;
};
constexpr Chave Chaves[] = {{"aguardando", AguardandoAprovacao}, {"aprovada", Aprovada},
                            {"nao_aprovada", Reprovada},         {"em_compra", EmCompra},
                            {"comprada", Comprada},              {"incompleta", Incompleta}};

// "AND (switch and condition OR ...)" over the rows aliased `a`.
QStringList filtroSituacao(const QString &a, bool lote)
{
    QStringList l;
    bool primeiro = true;
    for (const Chave &c : Chaves) {
        if (!lote && c.situacao == Incompleta)
            continue;
        const QString cond = lote ? condicaoLote(c.situacao, a) : condicaoAvulsa(c.situacao, a);
        l << QStringLiteral("   %1 (:%2 = 'S' AND %3)")
                 .arg(primeiro ? QStringLiteral("AND (") : QStringLiteral("    OR"), QLatin1String(c.parametro), cond);
        primeiro = false;
    }
    l.last() += QLatin1Char(')');
    return l;
}

// The list's columns in their order, and those a batch takes from its summary.
constexpr const char *ColunasLista[] = {
    "id_solicitacao_lote", "codigo_empresa", "chave_solicitacao", "ano_solicitacao", "numero_solicitacao",
    "data_solicitacao", "descricao", "origem", "desc_origem", "tipo", "desc_tipo", "materiais", "data_fechamento",
    "usuario_fechamento", "data_aprovacao", "usuario_aprovacao", "data_criacao", "usuario_criacao", "ordem_compra",
    "aprovado", "data_baixa", "numero_processo", "razao_social", "codigo_almoxarifado", "descricao_almoxarifado",
    "codigo_funcionario", "nome_funcionario", "sequencial_ordem_servico", "uso_interno", "prioridade",
    "quantidade_solicitacao", "aguardando_aprovacao", "aprovadas", "reprovadas", "em_compras", "compradas", "baixadas",
    "descricao_empresa", "id_solicitacao_compra", "situacao_fechamento", "versao_registro"};
constexpr const char *ColunasResumo[] = {"materiais",  "quantidade_solicitacao", "aguardando_aprovacao", "aprovadas",
                                         "reprovadas", "em_compras",             "compradas",            "baixadas"};

QString contador(Situacao s, const QString &a, const char *nome)
{
    return QStringLiteral("       CASE WHEN %1 THEN 1 ELSE 0 END %2").arg(condicaoAvulsa(s, a), QLatin1String(nome));
}

// The search's period, as a condition that no index on the date serves: the next row
// of the list is found by walking an index in the list's order, which reaches it at
// once whatever the period; the planner would otherwise read the whole period through
// the date's index (and sort it) at every step when the period is short.
QString noPeriodo(const QString &data)
{
    return QStringLiteral("(%1) IS TRUE").arg(periodo(data));
}

// A batch's representative request (its first), whose situation is the batch's.
QStringList representante(const QString &sl, const QString &colunas)
{
    return {QStringLiteral("  LEFT JOIN LATERAL ("),
            QStringLiteral("        SELECT %1").arg(colunas),
            QStringLiteral("          FROM quira_mat.solicitacao_compra r"),
            QStringLiteral("         WHERE r.id_solicitacao_lote = %1.id_solicitacao_lote").arg(sl),
            QStringLiteral("         ORDER BY r.id_solicitacao_compra"),
            QStringLiteral("         LIMIT 1) rep ON true")};
}

// The list's next request made outside batches, in the list's order, below the request
// (numero, chave), when `quando` holds: numero and key, read from an index alone.
QStringList proximaAvulsa(const QString &quando, const QString &numero, const QString &chave)
{
    QStringList l{QStringLiteral("  LEFT JOIN LATERAL ("),
                  QStringLiteral("        SELECT s.numero_solicitacao numero, s.id_solicitacao_compra chave"),
                  QStringLiteral("          FROM quira_mat.solicitacao_compra s"),
                  QStringLiteral("         WHERE %1 AND s.id_solicitacao_lote IS NULL").arg(quando),
                  QStringLiteral("           AND (:codigo_empresa = 0 OR s.codigo_empresa = :codigo_empresa)"),
                  QStringLiteral("           AND %1").arg(noPeriodo(QStringLiteral("s.data"))),
                  QStringLiteral("           AND s.origem IN ('C','P')")};
    l << filtroSituacao(QStringLiteral("s"), false);
    l << QStringLiteral("           AND (s.numero_solicitacao, s.id_solicitacao_compra) < (%1, %2)").arg(numero, chave)
      << QStringLiteral("         ORDER BY s.numero_solicitacao DESC, s.id_solicitacao_compra DESC")
      << QStringLiteral("         LIMIT 1) pa ON true");
    return l;
}

// The list's next batch below the number `numero`, when `quando` holds.
QStringList proximoLote(const QString &quando, const QString &numero)
{
    QStringList l{QStringLiteral("  LEFT JOIN LATERAL ("),
                  QStringLiteral("        SELECT sl.id_solicitacao_lote chave"),
                  QStringLiteral("          FROM quira_mat.solicitacao_lote sl")};
    l << representante(QStringLiteral("sl"), QStringLiteral("r.aprovado, r.ordem_compra, r.data_baixa, r.numero_processo"));
    l << QStringLiteral("         WHERE %1 AND (:codigo_empresa = 0 OR sl.codigo_empresa = :codigo_empresa)").arg(quando)
      << QStringLiteral("           AND %1").arg(noPeriodo(QStringLiteral("sl.data_solicitacao")));
    l << filtroSituacao(QStringLiteral("rep"), true);
    l << QStringLiteral("           AND sl.id_solicitacao_lote < %1").arg(numero)
      << QStringLiteral("         ORDER BY sl.id_solicitacao_lote DESC")
      << QStringLiteral("         LIMIT 1) pl ON true");
    return l;
}

// The keys of the list's rows in its order (number descending; at the same number the
// batch first, then the requests by key descending), one row per step of a recursion
// that merges the two index orders: each step carries the next request and the next
// batch and moves on only the one it gives out. The rows come out in their order
// without the server sorting the period, so the first packet costs the same for a week
// as for five years.
QStringList chavesDaLista()
{
    const QString infinito = QStringLiteral("CAST('Infinity' AS numeric)");
    QStringList l{QStringLiteral("  WITH RECURSIVE chaves(passo, numero, lote, chave, avulsa_numero, avulsa_chave, lote_chave) AS ("),
                  QStringLiteral("SELECT 0, CAST(NULL AS numeric), CAST(NULL AS boolean), CAST(NULL AS numeric),"),
                  QStringLiteral("       pa.numero, pa.chave, pl.chave"),
                  QStringLiteral("  FROM (SELECT 1) inicio")};
    l << proximaAvulsa(QStringLiteral("true"), infinito, infinito);
    l << proximoLote(QStringLiteral("true"), infinito);
    l << QStringLiteral("UNION ALL")
      << QStringLiteral("SELECT c.passo + 1,")
      << QStringLiteral("       CASE WHEN v.avulsa THEN c.avulsa_numero ELSE c.lote_chave END,")
      << QStringLiteral("       NOT v.avulsa,")
      << QStringLiteral("       CASE WHEN v.avulsa THEN c.avulsa_chave ELSE c.lote_chave END,")
      << QStringLiteral("       CASE WHEN v.avulsa THEN pa.numero ELSE c.avulsa_numero END,")
      << QStringLiteral("       CASE WHEN v.avulsa THEN pa.chave ELSE c.avulsa_chave END,")
      << QStringLiteral("       CASE WHEN v.avulsa THEN c.lote_chave ELSE pl.chave END")
      << QStringLiteral("  FROM chaves c")
      << QStringLiteral(" CROSS JOIN LATERAL (SELECT c.avulsa_numero IS NOT NULL")
      << QStringLiteral("                            AND (c.lote_chave IS NULL OR c.avulsa_numero > c.lote_chave) avulsa) v");
    l << proximaAvulsa(QStringLiteral("v.avulsa"), QStringLiteral("c.avulsa_numero"), QStringLiteral("c.avulsa_chave"));
    l << proximoLote(QStringLiteral("NOT v.avulsa"), QStringLiteral("c.lote_chave"));
    l << QStringLiteral(" WHERE c.avulsa_numero IS NOT NULL OR c.lote_chave IS NOT NULL)")
      << QStringLiteral("SELECT numero, lote, chave FROM chaves WHERE passo > 0");
    return l;
}
// The list's row `l` (columns in the list's order), a batch's counts and materials taken
// from its summary `resumo` (resumoDaLista).
QStringList cabecalhoDaLista()
{
    QStringList l{QStringLiteral("SELECT /*PRG# 2076*/")};
    for (const char *coluna : ColunasLista) {
        const bool resumo = std::any_of(std::begin(ColunasResumo), std::end(ColunasResumo),
                                        [coluna](const char *c) { return qstrcmp(c, coluna) == 0; });
        l << QStringLiteral("       %1%2,")
                 .arg(resumo ? QStringLiteral("coalesce(resumo.%1, l.%1) ").arg(QLatin1String(coluna)) : QStringLiteral("l."),
                      QLatin1String(coluna));
    }
    l.last().chop(1);
    return l;
}

// The list's columns for a request made outside batches: its row `s` of the view, with
// func, alm and emp joined (juncoesAvulsa).
QStringList colunasAvulsa()
{
    QStringList l{QStringLiteral("SELECT /*PRG# 2076*/ NULL id_solicitacao_lote,")};
    l << QStringLiteral("       s.codigo_empresa,")
      << QStringLiteral("       s.id_solicitacao_compra chave_solicitacao,")
      << QStringLiteral("       s.ano_solicitacao,")
      << QStringLiteral("       s.numero_solicitacao,")
      << QStringLiteral("       s.data data_solicitacao,")
      << QStringLiteral("       NULL descricao,")
      << QStringLiteral("       s.origem,")
      << QStringLiteral("       CASE s.origem WHEN 'P' THEN 'Padrão' ELSE 'Console' END desc_origem,")
      << QStringLiteral("       s.tipo,")
      << descTipo(QStringLiteral("s"))
      << QStringLiteral("       concat(s.codigo_material, '-', s.material) materiais,")
      << QStringLiteral("       NULL data_fechamento,")
      << QStringLiteral("       NULL usuario_fechamento,")
      << QStringLiteral("       s.data_aprovacao,")
      << QStringLiteral("       s.autorizante usuario_aprovacao,")
      << QStringLiteral("       NULL data_criacao,")
      << QStringLiteral("       NULL usuario_criacao,")
      << QStringLiteral("       s.ordem_compra,")
      << QStringLiteral("       coalesce(s.aprovado, '%1') aprovado,").arg(QLatin1String(SemCodigo))
      << QStringLiteral("       s.data_baixa,")
      << QStringLiteral("       s.numero_processo,")
      << QStringLiteral("       emp.razao_social,")
      << QStringLiteral("       s.codigo_almoxarifado,")
      << QStringLiteral("       alm.nome descricao_almoxarifado,")
      << QStringLiteral("       s.codigo_funcionario,")
      << QStringLiteral("       func.nome nome_funcionario,")
      << QStringLiteral("       s.sequencial_ordem_servico,")
      << QStringLiteral("       s.uso_interno,")
      << QStringLiteral("       s.prioridade,")
      << QStringLiteral("       1 quantidade_solicitacao,")
      << contador(AguardandoAprovacao, QStringLiteral("s"), "aguardando_aprovacao,")
      << contador(Aprovada, QStringLiteral("s"), "aprovadas,")
      << contador(Reprovada, QStringLiteral("s"), "reprovadas,")
      << contador(EmCompra, QStringLiteral("s"), "em_compras,")
      << contador(Comprada, QStringLiteral("s"), "compradas,")
      << contador(Baixada, QStringLiteral("s"), "baixadas,")
      << QStringLiteral("       concat(s.codigo_empresa, ' - ', emp.razao_social) descricao_empresa,")
      << QStringLiteral("       s.id_solicitacao_compra,")
      << QStringLiteral("       NULL situacao_fechamento,")
      << QStringLiteral("       s.versao_registro");
    return l;
}

// The joins of colunasAvulsa over the view's requests `s`.
QStringList juncoesAvulsa()
{
    return {QStringLiteral("  FROM quira_mat.v_solicitacao_compra_usuario s"),
            QStringLiteral("  LEFT JOIN quira_rh.funcionario func ON func.codigo_funcionario = s.codigo_funcionario"),
            QStringLiteral("  LEFT JOIN quira_mat.almoxarifado alm ON alm.codigo_almoxarifado = s.codigo_almoxarifado"),
            QStringLiteral("  LEFT JOIN quira_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa")};
}

// The batches `onde` selects, each with its representative request's situation columns.
QStringList loteComRepresentante(const QString &onde)
{
    QStringList l{QStringLiteral("SELECT sl.*, rep.aprovado, rep.ordem_compra, rep.data_baixa, rep.numero_processo,"),
                  QStringLiteral("       rep.data_aprovacao, rep.autorizante"),
                  QStringLiteral("  FROM quira_mat.solicitacao_lote sl")};
    l << representante(QStringLiteral("sl"), QStringLiteral("r.aprovado, r.ordem_compra, r.data_baixa, r.numero_processo,"
                                                          " r.data_aprovacao, r.autorizante"));
    l << QStringLiteral(" WHERE %1").arg(onde);
    return l;
}

// The list's columns for a batch: its row `sl` with its representative request's
// situation columns (loteComRepresentante), with emp, alm and func joined (juncoesLote).
QStringList colunasLote()
{
    QStringList l{QStringLiteral("SELECT /*PRG# 2076*/ sl.id_solicitacao_lote,")};
    l << QStringLiteral("       sl.codigo_empresa,")
      << QStringLiteral("       sl.id_solicitacao_lote chave_solicitacao,")
      << QStringLiteral("       extract(year from sl.data_solicitacao) ano_solicitacao,")
      << QStringLiteral("       sl.id_solicitacao_lote numero_solicitacao,")
      << QStringLiteral("       sl.data_solicitacao,")
      << QStringLiteral("       sl.descricao,")
      << QStringLiteral("       sl.origem,")
      << QStringLiteral("       'Lote' desc_origem,")
      << QStringLiteral("       sl.tipo,")
      << descTipo(QStringLiteral("sl"))
      << QStringLiteral("       CAST(NULL AS text) materiais,")
      << QStringLiteral("       sl.data_fechamento,")
      << QStringLiteral("       sl.usuario_fechamento,")
      << QStringLiteral("       sl.data_aprovacao,")
      << QStringLiteral("       sl.autorizante usuario_aprovacao,")
      << QStringLiteral("       sl.data_criacao,")
      << QStringLiteral("       sl.usuario_criacao,")
      << QStringLiteral("       sl.ordem_compra,")
      << QStringLiteral("       coalesce(sl.aprovado, '%1') aprovado,").arg(QLatin1String(SemCodigo))
      << QStringLiteral("       sl.data_baixa,")
      << QStringLiteral("       sl.numero_processo,")
      << QStringLiteral("       emp.razao_social,")
      << QStringLiteral("       sl.codigo_almoxarifado,")
      << QStringLiteral("       alm.nome descricao_almoxarifado,")
      << QStringLiteral("       sl.codigo_funcionario,")
      << QStringLiteral("       func.nome nome_funcionario,")
      << QStringLiteral("       sl.sequencial_ordem_servico,")
      << QStringLiteral("       sl.uso_interno,")
      << QStringLiteral("       sl.prioridade,")
      << QStringLiteral("       CAST(NULL AS bigint) quantidade_solicitacao,")
      << QStringLiteral("       CAST(NULL AS bigint) aguardando_aprovacao,")
      << QStringLiteral("       CAST(NULL AS bigint) aprovadas,")
      << QStringLiteral("       CAST(NULL AS bigint) reprovadas,")
      << QStringLiteral("       CAST(NULL AS bigint) em_compras,")
      << QStringLiteral("       CAST(NULL AS bigint) compradas,")
      << QStringLiteral("       CAST(NULL AS bigint) baixadas,")
      << QStringLiteral("       concat(sl.codigo_empresa, ' - ', emp.razao_social) descricao_empresa,")
      << QStringLiteral("       NULL id_solicitacao_compra,")
      << QStringLiteral("       CASE WHEN sl.usuario_fechamento IS NOT NULL AND sl.data_fechamento IS NOT NULL")
      << QStringLiteral("            THEN 'FECHADA' ELSE 'ABERTA' END situacao_fechamento,")
      << QStringLiteral("       sl.versao_registro");
    return l;
}

// The joins of colunasLote over the batches `sl` read from `origem`.
QStringList juncoesLote(const QString &origem)
{
    return {QStringLiteral("  FROM %1").arg(origem),
            QStringLiteral("  JOIN quira_fis.empresa emp ON emp.codigo_empresa = sl.codigo_empresa"),
            QStringLiteral("  LEFT JOIN quira_mat.almoxarifado alm ON alm.codigo_almoxarifado = sl.codigo_almoxarifado"),
            QStringLiteral("                                      AND alm.codigo_empresa = sl.codigo_empresa"),
            QStringLiteral("  LEFT JOIN quira_rh.funcionario func ON func.codigo_funcionario = sl.codigo_funcionario")};
}

// A batch's summary of its requests, read for the rows the list fetches (resumoDoLote):
// one row; none for a request made outside batches.
QStringList resumoDaLista()
{
    QStringList l{QStringLiteral("  LEFT JOIN LATERAL (")};
    l << resumoDoLote(QStringLiteral("l.id_solicitacao_lote"));
    l.last() += QStringLiteral(") resumo ON l.id_solicitacao_lote IS NOT NULL");
    return l;
}

// The list's order over the columns of `linha`: the number descending; at the same
// number the batch first, then the requests by key descending.
QString ordemDaLista(const QString &linha)
{
    return QStringLiteral("ORDER BY %1numero_solicitacao DESC, %1id_solicitacao_lote DESC NULLS LAST,"
                          " %1chave_solicitacao DESC")
        .arg(linha);
}
} // namespace

QStringList resumoDoLote(const QString &lote)
{
    QStringList l{QStringLiteral("        SELECT")};
    for (const QString &c : contadoresLote(QStringLiteral("g"), QStringLiteral("g.quantidade")))
        l << QStringLiteral("       ") + c;
    l.last() += QLatin1Char(',');
    l << QStringLiteral("              (SELECT r.materiais FROM quira_mat.resumo_solicitacao_lote r")
      << QStringLiteral("                WHERE r.id_solicitacao_lote = %1) materiais").arg(lote)
      << QStringLiteral("          FROM quira_mat.resumo_solicitacao_lote_situacao g")
      << QStringLiteral("         WHERE g.id_solicitacao_lote = %1").arg(lote);
    return l;
}

QStringList empresas()
{
    return {QStringLiteral("select /*PRG# 2076*/ * from("),
            QStringLiteral("select codigo_empresa,"),
            QStringLiteral("       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social"),
            QStringLiteral("from quira_fis.empresa"),
            QStringLiteral("where quira.permissao_empresa(empresa.codigo_empresa) = 1"),
            QStringLiteral(") empresas order by razao_social")};
}

QStringList lista()
{
    // The rows of the list in its order: their keys as chavesDaLista finds them, then
    // for each key its row and, for a batch, its summary. Every step after the keys is a
    // nested loop over them (each part reads the key of the row before it), which keeps
    // their order: the statement needs no ORDER BY, and a row costs the same whether it
    // is the first of the period or the last. The keys come from the tables; a
    // request's row comes through v_solicitacao_compra_usuario, so a request that view
    // does not show is not listed. Each part finds its row by a key that is null for the
    // other part's rows (CASE below), not by a condition on the key's kind beside it: a
    // condition on the outer row alone keeps the planner from dropping the view's joins
    // that the list does not read (unit, family, group, service order), which then cost a
    // fifth of each row's time and 2 ms of planning at every opening.
    QStringList l = cabecalhoDaLista();
    l << QStringLiteral("  FROM (");
    l << chavesDaLista();
    l << QStringLiteral(") k")
      << QStringLiteral(" CROSS JOIN LATERAL (");
    l << colunasAvulsa() << juncoesAvulsa();
    l << QStringLiteral(" WHERE s.id_solicitacao_compra = CASE WHEN NOT k.lote THEN k.chave END")
      << QStringLiteral("UNION ALL");
    const QString lote = loteComRepresentante(QStringLiteral("sl.id_solicitacao_lote = CASE WHEN k.lote THEN k.chave END"))
                             .join(QLatin1Char('\n'));
    l << colunasLote() << juncoesLote(QStringLiteral("(%1) sl").arg(lote));
    l << QStringLiteral(") l");
    l << resumoDaLista();
    return l;
}

QStringList listaOrdenada(bool depoisDaUltima)
{
    // The period's batches (with their representative request) and requests made outside
    // batches, sorted by the server; a batch's summary is read for the rows fetched.
    // After a row of the list (depoisDaUltima): the batches below its number, and the
    // requests below its number and key (below its number and at it, after a batch).
    const QString numero = QStringLiteral("CAST(:after_numero_solicitacao AS numeric)");
    QStringList l = cabecalhoDaLista();
    l << QStringLiteral("  FROM (")
      << QStringLiteral("  WITH lotes AS MATERIALIZED (");
    l << loteComRepresentante(QStringLiteral("(:codigo_empresa = 0 OR sl.codigo_empresa = :codigo_empresa)"));
    l << QStringLiteral("   AND ") + periodo(QStringLiteral("sl.data_solicitacao"));
    if (depoisDaUltima)
        l << QStringLiteral("   AND sl.id_solicitacao_lote < %1").arg(numero);
    l << filtroSituacao(QStringLiteral("rep"), true);
    l << QStringLiteral(")");
    l << colunasAvulsa() << juncoesAvulsa();
    l << QStringLiteral(" WHERE (:codigo_empresa = 0 OR s.codigo_empresa = :codigo_empresa)")
      << QStringLiteral("   AND ") + periodo(QStringLiteral("s.data"))
      << QStringLiteral("   AND s.id_solicitacao_lote IS NULL")
      << QStringLiteral("   AND s.origem IN ('C','P')");
    if (depoisDaUltima)
        l << QStringLiteral("   AND (s.numero_solicitacao, s.id_solicitacao_compra) < (%1,").arg(numero)
          << QStringLiteral("        CASE WHEN CAST(:after_id_solicitacao_lote AS numeric) IS NULL")
          << QStringLiteral("             THEN CAST(:after_chave_solicitacao AS numeric) ELSE CAST('Infinity' AS numeric) END)");
    l << filtroSituacao(QStringLiteral("s"), false);
    l << QStringLiteral("UNION ALL");
    l << colunasLote() << juncoesLote(QStringLiteral("lotes sl"));
    l << ordemDaLista(QString()) + QStringLiteral(") l");
    l << resumoDaLista();
    l << ordemDaLista(QStringLiteral("l."));
    return l;
}

QStringList periodoExtenso()
{
    // Each count stops one row past the limit: the answer costs at most that many index
    // entries whatever the period.
    const auto ate = [](const QString &de, const QString &onde) {
        return QStringLiteral("(SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %2 LIMIT %3) t)")
            .arg(de, onde)
            .arg(LinhasParaOrdenar + 1);
    };
    return {QStringLiteral("SELECT /*PRG# 2076*/"),
            ate(QStringLiteral("quira_mat.solicitacao_compra s"),
                QStringLiteral("s.id_solicitacao_lote IS NULL AND (:codigo_empresa = 0 OR s.codigo_empresa = :codigo_empresa)"
                               " AND ") + periodo(QStringLiteral("s.data"))),
            QStringLiteral("     + ") + ate(QStringLiteral("quira_mat.solicitacao_lote sl"),
                                            QStringLiteral("(:codigo_empresa = 0 OR sl.codigo_empresa = :codigo_empresa)"
                                                           " AND ") + periodo(QStringLiteral("sl.data_solicitacao"))),
            QStringLiteral("     > %1 extenso").arg(LinhasParaOrdenar)};
}

QStringList solicitacaoRelacionada()
{
    QStringList l{QStringLiteral("SELECT /*PRG# 2076*/")};
    l << contadoresLote(QStringLiteral("sc"));
    l << QStringLiteral("  FROM quira_mat.v_solicitacao_compra_usuario sc")
      << QStringLiteral(" WHERE sc.id_solicitacao_lote = :id_solicitacao_lote");
    return l;
}

QStringList funcionarioDoUsuario()
{
    return {QStringLiteral("SELECT /*PRG# 0000*/ codigo_funcionario FROM QUIRA_RH.Funcionario"),
            QStringLiteral(" WHERE UPPER(username) = UPPER(:username) ")};
}

QStringList funcionario()
{
    return {QStringLiteral("SELECT /*PRG# 2073*/ codigo_objeto_custo, codigo_funcionario"),
            QStringLiteral("  FROM QUIRA_RH.Funcionario"),
            QStringLiteral(" WHERE UPPER(username) = UPPER(:username)")};
}

QStringList propagaCabecalho()
{
    return {QStringLiteral("update quira_mat.solicitacao_compra set"),
            QStringLiteral("       codigo_funcionario       = :codigo_funcionario,"),
            QStringLiteral("       codigo_almoxarifado      = :codigo_almoxarifado,"),
            QStringLiteral("       prioridade               = :prioridade,"),
            QStringLiteral("       sequencial_ordem_servico = :sequencial_ordem_servico,"),
            QStringLiteral("       tipo                     = :tipo,"),
            QStringLiteral("       uso_interno              = :uso_interno"),
            QStringLiteral(" where id_solicitacao_lote = :id_solicitacao_lote ")};
}

QStringList versoesSolicitacoesDoLote()
{
    return {QStringLiteral("SELECT /*PRG# 2076*/ id_solicitacao_compra, versao_registro"),
            QStringLiteral("  FROM quira_mat.solicitacao_compra"),
            QStringLiteral(" WHERE id_solicitacao_lote = :id_solicitacao_lote"),
            QStringLiteral("   FOR UPDATE")};
}

QStringList insereLote()
{
    return {QStringLiteral("INSERT INTO QUIRA_MAT.SOLICITACAO_LOTE"),
            QStringLiteral("  (ID_SOLICITACAO_LOTE, CODIGO_EMPRESA, DATA_SOLICITACAO, DESCRICAO, DATA_CRIACAO,"),
            QStringLiteral("   USUARIO_CRIACAO, ORIGEM, TIPO, CODIGO_ALMOXARIFADO, CODIGO_FUNCIONARIO,"),
            QStringLiteral("   SEQUENCIAL_ORDEM_SERVICO, PRIORIDADE, USO_INTERNO)"),
            QStringLiteral("VALUES"),
            QStringLiteral("  (:ID_SOLICITACAO_LOTE, :CODIGO_EMPRESA, date_trunc('day', CAST(:DATA_SOLICITACAO AS timestamp)),"),
            QStringLiteral("   :DESCRICAO, :DATA_CRIACAO, :USUARIO_CRIACAO, :ORIGEM, :TIPO, :CODIGO_ALMOXARIFADO,"),
            QStringLiteral("   :CODIGO_FUNCIONARIO, :SEQUENCIAL_ORDEM_SERVICO, :PRIORIDADE, :USO_INTERNO)"),
            QStringLiteral("RETURNING VERSAO_REGISTRO")};
}

QStringList alteraLote()
{
    return {QStringLiteral("UPDATE QUIRA_MAT.SOLICITACAO_LOTE SET"),
            QStringLiteral("       CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
            QStringLiteral("       DATA_SOLICITACAO = date_trunc('day', CAST(:DATA_SOLICITACAO AS timestamp)),"),
            QStringLiteral("       DESCRICAO = :DESCRICAO,"),
            QStringLiteral("       DATA_CRIACAO = :DATA_CRIACAO,"),
            QStringLiteral("       USUARIO_CRIACAO = :USUARIO_CRIACAO,"),
            QStringLiteral("       ORIGEM = :ORIGEM,"),
            QStringLiteral("       TIPO = :TIPO,"),
            QStringLiteral("       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,"),
            QStringLiteral("       CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO,"),
            QStringLiteral("       SEQUENCIAL_ORDEM_SERVICO = :SEQUENCIAL_ORDEM_SERVICO,"),
            QStringLiteral("       PRIORIDADE = :PRIORIDADE,"),
            QStringLiteral("       USO_INTERNO = :USO_INTERNO,"),
            QStringLiteral("       DATA_FECHAMENTO = :DATA_FECHAMENTO,"),
            QStringLiteral("       USUARIO_FECHAMENTO = :USUARIO_FECHAMENTO"),
            QStringLiteral(" WHERE ID_SOLICITACAO_LOTE = :OLD_ID_SOLICITACAO_LOTE"),
            QStringLiteral("RETURNING VERSAO_REGISTRO")};
}

QStringList excluiLote()
{
    return {QStringLiteral("DELETE FROM QUIRA_MAT.SOLICITACAO_LOTE"),
            QStringLiteral(" WHERE ID_SOLICITACAO_LOTE = :OLD_ID_SOLICITACAO_LOTE")};
}

QString literalNumerico(double valor)
{
    if (!std::isfinite(valor))
        throw db::Error(QStringLiteral("Valor numérico inválido."));
    return db::sqlTextOf(valor);
}

QString pesquisaAlmoxarifado(double codigoEmpresa)
{
    return QStringLiteral("SELECT CODIGO_ALMOXARIFADO \"Código\", NOME \"Nome\" FROM QUIRA_MAT.ALMOXARIFADO"
                          " WHERE CODIGO_EMPRESA = %1")
        .arg(literalNumerico(codigoEmpresa));
}

QString pesquisaSolicitante()
{
    return QStringLiteral("SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Nome\" FROM QUIRA_RH.FUNCIONARIO");
}

QString pesquisaOrdemServico(double codigoEmpresa)
{
    return QStringLiteral("SELECT /*PRG #1597*/ os.sequencial_ordem_servico \"Código\", os.data_abertura \"Data Abertura\","
                          " os.descricao_ordem_servico \"Descrição\" FROM quira_man.ordem_servico os"
                          " WHERE os.data_pre_encerramento IS NULL AND os.data_encerramento IS NULL"
                          " AND os.codigo_empresa = %1 ORDER BY os.data_abertura desc")
        .arg(literalNumerico(codigoEmpresa));
}

} // namespace SqlSolicitacaoLote
