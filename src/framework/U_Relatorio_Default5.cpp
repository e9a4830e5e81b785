/*
 * Lays out a report's fixed page header and footer, loads the logo when printing starts and opens
 * the preview with a proposed PDF name. The constructor places the items for the portrait width;
 * QuickRepBeforePrint realigns those tied to a side with the width then in force and loads the
 * logo. QRBand2BeforePrint asks for the logo again at each page header, and QRImage1Tag keeps the
 * two paths from fetching it twice.
 */
#include "U_Relatorio_Default5.h"

#include "U_QUIRA.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
constexpr double AlturaTitulo = 24, LarguraPagina = 40, AlturaRodape = 16, TopoRodape = 12;
} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject *parent) : ReportDocument(parent)
{
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    setPaperSize(A4());
    setOrientation(QPageLayout::Portrait);
    setMargins(QMarginsF(10, 10, 10, 10));
    title = tr("Visualização");
    const QFont fonte = reportFont(10);

    QRBand2 = pageHeader();
    QRBand2->height = px(56);
    QRImage1 = QRBand2->addImage(QRectF(px(4), px(2), px(145), px(47)), QImage(), true);
    QRImage1->name = QStringLiteral("QRImage1");
    QRLabel1 = QRBand2->addLabel(tr("Título do Relatório"), QRectF(0, px(12), bandWidth(), px(AlturaTitulo)),
                                 reportFont(14), Qt::AlignRight);
    QRLabel1->name = QStringLiteral("QRLabel1");
    QRShape2 = QRBand2->addRule(px(49 + 2.5));
    QRShape2->name = QStringLiteral("QRShape2");

    QRBand4 = pageFooter();
    QRBand4->height = px(33);
    ShapeRodape = QRBand4->addRule(px(4 + 1.5));
    ShapeRodape->name = QStringLiteral("ShapeRodape");
    const double topo = px(TopoRodape), altura = px(AlturaRodape);
    // Names a footer text and clips it to its box, as the boxes nearly touch: "Emissão:" ends at
    // pixel 388 + 56 = 444 and the date starts at 446.
    auto texto = [&](ReportText *t, const char *nome) {
        t->name = QLatin1String(nome);
        t->clip = true;
        return t;
    };
    QRLabel4 = texto(QRBand4->addLabel(tr(" QUIRA - Sistemas Corporativos"), QRectF(0, topo, px(360), altura), fonte),
                     "QRLabel4");
    QRLabel5 = texto(QRBand4->addLabel(tr("Emissão:"), QRectF(px(388), topo, px(56), altura), fonte), "QRLabel5");
    QRSysData1 = texto(QRBand4->addSystemValue(ReportText::Source::PrintDateTime, QRectF(px(446), topo, px(170), altura),
                                               fonte, Qt::AlignLeft, QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                       "QRSysData1");
    QRLabel6 = texto(QRBand4->addLabel(tr("Página:"), QRectF(px(624), topo, px(52), altura), fonte), "QRLabel6");
    QRSysData2 = texto(QRBand4->addSystemValue(ReportText::Source::PageNumber,
                                               QRectF(bandWidth() - px(LarguraPagina), topo, px(LarguraPagina), altura),
                                               fonte, Qt::AlignRight),
                       "QRSysData2");

    beforePrint = [this](ReportDocument &) { QuickRepBeforePrint(); };
    QRBand2->beforePrint = [this](ReportBand &) { QRBand2BeforePrint(); };
}

void TF_Relatorio_Default5::AlinhaAosLados()
{
    QRLabel1->rect.setLeft(0);
    // The width must come after setLeft, which keeps the right edge and so changes the width
    // itself.
    QRLabel1->rect.setWidth(bandWidth());
    QRLabel4->rect.moveLeft(0);
    QRSysData2->rect.moveLeft(bandWidth() - QRSysData2->rect.width());
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    AlinhaAosLados();
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint() { CarregaLogotipo(); }

void TF_Relatorio_Default5::CarregaLogotipo()
{
    if (!QRImage1->visible || QRImage1Tag != 0)
        return;
    // Marked before the fetch, so a missing logo is not asked for again on every page. A hidden
    // image returns earlier with the tag still 0 and can load once it is shown.
    QRImage1Tag = 1;
    // A logo that cannot be read leaves the picture the report has.
    const QImage logotipo = LogotipoEmpresa();
    if (!logotipo.isNull())
        QRImage1->image = logotipo;
}

void TF_Relatorio_Default5::Preview(QWidget *parent)
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString nome = QRLabel1->caption.trimmed();
    // Characters that file names may not hold become underscores: "Compras: 01/2024" gives
    // "Compras_ 01_2024.pdf". A blank caption falls back to the report's own title.
    nome.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    preview(parent, QDir(pasta.isEmpty() ? QDir::homePath() : pasta)
                        .filePath((nome.isEmpty() ? title : nome) + QStringLiteral(".pdf")));
}
