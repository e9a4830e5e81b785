// The listing report (TF_Listagem5 on TF_Relatorio_Default5) of a list screen's grid,
// read back from PDF: title, column titles, page numbers, the turn to landscape,
// columns left out, alignment by field type and kind of grid, hidden columns, the logo
// fetched once, and the print command's preview.
#include "ModalDriver.h"
#include "ModuleFixture.h"
#include "PdfText.h"

#include "db/Query.h"
#include "framework/C_EntryGrid5.h"
#include "framework/Construcao.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"
#include "framework/LanguageDispatcher.h"
#include "framework/U_Listagem5.h"

#include <QApplication>
#include <QBuffer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sixty items: codes, names, a time stamp, a date and an amount.
const char *const Itens = R"SQL(
create table public.t_item (codigo numeric primary key, descricao varchar(60), cadastro timestamp(0),
                            vencimento date, valor numeric(12,2));
insert into public.t_item
  select g, 'ITEM' || lpad(g::text, 3, '0'), timestamp '2024-03-15' + g * interval '1 day',
         date '2024-03-20', g * 10.5
    from generate_series(1, 60) g;
)SQL";

const QDateTime Emissao(QDate(2024, 3, 15), QTime(10, 20, 30));

// A list screen of the items; its grid's columns are the test's.
class TelaItens : public TF_EntryGrid5 {
public:
    DBGrid *grdItens;
    explicit TelaItens(const QString &ordem = QStringLiteral("codigo"))
    {
        MainTable->setSql(QStringList{QStringLiteral("select * from t_item"), QStringLiteral("/* Clausula WHERE */"),
                                      QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("order by ") + ordem});
        grdItens = tela::cria<DBGrid>(this, "grdItens");
        grdItens->setDataSource(DS_MainTable);
        Corpo->addWidget(grdItens);
        setWindowTitle(QStringLiteral("Itens"));
    }
    void coluna(const char *campo, const char *titulo, int largura, bool visivel = true)
    {
        GridColumn *c = grdItens->addColumn(QLatin1String(campo), QString::fromUtf8(titulo), largura);
        c->setVisible(visivel);
    }
};

// The listing of a grid, as the print command builds it, written to a PDF file.
QString listagem(const QString &pasta, DBGrid *grade, TipoGrade tipo, TF_Listagem5 *rel = nullptr)
{
    TF_Listagem5 proprio;
    TF_Listagem5 &r = rel ? *rel : proprio;
    r.CriaRelatorio(grade, tipo);
    r.QRLabel1->caption = QStringLiteral("Listagem Itens");
    r.setPrintDateTime(Emissao);
    const QString arquivo = pasta + QStringLiteral("/listagem.pdf");
    r.writePdf(arquivo);
    return arquivo;
}

// Points from the paper's left edge of a position given in pixels from the band's left.
double pt(double pixels) { return (10 + mmFromPixels(pixels)) * PtPerMm; }

QImage imagem(const QColor &cor)
{
    QImage i(20, 10, QImage::Format_RGB32);
    i.fill(cor);
    return i;
}

QByteArray bmp(const QImage &i)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "BMP");
    return bytes;
}

} // namespace

class tst_Listagem : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void init() { QVERIFY(m_dir.isValid()); }
    void retrato();
    void paisagemEColunasDeixadas();
    void alinhamento_data();
    void alinhamento();
    void colunasOcultas_data();
    void colunasOcultas();
    void semDadosNemColunas();
    void logotipoUmaVez();
    void comandoImprimeMostraPreview();
    void textosTraduzidos();

private:
    QTemporaryDir m_dir;
};

