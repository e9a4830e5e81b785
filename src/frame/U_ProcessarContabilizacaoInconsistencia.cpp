/*
 * Builds one query and presents it twice: in a read-only grid on the screen and in a printed A4
 * report. The constructor creates the query, grid and report, then sets their texts, and
 * FormCreate opens the query last. Report items are looked up by name, so the names given in
 * buildRelatorio are what ties them to retranslateUi and RelatorioBeforePrint. The company and
 * period texts are worked out once, in FormCreate, and copied into the report when it prints.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/U_QUIRA.h"
#include "db/Query.h"
#include "framework/Abort.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"
#include "framework/Report.h"

#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Report layout (mm): A4, the page's usable width 210.079 - 2 x 6.35.
struct ReportColumn {
    const char *name;     // the heading item's name
    const char *field;
    double left, width;
    Qt::Alignment alignment;
};
// The description starts 2 mm after the last fixed column (91 + 30 + 2) and takes the rest of the
// band: 197.379 - 123 leaves 74.379 mm.
constexpr double DescricaoLeft = 123;
// Headings and detail fields are both placed from this table, which keeps them aligned. Each left
// is the previous left + width + a 2 mm gap: 0 + 12 + 2 = 14, then 14 + 29 + 2 = 45. Widening a
// column means moving those after it, DescricaoLeft included.
const ReportColumn ReportColumns[] = {
    {"lblColEmpresa", "CODIGO_EMPRESA", 0, 12, Qt::AlignRight},
    {"lblColData", "DATA", 14, 29, Qt::AlignLeft},
    {"lblColChave", "CHAVE", 45, 16, Qt::AlignRight},
    {"lblColEspecie", "ESPECIE", 63, 26, Qt::AlignLeft},
    {"lblColDocumento", "DOCUMENTO", 91, 30, Qt::AlignLeft},
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(885, 560);

    Divisor1 = form5::criaSeparador(m_barra, QStringLiteral("Divisor1"), 8, true);
    B_Imprime = form5::criaBotao(m_barra, QStringLiteral("B_Imprime"), QStyle::SP_DialogSaveButton, 65);

    Q_Inconsistencia = new db::Query(this, QStringLiteral("Data_Base"));
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // The grid shows DESCRICAO, the first 250 characters of the error text; the report prints the
    // whole DESCRIPTION_ERRO column, which comes in through i.*.
    Q_Inconsistencia->setSql(QStringList{QStringLiteral("select i.*,"),
                                         QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                                         QStringLiteral("  from quira_fis.inconsistencia_contabilizacao i"),
                                         QStringLiteral("order by i.data,"), QStringLiteral("         i.especie")});
    DS_Inconsistencia = new DataSource(this, Q_Inconsistencia);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    cxGrid1 = new DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->setDataSource(DS_Inconsistencia);
    struct GridCol {
        const char *field;
        int width;
    };
    // Captions stay empty here; retranslateUi finds each column by its field name and fills them
    // in. The last argument prefixes the field, as in cxGrid1DBTableView1DATA.
    for (const GridCol &c : {GridCol{"CODIGO_EMPRESA", 76}, GridCol{"DATA", 74}, GridCol{"CHAVE", 69},
                             GridCol{"ESPECIE", 126}, GridCol{"DOCUMENTO", 146}, GridCol{"DESCRICAO", 360}}) {
        GridColumn *col = cxGrid1->addColumn(QLatin1String(c.field), QString(), c.width,
                                             QStringLiteral("cxGrid1DBTableView1") + QLatin1String(c.field));
        col->setHeaderAlignment(Qt::AlignCenter);
    }
    cxGrid1->column(QStringLiteral("CODIGO_EMPRESA"))->setFooter(GridColumn::Summary::Count, QStringLiteral("Total:,0"));
    cxGrid1->setFooterVisible(true);

    Corpo->setContentsMargins(0, 0, 0, 0);
    Corpo->addWidget(cxGrid1, 1);

    Relatorio = new ReportDocument(this);
    Relatorio->setObjectName(QStringLiteral("Relatorio"));
    // Has to run before retranslateUi, which fills captions only in report items that already
    // exist.
    buildRelatorio();

    // Bound through the guard, so a failure while printing reaches the application's exception
    // handler instead of crossing the event loop.
    guard::connect(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    retranslateUi();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

// Lays out the three bands in millimetres. Labels created with an empty text get it from
// retranslateUi; the two created with "-" hold that placeholder until RelatorioBeforePrint
// replaces it.
void TF_ProcessarContabilizacaoInconsistencia::buildRelatorio()
{
    ReportDocument &r = *Relatorio;
    r.setPaperSize(ReportDocument::A4());
    r.setOrientation(QPageLayout::Portrait);
    r.setMargins(QMarginsF(6.35, 6.35, 6.35, 19.05));
    r.setDataSet(Q_Inconsistencia);
    // Items that reach the right edge are sized from this width, so they follow a change of paper
    // or margins; the other positions are fixed.
    const double w = r.bandWidth();

    ReportBand *header = r.pageHeader();
    header->height = 27;
    header->addLabel(QString(), QRectF(0, 1, w, 7), reportFont(14, true), Qt::AlignRight)->name = QStringLiteral("lblTitulo");
    header->addRule(9.5);
    const QFont italic = reportFont(9, false, true);
    header->addLabel(QString(), QRectF(0, 11, 15, 4.5), italic)->name = QStringLiteral("lblEmpresa");
    header->addLabel(QStringLiteral("-"), QRectF(16, 11, 104, 4.5), italic)->name = QStringLiteral("lblEmpresaContabil");
    header->addLabel(QString(), QRectF(124, 11, 15, 4.5), italic)->name = QStringLiteral("lblPeriodo");
    // Takes what is left of the line: 197.379 - 140 gives 57.379 mm for the period.
    header->addLabel(QStringLiteral("-"), QRectF(140, 11, w - 140, 4.5), italic)->name = QStringLiteral("lblPeriodoContabil");
    header->addRule(17);
    const QFont small = reportFont(8);
    for (const ReportColumn &c : ReportColumns)
        header->addLabel(QString(), QRectF(c.left, 19.5, c.width, 4), small, c.alignment)->name = QLatin1String(c.name);
    header->addLabel(QString(), QRectF(DescricaoLeft, 19.5, w - DescricaoLeft, 4), small)->name = QStringLiteral("lblColDescricao");
    header->addRule(25);

    ReportBand *detail = r.detail();
    detail->height = 4.2;
    for (const ReportColumn &c : ReportColumns)
        detail->addField(QLatin1String(c.field), QRectF(c.left, 0.4, c.width, 3.6), small, c.alignment);
    // The whole description, however long: the band grows with it.
    detail->addMemo(QStringLiteral("DESCRICAO_ERRO"), QRectF(DescricaoLeft, 0.4, w - DescricaoLeft, 3.6), small);

    ReportBand *footer = r.pageFooter();
    footer->height = 6.5;
    footer->addRule(0.5);
    const QFont normal = reportFont(9);
    footer->addLabel(QStringLiteral("Quira - Sistemas Corporativos - RB"), QRectF(0, 1.5, 80, 4.5), normal)->name =
        QStringLiteral("lblRodape");
    footer->addLabel(QString(), QRectF(95, 1.5, 16, 4.5), normal)->name = QStringLiteral("lblEmissao");
    footer->addSystemValue(ReportText::Source::PrintDateTime, QRectF(111, 1.5, 40, 4.5), normal);
    // The caption ends at w - 18, exactly where the page number's box begins.
    footer->addLabel(QString(), QRectF(w - 30, 1.5, 12, 4.5), normal)->name = QStringLiteral("lblPagina");
    footer->addSystemValue(ReportText::Source::PageNumber, QRectF(w - 18, 1.5, 18, 4.5), normal, Qt::AlignRight);

    // The hook lets the company and period be filled in at print time, after FormCreate has
    // computed them.
    r.beforePrint = [this](ReportDocument &) { RelatorioBeforePrint(); };
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    // The base sets its own texts first, so the ones below prevail where both set the same
    // property.
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    const struct {
        const char *field;
        QString caption;
    } captions[] = {{"CODIGO_EMPRESA", tr("Empresa")}, {"DATA", tr("Data")},         {"CHAVE", tr("Chave")},
                    {"ESPECIE", tr("Espécie")},        {"DOCUMENTO", tr("Documento")}, {"DESCRICAO", tr("Descrição")}};
    // The column found is used without a check, so each field listed here must also be in the
    // constructor's grid list.
    for (const auto &c : captions)
        cxGrid1->column(QLatin1String(c.field))->setCaption(c.caption);

    Relatorio->title = tr("Relação Inconsistências Contabilização");
    // An item name that is not in the report is skipped silently, so a renamed label simply keeps
    // its old or empty caption.
    auto caption = [this](const char *item, const QString &text) {
        if (auto *t = Relatorio->item<ReportText>(QLatin1String(item)))
            t->caption = text;
    };
    caption("lblTitulo", tr("Relação Inconsistências Contabilização"));
    caption("lblEmpresa", tr("Empresa:"));
    caption("lblPeriodo", tr("Período:"));
    caption("lblColEmpresa", tr("Empresa"));
    caption("lblColData", tr("Data"));
    caption("lblColChave", tr("Chave"));
    caption("lblColEspecie", tr("Espécie"));
    caption("lblColDocumento", tr("Documento"));
    caption("lblColDescricao", tr("Descrição"));
    caption("lblEmissao", tr("Emissão:"));
    caption("lblPagina", tr("Pag.:"));
}

// Both ends of the period are the server's current date, for example "05/03/2024 a 05/03/2024".
// The texts only feed the report heading; the query takes no company or date from them.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    Q_Inconsistencia->open();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString hoje = DataServidor().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    // Both labels must exist under these names, since the lookup result is used directly.
    Relatorio->item<ReportText>(QStringLiteral("lblEmpresaContabil"))->caption = sEmpresaContabil;
    Relatorio->item<ReportText>(QStringLiteral("lblPeriodoContabil"))->caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() { Relatorio->print(false, this); }
