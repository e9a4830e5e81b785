#pragma once
#include "U_Relatorio_Default5.h"
#include "db/Database.h"

class DBGrid;
class GridColumn;

// The kinds of grid a list screen prints from: a plain data grid, a table view, a
// banded table view.
enum class TipoGrade { Grid, TableView, BandedTableView };

// The listing of a list screen's grid: under the standard page header, a column-header
// band with the grid's column titles and a detail band with one line per row of the
// grid's dataset, each printed column as wide as on the screen. When a column does not
// fit the portrait page the report turns landscape (once); a column that does not fit
// even then is left out, and later narrower ones may still fit.
class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject *parent = nullptr);

    ReportBand *ColumnHeaderBand1;
    ReportBand *DetailBand1;

    // Builds the columns from a grid of the given kind: every column of a plain grid
    // or a table view (hidden ones too), the visible ones of a banded view, in order.
    // Without a dataset or columns nothing is added.
    void CriaRelatorio(DBGrid *Grade, TipoGrade Tipo);

    // Whether a field of that type prints right-aligned in that kind of grid.
    static bool AlinhaADireita(db::FieldType Tipo, TipoGrade Grade);

private:
    void AdicionaColuna(GridColumn *Coluna, Qt::Alignment Alinhamento);
};
