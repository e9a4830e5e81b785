/*
 * Lays out a purchase-request batch as a banded report and returns it as PDF bytes, or reads back
 * the bytes kept in the batch row. The constructor builds the page once: query, paper, margins,
 * then the three bands. A run goes through Gera, which reopens the query for one batch and asks
 * the base class for the PDF; the beforePrint hook then copies the first row into m_cabecalho,
 * from which the header items draw. Detail fields read the current row instead. The table Colunas
 * feeds both the headings and the detail fields, so the two stay aligned.
 */
#include "RelatorioFechamento.h"

#include "db/Query.h"
#include "db/Values.h"
#include "framework/Ambiente.h"
#include "framework/U_QUIRA.h"

namespace {

// Used for all four sides. A Letter sheet is 215.9 mm wide, so the bands get 215.9 - 2 x 6.35 =
// 203.2 mm, the limit for every horizontal position below.
constexpr double Margem = 6.35;
// The part after the semicolon is the form for negative values. Only the two price columns use it;
// the other fields are added with an empty format.
const QString FormatoValor = QStringLiteral("#,0.00;-#,0.00");

// Columns of a request's first line, under the headings of the same name.
struct Coluna {
    // Upper-case name of a column of the query. It also becomes the name of the detail item, by
    // which criaDetalhe finds the material field again, so renaming an alias in sql() means
    // changing it here too.
    const char *campo;
    // Each column must end before the next one starts: the first ends at 0.79 + 11.0 = 11.79 and
    // the second begins at 12.00. The last ends at 166.93 + 34.95 = 201.88, inside the 203.2 mm of
    // the band. Widening one column means moving those to its right.
    double esquerda, largura;
    // Applied to the heading and to the value below it, so that numbers line up under their title.
    // The observation memo takes no alignment from here; only its heading does.
    Qt::Alignment alinhamento;
    // Marked for translation but stored untranslated; criaCabecalho passes it to tr(). The table
    // stands outside the class, so the translation context is written out and must equal the class
    // name, or tr() would not find the text.
    const char *titulo;
};
// clang-format off
const Coluna Colunas[] = {
    {"CHAVE_SOLICITACAO",    0.79, 11.0, Qt::AlignLeft,  QT_TRANSLATE_NOOP("RelatorioFechamento", "Chave")},
    {"SOLICITACAO",         12.00, 17.5, Qt::AlignLeft,  QT_TRANSLATE_NOOP("RelatorioFechamento", "Solicitação")},
    {"CODIGO_MATERIAL",     30.00, 11.0, Qt::AlignRight, QT_TRANSLATE_NOOP("RelatorioFechamento", "Código")},
    {"DESCRICAO_MATERIAL",  42.50, 41.5, Qt::AlignLeft,  QT_TRANSLATE_NOOP("RelatorioFechamento", "Material")},
    {"CLASSIFICACAO",       85.00, 10.5, Qt::AlignLeft,  QT_TRANSLATE_NOOP("RelatorioFechamento", "Classif.")},
    {"MARCA",               96.50, 16.5, Qt::AlignLeft,  QT_TRANSLATE_NOOP("RelatorioFechamento", "Marca")},
    {"QUANTIDADE",         113.50,  9.5, Qt::AlignRight, QT_TRANSLATE_NOOP("RelatorioFechamento", "Qtde")},
    {"UNIDADE_MEDIDA",     124.00,  6.0, Qt::AlignLeft,  QT_TRANSLATE_NOOP("RelatorioFechamento", "Und")},
    {"CUSTO_MEDIO",        131.50, 17.0, Qt::AlignRight, QT_TRANSLATE_NOOP("RelatorioFechamento", "Custo Médio")},
    {"PRECO_ULTIMA_COMPRA", 149.00, 17.0, Qt::AlignRight, QT_TRANSLATE_NOOP("RelatorioFechamento", "Ult Compra")},
    {"OBSERVACAO",         166.93, 34.95, Qt::AlignLeft, QT_TRANSLATE_NOOP("RelatorioFechamento", "Observação")},
};
// clang-format on

} // namespace

// The order matters: the margins come before the bands, because criaCabecalho and criaRodape size
// items from bandWidth(). Nothing is read from the database here; the query only receives its text
// and is opened by Gera. The same object can therefore produce several batches one after the
// other.
RelatorioFechamento::RelatorioFechamento(QObject *parent) : ReportDocument(parent)
{
    setObjectName(QStringLiteral("RelatorioFechamento"));
    // The report is passed as the parent and so owns the query; no delete is needed.
    Q_Relatorio = new db::Query(this);
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->setSql(sql());
    setPaperSize(Letter());
    setOrientation(QPageLayout::Portrait);
    setMargins({Margem, Margem, Margem, Margem});
    setDataSet(Q_Relatorio);
    criaCabecalho();
    criaDetalhe();
    criaRodape();
    // The hook captures this and is stored in the same object. It ignores the document it is
    // handed, since the handler works on the members directly.
    beforePrint = [this](ReportDocument &) { RelatorioFechamentoBeforePrint(this); };
}

