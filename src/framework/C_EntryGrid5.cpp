/*
 * Builds the common base of a list screen: a tool bar, a popup menu, a main query with cached
 * updates and a second query that holds filter criteria in memory. Showing the screen reads the
 * user's restrictions and opens the main query; from then on its open, post and delete events
 * recompute which buttons and menu entries are enabled. Menu entries act through the buttons, so
 * both share one path. Filtering and printing hand the query or the grid to a separate dialog or
 * report, and title clicks reorder the data.
 */
#include "C_EntryGrid5.h"

#include "Abort.h"
#include "C_FiltroGlobal2.h"
#include "Construcao.h"
#include "DBGrid.h"
#include "DataSource.h"
#include "Keyboard.h"
#include "db/Query.h"
#include "db/UpdateSql.h"
#include "framework/U_QUIRA.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

// Creates the components, wires them and sets their texts, but opens no query; that waits for
// FormShow. MainTable gets no SQL here, so it needs one before the screen is shown.
TF_EntryGrid5::TF_EntryGrid5(QWidget *parent) : ScreenForm(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    resize(619, 323);

    // Created before the frame layout because criaMoldura takes it as an argument.
    Template_Panel1 = tela::cria<QFrame>(this, "Template_Panel1");
    Template_Panel1->setMinimumHeight(41);
    const form5::Moldura moldura = form5::criaMoldura(this, QMargins(), Template_Panel1);
    m_barra = moldura.barra;
    m_barra.entrega(Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    Corpo = moldura.corpo;

    B_Novo = form5::criaBotao(m_barra, QStringLiteral("B_Novo"), QStyle::SP_FileIcon, 70);
    B_Altera = form5::criaBotao(m_barra, QStringLiteral("B_Altera"), QStyle::SP_FileDialogDetailedView, 70);
    B_Exclui = form5::criaBotao(m_barra, QStringLiteral("B_Exclui"), QStyle::SP_TrashIcon, 70);
    Divisor1 = form5::criaSeparador(m_barra, QStringLiteral("Divisor1"), 8, true);
    B_Localiza = form5::criaBotao(m_barra, QStringLiteral("B_Localiza"), QStyle::SP_FileDialogContentsView, 70);
    B_Pesquisa_Principal = form5::criaBotao(m_barra, QStringLiteral("B_Pesquisa_Principal"), QStyle::SP_FileDialogContentsView, 70);
    B_Pesquisa_Principal->hide();
    B_Filtro = form5::criaBotao(m_barra, QStringLiteral("B_Filtro"), QStyle::SP_FileDialogListView, 70);
    B_Print = form5::criaBotao(m_barra, QStringLiteral("B_Print"), QStyle::SP_DialogSaveButton, 70);
    Divisor2 = form5::criaSeparador(m_barra, QStringLiteral("Divisor2"), 8, true);
    B_Sair = form5::criaBotao(m_barra, QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton, 70);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = form5::criaItem(this, PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert));
    Altera1 = form5::criaItem(this, PopupMenu1, QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = form5::criaItem(this, PopupMenu1, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = form5::criaSeparadorMenu(this, PopupMenu1, QStringLiteral("N1"));
    Filtro1 = form5::criaItem(this, PopupMenu1, QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = form5::criaItem(this, PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = form5::criaSeparadorMenu(this, PopupMenu1, QStringLiteral("N2"));
    Sair1 = form5::criaItem(this, PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4));
    // The actions are added to the form as well, so their shortcuts work while the menu is closed.
    addActions(PopupMenu1->actions());
    setPopupMenu(PopupMenu1);

    MainTable = new db::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    // Posted changes stay in memory until they are applied, and the update object attached below
    // carries the statements for that.
    MainTable->setCachedUpdates(true);
    UPD_MainTable = new db::UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable->setUpdateObject(UPD_MainTable);
    DS_MainTable = new DataSource(this, MainTable);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    MainTable->afterOpen = [this](db::Query &q) { MainTableAfterOpen(q); };
    MainTable->afterPost = [this](db::Query &q) { MainTableAfterPost(q); };
    MainTable->afterDelete = [this](db::Query &q) { MainTableAfterDelete(q); };

    // The criteria are edited in memory only: their update statements are comments.
    Q_Criterio_Filtro2 = new db::Query(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    Q_Criterio_Filtro2->setCachedUpdates(true);
    // The condition 1 = 0 yields no rows, so the query only defines five text columns, 2, 30, 15,
    // 40 and 40 characters wide. Their order matters because CopiaCriterios copies by position.
    Q_Criterio_Filtro2->setSql(QStringList{QStringLiteral("select  rpad(' ',2) conector, "),
                                           QStringLiteral("           rpad(' ',30) campo,"),
                                           QStringLiteral("           rpad(' ',15) operador,"),
                                           QStringLiteral("           rpad(' ',40) valor1,"),
                                           QStringLiteral("           rpad(' ',40) valor2"),
                                           QStringLiteral("where 1 = 0")});
    Upd_Criterio = new db::UpdateSql(this);
    Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
    Upd_Criterio->modifySql = QStringList{QStringLiteral("/* inserido para permitir alterar */")};
    Upd_Criterio->insertSql = QStringList{QStringLiteral("/* inserido para permitir inserir */")};
    Upd_Criterio->deleteSql = QStringList{QStringLiteral("/* inserido para permitir excluir */")};
    Q_Criterio_Filtro2->setUpdateObject(Upd_Criterio);

    guard::connect(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(B_Altera); });
    guard::connect(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(B_Exclui); });
    guard::connect(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    guard::connect(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(B_Filtro); });
    guard::connect(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(B_Print); });
    guard::connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
    guard::connect(Novo1, &QAction::triggered, this, [this] { Novo1Click(Novo1); });
    guard::connect(Altera1, &QAction::triggered, this, [this] { Altera1Click(Altera1); });
    guard::connect(Exclui1, &QAction::triggered, this, [this] { Exclui1Click(Exclui1); });
    guard::connect(Filtro1, &QAction::triggered, this, [this] { Filtro1Click(Filtro1); });
    guard::connect(Imprime1, &QAction::triggered, this, [this] { Imprime1Click(Imprime1); });
    guard::connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });

    // Comes last because it dereferences the buttons and menu actions created above.
    retranslateUi();
}

