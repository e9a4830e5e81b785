#pragma once
#include "C_Global_Form5.h"
#include "DBGrid.h"
#include "U_Listagem5.h"
#include "db/Query.h"

#include <QPointer>

class DataSource;
class DBGrid;
class GridColumn;
class QAction;
class QFrame;
class QMenu;
class QToolButton;
class QVBoxLayout;
namespace db {
class Query;
class UpdateSql;
} // namespace db

// The base of the list screens: the tool bar and context menu (new, alter, delete,
// find, filter, print, exit), the main query MainTable with its update object
// UPD_MainTable, the user's restrictions read at each showing, the enabling of the
// commands from them and from whether the list has a current record, the criteria
// kept for the filter builder, printing of the list and ordering by a column.
//
// A derived screen gives MainTable its SQL (with the lines "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */" when it is to be filtered or ordered), UPD_MainTable its
// insert, modify and delete statements, puts its controls into Corpo, binds B_Novo,
// replaces B_AlteraClick / B_ExcluiClick (calling the base), and sets Grid, cxGridTV
// or cxGridBandTV for printing.
class TF_EntryGrid5 : public ScreenForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *parent = nullptr);

    // Components
    QFrame *Template_Panel1;
    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QFrame *ToolBar1;
    QFrame *Bevel_Panel;
    QToolButton *B_Novo;      // no handler here: the derived screen binds one
    QToolButton *B_Altera;
    QToolButton *B_Exclui;
    QFrame *Divisor1;
    QToolButton *B_Localiza;
    QToolButton *B_Pesquisa_Principal; // hidden, no handler
    QToolButton *B_Filtro;
    QToolButton *B_Print;
    QFrame *Divisor2;
    QToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Novo1, *Altera1, *Exclui1, *N1, *Filtro1, *Imprime1, *N2, *Sair1;
    db::Query *MainTable;
    DataSource *DS_MainTable;
    db::UpdateSql *UPD_MainTable;
    db::Query *Q_Criterio_Filtro2; // the filter criteria kept between uses
    db::UpdateSql *Upd_Criterio;

    // The user may not insert, update, delete; read at each showing.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The filter dialog while the filter command runs.
    QPointer<QDialog> F_FiltroGlobal2;
    // The grid printed by the print command: the first of the three that is set
    // (a plain data grid, a table view, a banded table view).
    QPointer<DBGrid> Grid;
    QPointer<DBGrid> cxGridTV;
    QPointer<DBGrid> cxGridBandTV;

    // Named text IDS_0: the start of the listing's title.
    QString IDS_0() const { return tr("Listagem "); }

    // Handlers
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void B_AlteraClick(QObject *Sender);
    virtual void B_ExcluiClick(QObject *Sender);
    virtual void B_LocalizaClick(QObject *Sender);
    virtual void B_FiltroClick(QObject *Sender);
    virtual void B_PrintClick(QObject *Sender);
    virtual void B_SairClick(QObject *Sender);
    virtual void Novo1Click(QObject *Sender);
    virtual void Altera1Click(QObject *Sender);
    virtual void Exclui1Click(QObject *Sender);
    virtual void Filtro1Click(QObject *Sender);
    virtual void Imprime1Click(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);
    virtual void MainTableAfterOpen(db::Query &DataSet);
    virtual void MainTableAfterPost(db::Query &DataSet);
    virtual void MainTableAfterDelete(db::Query &DataSet);

    // Enables the commands from the restrictions and from whether the list has a
    // current record; a derived screen calls it when the list changes.
    void Ativa_Desativa_Botoes();
    // For a data grid's title click: its query ordered by the column.
    void CliqueTitulo(GridColumn *Column);
    // For a view's header click: its query ordered by the view's current column,
    // the other way round when it is already ordered up by it.
    void CliqueTituloCxGrid(DBGrid *View, GridColumn *Column);

    // Copies criteria rows into another list of the same shape (field by position):
    // the target is reopened empty first.
    static void CopiaCriterios(db::Query &Origem, db::Query &Destino);

protected:
    using TipoGrade = ::TipoGrade;

    // The filter builder (TF_FiltroGlobal2) on Tabela: created owned by the screen and
    // held in F_FiltroGlobal2, given a copy of Criterios (CopiaCriterios), run on Tabela
    // (its Filtro), Criterios taken back when it ends with OK, and released in every
    // case.
    virtual void ExecutaFiltroGlobal2(db::Query &Tabela, db::Query &Criterios);
    // The listing report (TF_Listagem5) of Grade: built from the grid as its kind asks
    // (CriaRelatorio), titled Titulo (QRLabel1), previewed and freed in every case.
    virtual void MostraListagem(DBGrid *Grade, TipoGrade Tipo, const QString &Titulo);

    void retranslateUi() override;
    bool fechaSeMostrarFalhar() const override { return true; }

    // Where a derived screen puts its controls, under the tool bar.
    QVBoxLayout *Corpo;
    form5::BarraFerramentas m_barra;
};