// The rows flow through the named subqueries in order: c_dados takes the batch's requests, c_chave
// reduces them to distinct keys, c_ultima_compra adds the latest price to each key, c_material
// computes the figures per key, and c_estoque joins them back to the requests. That last join
// compares warehouses with IS NOT DISTINCT FROM, because a plain equality would drop requests
// without a warehouse. The left join in c_ultima_compra keeps materials never bought, whose price
// then becomes 0.
QStringList RelatorioFechamento::sql()
{
    // Worked figures: for a request of 15 May the quarter runs from 1 February to the last second
    // of 30 April, and 300 units issued give 300 / 3 = 100 a month. With 50 units pending for the
    // material, 20 of them this request's own, the row shows 30. An order item of 100 with 60
    // received counts 40. Day limits are written as "before the next day", so that an order issued
    // at 17:00 on the request's day still counts.
    return {
        QStringLiteral("WITH c_dados AS ("),
        QStringLiteral("  SELECT /*PRG# 2076*/ s.id_solicitacao_lote chave_lote,"),
        QStringLiteral("         concat(s.ano_solicitacao, '/', s.id_solicitacao_lote) numero,"),
        QStringLiteral("         s.codigo_empresa,"),
        QStringLiteral("         concat('(', emp.codigo_empresa, ') ', emp.razao_social) empresa,"),
        QStringLiteral("         CAST(s.data AS date) data,"),
        QStringLiteral("         s.descricao_ordem_servico descricao,"),
        QStringLiteral("         s.tipo,"),
        QStringLiteral("         s.codigo_almoxarifado,"),
        QStringLiteral("         concat(alm.codigo_almoxarifado, ' - ', alm.nome) almoxarifado,"),
        QStringLiteral("         concat(func.codigo_funcionario, ' - ', func.nome) solicitante,"),
        QStringLiteral("         s.sequencial_ordem_servico ordem_servico,"),
        QStringLiteral("         s.prioridade prioridade_compra,"),
        QStringLiteral("         s.uso_interno,"),
        QStringLiteral("         s.id_solicitacao_compra chave_solicitacao,"),
        QStringLiteral("         s.ano_solicitacao,"),
        QStringLiteral("         s.numero_solicitacao,"),
        QStringLiteral("         concat(s.ano_solicitacao, '/', s.numero_solicitacao) solicitacao,"),
        QStringLiteral("         s.codigo_material,"),
        QStringLiteral("         s.material descricao_material,"),
        QStringLiteral("         s.marca,"),
        QStringLiteral("         s.quantidade,"),
        QStringLiteral("         s.unidade_medida,"),
        QStringLiteral("         s.observacao,"),
        QStringLiteral("         s.data data_solicitacao"),
        QStringLiteral("    FROM quira_mat.v_solicitacao_compra_usuario s"),
        QStringLiteral("    LEFT JOIN quira_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa"),
        QStringLiteral("    LEFT JOIN quira_rh.funcionario func ON func.codigo_funcionario = s.codigo_funcionario"),
        QStringLiteral("    LEFT JOIN quira_mat.almoxarifado alm ON alm.codigo_almoxarifado = s.codigo_almoxarifado"),
        QStringLiteral("   WHERE 1 = 1"),
        QStringLiteral("     AND s.id_solicitacao_lote = :id_solicitacao_lote"),
        // The figures depend on the material, warehouse, company and date, which the
        // requests of a batch share: each is computed once per such key, and every
        // figure is read through an index on the material (or the open orders), so that
        // the query follows the batch, not the size of the tables. The ERP's functions
        // answer the same questions one call at a time, planning each call anew; they
        // are still called for what they alone define (a company of 0 or none stands
        // for every company).
        QStringLiteral("), c_chave AS MATERIALIZED ("),
        QStringLiteral("  SELECT DISTINCT codigo_material, codigo_almoxarifado, codigo_empresa, data_solicitacao"),
        QStringLiteral("    FROM c_dados"),
        // The unit price of the latest purchase, as pkg_solicitacao_compra.valor_ultima_compra
        // picks it: each key with its material's items in orders of its company that are
        // not cancelled and were issued up to its day, the latest first. The batch's
        // materials have tens of thousands of items: their orders are matched by one hash
        // of the companies' orders (c_ordem), not looked up item by item (55 000 lookups,
        // 0.4 s, for 1 000 materials of a large history). The companies come as one array:
        // joined to the keys, every order of the table was hashed to keep a company's.
        QStringLiteral("), c_ordem AS MATERIALIZED ("),
        QStringLiteral("  SELECT o.ano_ordem_compra, o.numero_ordem_compra, o.codigo_empresa, o.data_emissao"),
        QStringLiteral("    FROM quira_mat.ordem_compra o"),
        QStringLiteral("   WHERE o.situacao <> 'C'"),
        QStringLiteral("     AND o.codigo_empresa = ANY (ARRAY(SELECT DISTINCT codigo_empresa FROM c_chave))"),
        QStringLiteral("), c_ultima_compra AS MATERIALIZED ("),
        QStringLiteral("  SELECT DISTINCT ON (k.codigo_material, k.codigo_almoxarifado, k.codigo_empresa, k.data_solicitacao)"),
        QStringLiteral("         k.*, c.valor_unitario"),
        QStringLiteral("    FROM c_chave k"),
        QStringLiteral("    LEFT JOIN (SELECT i.codigo_material, o.codigo_empresa, o.data_emissao, o.ano_ordem_compra, o.numero_ordem_compra,"),
        QStringLiteral("                      i.item, i.valor_unitario"),
        QStringLiteral("                 FROM quira_mat.item_ordem_compra i"),
        QStringLiteral("                 JOIN c_ordem o ON o.ano_ordem_compra = i.ano_ordem_compra"),
        QStringLiteral("                               AND o.numero_ordem_compra = i.numero_ordem_compra"),
        QStringLiteral("                WHERE i.codigo_material IN (SELECT codigo_material FROM c_chave)) c"),
        QStringLiteral("      ON c.codigo_material = k.codigo_material"),
        QStringLiteral("     AND c.codigo_empresa = k.codigo_empresa"),
        QStringLiteral("     AND c.data_emissao < date_trunc('day', k.data_solicitacao) + interval '1 day'"),
        QStringLiteral("   ORDER BY k.codigo_material, k.codigo_almoxarifado, k.codigo_empresa, k.data_solicitacao,"),
        QStringLiteral("            c.data_emissao DESC, c.ano_ordem_compra DESC, c.numero_ordem_compra DESC, c.item DESC"),
        // Stock, consumption and cost as quira_mat.estoque_atual_almoxarifado, saidas,
        // pkg_solicitacao_compra.consumo_medio_trimestre and quira_mat.custo_medio define
        // them; the three consumption figures come from one range of the material's issues.
        QStringLiteral("), c_material AS MATERIALIZED ("),
        QStringLiteral("  SELECT k.codigo_material, k.codigo_almoxarifado, k.codigo_empresa, k.data_solicitacao,"),
        QStringLiteral("         coalesce((SELECT me.saldo_almoxarifado FROM quira_mat.movimento_estoque me"),
        QStringLiteral("                    WHERE me.codigo_material = k.codigo_material"),
        QStringLiteral("                      AND me.codigo_almoxarifado = k.codigo_almoxarifado"),
        QStringLiteral("                      AND me.data <= localtimestamp(0)"),
        QStringLiteral("                    ORDER BY me.data DESC, me.id_movimento_estoque DESC LIMIT 1), 0) estoque_atual,"),
        QStringLiteral("         coalesce(e.estoque_minimo, m.estoque_minimo, 0) estoque_minimo,"),
        QStringLiteral("         coalesce(e.estoque_maximo, m.estoque_maximo, 0) estoque_maximo,"),
        QStringLiteral("         CASE WHEN coalesce(a.codigo_empresa, 0) = 0"),
        QStringLiteral("              THEN quira_mat.saidas(k.codigo_material, date_trunc('month', localtimestamp(0)), localtimestamp(0), a.codigo_empresa)"),
        QStringLiteral("              ELSE coalesce(s.mes_atual, 0)"),
        QStringLiteral("         END consumo_mes_atual,"),
        QStringLiteral("         CASE WHEN coalesce(a.codigo_empresa, 0) = 0"),
        QStringLiteral("              THEN quira_mat.saidas(k.codigo_material, date_trunc('month', localtimestamp(0)) - interval '1 month',"),
        QStringLiteral("                                    date_trunc('month', localtimestamp(0)) - interval '1 second', a.codigo_empresa)"),
        QStringLiteral("              ELSE coalesce(s.mes_anterior, 0)"),
        QStringLiteral("         END consumo_mes_anterior,"),
        QStringLiteral("         CASE WHEN coalesce(a.codigo_empresa, 0) = 0"),
        QStringLiteral("              THEN coalesce(pkg_solicitacao_compra.consumo_medio_trimestre(k.codigo_material, k.data_solicitacao, a.codigo_empresa), 0)"),
        QStringLiteral("              ELSE round(coalesce(s.trimestre, 0) / 3, 4)"),
        QStringLiteral("         END consumo_medio_trimestral,"),
        QStringLiteral("         (SELECT coalesce(sum(p.quantidade), 0)"),
        QStringLiteral("            FROM quira_mat.v_solicitacao_pendente p"),
        QStringLiteral("           WHERE p.codigo_material = k.codigo_material"),
        QStringLiteral("             AND p.codigo_empresa = k.codigo_empresa"),
        QStringLiteral("             AND (k.codigo_almoxarifado IS NULL OR p.codigo_almoxarifado = k.codigo_almoxarifado)"),
        QStringLiteral("             AND p.data < date_trunc('day', k.data_solicitacao) + interval '1 day') qtde_pendente_total,"),
        // What the open purchase orders still have to deliver of the material, as
        // pkg_ordem_compra.quantidade_pendente defines it: the material's items still to be
        // received (a partial index holds only those), each with its order looked up by
        // its key, so that the figure follows what is pending, not the history.
        QStringLiteral("         coalesce((SELECT sum(i.quantidade - i.quantidade_recebida)"),
        QStringLiteral("                     FROM quira_mat.item_ordem_compra i"),
        QStringLiteral("                    CROSS JOIN LATERAL (SELECT 1 FROM quira_mat.ordem_compra o"),
        QStringLiteral("                                         WHERE o.ano_ordem_compra = i.ano_ordem_compra"),
        QStringLiteral("                                           AND o.numero_ordem_compra = i.numero_ordem_compra"),
        QStringLiteral("                                           AND o.situacao = 'A'"),
        QStringLiteral("                                           AND (coalesce(k.codigo_empresa, 0) = 0"),
        QStringLiteral("                                                OR o.codigo_empresa = k.codigo_empresa)"),
        QStringLiteral("                                         LIMIT 1) o"),
        QStringLiteral("                    WHERE i.codigo_material = k.codigo_material"),
        QStringLiteral("                      AND i.quantidade > i.quantidade_recebida), 0) oc_pendente,"),
        QStringLiteral("         round(coalesce(CASE WHEN coalesce(k.codigo_empresa, 0) = 0"),
        QStringLiteral("                             THEN pkg_solicitacao_compra.valor_ultima_compra(k.codigo_material, k.data_solicitacao, k.codigo_empresa)"),
        QStringLiteral("                             ELSE k.valor_unitario"),
        QStringLiteral("                        END, 0), 2) preco_ultima_compra,"),
        QStringLiteral("         round(CASE WHEN coalesce(k.codigo_empresa, 0) = 0"),
        QStringLiteral("                    THEN quira_mat.custo_medio(k.codigo_material, localtimestamp(0), k.codigo_empresa)"),
        QStringLiteral("                    ELSE round((SELECT me.custo_medio_empresa FROM quira_mat.movimento_estoque me"),
        QStringLiteral("                                 WHERE me.codigo_material = k.codigo_material AND me.codigo_empresa = k.codigo_empresa"),
        QStringLiteral("                                   AND me.data <= localtimestamp(0)"),
        QStringLiteral("                                 ORDER BY me.data DESC, me.id_movimento_estoque DESC LIMIT 1), 4)"),
        QStringLiteral("               END, 2) custo_medio,"),
        QStringLiteral("         m.xyz classificacao"),
        QStringLiteral("    FROM c_ultima_compra k"),
        QStringLiteral("    LEFT JOIN quira_mat.material m ON m.codigo_material = k.codigo_material"),
        QStringLiteral("    LEFT JOIN quira_mat.estoque e ON e.codigo_material = k.codigo_material"),
        QStringLiteral("                                 AND e.codigo_almoxarifado = k.codigo_almoxarifado"),
        QStringLiteral("                                 AND e.ativo = 1"),
        QStringLiteral("    LEFT JOIN quira_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado"),
        QStringLiteral("    LEFT JOIN LATERAL ("),
        QStringLiteral("         SELECT sum(me.quantidade) FILTER (WHERE me.data BETWEEN date_trunc('month', localtimestamp(0))"),
        QStringLiteral("                                                           AND localtimestamp(0)) mes_atual,"),
        QStringLiteral("                sum(me.quantidade) FILTER (WHERE me.data BETWEEN date_trunc('month', localtimestamp(0)) - interval '1 month'"),
        QStringLiteral("                                                           AND date_trunc('month', localtimestamp(0)) - interval '1 second') mes_anterior,"),
        QStringLiteral("                sum(me.quantidade) FILTER (WHERE me.data BETWEEN date_trunc('month', k.data_solicitacao) - interval '3 months'"),
        QStringLiteral("                                                           AND date_trunc('month', k.data_solicitacao) - interval '1 second') trimestre"),
        QStringLiteral("           FROM quira_mat.movimento_estoque me"),
        QStringLiteral("          WHERE me.codigo_material = k.codigo_material"),
        // The company and the period as one range of (company, date): the company's
        // index on the material reads the range alone and from the index, where the
        // planner, costing both the same, took the material's index and the table rows
        // behind it to check the company (0.5 ms a key against 0.1 ms). The range alone
        // names the company: an equality on it beside the range would start the scan at
        // the company's first movement of the material and read its whole history.
        QStringLiteral("            AND me.tipo_movimento = 'S'"),
        QStringLiteral("            AND (me.codigo_empresa, me.data) >= (a.codigo_empresa,"),
        QStringLiteral("                                                least(date_trunc('month', localtimestamp(0)) - interval '1 month',"),
        QStringLiteral("                                                      date_trunc('month', k.data_solicitacao) - interval '3 months'))"),
        QStringLiteral("            AND (me.codigo_empresa, me.data) <= (a.codigo_empresa,"),
        QStringLiteral("                                                greatest(localtimestamp(0), date_trunc('month', k.data_solicitacao) - interval '1 second'))) s ON true"),
        // Every request, with or without an active stock record in its warehouse; the
        // figures are rounded, never cast to a narrower number. A request's pending
        // quantity is that of the other pending requests: its own is taken out.
        QStringLiteral("), c_estoque AS ("),
        QStringLiteral("  SELECT c.*,"),
        QStringLiteral("         f.estoque_atual, f.estoque_minimo, f.estoque_maximo, f.consumo_mes_atual, f.consumo_mes_anterior,"),
        QStringLiteral("         f.consumo_medio_trimestral,"),
        QStringLiteral("         f.qtde_pendente_total - CASE WHEN EXISTS (SELECT 1 FROM quira_mat.v_solicitacao_pendente p"),
        QStringLiteral("                                                    WHERE p.ano_solicitacao = c.ano_solicitacao"),
        QStringLiteral("                                                      AND p.numero_solicitacao = c.numero_solicitacao)"),
        QStringLiteral("                                      THEN c.quantidade ELSE 0 END qtde_solicitacao_pendente,"),
        QStringLiteral("         f.oc_pendente, f.preco_ultima_compra, f.custo_medio, f.classificacao"),
        QStringLiteral("    FROM c_dados c"),
        QStringLiteral("    JOIN c_material f ON f.codigo_material = c.codigo_material"),
        QStringLiteral("                     AND f.codigo_empresa = c.codigo_empresa"),
        QStringLiteral("                     AND f.data_solicitacao = c.data_solicitacao"),
        QStringLiteral("                     AND f.codigo_almoxarifado IS NOT DISTINCT FROM c.codigo_almoxarifado"),
        QStringLiteral(")"),
        QStringLiteral(" select e.*"),
        QStringLiteral("   from c_estoque e"),
        QStringLiteral("  order by e.codigo_material, e.chave_solicitacao")};
}

