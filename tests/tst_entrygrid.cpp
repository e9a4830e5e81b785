// The list screen base: its commands and their enabling from the user's
// restrictions, menu entries clicking their buttons, the kept filter criteria,
// printing the grid, ordering by a column through the SQL markers, Enter.
#include "ModuleFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "framework/Abort.h"
#include "framework/C_EntryGrid5.h"
#include "framework/DBControls.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>

namespace {

// The ERP's restriction functions, reading a one-row table the test controls.
const char *Restricoes = R"(
create schema if not exists pkg_quira;
create table public.t_restricao (no_insert numeric, no_update numeric, no_delete numeric);
insert into public.t_restricao values (0, 0, 0);
create or replace function pkg_quira.get_no_insert() returns numeric language sql stable as $$ select no_insert from public.t_restricao $$;
create or replace function pkg_quira.get_no_update() returns numeric language sql stable as $$ select no_update from public.t_restricao $$;
create or replace function pkg_quira.get_no_delete() returns numeric language sql stable as $$ select no_delete from public.t_restricao $$;
)";

// The database behind a shown list screen. The tests declare it before the screen, so C++ destroys
// the screen first and the tables and connection outlive everything that reads them.
struct Banco {
    ModuleFixture f;
    Banco()
    {
        // The restriction functions select from t_restricao each time they are called, so a test
        // changes what the user may do with a plain update of that row, without redefining a
        // function.
        f.exec(QString::fromUtf8(Restricoes));
        // The descriptions run against the ids on purpose: by id the first row is CARLOS, by
        // descricao it is ANA, by descricao descending CARLOS again. The first row alone therefore
        // tells most orderings apart; the ordering tests compare the SQL text as well.
        f.exec(QStringLiteral("create table public.t_lote (id numeric primary key, descricao varchar(40));"
                              "insert into public.t_lote values (1, 'CARLOS'), (2, 'ANA'), (3, 'BEATRIZ')"));
    }
};

// A list screen as the module's screens make one.
class TelaLista : public TF_EntryGrid5 {
public:
    DBGrid *grdLista;
    Edit *edtBusca;
    // The screen's recorders: the overrides and the click handler below only count or note the
    // call, so a test can check that a command arrived without an entry screen, a report or a
    // dialog opening.
    int novos = 0;
    QStringList listagens;
    int filtros = 0;

    TelaLista()
    {
        // One SQL part per list entry, each marker on an entry of its own. What follows the ORDER
        // BY marker is the part a column click replaces, so the default ordering has to stay
        // behind it.
        MainTable->setSql(QStringList{QStringLiteral("select id, descricao from t_lote"), QStringLiteral("/* Clausula WHERE */"),
                                      QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("order by id")});
        // Made before the grid because Qt's default tab order follows creation; enterKey expects
        // the grid to be the next control. That test also finds and compares the controls by these
        // object names.
        edtBusca = new Edit(this);
        edtBusca->setObjectName(QStringLiteral("edtBusca"));
        Corpo->addWidget(edtBusca);
        grdLista = new DBGrid(this);
        grdLista->setObjectName(QStringLiteral("grdLista"));
        grdLista->setDataSource(DS_MainTable);
        Corpo->addWidget(grdLista);
        guard::connect(B_Novo, &QToolButton::clicked, this, [this] { ++novos; });
        setWindowTitle(QStringLiteral("Lotes"));
    }

protected:
    // Notes the call as "name type title": a plain grid on a screen titled Lotes gives "grdLista 0
    // Listagem Lotes". The type goes in as its enum number, so the expected texts in print_data
    // depend on the order of TipoGrade.
    void MostraListagem(DBGrid *Grade, TipoGrade Tipo, const QString &Titulo) override
    {
        listagens << QStringLiteral("%1 %2 %3").arg(Grade->objectName()).arg(int(Tipo)).arg(Titulo);
    }
    // The filter dialog's part: it takes the kept criteria, the user adds one, and
    // they come back on OK.
    void ExecutaFiltroGlobal2(db::Query &Tabela, db::Query &Criterios) override
    {
        // A failed QCOMPARE returns from this function only, not from the test. The count below is
        // then not raised, so the test's own check of filtros fails too.
        QCOMPARE(&Tabela, MainTable);
        ++filtros;
        // The dialog works on a query of its own, with the same SQL and thus the same fields, and
        // the kept criteria change only when they are copied back at the end.
        db::Query dialogo;
        dialogo.setSql(Criterios.sql());
        dialogo.setCachedUpdates(true);
        CopiaCriterios(Criterios, dialogo);
        dialogo.append();
        dialogo.fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("descricao"));
        dialogo.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
        dialogo.post();
        // The copy back has to replace the kept rows, not add to them. On a second use the dialog
        // receives 1 row and appends 1; the kept query must then hold 2, where adding would leave
        // 3.
        CopiaCriterios(dialogo, Criterios);
    }
};

} // namespace

