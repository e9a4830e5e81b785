/*
 * Renders reports through ReportDocument and checks what really comes out, reading each PDF back
 * as page counts, text, word positions in points or pixels of a page image. Most tests follow one
 * path: set up the bands, hand over the data, write the PDF, then compare pageCount() and the file
 * with figures worked out from the band heights in millimetres. buildListing() and rowsNamed()
 * supply a layout and rows whose page breaks are known in advance. The last two tests open the
 * real inconsistency screen over a database instead, so their rows must be inserted before the
 * screen is created. Every PDF the tests write themselves goes into one temporary folder shared by
 * the whole run.
 */
#include "ModalDriver.h"
#include "ModuleFixture.h"
#include "PdfText.h"

#include "db/Error.h"
#include "db/Query.h"
#include "framework/DBGrid.h"
#include "framework/Report.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/U_QUIRA.h"

#include <QAbstractButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A report of test rows: a 20 mm header, a 10 mm footer with "Página n de m" and the
// print date, on A4 with 10 mm margins; with names, 10 mm details of the field NOME.
void buildListing(ReportDocument &rep, bool names = true)
{
    rep.setMargins(QMarginsF(10, 10, 10, 10));
    ReportBand *h = rep.pageHeader();
    h->height = 20;
    h->addLabel(QStringLiteral("Listagem de Teste"), QRectF(0, 2, rep.bandWidth(), 7), reportFont(14, true), Qt::AlignRight);
    h->addRule(15);
    if (names) {
        ReportBand *d = rep.detail();
        d->height = 10;
        d->addField(QStringLiteral("NOME"), QRectF(0, 2, 60, 5), reportFont(9));
    }
    ReportBand *f = rep.pageFooter();
    f->height = 10;
    f->addRule(0.5);
    f->addSystemValue(ReportText::Source::PrintDateTime, QRectF(0, 2, 60, 5), reportFont(9), Qt::AlignLeft,
                      QStringLiteral("dd/MM/yyyy hh:mm"));
    // The total is read from the context while the page is drawn, so the page count must be known
    // before the first footer is painted. The lambda captures nothing and may therefore outlive
    // this function; page 2 of 3 gives "Página 2 de 3".
    f->addExpression([](const ReportContext &c) { return QStringLiteral("Página %1 de %2").arg(c.page).arg(c.pageCount); },
                     QRectF(100, 2, rep.bandWidth() - 100, 5), reportFont(9), Qt::AlignRight);
}

// Numbers are padded to three digits so that a search for one row cannot match inside another:
// without padding "Linha2" would be found in "Linha24", while "Linha002" is not in "Linha024".
// This holds up to 999 rows. A count of 0 gives data with its column and no rows.
std::unique_ptr<TableReportData> rowsNamed(int count)
{
    auto data = std::make_unique<TableReportData>(QStringList{QStringLiteral("NOME")});
    for (int i = 1; i <= count; ++i)
        data->addRow({QStringLiteral("Linha%1").arg(i, 3, 10, QLatin1Char('0'))});
    return data;
}

// Stand-ins for the ERP objects the inconsistency list reads, until the ERP database
// is loaded into the test template; the real ones are used when they are there.
void ensureInconsistencyObjects(ModuleFixture &f)
{
    // With "if not exists", tables that are already there keep their definition and rows.
    f.exec(QStringLiteral(
        "create schema if not exists quira_fis;"
        "create table if not exists quira_fis.empresa (codigo_empresa numeric primary key, razao_social varchar(100) not null,"
        "  logotipo bytea);"
        "create table if not exists quira_fis.inconsistencia_contabilizacao (codigo_empresa numeric,"
        "  data timestamp(0) without time zone, chave numeric, especie varchar(40), documento varchar(60),"
        "  descricao_erro text);"));
    // to_regprocedure gives null for an unknown function where a cast to regprocedure would raise
    // an error, so an empty answer means the function has to be created. The check is needed
    // because a plain "create function" fails when the function exists.
    if (f.scalar(QStringLiteral("select to_regprocedure('pkg_quira.get_empresa()')")).isEmpty())
        f.exec(QStringLiteral("create schema if not exists pkg_quira;"
                              "create function pkg_quira.get_empresa() returns numeric language sql as $$ select 1::numeric $$;"));
    // Runs after the function is sure to exist, since it asks it for the current company. The
    // company is added just when its row is missing, so a real one keeps its name.
    f.exec(QStringLiteral("insert into quira_fis.empresa (codigo_empresa, razao_social)"
                          " select pkg_quira.get_empresa(), 'Empresa de Teste Ltda'"
                          "  where not exists (select 1 from quira_fis.empresa where codigo_empresa = pkg_quira.get_empresa())"));
}

} // namespace

