/*
 * Drives DBGrid over a real query and checks what a user sees or sets off: cell text, titles,
 * colours, totals, row movement and editing. Apart from the mask test, each test builds a
 * GridScreen, which fills a five-row table, opens a query on it and then attaches the grid, so
 * columns are added over a dataset that is already open. The position is shared: a move of the
 * query shows in the grid's current row, and a click or key in the grid moves the query. Tests
 * that send clicks or keys call show() first, while those of text, flags and values read the
 * grid's model with the window unshown.
 */
#include "ModuleFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/Values.h"
#include "framework/Localizer.h"
#include "framework/Abort.h"
#include "framework/DBGrid.h"
#include "framework/DataSetModel.h"
#include "framework/DataSource.h"
#include "db/Values.h"
#include "framework/Keyboard.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A grid over a fixture table of the test's own database.
struct GridScreen {
    // Declared first so that it is destroyed last: the window, and the query it owns, go while the
    // fixture still stands.
    ModuleFixture f;
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    db::Query *q = new db::Query(&window);
    DataSource *ds = new DataSource(&window, q);
    // Has no parent here; addWidget() in the constructor gives it to the window, which then
    // deletes it.
    DBGrid *grid = new DBGrid;

    GridScreen()
    {
        f.exec("create table tst_grade (id numeric primary key, nome varchar(30), valor numeric(14,2),"
               " data timestamp(0), situacao varchar(1))");
        // The amounts cover a fraction, a negative, zero, a value with two thousands separators
        // and a null; rows 2 and 4 have no date and row 4 no amount, counting from 0.
        f.exec("insert into tst_grade values"
               " (1, 'UM', 1234.5, '2024-03-05', 'P'), (2, 'DOIS', -20, '2024-03-06', 'N'),"
               " (3, 'TRES', 0, null, 'S'), (4, 'QUATRO', 1000000, '2024-03-08', 'N'), (5, 'CINCO', null, null, 'P')");
        q->setSql("select id, nome, valor, data, situacao from tst_grade order by id");
        // Posts and deletions stay pending in the query, so the tests can edit and delete without
        // writing each change to the table.
        q->setCachedUpdates(true);
        q->open();
        window.resize(700, 300);
        layout->addWidget(grid);
        grid->setDataSource(ds);
    }

    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        // Key and focus events need an active window, so this runs the event loop until the window
        // is active or the wait times out.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Reads the display text, already formatted, not the raw value. The column number counts
    // hidden columns too.
    QString cell(int row, int column) const
    {
        return grid->model()->data(grid->model()->index(row, column)).toString();
    }
    // Titles in model order, with those of hidden columns included.
    QStringList captions() const
    {
        QStringList out;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            out << grid->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    // The point is in viewport coordinates, so clicks must be sent to grid->viewport(), not to the
    // grid.
    QPoint cellCentre(int row, int column) const { return grid->visualRect(grid->model()->index(row, column)).center(); }
};

} // namespace

class tst_Grid : public QObject {
    Q_OBJECT
private slots:
    void numberMasks_data();
    void numberMasks();
    void columnsByFieldName();
    void everyFieldWithoutColumns();
    void displayFormats();
    void bandHeader();
    void cellColourHook();
    void currentRowFollowsBothWays();
    void refusedMoveKeepsTheRow();
    void titleClick();
    void enterMovesToTheNextColumnAndWraps();
    void doubleClick();
    void footerSummary();
    void readOnlyAndEditing();
    void noDataText();
};

