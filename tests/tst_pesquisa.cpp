/*
 * Runs the database lookup dialogs against a PostgreSQL table of ten rows, checking the SQL they
 * build, the rows they show and the value they return. init() makes the fixture and the table
 * before each test function or data row, and cleanup() looks for leftover errors before dropping
 * the fixture. A test usually creates a dialog and gives roteiro() a script and an opening call.
 * The script works the widgets while the dialog is modal and stores what it sees in locals, which
 * are checked after the dialog has closed, because Query is closed by then.
 */
#include "ModalDriver.h"
#include "ModuleFixture.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/DBGrid.h"
#include "db/Database.h"
#include "db/Error.h"
#include "db/Values.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Ten materials: texts in both cases, a quote, a percent sign, an SQL command and a
// backslash inside descriptions; active and inactive ones; dates of two years.
const char *const Fixture = R"SQL(
CREATE TABLE pesquisa_fixture (
  codigo    numeric(10) PRIMARY KEY,
  descricao varchar(60),
  ativo     numeric(1) NOT NULL,
  cadastro  timestamp(0));
INSERT INTO pesquisa_fixture VALUES
  (1, 'PARAFUSO SEXTAVADO', 1, '2023-03-10'),
  (2, 'Porca sextavada', 1, '2023-05-20'),
  (3, 'ARRUELA LISA', 0, '2023-07-01'),
  (4, 'ARRUELA PRESSAO', 1, '2024-01-15'),
  (5, 'PARAFUSO FENDA', 0, '2024-02-01'),
  (6, 'Bucha', 1, '2024-03-05'),
  (7, 'TUBO 50% PVC', 1, '2024-04-01'),
  (8, 'FITA D''AGUA', 1, '2024-04-02'),
  (9, 'X''; DROP TABLE PESQUISA_FIXTURE; --', 1, '2024-04-03'),
  (10, 'PASTA C:\TEMP', 1, '2024-04-04');
)SQL";

// The lookup as the purchase screens build it: key first, display names as aliases.
const QString SqlMateriais = QStringLiteral(
    "select /*PRG #1598*/ codigo \"Código\", descricao \"Descrição\", cadastro \"Cadastro\" from pesquisa_fixture");

// The expected condition line of a text search in uppercase mode. The search text itself is not in
// it, just the parameter name. In PostgreSQL ESCAPE '' switches the escape character off, so a
// backslash in the value is matched as it stands.
const QString LinhaLike = QStringLiteral("WHERE Upper(\"Descrição\") LIKE :VALOR_PESQUISA ESCAPE ''");

// Takes its list by value and leaves the caller's alone. SqlMateriais has no order by, so tests
// that check which rows were found, not their order, compare through this.
QList<int> sorted(QList<int> l)
{
    std::sort(l.begin(), l.end());
    return l;
}

// A column (the first by default) of every row the dialog's query holds, in row order.
QList<int> codigosDa(db::Query *q, int coluna = 0)
{
    QList<int> r;
    for (int i = 0; i < q->recordCount(); ++i)
        r << int(q->valueAt(i, coluna).toDouble());
    return r;
}

// Picks the column by its shown text but the operator by its item data, because the operator's
// shown text is translated and its data is not. A name that is not found gives index -1 and fails
// the check below. Such a failure returns from this helper alone; the calling script goes on.
void escolhe(TF_PesquisaPorColuna *d, const QString &coluna, const QString &operador)
{
    d->ComboBox1->setCurrentIndex(d->ComboBox1->findText(coluna));
    QVERIFY2(d->ComboBox1->currentIndex() >= 0, qPrintable(coluna));
    d->ComboBox2->setCurrentIndex(d->ComboBox2->findData(operador));
    QVERIFY2(d->ComboBox2->currentIndex() >= 0, qPrintable(operador));
}

// A name other than the first two falls through to RadioIdentico, so a misspelt mode in a data row
// would run as the identical one.
QRadioButton *radio(TF_PesquisaPorColuna *d, const QString &modo)
{
    return modo == QStringLiteral("Maiúsculas") ? d->RadioMaiuscula
        : modo == QStringLiteral("Minúsculas")  ? d->RadioMinuscula
                                                 : d->RadioIdentico;
}

// Every text of one context translated to "<text>!" (a language of its own).
class Exclama : public QTranslator {
public:
    // Keeps the pointer, not a copy, so the context string must outlive the translator; the test
    // passes literals.
    explicit Exclama(const char *context) : m_context(context) {}
    // A translator with no file loaded counts as empty, and installTranslator() sends no
    // LanguageChange for an empty one. Without this override the dialog would not be told to renew
    // its texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means no translation here, so Qt goes on to the next installed translator
        // and at last to the source text.
        return qstrcmp(context, m_context) == 0 ? QString::fromUtf8(sourceText) + QLatin1Char('!') : QString();
    }

private:
    const char *m_context;
};

} // namespace

class tst_Pesquisa : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void predicado_data();
    void predicado();
    void operadores_data();
    void operadores();
    void modos_data();
    void modos();
    void valorNuncaMudaOTexto_data();
    void valorNuncaMudaOTexto();
    void linhaUnicaAceitaEDemaisEsperam();
    void ordenacaoSobreviveAPesquisa();
    void colunaRowIdOcultaMasDevolvida();
    void teclasEEstiloSimples();
    void falhaMantemTextoAnterior();
    void listaLongaChegaEmPacotes_data();
    void listaLongaChegaEmPacotes();
    void falhaAoLerUmPacote();
    void pesquisaGlobal2Diferencas();
    void pesquisaGlobalAntiga();
    void pesquisaGlobalAntigaOrdenacao();
    void reportSelecaoMultipla();
    void reportAtivosInativos();
    void reportLinhaUnicaECancelamento();
    void textosSeguemOIdioma();

private:
    // Runs `script` while `d` is shown modally by `open`; a dialog the script leaves
    // open is cancelled. Without a script the dialog must not wait for the user.
    template <typename Open>
    auto roteiro(QDialog *d, const std::function<void()> &script, Open open);

    // Set by init() and dropped by cleanup(), so it outlives the dialogs, which are locals of the
    // test functions.
    std::unique_ptr<ModuleFixture> f;
};