class tst_EntryGrid : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row, so a leftover is
    // charged to the row that caused it instead of surfacing in a later one.
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void components_data();
    void components();
    void enabling_data();
    void enabling();
    void menuEntriesClickTheirButtons();
    void filterCriteriaKeptWhileOpen();
    void print_data();
    void print();
    void titleClick_data();
    void titleClick();
    void titleClickOnUnknownColumnFails();
    void enterKey_data();
    void enterKey();
    void escCloses();
};

// Buttons and menu actions share this table. A button is compared by caption and hint, an action
// by caption and shortcut, so the empty text in the other column is a filler and not an
// expectation.
void tst_EntryGrid::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("B_Novo") << "B_Novo" << "&Novo" << "Cria um novo registro" << "";
    QTest::newRow("B_Altera") << "B_Altera" << "&Altera" << "Altera o registro corrente" << "";
    QTest::newRow("B_Exclui") << "B_Exclui" << "&Exclui" << "Exclui o registro corrente" << "";
    QTest::newRow("B_Localiza") << "B_Localiza" << "&Localiza" << "Localiza um registro" << "";
    QTest::newRow("B_Pesquisa_Principal") << "B_Pesquisa_Principal" << "&Pesquisa" << "Localiza um registro" << "";
    QTest::newRow("B_Filtro") << "B_Filtro" << "&Filtro" << "Filtra os dados" << "";
    QTest::newRow("B_Print") << "B_Print" << "&Imprime" << "Imprime relatório de conferência" << "";
    QTest::newRow("B_Sair") << "B_Sair" << "&Sair" << "Fechar a janela" << "";
    QTest::newRow("Novo1") << "Novo1" << "&Novo" << "" << "Ins";
    // Shortcuts are written as QKeySequence::toString() gives them by default, the portable form,
    // which does not vary with the system's language.
    QTest::newRow("Altera1") << "Altera1" << "&Altera" << "" << "Alt+Return";
    QTest::newRow("Exclui1") << "Exclui1" << "&Exclui" << "" << "Ctrl+Del";
    QTest::newRow("Filtro1") << "Filtro1" << "&Filtro" << "" << "Ctrl+F";
    QTest::newRow("Imprime1") << "Imprime1" << "&Imprime" << "" << "Ctrl+P";
    QTest::newRow("Sair1") << "Sair1" << "&Sair" << "" << "Alt+F4";
}

void tst_EntryGrid::components()
{
    QFETCH(QString, name);
    TF_EntryGrid5 tela;
    // Asked with isHidden() because the screen is never shown here: isVisible() would be false for
    // all its buttons, while isHidden() is true just for one hidden explicitly.
    QVERIFY(tela.B_Pesquisa_Principal->isHidden());
    if (auto *b = tela.findChild<QToolButton *>(name)) {
        QTEST(b->text(), "caption");
        QTEST(b->toolTip(), "hint");
        return;
    }
    auto *a = tela.findChild<QAction *>(name);
    QVERIFY(a);
    QTEST(a->text(), "caption");
    QTEST(a->shortcut().toString(), "shortcut");
    QVERIFY(tela.actions().contains(a)); // its short-cut works on the whole screen
}

