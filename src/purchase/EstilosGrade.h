#pragma once
#include "framework/DBGrid.h"

// The grid style sheets of the purchase-request screens.
namespace EstilosGrade {

// "Windows Standard": content white with black text, even rows RGB 241,240,237,
// selection (active or not) white text on RGB 10,36,106, header RGB 222,222,188,
// footer RGB 212,208,200, all in Verdana 8.
GridStyles WindowsStandard();

// The batch list's own sheet: the standard one with the band headers on RGB
// 212,208,200 in black Tahoma 10.
GridStyles ListaLotes();

// The header style of the batch list's bands "Fechamento", "Aprovação" and
// "Solicitações Relacionadas": RGB 212,208,200 with black text.
CellStyle CabecalhoBandaCinza();

} // namespace EstilosGrade