class tst_Report : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    // A failed check in init() makes Qt Test skip the test function, so no test goes on to write
    // into a folder that could not be created.
    void init() { QVERIFY(m_dir.isValid()); }

    void pagination_data();
    void pagination();
    void memoStretchesAndGoesOnOverPages();
    void wrappedTextIsCutAtItsBox();
    void queryRowsAndRightAlignedNumbers();
    void oneRenderPathForEveryOutput();
    void unwritableFileIsAnError();
    void inconsistencyReport();
    void inconsistencyReportPrints();

private:
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // One folder for the whole test object, deleted with its files when the object is destroyed.
    // Tests use different file names in it; the data rows of pagination() overwrite the same file
    // in turn.
    QTemporaryDir m_dir;
};

void tst_Report::pagination_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // 296.863 - 20 (margins) - 20 (header) - 10 (footer): 24 details of 10 mm a page.
    QTest::newRow("no rows") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    // 24 rows fill 240 mm of the 246.863 mm left for details; the remaining 6.863 mm cannot take a
    // 25th, which is why one more row needs a second page.
    QTest::newRow("a full page") << 24 << 1;
    QTest::newRow("one more") << 25 << 2;
    // Two full pages of 24 and a single row on the third.
    QTest::newRow("three pages") << 49 << 3;
}

// Prints the listing with a given number of rows and checks on every page the header, the footer
// and exactly where the rows break. With no rows there must still be one page with its header and
// footer.
void tst_Report::pagination()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    ReportDocument rep;
    buildListing(rep);
    rep.setData(rowsNamed(rows));
    // A fixed moment makes the footer predictable. The 30 seconds must not show, as the format
    // stops at the minutes.
    rep.setPrintDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    const QString pdf = file(QStringLiteral("pagination.pdf"));
    rep.writePdf(pdf);

    // The count is read after rendering and compared twice: what the document reports, and what
    // the file really holds.
    QCOMPARE(rep.pageCount(), pages);
    QCOMPARE(pdfPages(pdf), pages);
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfText(pdf, p);
        QVERIFY2(text.contains(QStringLiteral("Listagem de Teste")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Página %1 de %2").arg(p).arg(pages)));
        QVERIFY(text.contains(QStringLiteral("15/03/2024 10:20")));
        // The first and the last row of the page, and not the next page's first.
        const int first = (p - 1) * 24 + 1;
        // With 25 rows, page 1 has rows 1 to 24 and must not show Linha025; on page 2 first and
        // last are both 25, and Linha026 must be absent. With 0 rows last is 0, so the check below
        // looks for Linha001.
        const int last = std::min(rows, p * 24);
        if (rows > 0) {
            QVERIFY(text.contains(QStringLiteral("Linha%1").arg(first, 3, 10, QLatin1Char('0'))));
            QVERIFY(text.contains(QStringLiteral("Linha%1").arg(last, 3, 10, QLatin1Char('0'))));
        }
        QVERIFY(!text.contains(QStringLiteral("Linha%1").arg(last + 1, 3, 10, QLatin1Char('0'))));
    }
}