// The step is tied to the dialog's objectName, and what open returns comes back through run(): a
// QVariant from TF_PesquisaGlobal5, for example, and an optional list from the report dialog. An
// empty std::function registers no step at all, which reportLinhaUnicaECancelamento uses to prove
// that the dialog closes by itself. Checks inside a script return from the script alone, so the
// test function goes on after them.
template <typename Open>
auto tst_Pesquisa::roteiro(QDialog *d, const std::function<void()> &script, Open open)
{
    ModalDriver modal;
    if (script)
        modal.on(d->objectName(), QStringLiteral("the test's script"), script, ModalDriver::After::Cancel);
    return modal.run(open);
}

void tst_Pesquisa::init()
{
    f = std::make_unique<ModuleFixture>();
    f->exec(QString::fromUtf8(Fixture));
}

void tst_Pesquisa::cleanup()
{
    // Looks for errors while the fixture still exists, so it must stay ahead of the reset.
    // falhaAoLerUmPacote takes its expected error before this runs.
    ModuleFixture::nenhumErroSobrou();
    f.reset();
}

// ---- Predicado --------------------------------------------------------------------

void tst_Pesquisa::predicado_data()
{
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<QString>("valor");
    // The wildcards go into the value and not into the condition, so the condition text is the
    // same for the three LIKE operators.
    const QString like = QStringLiteral("LIKE :VALOR_PESQUISA ESCAPE ''");
    QTest::newRow("Contendo") << "Contendo" << like << "%ab c%";
    QTest::newRow("Iniciado") << "Iniciado" << like << "ab c%";
    QTest::newRow("Finalizado") << "Finalizado" << like << "%ab c";
    for (const char *op : {"=", "<", "<=", ">", ">=", "<>"})
        QTest::newRow(op) << op << QStringLiteral("%1 :VALOR_PESQUISA").arg(QLatin1String(op)) << "ab c";
}

void tst_Pesquisa::predicado()
{
    QFETCH(QString, operador);
    // Every row feeds the same text: the outer spaces go and the inner one stays, so "  ab c "
    // with Contendo gives "%ab c%" and with = gives "ab c".
    const TPredicado p = TF_PesquisaPorColuna::Predicado(operador, QStringLiteral("  ab c "));
    QTEST(p.condicao, "condicao");
    QTEST(p.valor, "valor");
}

// ---- TF_PesquisaGlobal5 -----------------------------------------------------------

void tst_Pesquisa::operadores_data()
{
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QList<int>>("codigos");
    // No mode is chosen in this test, so the default uppercase comparison applies and "arruela"
    // finds both ARRUELA rows.
    QTest::newRow("Contendo") << "Descrição" << "Contendo" << "arruela" << QList<int>{3, 4};
    QTest::newRow("Iniciado") << "Descrição" << "Iniciado" << "paraf" << QList<int>{1, 5};
    QTest::newRow("Finalizado") << "Descrição" << "Finalizado" << "a" << QList<int>{2, 3, 5, 6, 8};
    QTest::newRow("=") << "Descrição" << "=" << " bucha " << QList<int>{6};
    // "b" is compared as "B", and BUCHA sorts after it as the longer text, so the two ARRUELA rows
    // remain.
    QTest::newRow("<") << "Descrição" << "<" << "b" << QList<int>{3, 4};
    QTest::newRow("<=") << "Descrição" << "<=" << "bucha" << QList<int>{3, 4, 6};
    QTest::newRow(">") << "Descrição" << ">" << "porca" << QList<int>{2, 7, 9};
    QTest::newRow(">=") << "Descrição" << ">=" << "p" << QList<int>{1, 2, 5, 7, 9, 10};
    QTest::newRow("<>") << "Descrição" << "<>" << "bucha" << QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 10};
    // Compared as text, so the codes 1 and 10 both start with "1".
    QTest::newRow("number as text") << "Código" << "Iniciado" << "1" << QList<int>{1, 10};
    QTest::newRow("date as shown") << "Cadastro" << "Contendo" << "/2023" << QList<int>{1, 2, 3};
    QTest::newRow("empty Contendo: every non-null") << "Descrição" << "Contendo" << "" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("empty =: nothing") << "Descrição" << "=" << "" << QList<int>{};
}

void tst_Pesquisa::operadores()
{
    QFETCH(QString, coluna);
    QFETCH(QString, operador);
    QFETCH(QString, texto);
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    QCOMPARE(F_PesquisaGlobal5(), d.get());
    QList<int> vistos;
    const QVariant r = roteiro(d.get(), [&] {
        escolhe(d.get(), coluna, operador);
        d->Word_Search->setText(texto);
        d->Pesquisar1->trigger(); // F3 searches even with an empty text
        // A single match has already closed the dialog here, so vistos stays empty and the code is
        // checked through the returned value instead. With none or several, the dialog is still
        // open and its rows are read before the cancel closes the query.
        if (d->isVisible())
            vistos = codigosDa(d->Query);
    }, [&] { return d->Open(SqlMateriais, 1, 2, 3, pgWordSearch, QString()); });
    QFETCH(QList<int>, codigos);
    if (codigos.size() == 1) {
        // One row found: accepted at once.
        QCOMPARE(r.toInt(), codigos.first());
    } else {
        // The script left the dialog open, so roteiro cancelled it, and a cancelled lookup returns
        // null.
        QVERIFY(r.isNull());
        QCOMPARE(sorted(vistos), codigos);
    }
    QVERIFY(!d->Query->active());
}