// A mask has up to three sections split by semicolons: positive, negative and zero. The results
// use a point for thousands and a comma for decimals, whatever the mask's own signs look like.
void tst_Grid::numberMasks_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    QTest::newRow("amount") << 1234.5 << "###,##0.00" << "1.234,50";
    // With a single section the minus sign is put in front by the formatter.
    QTest::newRow("negative amount") << -1234.5 << "###,##0.00" << "-1.234,50";
    QTest::newRow("thousands") << 1234567.0 << ",0" << "1.234.567";
    QTest::newRow("literal before") << 1234.0 << "Total:,0" << "Total:1.234";
    QTest::newRow("quoted literal after") << 3.0 << "0 'itens'" << "3 itens";
    QTest::newRow("positive section") << 1234.5 << " ,0.00;- ,0.00" << " 1.234,50";
    // A negative section brings its own sign and the number is written without one: -1234.5 gives
    // "- 1.234,50", with a single minus.
    QTest::newRow("negative section") << -1234.5 << " ,0.00;- ,0.00" << "- 1.234,50";
    QTest::newRow("zero section") << 0.0 << ",0.00;-,0.00;zero" << "zero";
    // With no third section zero takes the first one, leading blank included.
    QTest::newRow("zero without its section") << 0.0 << " ,0.00;- ,0.00" << " 0,00";
}

void tst_Grid::numberMasks()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QTEST(db::formatNumber(value, mask), "expected");
}

// Columns are found by field name in any letter case, and a hidden column keeps its place in the
// model, so ID stays at index 3 behind the hidden SITUACAO.
void tst_Grid::columnsByFieldName()
{
    GridScreen s;
    s.grid->addBand("Solicitação");
    s.grid->addColumn("VALOR", "Valor", 90, "gradeVALOR");
    s.grid->addColumn("NOME", "Nome", 120);
    GridColumn *hidden = s.grid->addColumn("SITUACAO");
    hidden->setVisible(false);
    s.grid->addColumn("ID", "Chave");

    QCOMPARE(s.grid->model()->columnCount(), 4);
    // The column added as "SITUACAO" without a caption is titled "situacao", the name the query
    // gives the field.
    QCOMPARE(s.captions(), (QStringList{"Valor", "Nome", "situacao", "Chave"}));
    // The fourth argument of addColumn() becomes the column's object name, so findChild() on the
    // grid reaches the same object.
    QCOMPARE(s.grid->column("valor"), s.grid->columnNamed("gradeVALOR"));
    QCOMPARE(s.grid->findChild<GridColumn *>("gradeVALOR"), s.grid->column("VALOR"));
    QCOMPARE(s.grid->column("nome")->index(), 1);
    // An unknown field gives a null pointer, not an exception, so callers have to test for it.
    QCOMPARE(s.grid->column("nenhum"), nullptr);
    QVERIFY(s.grid->isColumnHidden(2));
    QCOMPARE(s.grid->columnWidth(0), 90);
    QCOMPARE(s.grid->columnWidth(1), 120);
    QCOMPARE(s.cell(0, 1), QString("UM"));
    QCOMPARE(s.cell(1, 3), QString("2"));
    // VALOR is aligned right because its field is numeric; nothing here sets an alignment.
    QCOMPARE(s.grid->model()->data(s.grid->model()->index(0, 0), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));

    // Reopening keeps the columns, their order, widths and hidden state.
    s.q->refresh();
    QCOMPARE(s.grid->model()->columnCount(), 4);
    QVERIFY(s.grid->isColumnHidden(2));
    QCOMPARE(s.grid->columnWidth(0), 90);
    // A column's field may change: it is found by its new name.
    s.grid->column("ID")->setFieldName("DATA");
    QCOMPARE(s.cell(0, 3), QString("05/03/2024"));
    hidden->setVisible(true);
    QVERIFY(!s.grid->isColumnHidden(2));
    QCOMPARE(s.cell(1, 2), QString("N"));
}

// With no column added, the grid makes one for each field, in the order of the select.
void tst_Grid::everyFieldWithoutColumns()
{
    GridScreen s;
    QCOMPARE(s.captions(), (QStringList{"id", "nome", "valor", "data", "situacao"}));
    s.grid->column("ID")->setVisible(false);
    s.q->close();
    QCOMPARE(s.grid->model()->rowCount(), 0);
    // Closing empties the rows but leaves the five titles; they change when the new select is
    // opened.
    QCOMPARE(s.captions().size(), 5);
    s.q->setSql("select situacao, id from tst_grade");
    s.q->open();
    QCOMPARE(s.captions(), (QStringList{"situacao", "id"}));
    // The hidden state follows the field name, not the position: ID was hidden at index 0 and is
    // still hidden at index 1.
    QVERIFY(s.grid->isColumnHidden(1));
}