// A wrapped text that does not stretch is cut at the foot of its box: nothing of a long
// text is printed below it (the page read back as an image), while a short one prints whole.
void tst_Report::wrappedTextIsCutAtItsBox()
{
    // 120 words need far more than the one line that fits a box 60 mm wide and 4 mm high, so
    // without the cut the text would run on below it.
    QStringList longWords;
    for (int i = 1; i <= 120; ++i)
        longWords << QStringLiteral("word%1").arg(i);
    auto data = std::make_unique<TableReportData>(QStringList{QStringLiteral("TEXTO")});
    data->addRow({longWords.join(QLatin1Char(' '))});
    data->addRow({QStringLiteral("short")});

    ReportDocument rep;
    buildListing(rep, false); // 10 mm margins, a 20 mm header: the first detail at 30 mm
    ReportBand *d = rep.detail();
    // The row is much taller than its box, which leaves blank paper where uncut text would show.
    // The first box spans 32 to 36 mm down the page and the next row starts at 60 mm, its box
    // spanning 62 to 66 mm.
    d->height = 30;
    ReportText *t = d->addField(QStringLiteral("TEXTO"), QRectF(0, 2, 60, 4), reportFont(9));
    t->wordWrap = true;
    t->clip = true;
    rep.setData(std::move(data));
    const QString pdf = file(QStringLiteral("cut.pdf"));
    rep.writePdf(pdf);

    const QString prefix = file(QStringLiteral("page"));
    // At 72 dots per inch one pixel is one point. The -gray option writes a PGM file, and pdftoppm
    // appends the page number to the prefix, hence the "-1.pgm" read next.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("72"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), pdf, prefix});
    const QImage page(prefix + QStringLiteral("-1.pgm"));
    QVERIFY2(!page.isNull(), "pdftoppm did not render the page");
    // Dark pixels in a stretch of the page, in mm from its top-left corner.
    const auto ink = [&](double x0, double y0, double x1, double y1) {
        const double px = 72.0 / 25.4;
        int n = 0;
        // Bounds are truncated to whole pixels and the end is excluded: 32 to 36 mm becomes pixel
        // rows 90 to 101. A pixel counts as ink when its gray level is under 128, so faint edges
        // of smoothed letters are ignored. The stretch must lie within the page.
        for (int y = int(y0 * px); y < int(y1 * px); ++y)
            for (int x = int(x0 * px); x < int(x1 * px); ++x)
                n += qGray(page.pixel(x, y)) < 128;
        return n;
    };
    QVERIFY(ink(10, 32, 70, 36) > 0);  // the long text's first line, in its box
    // Keeps 1 mm clear of both the foot of the box at 36 mm and the next row at 60 mm, so rounding
    // to pixels cannot bring in ink from either.
    QCOMPARE(ink(10, 37, 70, 59), 0);  // and nothing of it below the box
    QVERIFY(ink(10, 62, 70, 66) > 0);  // the short text, in the next row's box
}

// Prints a short row, a memo longer than a page and another short row, then uses the word
// positions to show that the memo is split over pages without losing, repeating or reordering a
// word.
void tst_Report::memoStretchesAndGoesOnOverPages()
{
    // Each word is unique and starts with a lower-case "w", which no other text in this report
    // does, so that letter is enough to pick out the memo's words below.
    QStringList longWords;
    for (int i = 1; i <= 1800; ++i)
        longWords << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
    auto data = std::make_unique<TableReportData>(QStringList{QStringLiteral("CODIGO"), QStringLiteral("TEXTO")});
    data->addRow({QStringLiteral("RowA"), QStringLiteral("curto")});
    data->addRow({QStringLiteral("RowB"), longWords.join(QLatin1Char(' '))});
    data->addRow({QStringLiteral("RowC"), QStringLiteral("fim\r\nsegunda linha")});

    ReportDocument rep;
    buildListing(rep, false);
    ReportBand *d = rep.detail();
    d->height = 6;
    d->addField(QStringLiteral("CODIGO"), QRectF(0, 1, 20, 4), reportFont(8));
    d->addMemo(QStringLiteral("TEXTO"), QRectF(30, 1, 150, 4), reportFont(8));
    d->frame = Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;
    rep.setData(std::move(data));
    const QString pdf = file(QStringLiteral("memo.pdf"));
    rep.writePdf(pdf);

    QVERIFY(rep.pageCount() >= 2);
    QCOMPARE(pdfPages(pdf), rep.pageCount());
    // Every word of the long text once, in order, across the pages; the next row after it.
    const QList<Word> words = pdfWords(pdf);
    QStringList printed;
    // Holds how many memo words had been read when RowC turned up. It must end as 1800, the whole
    // memo; if RowC is never printed it stays -1 and the comparison fails.
    int rowC = -1;
    for (const Word &w : words) {
        if (w.text.startsWith(QLatin1Char('w')))
            printed << w.text;
        if (w.text == QLatin1String("RowC"))
            rowC = int(printed.size());
    }
    // Comparing the whole lists catches a missing, repeated or misplaced word alike.
    QCOMPARE(printed, longWords);
    QCOMPARE(rowC, int(longWords.size()));
    // Taller than a page, it starts right under the first row instead of on a new page.
    QCOMPARE(wordsMatching(words, QStringLiteral("w0001")).first().page, 1);
    // Line breaks of a memo's text are kept.
    const QList<Word> fim = wordsMatching(words, QStringLiteral("fim"));
    const QList<Word> segunda = wordsMatching(words, QStringLiteral("segunda"));
    QCOMPARE(fim.size(), 1);
    QCOMPARE(segunda.size(), 1);
    // Positions grow down the page, so the second line must begin where the first ends; half a
    // point is allowed for line boxes that touch.
    QVERIFY(segunda.first().yMin > fim.first().yMax - 0.5);
    // Nothing of a detail runs into the footer: every word above the footer band.
    const double footerTop = (296.863 - 10 - 10) * PtPerMm;
    for (const Word &w : words)
        if (w.text.startsWith(QLatin1Char('w')))
            QVERIFY2(w.yMax <= footerTop + 0.5, qPrintable(w.text));
}