// The item holds no value of its own: its expression looks the column up in m_cabecalho each time
// it is drawn. RelatorioFechamentoBeforePrint must therefore have filled the map first. Reading
// the map rather than the query keeps the value the same while the detail band moves through the
// rows.
ReportText *RelatorioFechamento::valorCabecalho(ReportBand *band, const char *campo, const QRectF &rect,
                                                const QFont &fonte)
{
    // The lambda keeps this string by value, so it does not depend on the caller's pointer after
    // the method returns. The name must be in upper case, as the keys of m_cabecalho are.
    const QString nome = QLatin1String(campo);
    ReportText *t = band->addExpression(
        [this, nome](const ReportContext &) { return db::textOf(m_cabecalho.value(nome)); }, rect, fonte);
    t->name = nome;
    // A value longer than its rectangle is cut instead of running over its neighbours. The caller
    // gets the item back and may undo this, as criaCabecalho does for the internal-use text.
    t->clip = true;
    return t;
}

// The column headings are part of the page header rather than of the detail, so they repeat with
// it above the requests of every page. Only fixed texts and positions are settled here; the logo,
// the check boxes and the values wait for the before-print step.
void RelatorioFechamento::criaCabecalho()
{
    ReportBand *h = pageHeader();
    // Leaves 0.8 mm below the last rule, drawn at 87.84. An item added lower down needs a taller
    // band.
    h->height = 88.64;
    const double largura = bandWidth();
    LogoEmpresa = h->addImage({0.79, 1.06, 47.89, 16.14});
    LogoEmpresa->name = QStringLiteral("LogoEmpresa");
    h->addLabel(tr("Solicitação de Compra"), {147.11, 11.38, largura - 147.11, 6.5}, reportFont(14, true));
    h->addRule(18.52);
    h->addBox({0, 18.78, 203.47, 8.19}, QColor(233, 233, 233));

    const QFont chave = reportFont(9), chaveValor = reportFont(9, true);
    h->addLabel(tr("Chave:"), {17.73, 20.64, 12, 4.5}, chave);
    valorCabecalho(h, "CHAVE_LOTE", {30.5, 20.64, 36, 4.5}, chaveValor);
    h->addLabel(tr("Número"), {68.53, 20.64, 14, 4.5}, chave);
    valorCabecalho(h, "NUMERO", {83.5, 20.64, 60, 4.5}, chaveValor);

    const QFont rotulo = reportFont(8);
    // One labelled line of the batch header: the label right-aligned up to 25.14 mm, the value
    // from 27.25 mm to the right edge.
    struct Linha {
        const char *rotulo;
        double topo;
        const char *campo; // null: filled otherwise
    };
    // The tops step by about 5.3 mm, except that a line is left free between 60.59 and 71.97 for
    // the priority check box at 65.12, which carries its own caption. The labels are only marked
    // for translation here and go through tr() in the loop.
    const Linha linhas[] = {{QT_TR_NOOP("Empresa:"), 29.10, "EMPRESA"},
                            {QT_TR_NOOP("Data:"), 34.40, "DATA"},
                            {QT_TR_NOOP("Descrição:"), 39.69, "DESCRICAO"},
                            {QT_TR_NOOP("Tipo Solicitação"), 44.98, nullptr},
                            {QT_TR_NOOP("Almoxarifado"), 50.27, "ALMOXARIFADO"},
                            {QT_TR_NOOP("Solicitante"), 55.56, "SOLICITANTE"},
                            {QT_TR_NOOP("Ordem Serviço"), 60.59, "ORDEM_SERVICO"},
                            {QT_TR_NOOP("Uso Interno"), 71.97, nullptr}};
    for (const Linha &l : linhas) {
        h->addLabel(tr(l.rotulo), {0, l.topo, 25.14, 4}, rotulo, Qt::AlignRight);
        // The request type has no text value because two check boxes show it, and the internal-use
        // text is added separately because it needs wrapping.
        if (l.campo)
            valorCabecalho(h, l.campo, {27.25, l.topo, largura - 27.25, 4}, rotulo);
    }
    // The two type boxes share the line of their label: the first spans 27.25 to 52.25 mm and the
    // second starts at 55. Their checked state is set again at each printing from the request's
    // type.
    ckbEstoque = h->addCheckBox({27.25, 44.98, 25, 4}, tr("Estoque"), rotulo);
    ckbEstoque->name = QStringLiteral("ckbEstoque");
    ckbAplicacaoDireta = h->addCheckBox({55.0, 44.98, 35, 4}, tr("Aplicação Direta"), rotulo);
    ckbAplicacaoDireta->name = QStringLiteral("ckbAplicacaoDireta");
    ckbPrioridadeCompra = h->addCheckBox({27.25, 65.12, 40, 4}, tr("Prioridade Compra?"), rotulo);
    ckbPrioridadeCompra->name = QStringLiteral("ckbPrioridadeCompra");
    // The internal-use text wraps and, when long, makes the header taller.
    ReportText *usoInterno = valorCabecalho(h, "USO_INTERNO", {27.25, 71.97, 150.28, 4}, rotulo);
    usoInterno->wordWrap = true;
    usoInterno->stretch = true;
    // valorCabecalho switched clipping on, which suits one-line values; here it would work against
    // a text meant to grow beyond its 4 mm rectangle.
    usoInterno->clip = false;

    // The two rules enclose the column headings, which run from 83.61 to 87.61 mm. A one-line
    // internal-use text ends at 75.97, well above the first rule.
    h->addRule(82.28);
    h->addRule(87.84);
    const QFont titulo = reportFont(8, true);
    for (const Coluna &c : Colunas)
        h->addLabel(tr(c.titulo), {c.esquerda, 83.61, c.largura, 4}, titulo, c.alinhamento);
}