void tst_Grid::displayFormats()
{
    GridScreen s;
    s.grid->addColumn("VALOR")->setDisplayFormat("###,##0.00");
    s.grid->addColumn("DATA")->setDisplayFormat("dd/MM/yyyy");
    s.grid->addColumn("ID")->setDisplayFormat(",0");
    s.grid->addColumn("NOME");
    QCOMPARE(s.cell(0, 0), QString("1.234,50"));
    QCOMPARE(s.cell(1, 0), QString("-20,00"));
    QCOMPARE(s.cell(4, 0), QString()); // null
    QCOMPARE(s.cell(3, 0), QString("1.000.000,00"));
    QCOMPARE(s.cell(0, 1), QString("05/03/2024"));
    QCOMPARE(s.cell(2, 1), QString());
    QCOMPARE(s.grid->displayText(3, "valor"), QString("1.000.000,00"));
    // Without a column format, the field's own display format.
    s.q->fieldByName("nome").setDisplayFormat(QString());
    s.grid->column("VALOR")->setDisplayFormat(QString());
    s.q->fieldByName("valor").setDisplayFormat(",0.0");
    QCOMPARE(s.cell(0, 0), QString("1.234,5"));
    // value() gives the stored number, untouched by any display format.
    QCOMPARE(s.grid->value(0, "VALOR").toDouble(), 1234.5);
}

// A column joins the band added last before it, so the order of the addBand() and addColumn()
// calls decides the grouping.
void tst_Grid::bandHeader()
{
    GridScreen s;
    // Measured before any band exists, to prove below that the band row makes the header taller.
    const int plain = s.grid->horizontalHeader()->sizeHint().height();
    GridStyles st = s.grid->styles();
    st.bandHeader.background = QColor(212, 208, 200);
    s.grid->setStyles(st);
    const int first = s.grid->addBand("Solicitação Compra");
    s.grid->addColumn("ID", "Chave", 60);
    s.grid->addColumn("NOME", "Nome", 100);
    const int second = s.grid->addBand("Fechamento");
    CellStyle own;
    own.background = QColor(10, 36, 106);
    own.foreground = Qt::white;
    // Overrides the general band style for this band alone; the first one keeps the grey of
    // bandHeader.
    s.grid->setBandStyle(second, own);
    s.grid->addColumn("DATA", "Data", 80);
    s.grid->addColumn("SITUACAO")->setVisible(false);
    s.show();

    QCOMPARE(s.grid->bandCount(), 2);
    QCOMPARE(s.grid->column("ID")->band(), first);
    QCOMPARE(s.grid->column("DATA")->band(), second);
    QCOMPARE(s.grid->bandCaption(second), QString("Fechamento"));
    QVERIFY(s.grid->horizontalHeader()->sizeHint().height() > plain);

    // The band row spans the band's columns; the column captions sit under it.
    const QImage header = s.grid->horizontalHeader()->viewport()->grab().toImage();
    // The widths 60, 100 and 80 put x = 30 in ID, 150 in NOME and 200 in DATA. A y of 3 falls in
    // the band row, and height - 4 in the row of captions.
    QCOMPARE(QColor(header.pixel(30, 3)), QColor(212, 208, 200));
    QCOMPARE(QColor(header.pixel(150, 3)), QColor(212, 208, 200)); // second column of the first band
    QCOMPARE(QColor(header.pixel(200, 3)), QColor(10, 36, 106));
    QVERIFY(QColor(header.pixel(200, header.height() - 4)) != QColor(10, 36, 106));

    // A click on the band row is no title click.
    QSignalSpy titles(s.grid, &DBGrid::titleClicked);
    QTest::mouseClick(s.grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(30, 3));
    QCOMPARE(titles.size(), 0);
    QTest::mouseClick(s.grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(30, header.height() - 4));
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.at(0).at(0).toString(), QString("ID"));
}