// The restrictions are texts because they are pasted into an SQL update, which lets a row say
// null. Only the value 1 forbids: null and 2 both leave deletion allowed. On an empty list Novo
// stays available, since it needs no current record.
void tst_EntryGrid::enabling_data()
{
    QTest::addColumn<QString>("noInsert");
    QTest::addColumn<QString>("noDelete");
    QTest::addColumn<bool>("linhas");
    QTest::addColumn<bool>("printOculto");
    QTest::addColumn<bool>("novo");
    QTest::addColumn<bool>("altera");
    QTest::addColumn<bool>("exclui");
    QTest::addColumn<bool>("imprime");
    QTest::newRow("allowed") << "0" << "0" << true << false << true << true << true << true;
    QTest::newRow("no delete") << "0" << "1" << true << false << true << true << false << true;
    QTest::newRow("delete null") << "0" << "null" << true << false << true << true << true << true;
    QTest::newRow("delete 2 is allowed") << "0" << "2" << true << false << true << true << true << true;
    QTest::newRow("no insert") << "1" << "0" << true << false << false << true << true << true;
    QTest::newRow("empty list") << "0" << "0" << false << false << true << false << false << false;
    QTest::newRow("empty list, no insert") << "1" << "0" << false << false << false << false << false << false;
    QTest::newRow("print hidden") << "0" << "0" << true << true << true << true << true << false;
}

void tst_EntryGrid::enabling()
{
    QFETCH(QString, noInsert);
    QFETCH(QString, noDelete);
    QFETCH(bool, linhas);
    QFETCH(bool, printOculto);
    Banco b;
    // Done before the screen is shown, so that its opening already meets these restrictions and
    // this list.
    b.f.exec(QStringLiteral("update t_restricao set no_insert = %1, no_delete = %2").arg(noInsert, noDelete));
    if (!linhas)
        b.f.exec(QStringLiteral("delete from t_lote"));
    TelaLista tela;
    // Stands for a screen that withdraws printing before it opens. Showing it with rows in the
    // list must not enable the button again.
    if (printOculto) {
        tela.B_Print->hide();
        tela.B_Print->setEnabled(false);
    }
    tela.show();

    QVERIFY(tela.MainTable->active());
    QCOMPARE(tela.NO_Delete, noDelete == "1");
    QTEST(tela.B_Novo->isEnabled(), "novo");
    QTEST(tela.B_Altera->isEnabled(), "altera");
    QTEST(tela.B_Exclui->isEnabled(), "exclui");
    QTEST(tela.B_Print->isEnabled(), "imprime");
    QCOMPARE(tela.B_Print->isHidden(), printOculto);
    // Each menu action has to match its button, so the data rows state the expected value once for
    // the pair.
    QCOMPARE(tela.Novo1->isEnabled(), tela.B_Novo->isEnabled());
    QCOMPARE(tela.Altera1->isEnabled(), tela.B_Altera->isEnabled());
    QCOMPARE(tela.Exclui1->isEnabled(), tela.B_Exclui->isEnabled());
    QCOMPARE(tela.Imprime1->isEnabled(), tela.B_Print->isEnabled());
    QVERIFY(tela.Filtro1->isEnabled());
    QVERIFY(tela.Sair1->isEnabled());

    // Emptying the list afterwards follows the same rules.
    if (linhas) {
        // Deletes through the table and not through B_Exclui, so the loop also works in the "no
        // delete" row. Nothing is called to refresh the screen afterwards: the commands must
        // follow the table by themselves.
        while (!tela.MainTable->isEmpty())
            tela.MainTable->deleteRecord();
        QVERIFY(!tela.B_Altera->isEnabled());
        QVERIFY(!tela.Exclui1->isEnabled());
    }
}