// Columns that fit: portrait, title and column titles on every page, the page numbers,
// the issue date, every row once.
void tst_Listagem::retrato()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Itens));
    TelaItens tela;
    tela.coluna("codigo", "Código", 60);
    tela.coluna("descricao", "Descrição", 200);
    tela.coluna("cadastro", "Cadastro", 100);
    tela.coluna("valor", "Valor", 80);
    tela.show();
    TF_Listagem5 rel;
    const QString pdf = listagem(m_dir.path(), tela.grdItens, TipoGrade::Grid, &rel);

    QCOMPARE(rel.orientation(), QPageLayout::Portrait);
    QCOMPARE(pdfPages(pdf), 2); // 54 rows a page
    QCOMPARE(pdfPageSize(pdf).toSize(), QSize(595, 842));
    for (int p = 1; p <= 2; ++p) {
        const QString texto = pdfText(pdf, p);
        QVERIFY2(texto.contains(QStringLiteral("Listagem Itens")), qPrintable(texto));
        for (const char *titulo : {"Código", "Descrição", "Cadastro", "Valor"})
            QVERIFY2(texto.contains(QString::fromUtf8(titulo)), titulo);
        QVERIFY(texto.contains(QStringLiteral("QUIRA - Sistemas Corporativos")));
        QVERIFY(texto.contains(QStringLiteral("Emissão:")));
        QVERIFY(texto.contains(QStringLiteral("15/03/2024 10:20:30")));
        QVERIFY(QRegularExpression(QStringLiteral("Página:\\s+%1\\s*$").arg(p)).match(texto.trimmed()).hasMatch());
    }
    QVERIFY(pdfText(pdf, 1).contains(QStringLiteral("ITEM054")));
    QVERIFY(!pdfText(pdf, 1).contains(QStringLiteral("ITEM055")));
    QVERIFY(pdfText(pdf, 2).contains(QStringLiteral("ITEM060")));
    // The page number ends at the band's right edge.
    const QList<Word> palavras = pdfWords(pdf);
    const QList<Word> pagina = wordsMatching(palavras, QStringLiteral("Página:"));
    QCOMPARE(pagina.size(), 2);
    QVERIFY(std::abs(pagina.first().xMin - pt(624)) < 1.5);
    // The grid's current row is where it was.
    QCOMPARE(tela.MainTable->recNo(), 0);
}

// A column past the portrait page's width turns the page (once), moving the footer's
// texts; a column past even the landscape width is left out, and a narrower later one
// still goes in.
void tst_Listagem::paisagemEColunasDeixadas()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Itens));
    TelaItens tela;
    tela.coluna("codigo", "Código", 600);
    tela.coluna("descricao", "Descrição", 400); // 1 + 600 + 10 + 400 = 1011 px: landscape only
    tela.coluna("cadastro", "Cadastro", 300);   // would end at 1321 px: left out
    tela.coluna("valor", "Valor", 20);          // ends at 1041 px of 1047: in
    tela.show();
    TF_Listagem5 rel;
    const QString pdf = listagem(m_dir.path(), tela.grdItens, TipoGrade::Grid, &rel);

    QCOMPARE(rel.orientation(), QPageLayout::Landscape);
    QCOMPARE(pdfPageSize(pdf).toSize(), QSize(842, 595));
    QCOMPARE(pdfPages(pdf), 2); // 35 rows a page
    const QString texto = pdfText(pdf);
    QVERIFY(texto.contains(QStringLiteral("Descrição")));
    QVERIFY(texto.contains(QStringLiteral("ITEM001")));
    QVERIFY2(!texto.contains(QStringLiteral("Cadastro")), qPrintable(texto));
    QVERIFY(!texto.contains(QStringLiteral("16/03/2024")));
    QCOMPARE(rel.ColumnHeaderBand1->items().size(), size_t(3));
    QCOMPARE(rel.DetailBand1->items().size(), size_t(3));
    // The footer's texts moved 328 px right; the page number follows the right edge.
    const QList<Word> palavras = pdfWords(pdf);
    QVERIFY(std::abs(wordsMatching(palavras, QStringLiteral("Emissão:")).first().xMin - pt(393 + 328)) < 1.5);
    QVERIFY(std::abs(wordsMatching(palavras, QStringLiteral("Página:")).first().xMin - pt(624 + 328)) < 1.5);
    QList<Word> numero;
    for (const Word &w : wordsMatching(palavras, QStringLiteral("2")))
        if (w.page == 2 && w.yMin > 595 - 20 * PtPerMm)
            numero << w;
    QCOMPARE(numero.size(), 1);
    QVERIFY2(std::abs(numero.first().xMax - (297 - 10) * PtPerMm) < 2.5, qPrintable(QString::number(numero.first().xMax)));
    // The title follows the page's right edge too.
    QVERIFY(std::abs(wordsMatching(palavras, QStringLiteral("Itens")).first().xMax - (297 - 10) * PtPerMm) < 2.5);
}

void tst_Listagem::alinhamento_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("palavra");
    QTest::addColumn<bool>("direita");
    const int grid = int(TipoGrade::Grid), tv = int(TipoGrade::TableView), banda = int(TipoGrade::BandedTableView);
    QTest::newRow("grade: texto a esquerda") << grid << "descricao" << "ITEM001" << false;
    QTest::newRow("grade: numero a direita") << grid << "valor" << "10,5" << true;
    QTest::newRow("grade: data-hora a esquerda") << grid << "cadastro" << "16/03/2024" << false;
    QTest::newRow("visao: texto a direita") << tv << "descricao" << "ITEM001" << true;
    QTest::newRow("visao: numero a direita") << tv << "valor" << "10,5" << true;
    QTest::newRow("visao: data-hora a direita") << tv << "cadastro" << "16/03/2024" << true;
    // A date column is a date-time field of the system's, whatever its type in the database.
    QTest::newRow("visao: data a direita") << tv << "vencimento" << "20/03/2024" << true;
    QTest::newRow("grade: data a esquerda") << grid << "vencimento" << "20/03/2024" << false;
    QTest::newRow("visao em bandas: texto a direita") << banda << "descricao" << "ITEM001" << true;
}