// Builds the band printed once per row of the query. The upper line comes from Colunas, in the
// same horizontal positions as the headings; the stock box fills the space beneath it, beside the
// observation.
void RelatorioFechamento::criaDetalhe()
{
    ReportBand *d = detail();
    d->height = 43.13;
    d->frame = Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;
    const QFont fonte = reportFont(8);
    for (const Coluna &c : Colunas) {
        const QString campo = QLatin1String(c.campo);
        ReportText *t;
        // The observation is the one column with room for a long text. Its memo goes down to 0.53
        // + 37.04 = 37.57 mm, level with the bottom of the stock box at 37.58.
        if (campo == QLatin1String("OBSERVACAO")) {
            t = d->addMemo(campo, {c.esquerda, 0.53, c.largura, 37.04}, fonte);
        } else {
            // Only these two columns are money; the quantity and the codes print without the
            // two-decimal format.
            const bool valor = campo == QLatin1String("CUSTO_MEDIO") || campo == QLatin1String("PRECO_ULTIMA_COMPRA");
            t = d->addField(campo, {c.esquerda, 0.53, c.largura, 4}, fonte, c.alinhamento, valor ? FormatoValor : QString());
        }
        // The name has to be set inside the loop, since the lookup of the material field just
        // after it goes by name.
        t->name = campo;
    }
    // A long material name takes a second line (and no more), above the stock box.
    ReportText *material = d->item<ReportText>(QStringLiteral("DESCRICAO_MATERIAL"));
    material->wordWrap = true;
    // The field now ends at 0.53 + 6.6 = 7.13 mm, which leaves about 3 mm before the stock box at
    // 10.32.
    material->rect.setHeight(6.6);

    // The stock box: the stock figures on the left, the consumption on the right.
    const QRectF caixa(11.64, 10.32, 71.44, 27.26);
    d->addBox(caixa, {}, Qt::black);
    const QFont pequena = reportFont(7), negrito = reportFont(7, true);
    d->addLabel(tr("Estoque"), {caixa.left(), caixa.top() + 0.6, caixa.width(), 3.5}, negrito, Qt::AlignHCenter);
    // Sits at 14.72 mm, between the title of the box and the two underlined subtitles at 15.6.
    d->addLine({caixa.left(), caixa.top() + 4.4}, {caixa.right(), caixa.top() + 4.4});
    QFont sublinhada = pequena;
    sublinhada.setUnderline(true);
    d->addLabel(tr("Estoque"), {15.61, 15.6, 25, 3.5}, sublinhada);
    d->addLabel(tr("Consumo"), {43.65, 15.6, 25, 3.5}, sublinhada);
    // A caption and the query column printed beside it. The captions are marked here and
    // translated when the label is added.
    struct Figura {
        const char *rotulo;
        const char *campo;
    };
    // This array and the next are read with the same index, one pair per line, so both must keep
    // as many entries as the loop has turns. The minimum and maximum come from the warehouse's
    // active stock record, else from the material, else are 0.
    const Figura estoque[] = {{QT_TR_NOOP("Atual"), "ESTOQUE_ATUAL"},
                              {QT_TR_NOOP("Mínimo"), "ESTOQUE_MINIMO"},
                              {QT_TR_NOOP("Máximo"), "ESTOQUE_MAXIMO"}};
    const Figura consumo[] = {{QT_TR_NOOP("Mês Atual"), "CONSUMO_MES_ATUAL"},
                              {QT_TR_NOOP("Mês Anterior"), "CONSUMO_MES_ANTERIOR"},
                              {QT_TR_NOOP("Solicitações Pendentes"), "QTDE_SOLICITACAO_PENDENTE"}};
    for (int i = 0; i < 3; ++i) {
        // Gives the tops 21, 26 and 31 mm. The last line ends at 34.5, inside the box that closes
        // at 37.58; a fourth at 36 would end at 39.5 and cross the border.
        const double topo = 21.0 + i * 5.0;
        d->addLabel(tr(estoque[i].rotulo), {15.61, topo, 10.5, 3.5}, pequena);
        d->addField(QLatin1String(estoque[i].campo), {26.19, topo, 14.5, 3.5}, pequena, Qt::AlignRight)->name =
            QLatin1String(estoque[i].campo);
        d->addLabel(tr(consumo[i].rotulo), {43.65, topo, 26.5, 3.5}, pequena);
        // The right-hand values end at 70.2 + 10.5 = 80.7 mm, short of the box's right edge at
        // 83.08. Widening them further needs a wider box, which in turn would approach the brand
        // column at 96.5.
        d->addField(QLatin1String(consumo[i].campo), {70.2, topo, 10.5, 3.5}, pequena, Qt::AlignRight)->name =
            QLatin1String(consumo[i].campo);
    }
}