void tst_Pesquisa::modos_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QList<int>>("codigos");
    QTest::newRow("Maiúsculas") << "Maiúsculas" << "Descrição" << "Contendo" << "sextavad" << LinhaLike << QList<int>{1, 2};
    QTest::newRow("Minúsculas") << "Minúsculas" << "Descrição" << "Contendo" << "SEXTAVAD"
                                << "WHERE Lower(\"Descrição\") LIKE :VALOR_PESQUISA ESCAPE ''" << QList<int>{1, 2};
    QTest::newRow("Idêntico lower") << "Idêntico" << "Descrição" << "Contendo" << "sextavad"
                                    << "WHERE \"Descrição\" LIKE :VALOR_PESQUISA ESCAPE ''" << QList<int>{2};
    QTest::newRow("Idêntico upper") << "Idêntico" << "Descrição" << "Contendo" << "SEXTAVAD"
                                    << "WHERE \"Descrição\" LIKE :VALOR_PESQUISA ESCAPE ''" << QList<int>{1};
    // A number compared as itself when identical, as its text otherwise.
    QTest::newRow("Idêntico number") << "Idêntico" << "Código" << "<" << "3" << "WHERE \"Código\" < :VALOR_PESQUISA"
                                     << QList<int>{1, 2};
    // Upper needs text, hence the cast, and text order differs from number order: "10" < "3"
    // because '1' comes before '3', so code 10 joins 1 and 2.
    QTest::newRow("Maiúsculas number") << "Maiúsculas" << "Código" << "<" << "3"
                                       << "WHERE Upper(\"Código\"::text) < :VALOR_PESQUISA" << QList<int>{1, 2, 10};
}

void tst_Pesquisa::modos()
{
    QFETCH(QString, modo);
    QFETCH(QString, coluna);
    QFETCH(QString, operador);
    QFETCH(QString, texto);
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    QList<int> vistos;
    QStringList sql;
    const QVariant r = roteiro(d.get(), [&] {
        escolhe(d.get(), coluna, operador);
        radio(d.get(), modo)->setChecked(true);
        d->Word_Search->setText(texto);
        d->B_Localiza->click();
        // Read right after the click, outside the isVisible() test, so it is also taken when a
        // single match has closed the dialog.
        sql = d->Query->sql();
        if (d->isVisible())
            vistos = codigosDa(d->Query);
    }, [&] { return d->Open(SqlMateriais, 1, 2, 3, pgWordSearch, QString()); });
    QFETCH(QList<int>, codigos);
    if (codigos.size() == 1)
        vistos = {r.toInt()};
    QCOMPARE(sorted(vistos), codigos);
    QFETCH(QString, linha);
    // The caller's text goes in unchanged as a subquery, which lets the outer WHERE use its
    // display names as columns. Nothing follows the ORDER BY mark because Open got an empty sort
    // name.
    QCOMPARE(sql, (QStringList{"SELECT * FROM (", SqlMateriais, ") T", "/* Clausula WHERE */", linha,
                               "/* Clausula ORDER BY */"}));
}

void tst_Pesquisa::valorNuncaMudaOTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    QTest::newRow("quote") << "d'agua" << 8;
    // The value becomes %50%%: the typed percent sign acts as a further wildcard and still finds
    // 'TUBO 50% PVC'.
    QTest::newRow("percent still a wildcard") << "50%" << 7;
    QTest::newRow("command") << "'; drop table pesquisa_fixture; --" << 9;
    // The C++ literal is c:\temp with one backslash, matched plainly because of ESCAPE ''.
    QTest::newRow("backslash") << "c:\\temp" << 10;
}

void tst_Pesquisa::valorNuncaMudaOTexto()
{
    QFETCH(QString, texto);
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    QStringList sql;
    const QVariant r = roteiro(d.get(), [&] {
        escolhe(d.get(), QStringLiteral("Descrição"), QStringLiteral("Contendo"));
        d->Word_Search->setText(texto);
        d->B_Localiza->click();
        sql = d->Query->sql();
    }, [&] { return d->Open(SqlMateriais, 1, 2, 3, pgWordSearch, QString()); });
    QTEST(r.toInt(), "codigo");
    // The same lines for the four texts: what the user types reaches the server as the parameter's
    // value and not as SQL.
    QCOMPARE(sql, (QStringList{"SELECT * FROM (", SqlMateriais, ") T", "/* Clausula WHERE */", LinhaLike,
                               "/* Clausula ORDER BY */"}));
    QCOMPARE(f->scalar("select count(*) from pesquisa_fixture"), QStringLiteral("10"));
}

void tst_Pesquisa::linhaUnicaAceitaEDemaisEsperam()
{
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    bool esperou = false;
    const QVariant r = roteiro(d.get(), [&] {
        escolhe(d.get(), QStringLiteral("Descrição"), QStringLiteral("Iniciado"));
        d->Word_Search->setText(QStringLiteral("parafuso"));
        d->B_Localiza->click();
        // Two rows: the dialog waits on the first.
        esperou = d->isVisible() && d->Query->recordCount() == 2 && d->Query->recNo() == 0;
        d->Query->moveTo(1);
        d->Word_Search->setText(QStringLiteral("parafuso f"));
        // PARAFUSO F% matches PARAFUSO FENDA alone, so this click closes the dialog and returns
        // code 5.
        d->B_Localiza->click();
    }, [&] { return d->Open(SqlMateriais, 1, 2, 1, pgWordSearch, QString()); });
    QVERIFY(esperou);
    QCOMPARE(r.toInt(), 5);

    // The next use keeps the search text and its options; OK takes the current row.
    QString texto;
    // Open's first number is the result column, counted from 1: it was 1 for the code and is now 2
    // for the description. The old text is still in the box, yet the list opens unfiltered, so row
    // index 2 is ARRUELA LISA.
    const QVariant r2 = roteiro(d.get(), [&] {
        texto = d->Word_Search->text();
        d->Query->moveTo(2);
        d->B_OK->click();
    }, [&] { return d->Open(SqlMateriais, 2, 2, 1, pgWordSearch, QString()); });
    QCOMPARE(texto, QStringLiteral("parafuso f"));
    QVERIFY(d->RadioMaiuscula->isChecked());
    QCOMPARE(r2.toString(), QStringLiteral("ARRUELA LISA"));
}