void tst_Listagem::alinhamento()
{
    QFETCH(int, tipo);
    QFETCH(QString, campo);
    QFETCH(QString, palavra);
    QFETCH(bool, direita);
    ModuleFixture f;
    f.exec(QString::fromUtf8(Itens));
    f.exec(QStringLiteral("delete from t_item where codigo > 1"));
    TelaItens tela;
    tela.grdItens->addColumn(QStringLiteral("codigo"), QStringLiteral("Código"), 60);
    tela.grdItens->addColumn(campo, QStringLiteral("Coluna"), 200)->setDisplayFormat(
        campo == QLatin1String("cadastro") || campo == QLatin1String("vencimento") ? QStringLiteral("dd/MM/yyyy") : QString());
    tela.show();
    const QString pdf = listagem(m_dir.path(), tela.grdItens, TipoGrade(tipo));
    const QList<Word> w = wordsMatching(pdfWords(pdf), palavra);
    QCOMPARE(w.size(), 1);
    // The column spans 71 to 271 px; its title is aligned the same way.
    const QList<Word> titulo = wordsMatching(pdfWords(pdf), QStringLiteral("Coluna"));
    QCOMPARE(titulo.size(), 1);
    for (const Word &x : {w.first(), titulo.first()}) {
        if (direita)
            QVERIFY2(std::abs(x.xMax - pt(271)) < 1.5, qPrintable(QString::number(x.xMax)));
        else
            QVERIFY2(std::abs(x.xMin - pt(71)) < 1.5, qPrintable(QString::number(x.xMin)));
    }
}

void tst_Listagem::colunasOcultas_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("impressa");
    QTest::newRow("grade") << int(TipoGrade::Grid) << true;
    QTest::newRow("visao") << int(TipoGrade::TableView) << true;
    QTest::newRow("visao em bandas") << int(TipoGrade::BandedTableView) << false;
}

void tst_Listagem::colunasOcultas()
{
    QFETCH(int, tipo);
    QFETCH(bool, impressa);
    ModuleFixture f;
    f.exec(QString::fromUtf8(Itens));
    TelaItens tela;
    tela.coluna("codigo", "Código", 60);
    tela.coluna("valor", "Valor", 80, false);
    tela.coluna("descricao", "Descrição", 200);
    tela.show();
    const QString texto = pdfText(listagem(m_dir.path(), tela.grdItens, TipoGrade(tipo)));
    QVERIFY(texto.contains(QStringLiteral("Descrição")));
    QCOMPARE(texto.contains(QStringLiteral("Valor")), impressa);
    QCOMPARE(texto.contains(QStringLiteral("10,5")), impressa);
}

// No dataset, or no columns: header and footer only, on one page.
void tst_Listagem::semDadosNemColunas()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Itens));
    DBGrid semFonte;
    TF_Listagem5 rel;
    const QString pdf = listagem(m_dir.path(), &semFonte, TipoGrade::Grid, &rel);
    QCOMPARE(pdfPages(pdf), 1);
    QVERIFY(rel.ColumnHeaderBand1->items().empty());
    const QString texto = pdfText(pdf);
    QVERIFY(texto.contains(QStringLiteral("Listagem Itens")));
    QVERIFY(texto.contains(QStringLiteral("Página:")));

    // A grid of its query's fields while the query is closed has no columns.
    db::Query fechada;
    fechada.setSql(QStringLiteral("select * from t_item"));
    DataSource fonte(nullptr, &fechada);
    DBGrid semColunas;
    semColunas.setDataSource(&fonte);
    QVERIFY(semColunas.columns().isEmpty());
    TF_Listagem5 vazio;
    const QString texto2 = pdfText(listagem(m_dir.path(), &semColunas, TipoGrade::TableView, &vazio));
    QVERIFY(vazio.DetailBand1->items().empty());
    QVERIFY(texto2.contains(QStringLiteral("Emissão:")));
    QVERIFY(!texto2.contains(QStringLiteral("ITEM")));
    QCOMPARE(pdfPages(listagem(m_dir.path(), nullptr, TipoGrade::BandedTableView)), 1);
}