// A menu entry runs whatever its button's click runs: the handler a derived screen
// bound, or the base's even on a hidden, disabled button.
void tst_EntryGrid::menuEntriesClickTheirButtons()
{
    Banco b;
    TelaLista tela;
    tela.show();
    // Qt delivers shortcuts only in the active window, so the Insert key below would not reach
    // Novo1 without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    tela.B_Filtro->hide();
    tela.B_Filtro->setEnabled(false);
    QTest::keyClick(tela.grdLista, Qt::Key_Insert);
    QCOMPARE(tela.novos, 1);
    // QAbstractButton::click() does nothing on a disabled button, so a count of 1 shows that the
    // action reaches the handler without depending on the button's state.
    tela.Filtro1->trigger();
    QCOMPARE(tela.filtros, 1);
    // Comes last because it closes the screen.
    tela.Sair1->trigger();
    QVERIFY(!tela.isVisible());
}

// The criteria the filter dialog hands back are kept for its next use while the
// screen is open, and start empty at the next showing.
void tst_EntryGrid::filterCriteriaKeptWhileOpen()
{
    Banco b;
    TelaLista tela;
    tela.show();
    // The names come back in lower case while the lookups below use capitals, so this also relies
    // on fieldByName ignoring case.
    QCOMPARE(tela.Q_Criterio_Filtro2->fieldNames(),
             (QStringList{"conector", "campo", "operador", "valor1", "valor2"}));
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 0);
    QTest::mouseClick(tela.B_Filtro, Qt::LeftButton);
    QTest::mouseClick(tela.B_Filtro, Qt::LeftButton);
    QCOMPARE(tela.filtros, 2);
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 2);
    // Goes to the first record explicitly, so the checks do not depend on where the copying left
    // the cursor.
    tela.Q_Criterio_Filtro2->first();
    QCOMPARE(tela.Q_Criterio_Filtro2->fieldByName(QStringLiteral("CAMPO")).asString(), QStringLiteral("descricao"));
    QCOMPARE(tela.Q_Criterio_Filtro2->fieldByName(QStringLiteral("OPERADOR")).asString(), QStringLiteral("IGUAL"));
    tela.close();
    QVERIFY(!tela.Q_Criterio_Filtro2->active());
    tela.show();
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 0);
}

void tst_EntryGrid::print_data()
{
    QTest::addColumn<QStringList>("grades"); // which references are set: Grid, TV, BandTV
    QTest::addColumn<QStringList>("listagens");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("plain grid") << QStringList{"Grid"} << QStringList{"grdLista 0 Listagem Lotes"};
    QTest::newRow("table view") << QStringList{"TV"} << QStringList{"grdLista 1 Listagem Lotes"};
    QTest::newRow("banded view") << QStringList{"BandTV"} << QStringList{"grdLista 2 Listagem Lotes"};
    // With both views set, only type 1 is expected: the table view is considered before the banded
    // one, and one command prints one listing.
    QTest::newRow("first one set wins") << QStringList{"TV", "BandTV"} << QStringList{"grdLista 1 Listagem Lotes"};
}

void tst_EntryGrid::print()
{
    QFETCH(QStringList, grades);
    Banco b;
    TelaLista tela;
    tela.show();
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    // All the references point at the same grid, so the type number in the recorded text is the
    // only sign of which one was used.
    if (grades.contains("Grid"))
        tela.Grid = tela.grdLista;
    if (grades.contains("TV"))
        tela.cxGridTV = tela.grdLista;
    if (grades.contains("BandTV"))
        tela.cxGridBandTV = tela.grdLista;
    // Prints twice, by the real shortcut and by triggering the action, which is why the expected
    // list is doubled below. With no reference set it stays empty.
    QTest::keyClick(&tela, Qt::Key_P, Qt::ControlModifier);
    tela.Imprime1->trigger();
    QStringList esperadas;
    QFETCH(QStringList, listagens);
    esperadas << listagens << listagens;
    QCOMPARE(tela.listagens, esperadas);
}