// Follows a cell's style through its layers: the grid's colours, then the onDrawCell hook, then
// the selection.
void tst_Grid::cellColourHook()
{
    GridScreen s;
    s.grid->addColumn("ID", "Chave", 60);
    s.grid->addColumn("NOME", "Nome", 100);
    s.grid->addColumn("SITUACAO")->setVisible(false);
    const QColor red(255, 0, 0), purple(128, 0, 128), even(241, 240, 237), dark(10, 36, 106);
    GridStyles st = s.grid->styles();
    st.content.background = Qt::white;
    st.content.foreground = Qt::black;
    st.evenRowBackground = even;
    st.selectionBackground = dark;
    st.selectionForeground = Qt::white;
    s.grid->setStyles(st);
    QStringList asked;
    // The hook gets a style already filled with the grid's colours and changes only what it wants
    // to differ.
    s.grid->onDrawCell = [&](int row, const QString &field, CellStyle &style) {
        asked << field;
        const QString situacao = s.grid->displayText(row, "SITUACAO"); // a hidden column
        style.foreground = situacao == "N" ? red : purple;
        if (field == "NOME")
            style.bold = true;
    };
    s.show();
    // Makes row 2 the selected one, so rows 0, 1 and 3 show the unselected colours.
    s.q->moveTo(2);

    CellStyle c = s.grid->cellStyle(1, "NOME");
    // Row 1 has situation "N", hence red. Its background stays white because the alternate shade
    // falls on row 0, not on row 1.
    QCOMPARE(c.foreground, red);
    QCOMPARE(c.background, QColor(Qt::white));
    QVERIFY(c.bold && !c.selected);
    QCOMPARE(s.grid->cellStyle(0, "ID").background, even);
    QCOMPARE(s.grid->cellStyle(0, "ID").foreground, purple);
    // The selected row: the selection colours win over the hook...
    c = s.grid->cellStyle(2, "ID");
    QVERIFY(c.selected);
    QCOMPARE(c.background, dark);
    QCOMPARE(c.foreground, QColor(Qt::white));
    // ...or the row keeps each cell's own text colour.
    st.selectionKeepsTextColour = true;
    // st is a copy of the grid's styles, so a change to it has no effect until it is set again.
    s.grid->setStyles(st);
    QCOMPARE(s.grid->cellStyle(3, "ID").foreground, red);
    // Row 2 has situation "S", so it keeps the hook's purple over the dark selection background.
    QCOMPARE(s.grid->cellStyle(2, "ID").foreground, purple);
    QCOMPARE(s.grid->cellStyle(2, "ID").background, dark);

    // What the hook says is what is painted.
    s.grid->onDrawCell = [&](int row, const QString &, CellStyle &style) {
        if (row == 1)
            style.background = QColor(0, 128, 0);
    };
    s.grid->viewport()->update();
    const QImage image = s.grid->viewport()->grab().toImage();
    const QRect r1 = s.grid->visualRect(s.grid->model()->index(1, 0));
    const QRect r2 = s.grid->visualRect(s.grid->model()->index(2, 1)); // not the focused cell
    const QRect r3 = s.grid->visualRect(s.grid->model()->index(3, 0));
    // Sampled three pixels from the right edge, clear of the text, which would give the wrong
    // colour.
    QCOMPARE(QColor(image.pixel(r1.right() - 3, r1.center().y())), QColor(0, 128, 0));
    QCOMPARE(QColor(image.pixel(r2.right() - 3, r2.center().y())), dark);
    QCOMPARE(QColor(image.pixel(r3.right() - 3, r3.center().y())), QColor(Qt::white));
    // Hidden columns are not painted, so the hook is not called for SITUACAO, though it can read
    // that field's text.
    QVERIFY(asked.contains("NOME") && !asked.contains("SITUACAO"));

    // A hook that fails is reported once, and the grid draws on with its own colours.
    s.grid->onDrawCell = [](int, const QString &, CellStyle &) { throw db::Error("falha no desenho"); };
    s.grid->viewport()->grab();
    s.grid->viewport()->grab();
    // Two full paints run the failing hook, yet one error is expected. The retrying compare lets
    // the event loop run in case the report arrives later.
    QTRY_COMPARE(s.f.errors, QStringList{"falha no desenho"});
    QCOMPARE(s.grid->cellStyle(1, "ID").background, QColor(Qt::white));
}