// The company's logo goes into the header once per report; one that cannot be read
// leaves the picture as it was and the report prints.
void tst_Listagem::logotipoUmaVez()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Itens));
    const QString empresa = QStringLiteral("update quira_fis.empresa set logotipo = decode('%1', 'hex')"
                                           " where codigo_empresa = pkg_quira.get_empresa()");
    f.exec(empresa.arg(QString::fromLatin1(bmp(imagem(Qt::red)).toHex())));
    TelaItens tela;
    tela.coluna("codigo", "Código", 60);
    tela.show();

    TF_Listagem5 rel;
    QCOMPARE(rel.QRImage1Tag, 0);
    listagem(m_dir.path(), tela.grdItens, TipoGrade::Grid, &rel);
    QCOMPARE(rel.QRImage1Tag, 1);
    QCOMPARE(rel.QRImage1->image.pixelColor(5, 5), QColor(Qt::red));
    f.exec(empresa.arg(QString::fromLatin1(bmp(imagem(Qt::blue)).toHex())));
    rel.writePdf(m_dir.filePath(QStringLiteral("outra.pdf")));
    QCOMPARE(rel.QRImage1->image.pixelColor(5, 5), QColor(Qt::red));
    // A new report fetches the new one.
    TF_Listagem5 nova;
    listagem(m_dir.path(), tela.grdItens, TipoGrade::Grid, &nova);
    QCOMPARE(nova.QRImage1->image.pixelColor(5, 5), QColor(Qt::blue));

    // Bytes that are no picture: the report's own picture stays and the report prints.
    f.exec(empresa.arg(QStringLiteral("00ff00ff")));
    TF_Listagem5 ruim;
    ruim.QRImage1->image = imagem(Qt::green);
    const QString pdf = listagem(m_dir.path(), tela.grdItens, TipoGrade::Grid, &ruim);
    QCOMPARE(ruim.QRImage1->image.pixelColor(5, 5), QColor(Qt::green));
    QCOMPARE(pdfPages(pdf), 2);
}

// The list's print command (and Ctrl+P) shows the preview first, titled "Visualização",
// proposing a PDF file; each print builds its own report, so printing twice gives the
// same pages.
void tst_Listagem::comandoImprimeMostraPreview()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Itens));
    TelaItens tela;
    tela.coluna("codigo", "Código", 60);
    tela.coluna("descricao", "Descrição", 200);
    tela.Grid = tela.grdItens;
    tela.show();
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    QVERIFY(tela.B_Print->isEnabled());

    for (int vez = 0; vez < 2; ++vez) {
        int paginas = -1;
        QString titulo, arquivo;
        QPrinter::OutputFormat formato = QPrinter::NativeFormat;
        ModalDriver modal;
        modal.on<QPrintPreviewDialog>(QStringLiteral("ReportPreview"), QStringLiteral("reads and closes"),
                                      [&](QPrintPreviewDialog &dlg) {
            if (auto *view = dlg.findChild<QPrintPreviewWidget *>())
                paginas = view->pageCount();
            titulo = dlg.windowTitle();
            formato = dlg.printer()->outputFormat();
            arquivo = dlg.printer()->outputFileName();
            dlg.reject();
        });
        QApplication::setActiveWindow(&tela);
        QVERIFY(QTest::qWaitForWindowActive(&tela));
        modal.run([&] {
            if (vez == 0)
                QTest::mouseClick(tela.B_Print, Qt::LeftButton);
            else
                QTest::keyClick(&tela, Qt::Key_P, Qt::ControlModifier);
        });
        QVERIFY(modal.problems().isEmpty());
        QCOMPARE(paginas, 2);
        QCOMPARE(titulo, QStringLiteral("Visualização"));
        QCOMPARE(formato, QPrinter::PdfFormat);
        QVERIFY2(arquivo.endsWith(QStringLiteral("/Listagem Itens.pdf")), qPrintable(arquivo));
    }
}

void tst_Listagem::textosTraduzidos()
{
    LanguageDispatcher idiomas;
    const auto textos = [] {
        TF_Listagem5 r;
        return QStringList{r.title, r.QRLabel1->caption, r.QRLabel4->caption, r.QRLabel5->caption, r.QRLabel6->caption};
    };
    QCOMPARE(textos(), (QStringList{"Visualização", "Título do Relatório", " QUIRA - Sistemas Corporativos", "Emissão:",
                                    "Página:"}));
    idiomas.setActiveLanguage(2);
    QCOMPARE(textos(), (QStringList{"Vista previa", "Título del Informe", " QUIRA - Sistemas Corporativos", "Emisión:",
                                    "Página:"}));
    idiomas.setActiveLanguage(3);
    QCOMPARE(textos(), (QStringList{"Preview", "Report Title", " QUIRA - Corporate Systems", "Issued:", "Page:"}));
    idiomas.setActiveLanguage(1);
}

QTEST_MAIN(tst_Listagem)
#include "tst_listagem.moc"