// Changes only texts and hints, so it can run again without disturbing enabled states or data.
void TF_EntryGrid5::retranslateUi()
{
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    B_Altera->setText(tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

// The restrictions are read before MainTable opens, because its after-open event already computes
// the button states from them. The call at the end sets the buttons without depending on that
// event.
void TF_EntryGrid5::FormShow(QObject *)
{
    // Closing and reopening leaves the criteria empty, so a filter typed during an earlier showing
    // does not carry over.
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    const form5::Restricoes r = form5::LeRestricoes();
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
    MainTable->open();
    Ativa_Desativa_Botoes();
}

// Drops the criteria rows; MainTable stays open and the close action is left as it came.
void TF_EntryGrid5::FormClose(QObject *, TCloseAction &) { Q_Criterio_Filtro2->close(); }

void TF_EntryGrid5::FormKeyPress(QObject *, QChar &Key)
{
    // Character 13 is Enter. The key is cleared only when handleEnter reports that it dealt with
    // it; otherwise it goes on unchanged.
    if (Key == QChar(13) && keyboard::handleEnter(focusWidget()))
        Key = QChar();
}

void TF_EntryGrid5::B_AlteraClick(QObject *) {}
void TF_EntryGrid5::B_ExcluiClick(QObject *) {}
void TF_EntryGrid5::B_LocalizaClick(QObject *) { RetiraFoco(); }

// The same criteria query is passed each time, so the last accepted criteria reappear while the
// screen stays open.
void TF_EntryGrid5::B_FiltroClick(QObject *) { ExecutaFiltroGlobal2(*MainTable, *Q_Criterio_Filtro2); }

// Prints the first grid that is set, in the order tested, with the matching grid type. With none
// set, nothing happens.
void TF_EntryGrid5::B_PrintClick(QObject *)
{
    const QString titulo = IDS_0() + windowTitle();
    if (Grid)
        MostraListagem(Grid, TipoGrade::Grid, titulo);
    else if (cxGridTV)
        MostraListagem(cxGridTV, TipoGrade::TableView, titulo);
    else if (cxGridBandTV)
        MostraListagem(cxGridBandTV, TipoGrade::BandedTableView, titulo);
}

// The dialog works on its own copy of the criteria, so Criterios stays untouched until the filter
// has been accepted.
void TF_EntryGrid5::ExecutaFiltroGlobal2(db::Query &Tabela, db::Query &Criterios)
{
    const std::unique_ptr<TF_FiltroGlobal2> dialogo = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = dialogo.get();
    CopiaCriterios(Criterios, *dialogo->Q_Criterio);
    dialogo->Filtro(Tabela);
    // Criteria the filter refused are not kept: the next use starts from the last good ones.
    if (dialogo->OK)
        CopiaCriterios(*dialogo->Q_Criterio, Criterios);
}

// The report lives only for this call, and its title is set before the preview starts.
void TF_EntryGrid5::MostraListagem(DBGrid *Grade, TipoGrade Tipo, const QString &Titulo)
{
    const std::unique_ptr<TF_Listagem5> relatorio = std::make_unique<TF_Listagem5>();
    relatorio->CriaRelatorio(Grade, Tipo);
    relatorio->QRLabel1->caption = Titulo;
    relatorio->Preview(this);
}

void TF_EntryGrid5::B_SairClick(QObject *) { close(); }

// The entries click the buttons instead of calling handlers, so whatever is connected to a button
// also serves its menu entry.
void TF_EntryGrid5::Novo1Click(QObject *) { clica(B_Novo); }
void TF_EntryGrid5::Altera1Click(QObject *) { clica(B_Altera); }
void TF_EntryGrid5::Exclui1Click(QObject *) { clica(B_Exclui); }
void TF_EntryGrid5::Filtro1Click(QObject *) { clica(B_Filtro); }
void TF_EntryGrid5::Imprime1Click(QObject *) { clica(B_Print); }
void TF_EntryGrid5::Sair1Click(QObject *) { clica(B_Sair); }

// These three events can change whether the table has a record, which the button states depend on.
void TF_EntryGrid5::MainTableAfterOpen(db::Query &) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(db::Query &) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(db::Query &) { Ativa_Desativa_Botoes(); }

// With one row and NO_Delete set, B_Altera and B_Print are enabled and B_Exclui is not; with no
// rows all three are off, while B_Novo depends on NO_Insert alone. NO_Update does not disable
// B_Altera.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    // A hidden button keeps whatever enabled state it has.
    auto seVisivel = [](QToolButton *b, bool on) {
        // isHidden is true only for a button hidden explicitly. Testing isVisible instead would
        // also skip buttons whose window is not on screen yet.
        if (!b->isHidden())
            b->setEnabled(on);
    };
    B_Novo->setEnabled(!NO_Insert);
    // The active test comes first, so a closed query is never asked whether it is empty.
    const bool temRegistro = MainTable->active() && !MainTable->isEmpty();
    seVisivel(B_Altera, temRegistro);
    seVisivel(B_Print, temRegistro);
    seVisivel(B_Exclui, temRegistro && !NO_Delete);
    // The entries copy the buttons' actual state, so the entry of a hidden button follows the
    // state that button kept.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::CliqueTitulo(GridColumn *Column) { form5::ordenaPelaColuna(Column); }

// Sorts by the grid's current field; the column argument is not used. Without a grid, a data set
// or a field name it does nothing.
void TF_EntryGrid5::CliqueTituloCxGrid(DBGrid *View, GridColumn *)
{
    if (!View || !View->dataSet())
        return;
    const QString campo = View->currentFieldName();
    if (campo.isEmpty())
        return;
    // Only a repeated click on the field already sorted ascending gives DESC. A first click on
    // NOME gives ASC, the second DESC, the third ASC, and another field starts at ASC.
    const bool crescente = View->sortField().compare(campo, Qt::CaseInsensitive) == 0
                           && View->sortOrder() == Qt::AscendingOrder;
    const QString direcao = IIf(crescente, QStringLiteral("DESC"), QStringLiteral("ASC")).toString();
    form5::ordenaPorColuna(*View->dataSet(), campo, direcao);
    // Set after the reordering, so an exception there leaves the old indicator in place.
    View->setSortIndicator(campo, crescente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Replaces the rows of Destino with those of Origem. This relies on Destino's own query returning
// no rows, as that of Q_Criterio_Filtro2 does. An inactive Origem leaves Destino open and empty;
// otherwise Origem ends up past its last row.
void TF_EntryGrid5::CopiaCriterios(db::Query &Origem, db::Query &Destino)
{
    Destino.close();
    Destino.open();
    if (!Origem.active())
        return;
    Origem.first();
    while (!Origem.eof()) {
        Destino.append();
        // Fields are matched by position up to the shorter field count: with 5 and 4 fields, only
        // 0 to 3 are copied.
        for (int i = 0; i < Origem.fieldCount() && i < Destino.fieldCount(); ++i)
            Destino.field(i).setValue(Origem.field(i).value());
        Destino.post();
        Origem.next();
    }
}