// The page number and print time are system values worked out by the report engine, while the user
// name is an ordinary label changed before printing.
void RelatorioFechamento::criaRodape()
{
    ReportBand *f = pageFooter();
    f->height = 5.03;
    f->addRule(0.2);
    const QFont fonte = reportFont(7);
    f->addLabel(QStringLiteral("KORVANI Software"), {0, 1.0, 55, 3.5}, fonte);
    // Created empty and kept in a member, because the connected user is asked for at each printing
    // rather than when the report is built.
    ppNomeUsuario = f->addLabel(QString(), {61.10, 1.0, 60, 3.5}, fonte);
    ppNomeUsuario->name = QStringLiteral("ppNomeUsuario");
    f->addLabel(tr("Emissão"), {123.30, 1.0, 12, 3.5}, fonte);
    // Prints the moment that Gera passes to setPrintDateTime, so every page of one document bears
    // the same time.
    f->addSystemValue(ReportText::Source::PrintDateTime, {135.5, 1.0, 30, 3.5}, fonte, Qt::AlignLeft,
                      QStringLiteral("dd/MM/yyyy hh:mm"));
    f->addLabel(tr("Pag."), {186.0, 1.0, 8, 3.5}, fonte, Qt::AlignRight);
    f->addSystemValue(ReportText::Source::PageNumber, {194.21, 1.0, bandWidth() - 194.21, 3.5}, fonte);
}

