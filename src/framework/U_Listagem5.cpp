#include "U_Listagem5.h"

#include "DBGrid.h"
#include "db/Query.h"

#include <QHeaderView>

namespace {
constexpr double EntreItens = 10;     // px between the items of a band
constexpr double DeslocaRodape = 328; // px the footer's texts move on a landscape page
constexpr int LarguraPadrao = 64;     // px of a column without a width of its own
constexpr double Folga = 1e-6;        // mm
} // namespace

TF_Listagem5::TF_Listagem5(QObject *parent) : TF_Relatorio_Default5(parent)
{
    setObjectName(QStringLiteral("F_Listagem5"));
    QRBand2->height = px(66);
    QRImage1->rect.setHeight(px(61));
    QRLabel1->rect.moveTop(px(40));
    QRShape2->visible = false;

    ShapeRodape->visible = false;
    QRBand4->frame = Qt::TopEdge;
    QRLabel5->rect.moveLeft(px(393));
    QRSysData1->rect.moveLeft(px(451));

    ColumnHeaderBand1 = columnHeader();
    ColumnHeaderBand1->height = px(20);
    ColumnHeaderBand1->background = QColor(192, 192, 192);
    DetailBand1 = detail();
    DetailBand1->height = px(17);
    DetailBand1->background = Qt::white;
}

bool TF_Listagem5::AlinhaADireita(db::FieldType Tipo, TipoGrade Grade)
{
    switch (Tipo) {
    case db::FieldType::Integer:
    case db::FieldType::Float: return true;
    // The grid views print text and date-time columns right-aligned too; a date column
    // is a date-time column of the system's, whatever its type in the database.
    case db::FieldType::String:
    case db::FieldType::Date:
    case db::FieldType::DateTime: return Grade != TipoGrade::Grid;
    default: return false;
    }
}

void TF_Listagem5::CriaRelatorio(DBGrid *Grade, TipoGrade Tipo)
{
    db::Query *dados = Grade ? Grade->dataSet() : nullptr;
    if (!dados)
        return;
    setDataSet(dados);
    for (GridColumn *c : Grade->columns()) {
        if (Tipo == TipoGrade::BandedTableView && !c->isVisible())
            continue;
        const db::Field *f = dados->findField(c->fieldName());
        AdicionaColuna(c, AlinhaADireita(f ? f->dataType() : db::FieldType::Unknown, Tipo) ? Qt::AlignRight
                                                                                             : Qt::AlignLeft);
    }
}

void TF_Listagem5::AdicionaColuna(GridColumn *Coluna, Qt::Alignment Alinhamento)
{
    // Each new item goes 10 px to the right of the rightmost one of the band, the first at 1 px.
    const double esquerda = ColumnHeaderBand1->items().empty() ? px(1) : ColumnHeaderBand1->rightmostEdge() + px(EntreItens);
    int pixels = Coluna->width();
    if (pixels <= 0 && Coluna->isVisible())
        pixels = Coluna->grid()->horizontalHeader()->sectionSize(Coluna->index());
    const double largura = px(pixels > 0 ? pixels : LarguraPadrao);

    ReportText *titulo = ColumnHeaderBand1->addLabel(Coluna->caption(), QRectF(esquerda, px(3), largura, px(14)),
                                                     reportFont(10, true), Alinhamento);
    titulo->clip = true;
    ReportText *texto = DetailBand1->addField(Coluna->fieldName(), QRectF(esquerda, px(1), largura, px(15)),
                                              reportFont(10), Alinhamento, Coluna->displayFormat());
    texto->clip = true;

    const double direita = esquerda + largura;
    if (direita > bandWidth() + Folga && orientation() == QPageLayout::Portrait) {
        setOrientation(QPageLayout::Landscape);
        for (ReportText *t : {QRLabel5, QRSysData1, QRLabel6, QRSysData2})
            t->rect.translate(px(DeslocaRodape), 0);
    }
    if (direita > bandWidth() + Folga) {
        ColumnHeaderBand1->remove(titulo);
        DetailBand1->remove(texto);
    }
}
