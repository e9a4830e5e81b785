/*
 * Builds the grid looks in a chain: a helper makes the Verdana 8 cell style, the standard sheet is
 * filled from it, the batch list's sheet starts from the standard one, and the grey band style is
 * taken from that sheet. A change to the standard sheet therefore reaches the batch list too,
 * except where it sets its own band header.
 */
#include "EstilosGrade.h"

#include "SituacaoSolicitacao.h"

namespace EstilosGrade {

namespace {
const QColor Cinza(212, 208, 200);

CellStyle verdana8(const QColor &fundo, const QColor &texto)
{
    CellStyle s;
    s.background = fundo;
    s.foreground = texto;
    s.fontFamily = QStringLiteral("Verdana");
    s.pointSize = 8;
    return s;
}
} // namespace

GridStyles WindowsStandard()
{
    GridStyles g;
    g.content = verdana8(Qt::white, Qt::black);
    g.evenRowBackground = QColor(241, 240, 237);
    g.header = verdana8(QColor(222, 222, 188), Qt::black);
    g.bandHeader = g.header;
    g.footer = verdana8(Cinza, Qt::black);
    g.selectionBackground = SituacaoSolicitacao::corFundoSelecao();
    g.selectionForeground = SituacaoSolicitacao::corTextoSelecao();
    return g;
}

GridStyles ListaLotes()
{
    GridStyles g = WindowsStandard();
    // The band header is a copy of the header style, so changing it here leaves the header's own
    // colour and font alone.
    g.bandHeader.background = Cinza;
    g.bandHeader.foreground = Qt::black;
    g.bandHeader.fontFamily = QStringLiteral("Tahoma");
    g.bandHeader.pointSize = 10;
    return g;
}

CellStyle CabecalhoBandaCinza()
{
    CellStyle s = ListaLotes().bandHeader;
    s.background = Cinza;
    s.foreground = Qt::black;
    return s;
}

} // namespace EstilosGrade