// Runs before any band is drawn and brings every item that depends on the batch up to date. It
// relies on the query being already open; with a closed or empty one the header values are missing
// and all three check boxes end up unchecked.
void RelatorioFechamento::RelatorioFechamentoBeforePrint(QObject *)
{
    // The logo is read once; without it the report prints all the same.
    if (LogoEmpresa->visible && !m_logoLido) {
        // Set before the read, so that a failed attempt is not repeated on later printings by this
        // object.
        m_logoLido = true;
        LogoEmpresa->image = LogotipoEmpresa();
    }
    // The header shows the first request's values on every page.
    m_cabecalho.clear();
    if (Q_Relatorio->active() && !Q_Relatorio->isEmpty())
        for (int i = 0; i < Q_Relatorio->fieldCount(); ++i)
            m_cabecalho.insert(Q_Relatorio->field(i).fieldName().toUpper(), Q_Relatorio->valueAt(0, i));
    // Compared as text, so the check does not depend on the numeric type of the column. A type of
    // 1 ticks the stock box and 2 the direct-application box; with another value, or none, both
    // are cleared.
    const QString tipo = db::textOf(m_cabecalho.value(QStringLiteral("TIPO")));
    ckbEstoque->checked = tipo == QLatin1String("1");
    ckbAplicacaoDireta->checked = tipo == QLatin1String("2");
    // A null or missing priority converts to 0 and leaves the box unchecked; any other number
    // ticks it.
    ckbPrioridadeCompra->checked = m_cabecalho.value(QStringLiteral("PRIORIDADE_COMPRA")).toDouble() != 0;
    ppNomeUsuario->caption = tr("Usuário: ") + UsuarioBanco();
}