void tst_EntryGrid::titleClick_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QString>("modo");      // grid: CliqueTitulo; view: CliqueTituloCxGrid
    QTest::addColumn<QStringList>("cliques"); // the clicked columns, as the grid names them
    QTest::addColumn<QStringList>("final");
    QTest::addColumn<QString>("primeiro"); // descricao of the first row after the last click

    const QString sel = QStringLiteral("select id, descricao from t_lote");
    const QString where = QStringLiteral("/* Clausula WHERE */");
    const QString order = QStringLiteral("/* Clausula ORDER BY */");
    QTest::newRow("no markers") << QStringList{sel} << "grid" << QStringList{"descricao"}
                                << QStringList{sel, where, order, "ORDER BY \"descricao\""} << "ANA";
    // Both the original "order by id" and the ordering of the first click must be gone, leaving a
    // single ordering part, that of the last click.
    QTest::newRow("two clicks, one ordering part")
        << QStringList{sel, where, order, "order by id"} << "grid" << QStringList{"descricao", "id"}
        << QStringList{sel, where, order, "ORDER BY \"id\""} << "CARLOS";
    // The missing ORDER BY marker is added after the condition and no second WHERE marker appears.
    // Two clicks on one column in grid mode also leave it ascending, unlike the view mode below.
    QTest::newRow("WHERE marker kept single")
        << QStringList{sel, where, "where id > 0"} << "grid" << QStringList{"descricao", "descricao"}
        << QStringList{sel, where, "where id > 0", order, "ORDER BY \"descricao\""} << "ANA";
    // A marker at position 0 is not taken as found, so both markers are appended again. The
    // leading one is an SQL comment and the query still runs.
    QTest::newRow("ORDER BY marker on the first line counts as absent")
        << QStringList{order, sel} << "grid" << QStringList{"id"} << QStringList{order, sel, where, order, "ORDER BY \"id\""}
        << "CARLOS";
    // PostgreSQL folds unquoted names to lower case but takes quoted ones literally, so a quoted
    // "DESCRICAO" would match no column; the name has to be lowered before it is quoted.
    QTest::newRow("column named in capitals") << QStringList{sel} << "grid" << QStringList{"DESCRICAO"}
                                              << QStringList{sel, where, order, "ORDER BY \"descricao\""} << "ANA";
    // The column is really named a"b. Inside a quoted SQL name a double quote is written twice,
    // and the ordering must do the same or the name would end early.
    QTest::newRow("name with a double quote")
        << QStringList{"select id, descricao as \"a\"\"b\" from t_lote"} << "grid" << QStringList{"a\"b"}
        << QStringList{"select id, descricao as \"a\"\"b\" from t_lote", where, order, "ORDER BY \"a\"\"b\""} << "ANA";
    QTest::newRow("view, first click ascending") << QStringList{sel} << "view" << QStringList{"descricao"}
                                                 << QStringList{sel, where, order, "ORDER BY \"descricao\" ASC"} << "ANA";
    QTest::newRow("view, second click descending")
        << QStringList{sel} << "view" << QStringList{"descricao", "descricao"}
        << QStringList{sel, where, order, "ORDER BY \"descricao\" DESC"} << "CARLOS";
    // The click on id between the two makes descricao start over as ascending. If its direction
    // were remembered, the last click would give DESC and CARLOS first instead of ANA.
    QTest::newRow("view, another column ascending again")
        << QStringList{sel} << "view" << QStringList{"descricao", "id", "descricao"}
        << QStringList{sel, where, order, "ORDER BY \"descricao\" ASC"} << "ANA";
}