// Moves from the query and from the grid in turn. The scroll count shows that each move happens
// once, with no echo from the side that follows.
void tst_Grid::currentRowFollowsBothWays()
{
    GridScreen s;
    s.grid->addColumn("ID");
    s.grid->addColumn("NOME");
    int scrolls = 0;
    s.q->afterScroll = [&](db::Query &) { ++scrolls; };
    s.show();
    QCOMPARE(s.grid->currentRow(), 0);

    s.q->moveTo(3);
    QCOMPARE(s.grid->currentRow(), 3);
    QVERIFY(s.grid->selectionModel()->isRowSelected(3, {}));
    // Still 1 after the grid has followed: selecting the row in the grid must not move the query
    // again.
    QCOMPARE(scrolls, 1);

    QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, {}, s.cellCentre(1, 1));
    QCOMPARE(s.q->recNo(), 1);
    QCOMPARE(scrolls, 2);
    QCOMPARE(s.grid->currentFieldName(), QString("NOME"));
    QTest::keyClick(s.grid, Qt::Key_Down);
    QCOMPARE(s.q->recNo(), 2);
    QCOMPARE(s.q->fieldByName("nome").asString(), QString("TRES"));

    // Rows added and removed by the query: the grid stays on the query's record.
    s.q->append();
    // The appended record counts as a row before it is posted, and cancel() takes it away again.
    QCOMPARE(s.grid->model()->rowCount(), 6);
    QCOMPARE(s.grid->currentRow(), s.q->recNo());
    s.q->cancel();
    QCOMPARE(s.grid->model()->rowCount(), 5);
    QCOMPARE(s.grid->currentRow(), s.q->recNo());
    s.q->moveTo(0);
    s.q->deleteRecord();
    QCOMPARE(s.grid->model()->rowCount(), 4);
    QCOMPARE(s.grid->currentRow(), s.q->recNo());
    // After the first record is deleted, the row numbers alone could agree by chance, so the name
    // shown is compared with the query's as well.
    QCOMPARE(s.cell(s.grid->currentRow(), 1), s.q->fieldByName("nome").asString());
    // Reopened: back to the first row.
    s.q->close();
    s.q->open();
    QCOMPARE(s.grid->currentRow(), 0);
}

// A click on another row makes the query post the pending edit first. If that post is refused, the
// move is dropped and both sides stay on row 0, still in edit.
void tst_Grid::refusedMoveKeepsTheRow()
{
    GridScreen s;
    s.grid->addColumn("ID");
    s.q->beforePost = [](db::Query &) {
        UiServices::instance().message("Nome obrigatório", UiServices::Kind::Warning);
        // Abort stops the post and the move that asked for it; the user sees just the message
        // given before it.
        throw Abort();
    };
    s.show();
    s.q->edit();
    s.q->fieldByName("nome").clear();
    QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, {}, s.cellCentre(3, 0));
    QCOMPARE(s.q->recNo(), 0);
    QCOMPARE(s.grid->currentRow(), 0);
    QCOMPARE(s.q->state(), db::Query::State::Edit);
    QCOMPARE(s.f.ui->messages(), QStringList{"Nome obrigatório"});
}

void tst_Grid::titleClick()
{
    GridScreen s;
    s.grid->addColumn("NOME", "Nome", 100);
    s.grid->addColumn("ID", "Chave", 100);
    s.grid->addColumn("VALOR", "Valor", 100);
    s.grid->column("ID")->setVisible(false);
    QSignalSpy titles(s.grid, &DBGrid::titleClicked);
    s.show();
    QHeaderView *h = s.grid->horizontalHeader();
    // Header sections are numbered with hidden columns included, so VALOR is section 2 even though
    // ID takes no room before it.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + 10, 5));
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.at(0).at(0).toString(), QString("VALOR"));

    s.grid->setSortIndicator("VALOR", Qt::DescendingOrder);
    QCOMPARE(s.grid->sortField(), QString("VALOR"));
    QCOMPARE(s.grid->sortOrder(), Qt::DescendingOrder);
    // The indicator is drawn on that title only.
    const QImage with = h->viewport()->grab().toImage();
    s.grid->clearSortIndicator();
    const QImage without = h->viewport()->grab().toImage();
    const int x2 = h->sectionViewportPosition(2);
    // With ID hidden, NOME fills x from 0 to 99 and VALOR the next 100 pixels. The first strip
    // must be the same in both images and the second must differ.
    QVERIFY(with.copy(x2, 0, 100, h->height()) != without.copy(x2, 0, 100, h->height()));
    QVERIFY(with.copy(0, 0, 100, h->height()) == without.copy(0, 0, 100, h->height()));
}