// Feeds a report from a live query rather than a table in memory, and checks number formatting,
// right alignment, the field-bound check box and that the query is left as it was found.
void tst_Report::queryRowsAndRightAlignedNumbers()
{
    ModuleFixture f;
    db::Query q;
    q.setSql(QStringList{QStringLiteral("select * from (values (1, 'Primeiro', 1234.5::numeric),"),
                         QStringLiteral("  (2, 'Segundo', -7::numeric), (3, 'Terceiro', 1000000::numeric)) v(codigo, nome, valor)"),
                         QStringLiteral(" order by codigo")});
    q.open();
    // Puts the cursor on a known record, so that the check at the end can tell a restored cursor
    // from one left where rendering stopped.
    q.moveTo(1);

    ReportDocument rep;
    rep.setMargins(QMarginsF(10, 10, 10, 10));
    ReportBand *d = rep.detail();
    d->height = 6;
    d->addField(QStringLiteral("nome"), QRectF(0, 1, 40, 4), reportFont(8));
    // The field is named in capitals although the query's column is lower case, so the lookup must
    // not depend on case. The part after the semicolon formats negative numbers, with the
    // separators of Brazilian Portuguese: 1234.5 prints as "1.234,50" and -7 as "-7,00".
    d->addField(QStringLiteral("VALOR"), QRectF(50, 1, 50, 4), reportFont(8), Qt::AlignRight, QStringLiteral("#,0.00;-#,0.00"));
    auto *box = d->addCheckBox(QRectF(110, 1, 30, 4), QStringLiteral("Primeiro?"), reportFont(8));
    box->fieldName = QStringLiteral("CODIGO");
    // The report is given a pointer to the query, which must outlive it; being declared first, the
    // query is destroyed last.
    rep.setDataSet(&q);
    const QString pdf = file(QStringLiteral("query.pdf"));
    rep.writePdf(pdf);

    const QString text = pdfText(pdf);
    for (const char *expected : {"Primeiro", "Segundo", "Terceiro", "1.234,50", "-7,00", "1.000.000,00"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // Right-aligned: every amount ends at the field's right edge, 10 + 100 mm from the paper's edge.
    const QList<Word> words = pdfWords(pdf);
    for (const char *amount : {"1.234,50", "-7,00", "1.000.000,00"}) {
        const QList<Word> w = wordsMatching(words, QLatin1String(amount));
        QCOMPARE(w.size(), 1);
        // The field starts at 50 mm and is 50 mm wide, inside a 10 mm margin: 10 + 50 + 50 = 110
        // mm. The tolerance is 1.5 points, about half a millimetre.
        QVERIFY2(std::abs(w.first().xMax - 110 * PtPerMm) < 1.5, qPrintable(QString::number(w.first().xMax)));
    }
    // The dataset's cursor is back where it was.
    QCOMPARE(q.recNo(), 1);
    QVERIFY(!q.controlsDisabled());
    // A check box bound to a field is ticked on the rows holding its value.
    ReportContext ctx;
    // Asks the check box directly, as ticks cannot be read from the PDF's text. The context and
    // the data are both moved to the row first; row 0 has CODIGO 1 and must be ticked, row 1 has
    // CODIGO 2 and must not.
    ctx.data = rep.data();
    for (int row : {0, 1}) {
        ctx.row = row;
        ctx.data->setRow(row);
        QCOMPARE(box->isChecked(ctx), row == 0);
    }
}

// Sends one report to a file, to memory, to the printer and to the preview, and expects the same
// pages from each. The 60 rows make three pages: 24, 24 and 12.
void tst_Report::oneRenderPathForEveryOutput()
{
    ModuleFixture f;
    ReportDocument rep;
    rep.title = QStringLiteral("Listagem de Teste");
    buildListing(rep);
    rep.setData(rowsNamed(60));
    // Without a fixed moment, outputs rendered in different minutes would have different footers
    // and the text comparisons would fail.
    rep.setPrintDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 20)));

    const QString written = file(QStringLiteral("written.pdf"));
    rep.writePdf(written);
    QCOMPARE(rep.pageCount(), 3);

    const QByteArray bytes = rep.pdfData();
    QVERIFY(bytes.startsWith("%PDF-"));
    const QString fromBytes = file(QStringLiteral("bytes.pdf"));
    {
        // The inner block closes the file, and so flushes it, before pdfPages() and pdfText() read
        // it.
        QFile out(fromBytes);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QVERIFY(rep.print(false));
    QCOMPARE(f.ui->printed, 1);

    const QString expected = pdfText(written);
    QCOMPARE(pdfPages(fromBytes), 3);
    QCOMPARE(pdfPages(f.ui->lastPrintFile), 3);
    QCOMPARE(pdfText(fromBytes), expected);
    QCOMPARE(pdfText(f.ui->lastPrintFile), expected);
    QFile::remove(f.ui->lastPrintFile);

    // The preview paints the same pages.
    int previewPages = -1;
    // The handler has to be registered before the preview opens, because the modal dialog blocks
    // until the handler rejects it. If no handler runs or the dialog has no preview widget,
    // previewPages stays -1 and the last check fails.
    ModalDriver preview;
    preview.on<QPrintPreviewDialog>(QStringLiteral("ReportPreview"), QStringLiteral("counts the pages, then closes"),
                                    [&](QPrintPreviewDialog &dlg) {
        if (auto *view = dlg.findChild<QPrintPreviewWidget *>())
            previewPages = view->pageCount();
        dlg.reject();
    });
    preview.run([&] { rep.preview(); });
    QCOMPARE(previewPages, 3);
}