void tst_EntryGrid::titleClick()
{
    QFETCH(QStringList, sql);
    QFETCH(QString, modo);
    QFETCH(QStringList, cliques);
    Banco b;
    TelaLista tela;
    // Replaces the SQL before show(), which is what opens the table.
    tela.MainTable->setSql(sql);
    for (const QString &c : cliques)
        if (c != c.toLower())
            tela.grdLista->addColumn(c); // a column the screen names itself
    tela.show();
    // Taken after the screen has opened, so that only the hourglasses of the clicks are counted:
    // one for each click, and a depth of 0 at the end shows each was ended.
    const int buscas = b.f.ui->busyCalls;
    for (const QString &c : cliques) {
        if (modo == "grid") {
            tela.CliqueTitulo(tela.grdLista->column(c));
        } else {
            // The view handler is not given a column, so the clicked one is made current first.
            tela.grdLista->setCurrentColumn(c);
            tela.CliqueTituloCxGrid(tela.grdLista, nullptr);
        }
        QVERIFY(tela.MainTable->active());
    }
    QTEST(tela.MainTable->sql(), "final");
    tela.MainTable->first();
    // Read by position because the second column is not called descricao in the row with the
    // quoted alias.
    QTEST(tela.MainTable->field(1).asString(), "primeiro");
    QCOMPARE(b.f.ui->busyCalls - buscas, cliques.size());
    QCOMPARE(b.f.ui->busyDepth, 0);
}

// Ordering by a column the query does not have fails when it reopens; the hourglass
// is gone all the same.
void tst_EntryGrid::titleClickOnUnknownColumnFails()
{
    Banco b;
    TelaLista tela;
    tela.show();
    // The column is added to the grid alone, so the click has a real column to work with and the
    // failure comes from the database.
    tela.grdLista->addColumn(QStringLiteral("nao_existe"));
    QVERIFY_THROWS_EXCEPTION(db::Error, tela.CliqueTitulo(tela.grdLista->column(QStringLiteral("nao_existe"))));
    QCOMPARE(b.f.ui->busyDepth, 0);
}

void tst_EntryGrid::enterKey_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("focoDepois");
    QTest::addColumn<int>("colunaDepois");
    // A colunaDepois of -1 means the column is not checked, as Enter in the edit box leaves the
    // grid's cell alone. From column 0 of the grid, Enter must lead to column 1.
    QTest::newRow("edit box: next control") << "edtBusca" << "grdLista" << -1;
    QTest::newRow("grid: next column") << "grdLista" << "grdLista" << 1;
}

void tst_EntryGrid::enterKey()
{
    QFETCH(QString, controle);
    QFETCH(int, colunaDepois);
    Banco b;
    TelaLista tela;
    tela.show();
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    auto *w = tela.findChild<QWidget *>(controle);
    w->setFocus();
    // Gives the grid a known starting cell, without which the "next column" expected afterwards
    // would have no fixed number.
    tela.grdLista->setCurrentIndex(tela.grdLista->model()->index(0, 0));
    QTest::keyClick(w, Qt::Key_Return);
    QTEST(tela.focusWidget()->objectName(), "focoDepois");
    if (colunaDepois >= 0)
        QCOMPARE(tela.grdLista->currentIndex().column(), colunaDepois);
}

void tst_EntryGrid::escCloses()
{
    Banco b;
    TelaLista tela;
    tela.show();
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    // The key goes to the grid, not to the screen itself, so the test also covers Esc getting past
    // the focused control.
    tela.grdLista->setFocus();
    QTest::keyClick(tela.grdLista, Qt::Key_Escape);
    QVERIFY(!tela.isVisible());
    QVERIFY(!tela.Q_Criterio_Filtro2->active()); // its close handler ran
}

QTEST_MAIN(tst_EntryGrid)
#include "tst_entrygrid.moc"