// Enter walks the visible columns ID, NOME, VALOR and back to ID, skipping SITUACAO and staying on
// row 2.
void tst_Grid::enterMovesToTheNextColumnAndWraps()
{
    GridScreen s;
    new EnterAsTab(&s.window);
    s.grid->addColumn("ID");
    s.grid->addColumn("SITUACAO")->setVisible(false);
    s.grid->addColumn("NOME");
    s.grid->addColumn("VALOR");
    QSignalSpy enters(s.grid, &DBGrid::enterPressed);
    s.show();
    s.grid->setFocus();
    s.q->moveTo(2);
    QCOMPARE(s.grid->currentFieldName(), QString("ID"));
    QTest::keyClick(s.grid, Qt::Key_Return);
    QCOMPARE(s.grid->currentFieldName(), QString("NOME"));
    // The keypad's Enter is a different key code from Return and carries a modifier, so it is
    // tried separately.
    QTest::keyClick(s.grid, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(s.grid->currentFieldName(), QString("VALOR"));
    QTest::keyClick(s.grid, Qt::Key_Return);
    QCOMPARE(s.grid->currentFieldName(), QString("ID"));
    QCOMPARE(s.grid->currentRow(), 2);
    QCOMPARE(s.q->recNo(), 2);
    // With EnterAsTab on the window, the focus staying here shows that the grid handles Enter
    // itself instead of passing the focus on.
    QCOMPARE(QApplication::focusWidget(), s.grid);
    QCOMPARE(enters.size(), 3);
    QCOMPARE(enters.at(0).at(0).toInt(), 2);
    s.grid->setCurrentColumn("VALOR");
    QCOMPARE(s.grid->currentColumn(), s.grid->column("VALOR"));
}

// A read-only grid still reports the double click, and the query is moved to the clicked row.
void tst_Grid::doubleClick()
{
    GridScreen s;
    s.grid->addColumn("ID");
    s.grid->addColumn("NOME");
    s.grid->setReadOnly(true);
    QSignalSpy clicks(s.grid, &DBGrid::cellDoubleClicked);
    s.show();
    QTest::mouseDClick(s.grid->viewport(), Qt::LeftButton, {}, s.cellCentre(3, 1));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 3);
    QCOMPARE(clicks.at(0).at(1).toString(), QString("NOME"));
    QCOMPARE(s.q->recNo(), 3);
}

// Totals are worked out from the query's current rows, pending changes included, and formatted
// with the mask given to setFooter().
void tst_Grid::footerSummary()
{
    GridScreen s;
    s.grid->addColumn("ID", "Chave", 80)->setFooter(GridColumn::Summary::Count, "Total:,0");
    s.grid->addColumn("VALOR", "Valor", 120)->setFooter(GridColumn::Summary::Sum, " ,0.00;- ,0.00");
    s.grid->addColumn("NOME", "Nome", 80)->setFooter(GridColumn::Summary::Max);
    s.grid->setFooterVisible(true);
    s.show();
    QCOMPARE(s.grid->footerText("ID"), QString("Total:5"));
    // 1234.5 - 20 + 0 + 1000000 = 1001214.5; the null in the fifth row adds nothing.
    QCOMPARE(s.grid->footerText("VALOR"), QString(" 1.001.214,50"));
    s.q->moveTo(3);
    s.q->deleteRecord();
    QCOMPARE(s.grid->footerText("ID"), QString("Total:4"));
    // Without the deleted 1000000, 1214.5 is left, although the deletion is still only cached.
    QCOMPARE(s.grid->footerText("VALOR"), QString(" 1.214,50"));
    s.q->moveTo(0);
    s.q->edit();
    s.q->fieldByName("valor").setValue(-5000);
    // The value counts while the record is still being edited: -5000 - 20 + 0 = -5020, written
    // with the mask's negative section.
    QCOMPARE(s.grid->footerText("VALOR"), QString("- 5.020,00"));

    // The footer takes room under the rows: the viewport ends above it.
    const int withFooter = s.grid->viewport()->height();
    s.grid->setFooterVisible(false);
    QVERIFY(s.grid->viewport()->height() > withFooter);
}