void tst_Pesquisa::ordenacaoSobreviveAPesquisa()
{
    // The third column repeats codigo under the name Ref "X"; its quotes are doubled inside the
    // SQL identifier.
    const QString sql = QStringLiteral(
        "select codigo \"Código\", descricao \"Descrição\", codigo \"Ref \"\"X\"\"\" from pesquisa_fixture");
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    QList<int> inicial, porTitulo, aposPesquisa, aposTitulo, porAspas;
    QStringList sqlFinal;
    roteiro(d.get(), [&] {
        inicial = codigosDa(d->Query);
        // Emits the signal the header sends when a user clicks a title; the sections count from 0.
        emit d->DBGrid1->horizontalHeader()->sectionClicked(0); // Código replaces the first sort
        porTitulo = codigosDa(d->Query);
        escolhe(d.get(), QStringLiteral("Descrição"), QStringLiteral("Contendo"));
        d->Word_Search->setText(QStringLiteral("paraf"));
        d->B_Localiza->click();
        aposPesquisa = codigosDa(d->Query); // still by Código
        emit d->DBGrid1->horizontalHeader()->sectionClicked(1); // Descrição: the condition stays
        aposTitulo = codigosDa(d->Query);
        emit d->DBGrid1->horizontalHeader()->sectionClicked(2); // a title holding a double quote
        porAspas = codigosDa(d->Query);
        sqlFinal = d->Query->sql();
    }, [&] { return d->Open(sql, 1, 2, 3, pgWordSearch, QStringLiteral(" Descrição ")); });
    // Sorted by Descrição from the start: the sort name was given with spaces around it and is
    // still recognized.
    QCOMPARE(inicial, (QList<int>{3, 4, 6, 8, 5, 1, 10, 2, 7, 9}));
    QCOMPARE(porTitulo, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(aposPesquisa, (QList<int>{1, 5}));
    QCOMPARE(aposTitulo, (QList<int>{5, 1}));
    QCOMPARE(porAspas, (QList<int>{1, 5}));
    // mid(3) skips the three subquery lines. The quotes are doubled again in the ORDER BY, without
    // which the name would end at its first quote.
    QCOMPARE(sqlFinal.mid(3), (QStringList{"/* Clausula WHERE */", LinhaLike, "/* Clausula ORDER BY */",
                                           "ORDER BY \"Ref \"\"X\"\"\""}));
}

void tst_Pesquisa::colunaRowIdOcultaMasDevolvida()
{
    // ctid is PostgreSQL's physical address of a row. Under the name ROWID it stands for a column
    // the user does not see but a caller may ask for, here as result column 3.
    const QString sql = QStringLiteral("select codigo \"Código\", descricao \"Descrição\", ctid \"ROWID\" "
                                       "from pesquisa_fixture where codigo in (3, 4)");
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    QStringList lista;
    bool oculta = false;
    const QVariant r = roteiro(d.get(), [&] {
        for (int i = 0; i < d->ComboBox1->count(); ++i)
            lista << d->ComboBox1->itemText(i);
        oculta = d->DBGrid1->isColumnHidden(2) && !d->DBGrid1->isColumnHidden(1)
            && !d->DBGrid1->column(QStringLiteral("ROWID"))->isVisible();
        d->Query->moveTo(1);
        d->OK1->trigger();
    }, [&] { return d->Open(sql, 3, 3, 3, pgWordSearch, QString()); });
    QCOMPARE(lista, (QStringList{"Código", "Descrição"}));
    QVERIFY(oculta);
    // The row has not been updated since, so its ctid is still the one the lookup returned.
    QCOMPARE(r.toString(), f->scalar("select ctid::text from pesquisa_fixture where codigo = 4"));
}

void tst_Pesquisa::teclasEEstiloSimples()
{
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    bool localizaDesligado = false, localizaLigado = false, focoNaGrade = false;
    int linhas = 0;
    const QVariant r = roteiro(d.get(), [&] {
        // Keyboard focus belongs to the active window, so the focus checks wait until this one is
        // active.
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QCOMPARE(QApplication::focusWidget(), d->Word_Search);
        localizaDesligado = !d->B_Localiza->isEnabled();
        QTest::keyClicks(d->Word_Search, QStringLiteral("arruela"));
        localizaLigado = d->B_Localiza->isEnabled();
        QTest::keyClick(d->Word_Search, Qt::Key_Return); // searches, the grid takes the focus
        linhas = d->Query->recordCount();
        focoNaGrade = QApplication::focusWidget() == d->DBGrid1;
        // Down leaves the first ARRUELA row for the second, which makes the returned code 4 and
        // not 3.
        QTest::keyClick(d->DBGrid1, Qt::Key_Down);
        QTest::keyClick(d->DBGrid1, Qt::Key_Return); // accepts the current row
    }, [&] { return d->Open(SqlMateriais, 1, 2, 3, pgWordSearch, QString()); });
    QVERIFY(localizaDesligado);
    QVERIFY(localizaLigado);
    QCOMPARE(linhas, 2);
    QVERIFY(focoNaGrade);
    QCOMPARE(r.toInt(), 4);

    // Only the list: no search row, F3 does nothing, Esc cancels.
    bool semBusca = false;
    int linhasSimples = 0;
    const QVariant r2 = roteiro(d.get(), [&] {
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        semBusca = !d->Panel1->isVisible() && !d->B_Localiza->isVisible() && !d->Pesquisar1->isEnabled()
            && QApplication::focusWidget() == d->DBGrid1;
        QTest::keyClick(d->DBGrid1, Qt::Key_F3);
        linhasSimples = d->Query->recordCount();
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
    }, [&] { return d->Open(SqlMateriais, 1, 2, 3, pgSingle, QString()); });
    QVERIFY(semBusca);
    QCOMPARE(linhasSimples, 10);
    QVERIFY(r2.isNull());
}

void tst_Pesquisa::falhaMantemTextoAnterior()
{
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    QStringList antes, depois;
    int linhas = -1;
    bool aberto = false;
    roteiro(d.get(), [&] {
        escolhe(d.get(), QStringLiteral("Descrição"), QStringLiteral("Iniciado"));
        d->Word_Search->setText(QStringLiteral("arruela"));
        d->B_Localiza->click();
        antes = d->Query->sql();
        // Not a number: the identical comparison with a number is refused before the server.
        escolhe(d.get(), QStringLiteral("Código"), QStringLiteral("="));
        // In identical mode a numeric column is compared as a number, so "abc" has to be converted
        // and cannot be.
        d->RadioIdentico->setChecked(true);
        d->Word_Search->setText(QStringLiteral("abc"));
        d->B_Localiza->click();
        depois = d->Query->sql();
        linhas = d->Query->recordCount();
        aberto = d->isVisible();
    }, [&] { return d->Open(SqlMateriais, 1, 2, 3, pgWordSearch, QString()); });
    QCOMPARE(f->ui->messages(), QStringList{QStringLiteral("\"abc\" não é um número válido.")});
    QVERIFY(aberto);
    // The refused search leaves the dialog as it was: same SQL and the two ARRUELA rows still in
    // the list.
    QCOMPARE(depois, antes);
    QCOMPARE(linhas, 2);
}

namespace {
// 450 rows, more than two packets; `fim` is a row whose reading fails (0: none).
QString sqlLonga(int fim = 0)
{
    // With fim 0 the divisor is g, which is never 0 between 1 and 450; with 450 the last row
    // divides by zero, and the server notices when it reaches that row. FM000 pads to three
    // digits, so Item 002 comes before Item 010 in text order too.
    return QStringLiteral("select g \"Código\", 'Item ' || to_char(g, 'FM000') \"Descrição\", 1 / (g - %1) \"Inverso\" "
                          "from generate_series(1, 450) g").arg(fim);
}
} // namespace

void tst_Pesquisa::listaLongaChegaEmPacotes_data()
{
    QTest::addColumn<bool>("dentroDeTransacao"); // opened while the module's own transaction is open
    QTest::newRow("own read-only transaction") << false;
    QTest::newRow("the module's transaction") << true;
}

// The lookup shows the first rows of a long list at once and reads the rest as the user
// scrolls; Ctrl+End reaches the real end; closing leaves no cursor and no transaction.
void tst_Pesquisa::listaLongaChegaEmPacotes()
{
    QFETCH(bool, dentroDeTransacao);
    // Declared before the dialog, so it is destroyed after it: the lookup is gone before the
    // transaction, when there is one, ends.
    std::optional<db::Transaction> t;
    if (dentroDeTransacao)
        t.emplace(*f->dataModule->Database1);
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    int aoAbrir = -1, aposRolar = -1, noFim = -1, linhaAtual = -1;
    QString cursores, porTitulo, unica;
    const QVariant r = roteiro(d.get(), [&] {
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        aoAbrir = d->DBGrid1->model()->rowCount();
        // pg_cursors lists the cursors open in the session; one is open while part of the list is
        // still unread.
        cursores = f->database.scalarAsHost(QStringLiteral("select count(*) from pg_cursors"));
        d->DBGrid1->setFocus();
        d->DBGrid1->scrollToBottom(); // the view at the end of what was read asks for more
        // Gives the event loop a turn, so that work queued by the scroll is done before the count
        // is taken.
        QCoreApplication::processEvents();
        aposRolar = d->DBGrid1->model()->rowCount();
        QTest::keyClick(d->DBGrid1, Qt::Key_End, Qt::ControlModifier);
        noFim = d->Query->recordCount();
        linhaAtual = d->Query->recNo();
        // A sort and a search start again from their first packet.
        emit d->DBGrid1->horizontalHeader()->sectionClicked(1);
        porTitulo = QString::number(d->Query->recordCount()) + QLatin1Char(' ') + d->Query->valueAt(0, 1).toString();
        escolhe(d.get(), QStringLiteral("Descrição"), QStringLiteral("Contendo"));
        // "%ITEM 31%" needs the digits right after the space, so Item 031 and Item 131 are not
        // found.
        d->Word_Search->setText(QStringLiteral("item 31"));
        d->B_Localiza->click(); // 310 to 319: the dialog waits on the first
        unica = QString::number(d->Query->recordCount());
        d->Word_Search->setText(QStringLiteral("item 317"));
        d->B_Localiza->click(); // one row: accepted at once
    }, [&] { return d->Open(sqlLonga(), 1, 2, 3, pgWordSearch, QStringLiteral("Código")); });
    QCOMPARE(aoAbrir, TF_PesquisaGlobal5::LinhasPorPacote);
    QCOMPARE(cursores, QStringLiteral("1"));
    QCOMPARE(aposRolar, 2 * TF_PesquisaGlobal5::LinhasPorPacote);
    QCOMPARE(noFim, 450);
    QCOMPARE(linhaAtual, 449);
    // The packet size is 200: the new sort holds one packet again and not the 450 rows read before
    // it.
    QCOMPARE(porTitulo, QStringLiteral("200 Item 001"));
    QCOMPARE(unica, QStringLiteral("10"));
    QCOMPARE(r.toInt(), 317);
    QCOMPARE(f->database.scalarAsHost(QStringLiteral("select count(*) from pg_cursors")), QStringLiteral("0"));
    // Closing the lookup ends its own transaction but must leave one the module opened before it
    // still open and owned.
    QCOMPARE(f->dataModule->Database1->inTransaction(), dentroDeTransacao);
    QCOMPARE(f->dataModule->Database1->ownsTransaction(), dentroDeTransacao);
}

// A packet that fails on the server (here a division by zero in its last row) reaches the
// user as a message; the rows read stay, the dialog stays usable and nothing stays open.
void tst_Pesquisa::falhaAoLerUmPacote()
{
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    int linhas = -1;
    bool maisPorLer = true, aberto = false;
    const QVariant r = roteiro(d.get(), [&] {
        // The first scroll reads rows 201 to 400. The second asks for 401 to 450, whose last row
        // fails, so that packet adds nothing and the count stays at 400.
        d->DBGrid1->scrollToBottom();
        QCoreApplication::processEvents();
        d->DBGrid1->scrollToBottom();
        QCoreApplication::processEvents();
        linhas = d->Query->recordCount();
        maisPorLer = d->Query->canFetchMore();
        aberto = d->isVisible();
        // Index 399 is code 400, the last row read, so OK still returns a value after the failure.
        d->Query->moveTo(399);
        d->B_OK->click();
    }, [&] { return d->Open(sqlLonga(450), 1, 2, 3, pgWordSearch, QString()); });
    QCOMPARE(f->tomaErros().size(), 1);
    QCOMPARE(linhas, 400);
    QVERIFY(!maisPorLer);
    QVERIFY(aberto);
    QCOMPARE(r.toInt(), 400);
    QVERIFY(!f->dataModule->Database1->inTransaction());
}

// ---- TF_PesquisaGlobal2 -----------------------------------------------------------

void tst_Pesquisa::pesquisaGlobal2Diferencas()
{
    std::unique_ptr<TF_PesquisaGlobal2> d(TF_PesquisaGlobal2::create());
    QCOMPARE(F_PesquisaGlobal2(), d.get());
    QVERIFY(!d->findChild<QToolButton *>(QStringLiteral("B_Localiza")));
    const QString sql = QStringLiteral("select codigo \"Código\", descricao \"Descrição\", ctid \"ROWID\" from pesquisa_fixture");
    QString operador;
    QStringList lista;
    bool rowIdVisivel = false, esperou = false;
    const QVariant r = roteiro(d.get(), [&] {
        operador = d->ComboBox2->currentData().toString();
        for (int i = 0; i < d->ComboBox1->count(); ++i)
            lista << d->ComboBox1->itemText(i);
        rowIdVisivel = !d->DBGrid1->isColumnHidden(2);
        d->Word_Search->clear();
        // Unlike B_Localiza in TF_PesquisaGlobal5, the button stays enabled with an empty text.
        QVERIFY(d->B_Pesquisa->isEnabled());
        d->Word_Search->setText(QStringLiteral("bucha"));
        d->B_Pesquisa->click();
        // One row: not accepted.
        esperou = d->isVisible() && d->Query->recordCount() == 1;
        d->B_OK->click();
    }, [&] { return d->Open(sql, 1, 2, 1, pgWordSearch); });
    QCOMPARE(operador, QStringLiteral("Contendo"));
    // A column named ROWID gets no special treatment here: it is offered for searching and shown
    // in the grid.
    QCOMPARE(lista, (QStringList{"Código", "Descrição", "ROWID"}));
    QVERIFY(rowIdVisivel);
    QVERIFY(esperou);
    QCOMPARE(r.toInt(), 6);
}

// ---- TF_PesquisaGlobal ------------------------------------------------------------

void tst_Pesquisa::pesquisaGlobalAntiga()
{
    std::unique_ptr<TF_PesquisaGlobal> d(TF_PesquisaGlobal::create());
    QCOMPARE(F_PesquisaGlobal(), d.get());
    // The caller writes the whole SQL and names the parameter WordSearch itself; the dialog fills
    // it. At opening it must match every row, which todas checks with 10.
    d->Query->setSql(QStringLiteral("select codigo, descricao from pesquisa_fixture where upper(descricao) like :WordSearch order by codigo"));
    d->ResultField = 2;
    d->WordSearch = true;
    int todas = 0;
    QList<int> achados;
    const QVariant r = roteiro(d.get(), [&] {
        todas = d->Query->recordCount();
        d->RadioIniciado->setChecked(true);
        // Trimmed, uppercased and given a closing wildcard, this matches ARRUELA LISA and ARRUELA
        // PRESSAO. Row index 1 is then code 4.
        d->Word_Search->setText(QStringLiteral("  arruela "));
        d->B_Pesquisa->click();
        achados = codigosDa(d->Query);
        d->Query->moveTo(1);
        d->B_OK->click();
    }, [&] { return d->Open(); });
    QCOMPARE(todas, 10);
    QCOMPARE(achados, (QList<int>{3, 4}));
    QCOMPARE(r.toString(), QStringLiteral("ARRUELA PRESSAO"));
    // Columns count from 1, and the accepted row can still be read although the query is closed.
    QCOMPARE(d->GetResults(1).toInt(), 4);
    QCOMPARE(d->GetResults(2).toString(), QStringLiteral("ARRUELA PRESSAO"));
    QVERIFY(!d->Query->active());

    // Cancelling: null, and the row accepted before stays; the search box starts empty.
    QString texto = QStringLiteral("?");
    const QVariant r2 = roteiro(d.get(), [&] {
        texto = d->Word_Search->text();
        d->B_Cancela->click();
    }, [&] { return d->Open(); });
    QVERIFY(r2.isNull());
    QVERIFY(texto.isEmpty());
    QCOMPARE(d->GetResults(1).toInt(), 4);
}

void tst_Pesquisa::pesquisaGlobalAntigaOrdenacao()
{
    std::unique_ptr<TF_PesquisaGlobal> d(TF_PesquisaGlobal::create());
    d->Query->setSql(QStringLiteral("select codigo, descricao from pesquisa_fixture where codigo <= 3"));
    d->WordSearch = false;
    QList<int> asc, desc;
    QString sqlDesc;
    roteiro(d.get(), [&] {
        emit d->DBGrid1->horizontalHeader()->sectionClicked(1);
        asc = codigosDa(d->Query);
        emit d->DBGrid1->horizontalHeader()->sectionClicked(1);
        desc = codigosDa(d->Query);
        sqlDesc = d->Query->sqlText();
    }, [&] { return d->Open(); });
    QCOMPARE(asc, (QList<int>{3, 1, 2}));
    QCOMPARE(desc, (QList<int>{2, 1, 3}));
    // The sort is appended to the caller's own text, with no subquery around it; simplified()
    // folds line breaks and runs of spaces so the layout does not matter.
    QCOMPARE(sqlDesc.simplified(), QStringLiteral("select codigo, descricao from pesquisa_fixture where codigo <= 3 "
                                                  "order by \"descricao\" DESC /* ORDER DESC */"));

    // A sort the server refuses: the message, the previous text back, nothing else.
    d->Query->setSql(QStringLiteral("select codigo, descricao codigo from pesquisa_fixture"));
    int linhas = 0;
    QString sqlDepois;
    roteiro(d.get(), [&] {
        // Both columns are named codigo, so ordering by that name is ambiguous and PostgreSQL
        // rejects it.
        emit d->DBGrid1->horizontalHeader()->sectionClicked(0);
        linhas = d->Query->recordCount();
        sqlDepois = d->Query->sqlText();
    }, [&] { return d->Open(); });
    QCOMPARE(f->ui->messages(), QStringList{"Erro no filtro!"});
    QCOMPARE(f->ui->entries.first().kind, UiServices::Kind::Error);
    QCOMPARE(sqlDepois, QStringLiteral("select codigo, descricao codigo from pesquisa_fixture"));
    QCOMPARE(linhas, 10);
}

// ---- TF_PesquisaGlobal5Report -----------------------------------------------------

void tst_Pesquisa::reportSelecaoMultipla()
{
    std::unique_ptr<TF_PesquisaGlobal5Report> d(TF_PesquisaGlobal5Report::create());
    QCOMPARE(F_PesquisaGlobal5Report(), d.get());
    d->parametrosPesquisa.Sql = QStringLiteral(
        "select 0 sel, codigo \"Código\", descricao \"Descrição\", ativo from pesquisa_fixture order by codigo");
    d->parametrosPesquisa.utilizaMultiplasSelecao = true;
    // The tick column sel has index 0, so 1 means codigo and, in the second part, 2 means
    // descricao.
    d->parametrosPesquisa.ResultField = 1;
    QStringList lista;
    QList<int> ativos;
    bool paineis = false;
    QList<int> todos, nenhum, invertidos;
    auto clicaMarca = [&](int row) {
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the grid itself.
        const QRect r = d->DBGrid1->visualRect(d->DBGrid1->model()->index(row, 0));
        QTest::mouseClick(d->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
    };
    auto marcados = [&] {
        QList<int> l;
        for (int i = 0; i < d->Query->recordCount(); ++i)
            if (d->Query->valueAt(i, 0).toInt() == 1)
                l << int(d->Query->valueAt(i, 1).toDouble());
        return l;
    };
    const auto r = roteiro(d.get(), [&] {
        for (int i = 0; i < d->ComboBox1->count(); ++i)
            lista << d->ComboBox1->itemText(i);
        // Codes 3 and 5 are missing because the dialog opens with the inactive rows filtered out.
        ativos = codigosDa(d->Query, 1);
        paineis = d->pnlMultiplasSelecao->isVisible() && d->pnlAtivo->isVisible() && d->DBGrid1->isColumnHidden(3)
            && d->DBGrid1->columnNamed(QStringLiteral("grdAtivo"))->index() == 3
            && d->DBGrid1->columnNamed(QStringLiteral("grdColunSelecionado"))->index() == 0
            && !d->DBGrid1->isColumnHidden(0)
            && d->DBGrid1->model()->headerData(0, Qt::Horizontal).toString().trimmed().isEmpty();
        d->Query->moveTo(2);
        d->btnSelecionarTodos->click();
        todos = marcados();
        d->btnInverterSelecao->click();
        nenhum = marcados();
        // Ticks by clicks on the tick column, then inverted twice.
        clicaMarca(1);
        // Rows 1 and 4 of the active list 1, 2, 4, 6, 7, 8, 9, 10 are the codes 2 and 7.
        clicaMarca(4);
        d->btnInverterSelecao->click();
        d->btnInverterSelecao->click();
        invertidos = marcados();
        // Inverting goes over every row, yet the current row must still be the last one clicked.
        QCOMPARE(d->Query->recNo(), 4);
        d->btnDesmarcarTodos->click();
        QVERIFY(marcados().isEmpty());
        clicaMarca(1);
        clicaMarca(4);
        clicaMarca(5);
        clicaMarca(5); // a second click unticks
        d->B_OK->click();
    }, [&] { return d->Open(); });
    QCOMPARE(lista, (QStringList{"Código", "Descrição"}));
    QCOMPARE(ativos, (QList<int>{1, 2, 4, 6, 7, 8, 9, 10}));
    QVERIFY(paineis);
    QCOMPARE(todos, ativos);
    QVERIFY(nenhum.isEmpty());
    QCOMPARE(invertidos, (QList<int>{2, 7}));
    QVERIFY(r.has_value());
    // The row clicked last, code 8, was unticked again and is not returned: ticks decide, not the
    // current row.
    QCOMPARE(*r, (QStringList{"2", "7"}));
    // The ticks stayed in the dialog's rows.
    QVERIFY(!d->Query->active());
    QCOMPARE(f->scalar("select count(*) from pesquisa_fixture"), QStringLiteral("10"));
    // The parameters are back to their reset values.
    QVERIFY(d->parametrosPesquisa.Sql.isEmpty());
    QCOMPARE(d->parametrosPesquisa.ResultField.toInt(), 1);
    QCOMPARE(d->parametrosPesquisa.DefaultField.toInt(), 2);
    QCOMPARE(d->parametrosPesquisa.DefaultOperator.toInt(), 3);
    QVERIFY(!d->parametrosPesquisa.utilizaMultiplasSelecao);

    // A double click ticks the row and accepts.
    d->parametrosPesquisa.Sql = QStringLiteral("select 0 sel, codigo, descricao from pesquisa_fixture where codigo in (4, 6, 7) order by codigo");
    d->parametrosPesquisa.utilizaMultiplasSelecao = true;
    d->parametrosPesquisa.ResultField = 2;
    const auto r2 = roteiro(d.get(), [&] {
        // Row 1, column 2 is the description of code 6, away from the tick column.
        const QRect r = d->DBGrid1->visualRect(d->DBGrid1->model()->index(1, 2));
        QTest::mouseDClick(d->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }, [&] { return d->Open(); });
    QVERIFY(r2.has_value());
    QCOMPARE(*r2, QStringList{"Bucha"});
}

void tst_Pesquisa::reportAtivosInativos()
{
    std::unique_ptr<TF_PesquisaGlobal5Report> d(TF_PesquisaGlobal5Report::create());
    d->parametrosPesquisa.Sql = QStringLiteral("select codigo, descricao, ativo from pesquisa_fixture order by codigo");
    // Written in uppercase while the column is ativo; the match ignores case, and the condition
    // uses the column's own spelling.
    d->parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
    d->parametrosPesquisa.DefaultField = 2;
    d->parametrosPesquisa.DefaultOperator = 1;
    QList<int> ativos, inativos, ambos;
    QString ultimaLinha;
    QColor vermelho, preto, selecionada, fundoSelecionada;
    int linhasDepoisDaMensagem = 0;
    roteiro(d.get(), [&] {
        ativos = codigosDa(d->Query);
        QVERIFY(d->chkAtivos->isChecked() && !d->chkInativos->isChecked());
        d->chkAtivos->click(); // neither ticked: the message, nothing searched
        linhasDepoisDaMensagem = d->Query->recordCount();
        // Ativos is still unticked, so the list now holds the inactive codes 3 and 5, and its row
        // 1 is code 5.
        d->chkInativos->click();
        inativos = codigosDa(d->Query);
        ultimaLinha = d->Query->sql().last();
        vermelho = d->DBGrid1->cellStyle(1, QStringLiteral("descricao")).foreground;
        d->chkAtivos->click();
        ambos = codigosDa(d->Query);
        // With both ticked, row 1 is code 2, an active one, so the same cell is black now.
        preto = d->DBGrid1->cellStyle(1, QStringLiteral("descricao")).foreground;
        d->Query->moveTo(2); // code 3, inactive, selected
        selecionada = d->DBGrid1->cellStyle(2, QStringLiteral("descricao")).foreground;
        fundoSelecionada = d->DBGrid1->cellStyle(2, QStringLiteral("descricao")).background;
    }, [&] { return d->Open(); });
    QCOMPARE(ativos, (QList<int>{1, 2, 4, 6, 7, 8, 9, 10}));
    QCOMPARE(f->ui->messages(), QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
    QCOMPARE(f->ui->entries.first().kind, UiServices::Kind::Information);
    QCOMPARE(linhasDepoisDaMensagem, ativos.size());
    QCOMPARE(inativos, (QList<int>{3, 5}));
    QCOMPARE(ultimaLinha, QStringLiteral(" AND \"ativo\" = 0 "));
    QCOMPARE(vermelho, QColor(Qt::red));
    QCOMPARE(ambos, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(preto, QColor(Qt::black));
    // Selection wins over the red of an inactive row.
    QCOMPARE(selecionada, QColor(Qt::white));
    QCOMPARE(fundoSelecionada, QColor(10, 36, 106));
}

void tst_Pesquisa::reportLinhaUnicaECancelamento()
{
    std::unique_ptr<TF_PesquisaGlobal5Report> d(TF_PesquisaGlobal5Report::create());
    // "ATIVO" in the text but no such column: no active/inactive filter.
    d->parametrosPesquisa.Sql = QStringLiteral(
        "select codigo, descricao, cadastro from pesquisa_fixture where codigo = 6 and descricao <> 'INATIVO'");
    // With one row the lookup must accept during Open() itself, without waiting for a search.
    const auto r = roteiro(d.get(), {}, [&] { return d->Open(); });
    QVERIFY(r.has_value());
    // Without multiple selection the result holds each column of the row as text, the date as
    // day/month/year.
    QCOMPARE(*r, (QStringList{"6", "Bucha", "05/03/2024"}));
    // The dialog is closed, so isVisible() would be false in either case; isVisibleTo() tells
    // whether the panel would show with its dialog.
    QVERIFY(!d->pnlAtivo->isVisibleTo(d.get()));

    d->parametrosPesquisa.Sql = QStringLiteral("select codigo, descricao from pesquisa_fixture");
    d->parametrosPesquisa.DefaultOperator = 4;
    QString operador;
    const auto r2 = roteiro(d.get(), [&] {
        operador = d->ComboBox2->currentData().toString();
        d->B_Cancela->click();
    }, [&] { return d->Open(); });
    QVERIFY(!r2.has_value());
    QCOMPARE(operador, QStringLiteral("="));
    // The 4 that selected = is gone: the parameters return to their reset values after a cancel
    // too.
    QCOMPARE(d->parametrosPesquisa.DefaultOperator.toInt(), 3);
    QVERIFY(d->parametrosPesquisa.Sql.isEmpty());

    // A failing opening resets the parameters too.
    d->parametrosPesquisa.Sql = QStringLiteral("select codigo from tabela_que_nao_existe");
    // The table does not exist, so Open() throws; it is called without roteiro because no dialog
    // is to appear.
    QVERIFY_THROWS_EXCEPTION(db::Error, d->Open());
    QVERIFY(d->parametrosPesquisa.Sql.isEmpty());
}

// ---- Languages --------------------------------------------------------------------

void tst_Pesquisa::textosSeguemOIdioma()
{
    std::unique_ptr<TF_PesquisaGlobal5> d(TF_PesquisaGlobal5::create());
    QCOMPARE(d->windowTitle(), QStringLiteral("Pesquisa "));
    QCOMPARE(d->B_Localiza->toolTip(), QStringLiteral("Localiza um registro"));
    d->ComboBox2->setCurrentIndex(2);
    // The dialog's texts are spread over two translation contexts, so one translator is installed
    // for each.
    Exclama padrao("TF_PesquisaPadrao"), colunas("TF_PesquisaPorColuna");
    QCoreApplication::installTranslator(&padrao);
    QCoreApplication::installTranslator(&colunas);
    // QApplication posts LanguageChange to the top-level windows, so the events must be delivered
    // before the new texts can be read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(d->windowTitle(), QStringLiteral("Pesquisa !"));
    QCOMPARE(d->B_OK->text(), QStringLiteral("&OK!"));
    QCOMPARE(d->RadioMinuscula->text(), QStringLiteral("Mi&núsculas!"));
    QCOMPARE(d->ComboBox2->currentText(), QStringLiteral("Contendo!"));
    // The operator keeps its meaning in any language.
    QCOMPARE(d->ComboBox2->currentData().toString(), QStringLiteral("Contendo"));
    QCoreApplication::removeTranslator(&colunas);
    QCoreApplication::removeTranslator(&padrao);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(d->ComboBox2->currentText(), QStringLiteral("Contendo"));
}

QTEST_MAIN(tst_Pesquisa)
#include "tst_pesquisa.moc"