void tst_Report::unwritableFileIsAnError()
{
    ReportDocument rep;
    buildListing(rep);
    // The folder is never created, so the write fails whatever rights the user running the test
    // has.
    const QString path = file(QStringLiteral("missing-folder/report.pdf"));
    try {
        rep.writePdf(path);
        // QFAIL records the failure and returns from the function; it does not throw, so the
        // handler below cannot swallow it.
        QFAIL("no error");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(path), qPrintable(e.message()));
    }
}

// Runs the real screen over 90 rows, one of them with a description far longer than the grid
// shows, and checks its grid, its heading values and every page of its report.
void tst_Report::inconsistencyReport()
{
    ModuleFixture f;
    ensureInconsistencyObjects(f);
    QString longDescription;
    // Both %1 marks take the same number: "Partida 1 da conta 3.1.1 sem objeto de custo; ".
    // Sentences are added until the text has at least 700 characters. It goes into the SQL between
    // quotes, so it must contain no apostrophe.
    for (int i = 1; longDescription.size() < 700; ++i)
        longDescription += QStringLiteral("Partida %1 da conta 3.1.%1 sem objeto de custo; ").arg(i);
    // Inserted through the host's session rather than the superuser's, since tst_Seguranca expects
    // a session to see no other session's rows in this table. Row g gets key 1000 + g and a time g
    // minutes past midnight; the 90th is at 01:30, so all fall on the same day.
    f.database.execAsHost(QStringLiteral("insert into quira_fis.inconsistencia_contabilizacao"
                          " (codigo_empresa, data, chave, especie, documento, descricao_erro)"
                          " select 1, timestamp '2024-03-01' + g * interval '1 minute', 1000 + g, 'NFE', 'DOC-' || g,"
                          "        case when g = 7 then '%1' else 'Lote contábil sem lançamentos ' || g end"
                          "   from generate_series(1, 90) g")
               .arg(longDescription));

    TF_ProcessarContabilizacaoInconsistencia screen;
    QVERIFY(screen.Q_Inconsistencia->active());
    QCOMPARE(screen.Q_Inconsistencia->recordCount(), 90);
    // The grid's description is cut at 250 characters; the report prints it whole.
    QVERIFY(screen.Q_Inconsistencia->locate(QStringLiteral("CHAVE"), 1007));
    // Key 1007 is row 7, the one with the long description.
    QCOMPARE(screen.cxGrid1->displayText(screen.Q_Inconsistencia->recNo(), QStringLiteral("DESCRICAO")),
             longDescription.left(250));

    const QString today = DataServidor().toString(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(screen.sPeriodoContabil, today + QStringLiteral(" a ") + today);
    const QString empresa = f.scalar(QStringLiteral(
        "select upper(razao_social) from quira_fis.empresa where codigo_empresa = pkg_quira.get_empresa()"));
    QVERIFY(!empresa.isEmpty());
    QCOMPARE(screen.sEmpresaContabil, empresa);

    const QString pdf = file(QStringLiteral("inconsistencias.pdf"));
    screen.Relatorio->writePdf(pdf);
    const int pages = screen.Relatorio->pageCount();
    QVERIFY(pages >= 2);
    QCOMPARE(pdfPages(pdf), pages);
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfText(pdf, p);
        QVERIFY2(text.contains(QStringLiteral("Relação Inconsistências Contabilização")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Empresa: ")));
        QVERIFY(text.contains(empresa));
        QVERIFY(text.contains(QStringLiteral("Período: ")));
        QVERIFY(text.contains(today + QStringLiteral(" a ") + today));
        for (const char *heading : {"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"})
            QVERIFY(text.contains(QString::fromUtf8(heading)));
        QVERIFY(text.contains(QStringLiteral("Quira - Sistemas Corporativos - RB")));
        QVERIFY(text.contains(QStringLiteral("Emissão:")));
        // The word boundary keeps page 1 from being accepted where "Pag.: 12" is printed.
        QVERIFY(QRegularExpression(QStringLiteral("Pag\\.:\\s+%1\\b").arg(p)).match(text).hasMatch());
    }
    const QString all = pdfText(pdf);
    // The description wraps inside its column, so line breaks fall at places the original text
    // does not have; spaces are removed from both sides before comparing.
    QVERIFY(withoutSpaces(all).contains(withoutSpaces(longDescription)));
    QVERIFY(all.contains(QStringLiteral("DOC-90")));
    QVERIFY(all.contains(QStringLiteral("01/03/2024")));
    // Right-aligned key column: every key ends at the same place.
    const QList<Word> words = pdfWords(pdf);
    const QList<Word> k1 = wordsMatching(words, QStringLiteral("1001"));
    const QList<Word> k90 = wordsMatching(words, QStringLiteral("1090"));
    QCOMPARE(k1.size(), 1);
    QCOMPARE(k90.size(), 1);
    QVERIFY(std::abs(k1.first().xMax - k90.first().xMax) < 0.5);
}

// Goes through the screen's print button instead of calling the report, to show that the two are
// connected.
void tst_Report::inconsistencyReportPrints()
{
    ModuleFixture f;
    ensureInconsistencyObjects(f);
    f.database.execAsHost(QStringLiteral("insert into quira_fis.inconsistencia_contabilizacao"
                          " (codigo_empresa, data, chave, especie, documento, descricao_erro)"
                          " values (1, timestamp '2024-03-01', 55, 'NFE', 'DOC-55', 'Conta contábil 9 não cadastrada')"));
    TF_ProcessarContabilizacaoInconsistencia screen;
    QAbstractButton *print = screen.findChild<QAbstractButton *>(QStringLiteral("B_Imprime"));
    QVERIFY(print);
    // The "&" belongs to the button's text and marks the shortcut letter.
    QCOMPARE(print->text(), QStringLiteral("&Imprime"));
    QCOMPARE(print->toolTip(), QStringLiteral("Imprimir o relatório"));
    // click() runs the connected slots before it returns, so the print can be checked at once.
    print->click();
    QCOMPARE(f.ui->printed, 1);
    const QString text = pdfText(f.ui->lastPrintFile);
    // The text is already in memory; removing the file before the next checks leaves nothing
    // behind if one of them fails.
    QFile::remove(f.ui->lastPrintFile);
    QVERIFY2(text.contains(QStringLiteral("Conta contábil 9 não cadastrada")), qPrintable(text));
    QVERIFY(text.contains(screen.sEmpresaContabil));
}

QTEST_MAIN(tst_Report)
#include "tst_report.moc"