// A cell can be edited only if neither the grid nor its column is read-only.
void tst_Grid::readOnlyAndEditing()
{
    GridScreen s;
    s.grid->addColumn("ID");
    s.grid->addColumn("NOME");
    s.grid->setReadOnly(true);
    const QModelIndex nome = s.grid->model()->index(1, 1);
    QVERIFY(!(s.grid->model()->flags(nome) & Qt::ItemIsEditable));
    s.grid->setReadOnly(false);
    QVERIFY(s.grid->model()->flags(nome) & Qt::ItemIsEditable);
    s.grid->column("ID")->setReadOnly(true);
    QVERIFY(!(s.grid->model()->flags(s.grid->model()->index(1, 0)) & Qt::ItemIsEditable));

    // The query stands on row 0 here. setData() itself moves it to row 1 and puts it in edit
    // before it writes the field.
    QVERIFY(s.grid->model()->setData(nome, "NOVO"));
    QCOMPARE(s.q->recNo(), 1);
    QCOMPARE(s.q->state(), db::Query::State::Edit);
    QCOMPARE(s.q->fieldByName("nome").asString(), QString("NOVO"));
    QCOMPARE(s.cell(1, 1), QString("NOVO"));
    // A value the field refuses goes to the application's handler.
    s.grid->addColumn("VALOR");
    // The index is taken afresh because adding a column changed the model. The refused text makes
    // setData() return false, and the error is reported, not thrown to the caller.
    QVERIFY(!s.grid->model()->setData(s.grid->model()->index(1, 2), "muito"));
    QCOMPARE(s.f.errors.size(), 1);
}

// The text for an empty grid comes from the active Localizer, with a built-in one when none is
// set.
void tst_Grid::noDataText()
{
    GridScreen s;
    s.grid->addColumn("ID", "Chave", 300);
    s.show();
    QCOMPARE(DBGrid::noDataText(), QString("<Sem dados para exibir>"));

    QTemporaryDir dir;
    QFile ini(dir.filePath("traducaodevexpress.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Português]\nGridNoDataInfoText=<Nada aqui>\n[English]\nGridNoDataInfoText=<No data to display>\n");
    // Closed first so that the text is on disk when the localizer reads the file by name.
    ini.close();
    Localizer localizer;
    localizer.loadFromFile(ini.fileName());
    localizer.setActive(true);
    // Languages count from 0 in the order of the sections, so 1 is [English].
    localizer.setLanguageIndex(1);
    // The instance is a global pointer to a local object, so it has to be cleared before this test
    // ends.
    Localizer::setInstance(&localizer);
    QCOMPARE(DBGrid::noDataText(), QString("<No data to display>"));

    // Shown over an empty grid only.
    const QImage full = s.grid->viewport()->grab().toImage();
    s.q->close();
    // No id is below zero, so the query opens with its column but without rows.
    s.q->setSql("select id from tst_grade where id < 0");
    s.q->open();
    const QImage empty = s.grid->viewport()->grab().toImage();
    s.grid->setNoDataTextShown(false);
    const QImage blank = s.grid->viewport()->grab().toImage();
    // Cleared before the last checks, since a failed one returns at once and would leave the
    // pointer to a destroyed object.
    Localizer::setInstance(nullptr);
    // The two images differ only by the text, which proves it was painted.
    QVERIFY(empty != blank);
    QVERIFY(full != empty);
}

QTEST_MAIN(tst_Grid)
#include "tst_grid.moc"