// The query is reopened, tested, and only then laid out: the title and print time must be in place
// before pdfData, which produces the document from them. The object keeps no other trace of the
// previous batch, so it can be called again with another key.
QByteArray RelatorioFechamento::Gera(double idSolicitacaoLote)
{
    // Drops the rows of an earlier call, so that the new parameter value takes effect on opening.
    Q_Relatorio->close();
    Q_Relatorio->paramByName(QStringLiteral("id_solicitacao_lote")).setAsFloat(idSolicitacaoLote);
    Q_Relatorio->open();
    // Returns before any layout work; callers recognise a batch without requests by the empty
    // array, not by an exception.
    if (Q_Relatorio->isEmpty())
        return {};
    title = tr("Solicitação de Compra - Lote %1").arg(db::textOf(idSolicitacaoLote));
    setPrintDateTime(Ambiente::agora());
    return pdfData();
}

// Does not build a report: being static and using a query of its own, it works without an instance
// and leaves any open Q_Relatorio untouched. It returns the document as it was stored, so later
// changes to the requests do not show in it.
QByteArray RelatorioFechamento::Gravado(double idSolicitacaoLote)
{
    db::Query q;
    q.setSql(QStringList{QStringLiteral("SELECT RELATORIO_APROVACAO FROM QUIRA_MAT.SOLICITACAO_LOTE"),
                         QStringLiteral(" WHERE ID_SOLICITACAO_LOTE = :ID_SOLICITACAO_LOTE")});
    q.paramByName(QStringLiteral("ID_SOLICITACAO_LOTE")).setAsFloat(idSolicitacaoLote);
    q.open();
    // The test comes first because a key that matches no batch gives no row to read a field from.
    // That case also returns an empty array, so the caller cannot tell an unknown batch from one
    // without a stored report.
    return q.isEmpty() ? QByteArray() : q.field(0).asBytes();
}
