// The filter builder (TF_FiltroGlobal2) on a list screen: the condition written for
// every operator and field type, hostile values kept as data, refused criteria that
// leave the list as it was, the editing rules of the criteria, and the filter on the
// batch list, whose statement has no markers.
#include "ModalDriver.h"
#include "ModuleFixture.h"
#include "tst_lote_apoio.h"

#include "db/Query.h"
#include "framework/C_EntryGrid5.h"
#include "framework/Construcao.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/DBControls.h"
#include "framework/DBCtrlGrid.h"
#include "framework/DBGrid.h"
#include "framework/DBNavigator.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

namespace {

// Materials whose descriptions hold a quote, a backslash, a percent sign, an underscore,
// SQL words and an unbalanced parenthesis; weights and dates with nulls among them.
const char *const Materiais = R"SQL(
create table public.t_material (codigo numeric primary key, descricao varchar(60), cadastro timestamp(0),
                                peso numeric(10,2), bloqueado boolean);
insert into public.t_material values
  (1, 'PARAFUSO', '2024-01-10', 1.5, false),
  (2, 'CAIXA D''ÁGUA', '2024-02-20', 10, false),
  (3, 'TUBO 50% PVC', '2024-03-05', 2.25, true),
  (4, 'PASTA C:\TEMP', '2024-03-15 14:30', null, false),
  (5, 'FITA_ISOLANTE', null, 0.1, false),
  (6, 'X''); DROP TABLE t_material; --', '2024-04-01', 3, false),
  (7, 'ARRUELA (LISA', '2024-04-02', 0, null),
  (8, null, '2024-04-03', -2, false);
)SQL";

// The list's statement: a parameter inside, the two markers, an order after them.
const QStringList SqlLista{QStringLiteral("select * from (select codigo, descricao, cadastro, peso, bloqueado"),
                           QStringLiteral("                from t_material where codigo >= :minimo) m"),
                           QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                           QStringLiteral("order by codigo")};
const QList<int> Todos{1, 2, 3, 4, 5, 6, 7, 8};

class TelaMateriais : public TF_EntryGrid5 {
public:
    DBGrid *grdLista;
    TelaMateriais()
    {
        MainTable->setSql(SqlLista);
        MainTable->paramByName(QStringLiteral("minimo")).setAsFloat(1);
        grdLista = tela::cria<DBGrid>(this, "grdLista");
        grdLista->setDataSource(DS_MainTable);
        Corpo->addWidget(grdLista);
        setWindowTitle(QStringLiteral("Materiais"));
    }
};

const QString Dialogo = QStringLiteral("F_FiltroGlobal2");

struct Criterio {
    QString conector, campo, operador, valor1, valor2;
};

QList<int> codigos(db::Query &q, const char *campo = "codigo")
{
    QList<int> l;
    const int c = q.fieldByName(QLatin1String(campo)).index();
    for (int i = 0; i < q.recordCount(); ++i)
        l << int(q.valueAt(i, c).toDouble());
    return l;
}

// The list's filter command (Ctrl+F) with these criteria in the dialog, then OK or Cancela.
bool filtra(TF_EntryGrid5 &tela, const QList<Criterio> &criterios, bool confirma = true)
{
    ModalDriver modal;
    modal.on<TF_FiltroGlobal2>(Dialogo, confirma ? QStringLiteral("criteria, OK") : QStringLiteral("criteria, Cancela"),
                               [&](TF_FiltroGlobal2 &d) {
        db::Query &q = *d.Q_Criterio;
        while (!q.isEmpty())
            q.deleteRecord();
        for (const Criterio &c : criterios) {
            q.append();
            q.fieldByName(QStringLiteral("CONECTOR")).setValue(c.conector);
            q.fieldByName(QStringLiteral("CAMPO")).setValue(c.campo);
            q.fieldByName(QStringLiteral("OPERADOR")).setValue(c.operador);
            q.fieldByName(QStringLiteral("VALOR1")).setValue(c.valor1);
            q.fieldByName(QStringLiteral("VALOR2")).setValue(c.valor2);
            q.post();
        }
        QTest::mouseClick(confirma ? d.B_OK : d.B_Cancela, Qt::LeftButton);
    });
    modal.run([&] { tela.Filtro1->trigger(); });
    return modal.problems().isEmpty();
}

// The list's statement with a condition of these lines.
QStringList comFiltro(const QStringList &linhas)
{
    return SqlLista.mid(0, 2) + QStringList{QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE ")} + linhas
           + SqlLista.mid(3);
}

// A line of the condition with every string literal written as "?".
QString forma(const QString &linha)
{
    QString f = linha;
    f.replace(QRegularExpression(QStringLiteral("'(?:[^']|'')*'")), QStringLiteral("?"));
    return f;
}

const QString ErroCriterio = QStringLiteral("Erro no Critério de Seleção!");
const QString DataInvalida = QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA");

} // namespace

class tst_Filtro : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void componentes();
    void operadores_data();
    void operadores();
    void valoresHostis_data();
    void valoresHostis();
    void valoresRecusados_data();
    void valoresRecusados();
    void tentativaRecusadaMantemLista();
    void barraComStringsNaoPadronizadas();
    void filtroSubstituidoOrdemEParametrosMantidos();
    void cancelaNaoMuda();
    void regrasDeEdicao();
    void loteSemMarcas();
};

void tst_Filtro::componentes()
{
    TF_FiltroGlobal2 d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Filtro"));
    QCOMPARE(d.B_OK->text(), QStringLiteral("&OK"));
    QCOMPARE(d.B_Cancela->text(), QStringLiteral("&Cancela"));
    QCOMPARE(d.lblCriterio->text(), QStringLiteral("Critério de Seleção"));
    QCOMPARE(d.lblCampo->text(), QStringLiteral("Campo"));
    QCOMPARE(d.lblOperador->text(), QStringLiteral("Operador"));
    QCOMPARE(d.lblValor->text(), QStringLiteral("Valor"));
    QCOMPARE(d.DBComboBox3->values(), (QStringList{"E", "OU"}));
    QCOMPARE(d.DBComboBox2->values(), TF_FiltroGlobal2::Operadores());
    QCOMPARE(d.DBCtrlGrid1->rowCount(), 8);
    QCOMPARE(d.DBCtrlGrid1->panelHeight(), 29);
    for (const char *nome : {"Q_Criterio", "QryTeste", "DS_Criterio", "DBCtrlGrid1", "DBComboBox1", "DBComboBox2",
                             "DBComboBox3", "DBEdit1", "DBEdit2", "DBNavigator1"})
        QVERIFY2(d.findChild<QObject *>(QLatin1String(nome)), nome);
}

// Each operator on each kind of field: the line written and the rows it keeps.
void tst_Filtro::operadores_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("valor1");
    QTest::addColumn<QString>("valor2");
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QList<int>>("linhas");

    const auto row = [](const char *nome, const char *campo, const char *op, const char *v1, const char *v2,
                        const char *linha, QList<int> linhas) {
        QTest::newRow(nome) << QString::fromUtf8(campo) << QString::fromUtf8(op) << QString::fromUtf8(v1)
                            << QString::fromUtf8(v2) << QString::fromUtf8(linha) << linhas;
    };
    // Text
    row("texto IGUAL com aspa", "descricao", "IGUAL", "CAIXA D'ÁGUA", "", "  \"descricao\" = 'CAIXA D''ÁGUA'", {2});
    row("texto IGUAL, % sem curinga", "descricao", "IGUAL", "TUBO 50% PVC", "", "  \"descricao\" = 'TUBO 50% PVC'", {3});
    row("texto IGUAL vazio", "descricao", "IGUAL", "", "", "  \"descricao\" = ''", {});
    row("texto DENTRO vazio", "descricao", "DENTRO", "", "", "  \"descricao\" IN ('')", {});
    row("texto DIFERENTE", "descricao", "DIFERENTE", "PARAFUSO", "", "  \"descricao\" <> 'PARAFUSO'", {2, 3, 4, 5, 6, 7});
    row("texto CONTENDO", "descricao", "CONTENDO", "  AFU ", "", "  \"descricao\" LIKE '%AFU%' ESCAPE ''", {1});
    row("texto CONTENDO barra", "descricao", "CONTENDO", "C:\\T", "", "  \"descricao\" LIKE '%C:\\T%' ESCAPE ''", {4});
    row("texto INICIADO", "descricao", "INICIADO", "TUBO", "", "  \"descricao\" LIKE 'TUBO%' ESCAPE ''", {3});
    row("texto FINALIZADO", "descricao", "FINALIZADO", "LANTE", "", "  \"descricao\" LIKE '%LANTE' ESCAPE ''", {5});
    row("texto DENTRO com e sem aspas", "descricao", "DENTRO", "PARAFUSO, 'CAIXA D'ÁGUA' ,FITA_ISOLANTE", "",
        "  \"descricao\" IN ('PARAFUSO','CAIXA D''ÁGUA','FITA_ISOLANTE')", {1, 2, 5});
    row("texto ENTRE", "descricao", "ENTRE", "A", "D", "  \"descricao\" BETWEEN 'A' AND 'D'", {2, 7});
    row("texto MAIOR", "descricao", "MAIOR", "PASTA", "", "  \"descricao\" > 'PASTA'", {3, 4, 6});
    row("texto MAIOR IGUAL", "descricao", "MAIOR IGUAL", "TUBO 50% PVC", "", "  \"descricao\" >= 'TUBO 50% PVC'", {3, 6});
    row("texto MENOR", "descricao", "MENOR", "C", "", "  \"descricao\" < 'C'", {7});
    row("texto MENOR IGUAL", "descricao", "MENOR IGUAL", "CAIXA D'ÁGUA", "", "  \"descricao\" <= 'CAIXA D''ÁGUA'", {2, 7});
    row("texto NULO", "descricao", "NULO", "", "", "  \"descricao\" IS NULL ", {8});
    // Numbers
    row("numero IGUAL", "peso", "IGUAL", "2.25", "", "  \"peso\" = 2.25", {3});
    row("numero IGUAL com virgula", "peso", "IGUAL", "2,25", "", "  \"peso\" = 2.25", {3});
    row("numero IGUAL com sinal", "codigo", "IGUAL", "+3", "", "  \"codigo\" = +3", {3});
    row("numero DIFERENTE", "peso", "DIFERENTE", "0", "", "  \"peso\" <> 0", {1, 2, 3, 5, 6, 8});
    row("numero DENTRO", "codigo", "DENTRO", "1, 2,3", "", "  \"codigo\" IN (1,2,3)", {1, 2, 3});
    row("numero ENTRE", "peso", "ENTRE", "0,1", "1.5", "  \"peso\" BETWEEN 0.1 AND 1.5", {1, 5});
    row("numero MAIOR", "peso", "MAIOR", "2", "", "  \"peso\" > 2", {2, 3, 6});
    row("numero MAIOR IGUAL", "peso", "MAIOR IGUAL", "-2", "", "  \"peso\" >= -2", {1, 2, 3, 5, 6, 7, 8});
    row("numero MENOR", "peso", "MENOR", "0", "", "  \"peso\" < 0", {8});
    row("numero MENOR IGUAL", "peso", "MENOR IGUAL", "0", "", "  \"peso\" <= 0", {7, 8});
    row("numero NULO ignora o valor", "peso", "NULO", "1 OR 1=1", "", "  \"peso\" IS NULL ", {4});
    // Dates
    row("data IGUAL", "cadastro", "IGUAL", "20/02/2024", "", "  \"cadastro\" = TO_DATE('20/02/2024', 'DD-MM-YYYY')", {2});
    row("data IGUAL sem zeros", "cadastro", "IGUAL", "1/4/2024", "", "  \"cadastro\" = TO_DATE('01/04/2024', 'DD-MM-YYYY')", {6});
    row("data DIFERENTE", "cadastro", "DIFERENTE", "20/02/2024", "",
        "  \"cadastro\" <> TO_DATE('20/02/2024', 'DD-MM-YYYY')", {1, 3, 4, 6, 7, 8});
    row("data DENTRO", "cadastro", "DENTRO", "10/01/2024, 01/04/2024", "",
        "  \"cadastro\" IN (TO_DATE('10/01/2024', 'DD-MM-YYYY'),TO_DATE('01/04/2024', 'DD-MM-YYYY'))", {1, 6});
    row("data ENTRE", "cadastro", "ENTRE", "01/03/2024", "15/03/2024",
        "  \"cadastro\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND TO_DATE('15/03/2024', 'DD-MM-YYYY')", {3});
    row("data MAIOR", "cadastro", "MAIOR", "01/04/2024", "", "  \"cadastro\" > TO_DATE('01/04/2024', 'DD-MM-YYYY')", {7, 8});
    row("data MAIOR IGUAL", "cadastro", "MAIOR IGUAL", "02/04/2024", "",
        "  \"cadastro\" >= TO_DATE('02/04/2024', 'DD-MM-YYYY')", {7, 8});
    row("data MENOR", "cadastro", "MENOR", "20/02/2024", "", "  \"cadastro\" < TO_DATE('20/02/2024', 'DD-MM-YYYY')", {1});
    row("data MENOR IGUAL", "cadastro", "MENOR IGUAL", "20/02/2024", "",
        "  \"cadastro\" <= TO_DATE('20/02/2024', 'DD-MM-YYYY')", {1, 2});
    row("data NULO", "cadastro", "NULO", "", "", "  \"cadastro\" IS NULL ", {5});
    // The field named in any letter case and with blanks around it.
    row("campo em maiusculas", " DESCRICAO ", "IGUAL", "PARAFUSO", "", "  \"descricao\" = 'PARAFUSO'", {1});
}

void tst_Filtro::operadores()
{
    QFETCH(QString, campo);
    QFETCH(QString, operador);
    QFETCH(QString, valor1);
    QFETCH(QString, valor2);
    QFETCH(QString, linha);
    ModuleFixture f;
    f.exec(QString::fromUtf8(Materiais));
    TelaMateriais tela;
    tela.show();
    QVERIFY(filtra(tela, {{"E", campo, operador, valor1, valor2}}));
    QVERIFY2(f.ui->messages().isEmpty(), qPrintable(f.ui->messages().join('|')));
    QCOMPARE(tela.MainTable->sql(), comFiltro({linha}));
    QTEST(codigos(*tela.MainTable), "linhas");
    // The criterion is kept for the next use.
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 1);
    QCOMPARE(tela.Q_Criterio_Filtro2->fieldByName(QStringLiteral("valor1")).asString(), valor1);
}

// Quotes, backslashes, LIKE wildcards, SQL words and unbalanced parentheses into every
// operator on a text field: the line keeps its shape (the value is one literal) and
// the rows are those the same value bound as a parameter gives.
void tst_Filtro::valoresHostis_data()
{
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("referencia"); // the same condition with the value bound as :v

    const struct {
        const char *op, *forma, *referencia;
    } operadores[] = {
        {"CONTENDO", "  \"descricao\" LIKE ? ESCAPE ?", "descricao LIKE '%' || :v::text || '%' ESCAPE ''"},
        {"DENTRO", "  \"descricao\" IN (?)", "descricao = :v"},
        {"DIFERENTE", "  \"descricao\" <> ?", "descricao <> :v"},
        {"ENTRE", "  \"descricao\" BETWEEN ? AND ?", "descricao BETWEEN :v AND :v"},
        {"FINALIZADO", "  \"descricao\" LIKE ? ESCAPE ?", "descricao LIKE '%' || :v::text ESCAPE ''"},
        {"IGUAL", "  \"descricao\" = ?", "descricao = :v"},
        {"INICIADO", "  \"descricao\" LIKE ? ESCAPE ?", "descricao LIKE :v::text || '%' ESCAPE ''"},
        {"MAIOR", "  \"descricao\" > ?", "descricao > :v"},
        {"MAIOR IGUAL", "  \"descricao\" >= ?", "descricao >= :v"},
        {"MENOR", "  \"descricao\" < ?", "descricao < :v"},
        {"MENOR IGUAL", "  \"descricao\" <= ?", "descricao <= :v"},
        {"NULO", "  \"descricao\" IS NULL ", "descricao IS NULL"},
    };
    const char *const valores[] = {"CAIXA D'ÁGUA", "C:\\", "50%", "_", "X'); DROP TABLE t_material; --", "' OR '1'='1",
                                   "ARRUELA (LISA"};
    for (const auto &o : operadores)
        for (const char *v : valores)
            QTest::addRow("%s %s", o.op, v) << QString::fromUtf8(o.op) << QString::fromUtf8(v)
                                            << QString::fromUtf8(o.forma) << QString::fromUtf8(o.referencia);
}

void tst_Filtro::valoresHostis()
{
    QFETCH(QString, operador);
    QFETCH(QString, valor);
    QFETCH(QString, referencia);
    ModuleFixture f;
    f.exec(QString::fromUtf8(Materiais));
    TelaMateriais tela;
    tela.show();
    QVERIFY(filtra(tela, {{"E", "descricao", operador, valor, valor}}));
    QVERIFY2(f.ui->messages().isEmpty(), qPrintable(f.ui->messages().join('|')));

    const QStringList sql = tela.MainTable->sql();
    QCOMPARE(sql.size(), comFiltro({QString()}).size());
    QTEST(forma(sql.at(4)), "forma");
    QCOMPARE(sql.mid(0, 4), comFiltro({}).mid(0, 4));
    QCOMPARE(sql.mid(5), SqlLista.mid(3));

    db::Query ref;
    ref.setSql(QStringLiteral("select codigo from t_material where %1 order by codigo").arg(referencia));
    if (db::Param *p = ref.findParam(QStringLiteral("v")))
        p->setAsString(valor);
    ref.open();
    QCOMPARE(codigos(*tela.MainTable), codigos(ref));
    QCOMPARE(f.scalar(QStringLiteral("select count(*) from t_material")), QStringLiteral("8"));
}

// Values that do not fit their field, fields the list does not have, operators that do
// not exist: the message, and the list as it was.
void tst_Filtro::valoresRecusados_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("valor1");
    QTest::addColumn<QString>("valor2");
    QTest::addColumn<QString>("mensagem");

    const auto row = [](const char *nome, const char *campo, const char *op, const char *v1, const char *v2,
                        const QString &msg) {
        QTest::newRow(nome) << QString::fromUtf8(campo) << QString::fromUtf8(op) << QString::fromUtf8(v1)
                            << QString::fromUtf8(v2) << msg;
    };
    row("data inexistente", "cadastro", "IGUAL", "31/02/2024", "", DataInvalida);
    row("data noutro formato", "cadastro", "IGUAL", "2024-02-20", "", DataInvalida);
    row("data vazia", "cadastro", "MAIOR", "", "", DataInvalida);
    row("data com hora", "cadastro", "IGUAL", "20/02/2024 10:00", "", DataInvalida);
    row("segunda data invalida", "cadastro", "ENTRE", "01/01/2024", "01/13/2024", DataInvalida);
    row("item de data invalido", "cadastro", "DENTRO", "01/01/2024, ontem", "", DataInvalida);
    row("numero com letras", "peso", "IGUAL", "1.5abc", "", ErroCriterio);
    row("numero vazio", "peso", "IGUAL", "", "", ErroCriterio);
    row("numero com milhar", "peso", "IGUAL", "1.234,5", "", ErroCriterio);
    row("numero segundo vazio", "peso", "ENTRE", "1", "", ErroCriterio);
    row("DENTRO com item vazio", "codigo", "DENTRO", "1,,2", "", ErroCriterio);
    row("campo inexistente", "nao_existe", "IGUAL", "1", "", ErroCriterio);
    row("campo com SQL", "descricao\" = '' OR \"codigo", "IGUAL", "1", "", ErroCriterio);
    row("campo vazio", "", "IGUAL", "1", "", ErroCriterio);
    row("operador inexistente", "descricao", "LIKE", "%", "", ErroCriterio);
    // SQL words in a number or a date are no number and no date, whatever the operator.
    for (const char *op : {"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL", "INICIADO", "MAIOR",
                           "MAIOR IGUAL", "MENOR", "MENOR IGUAL"}) {
        for (const char *v : {"1); DROP TABLE t_material; --", "'1'"}) {
            const QString o = QString::fromUtf8(op), valor = QString::fromUtf8(v);
            QTest::addRow("numero %s %s", op, v) << QStringLiteral("peso") << o << valor << valor << ErroCriterio;
            QTest::addRow("data %s %s", op, v) << QStringLiteral("cadastro") << o << valor << valor << DataInvalida;
        }
    }
}

void tst_Filtro::valoresRecusados()
{
    QFETCH(QString, campo);
    QFETCH(QString, operador);
    QFETCH(QString, valor1);
    QFETCH(QString, valor2);
    QFETCH(QString, mensagem);
    ModuleFixture f;
    f.exec(QString::fromUtf8(Materiais));
    TelaMateriais tela;
    tela.show();
    QVERIFY(filtra(tela, {{"E", "descricao", "IGUAL", "PARAFUSO", ""}}));
    const QStringList antes = tela.MainTable->sql();
    QCOMPARE(codigos(*tela.MainTable), QList<int>{1});

    QVERIFY(filtra(tela, {{"E", "codigo", "MAIOR", "0", ""}, {"E", campo, operador, valor1, valor2}}));
    QCOMPARE(f.ui->messages(), QStringList{mensagem});
    QCOMPARE(f.ui->entries.first().kind, UiServices::Kind::Error);
    QCOMPARE(tela.MainTable->sql(), antes);
    QVERIFY(tela.MainTable->active());
    QCOMPARE(codigos(*tela.MainTable), QList<int>{1});
    // The refused criteria are not kept: the next use starts from the last good ones.
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 1);
    QCOMPARE(tela.Q_Criterio_Filtro2->fieldByName(QStringLiteral("valor1")).asString(), QStringLiteral("PARAFUSO"));
    QCOMPARE(f.scalar(QStringLiteral("select count(*) from t_material")), QStringLiteral("8"));
}

// A condition that passes every check of the dialog but that the server refuses
// (a number against a boolean field): the trial fails, the list keeps its rows.
void tst_Filtro::tentativaRecusadaMantemLista()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Materiais));
    TelaMateriais tela;
    tela.show();
    QVERIFY(tela.MainTable->locate(QStringLiteral("codigo"), 3));
    QVERIFY(filtra(tela, {{"E", "bloqueado", "IGUAL", "1", ""}}));
    QCOMPARE(f.ui->messages(), QStringList{ErroCriterio});
    QCOMPARE(tela.MainTable->sql(), SqlLista);
    QCOMPARE(codigos(*tela.MainTable), Todos);
    QCOMPARE(tela.MainTable->fieldByName(QStringLiteral("codigo")).asInteger(), 3);
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 0);
    // The trial query is left closed, and the dialog is gone.
    QVERIFY(!tela.findChild<TF_FiltroGlobal2 *>());
    QVERIFY(!tela.F_FiltroGlobal2);
}

// A session reading backslashes as escapes in literals is put back to the standard
// reading before a value is written: the backslash is still an ordinary character.
void tst_Filtro::barraComStringsNaoPadronizadas()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Materiais));
    f.database.execAsHost(QStringLiteral("set standard_conforming_strings = off"));
    TelaMateriais tela;
    tela.show();
    QVERIFY(filtra(tela, {{"E", "descricao", "IGUAL", "PASTA C:\\TEMP", ""}}));
    QVERIFY2(f.ui->messages().isEmpty(), qPrintable(f.ui->messages().join('|')));
    QCOMPARE(codigos(*tela.MainTable), QList<int>{4});
    // Back in the event loop, the host has its own setting again.
    QCoreApplication::processEvents();
    QCOMPARE(f.database.scalarAsHost(QStringLiteral("show standard_conforming_strings")), QStringLiteral("off"));
}

void tst_Filtro::filtroSubstituidoOrdemEParametrosMantidos()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Materiais));
    TelaMateriais tela;
    tela.MainTable->paramByName(QStringLiteral("minimo")).setAsFloat(2);
    tela.show();
    QCOMPARE(codigos(*tela.MainTable), (QList<int>{2, 3, 4, 5, 6, 7, 8}));

    // The first connector is ignored, even "OU"; the others join with AND and OR.
    QVERIFY(filtra(tela, {{"OU", "peso", "MAIOR", "0", ""}, {"E", "peso", "MENOR", "5", ""},
                          {"OU", "descricao", "NULO", "", ""}}));
    QCOMPARE(tela.MainTable->sql(), comFiltro({"  \"peso\" > 0", "AND  \"peso\" < 5", "OR  \"descricao\" IS NULL "}));
    QCOMPARE(codigos(*tela.MainTable), (QList<int>{3, 5, 6, 8}));
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 3);

    // Again with other criteria: one filter, the order after its marker, the parameter's value.
    QVERIFY(filtra(tela, {{"E", "codigo", "DENTRO", "1,2,7", ""}}));
    QCOMPARE(tela.MainTable->sql(), comFiltro({"  \"codigo\" IN (1,2,7)"}));
    QCOMPARE(codigos(*tela.MainTable), (QList<int>{2, 7}));
    QCOMPARE(tela.MainTable->paramByName(QStringLiteral("minimo")).value().toDouble(), 2.0);

    // Ordered by a title click afterwards, the filter stays.
    tela.CliqueTitulo(tela.grdLista->column(QStringLiteral("peso")));
    QCOMPARE(codigos(*tela.MainTable), (QList<int>{7, 2}));

    // No criteria: the filter goes, the order stays.
    QVERIFY(filtra(tela, {}));
    QCOMPARE(tela.MainTable->sql(), SqlLista.mid(0, 2) + QStringList({"/* Clausula ORDER BY */", "ORDER BY \"peso\""}));
    QCOMPARE(codigos(*tela.MainTable), (QList<int>{8, 7, 5, 3, 6, 2, 4}));
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 0);
    QVERIFY(f.ui->messages().isEmpty());
}

void tst_Filtro::cancelaNaoMuda()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Materiais));
    TelaMateriais tela;
    tela.show();
    QVERIFY(filtra(tela, {{"E", "codigo", "IGUAL", "1", ""}}, false));
    QCOMPARE(tela.MainTable->sql(), SqlLista);
    QCOMPARE(codigos(*tela.MainTable), Todos);
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 0);
    // Esc cancels too.
    ModalDriver modal;
    modal.on(Dialogo, QStringLiteral("Esc"), [](QWidget &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    modal.run([&] { QTest::mouseClick(tela.B_Filtro, Qt::LeftButton); });
    QVERIFY(modal.problems().isEmpty());
    QCOMPARE(tela.MainTable->sql(), SqlLista);
    QVERIFY(f.ui->messages().isEmpty());
}

// The dialog as the user works it: the navigator, the defaults of a new criterion,
// the operators that empty and lock the value editors, typing, eight rows at a time.
void tst_Filtro::regrasDeEdicao()
{
    ModuleFixture f;
    f.exec(QString::fromUtf8(Materiais));
    TelaMateriais tela;
    tela.show();
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    const auto operador = [](TF_FiltroGlobal2 &d, const char *op) {
        d.DBComboBox2->setFocus();
        d.DBComboBox2->setCurrentIndex(d.DBComboBox2->findData(QLatin1String(op)));
        emit d.DBComboBox2->activated(d.DBComboBox2->currentIndex());
    };
    ModalDriver modal;
    modal.on<TF_FiltroGlobal2>(Dialogo, QStringLiteral("edits criteria, OK"), [&](TF_FiltroGlobal2 &d) {
        db::Query &q = *d.Q_Criterio;
        QVERIFY(q.isEmpty());
        QVERIFY(!d.DBNavigator1->nbDelete->isEnabled());
        QCOMPARE(d.DBComboBox1->values(), (QStringList{"codigo", "descricao", "cadastro", "peso", "bloqueado"}));

        // A new criterion: "E", "IGUAL" and the list's first field.
        QTest::mouseClick(d.DBNavigator1->nbInsert, Qt::LeftButton);
        QCOMPARE(q.fieldByName(QStringLiteral("CONECTOR")).asString(), QStringLiteral("E"));
        QCOMPARE(q.fieldByName(QStringLiteral("OPERADOR")).asString(), QStringLiteral("IGUAL"));
        QCOMPARE(q.fieldByName(QStringLiteral("CAMPO")).asString(), QStringLiteral("codigo"));
        QCOMPARE(d.DBComboBox1->currentText(), QStringLiteral("codigo"));
        QVERIFY(d.DBCtrlGrid1->panel()->isVisible());

        // "ENTRE" opens the second value; another operator empties and locks it.
        operador(d, "ENTRE");
        QTest::mouseClick(d.DBEdit2, Qt::LeftButton);
        QVERIFY(!d.DBEdit2->isReadOnly());
        QTest::keyClicks(d.DBEdit2, QStringLiteral("7"));
        QTest::mouseClick(d.DBEdit1, Qt::LeftButton);
        QTest::keyClicks(d.DBEdit1, QStringLiteral("2"));
        QCOMPARE(q.fieldByName(QStringLiteral("VALOR2")).asString(), QStringLiteral("7"));
        operador(d, "MAIOR");
        QCOMPARE(q.fieldByName(QStringLiteral("VALOR1")).asString(), QStringLiteral("2"));
        QVERIFY(q.fieldByName(QStringLiteral("VALOR2")).isNull());
        QCOMPARE(d.DBEdit2->text(), QString());
        QTest::mouseClick(d.DBEdit2, Qt::LeftButton);
        QVERIFY(d.DBEdit2->isReadOnly());
        QCOMPARE(d.DBEdit2->cursor().shape(), Qt::ForbiddenCursor);

        // "NULO" empties both and locks the first one; another operator opens it again.
        operador(d, "NULO");
        QVERIFY(q.fieldByName(QStringLiteral("VALOR1")).isNull());
        QCOMPARE(d.DBEdit1->text(), QString());
        QTest::mouseClick(d.DBEdit1, Qt::LeftButton);
        QVERIFY(d.DBEdit1->isReadOnly());
        QCOMPARE(d.DBEdit1->cursor().shape(), Qt::ForbiddenCursor);
        operador(d, "MENOR");
        QTest::mouseClick(d.DBEdit1, Qt::LeftButton);
        QVERIFY(!d.DBEdit1->isReadOnly());
        QCOMPARE(d.DBEdit1->cursor().shape(), Qt::IBeamCursor);

        // Eight more criteria, each inserted before the current one: eight panels are
        // shown at a time and the grid scrolls to the current record.
        for (int i = 0; i < 8; ++i) {
            QTest::mouseClick(d.DBNavigator1->nbInsert, Qt::LeftButton);
            q.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("OU"));
            q.fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("descricao"));
            q.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("NULO"));
        }
        q.last();
        QCOMPARE(q.recordCount(), 9);
        QCOMPARE(d.DBCtrlGrid1->topRow(), 1);
        // A click on the first panel shown makes its record the current one.
        const QPoint primeiro(d.DBCtrlGrid1->width() / 2, d.DBCtrlGrid1->frameWidth() + 14);
        QCOMPARE(d.DBCtrlGrid1->recordAt(primeiro), 1);
        QTest::mouseClick(d.DBCtrlGrid1, Qt::LeftButton, {}, primeiro);
        QCOMPARE(q.recNo(), 1);
        // Delete asks nothing.
        QTest::mouseClick(d.DBNavigator1->nbDelete, Qt::LeftButton);
        QCOMPARE(q.recordCount(), 8);

        // The value being typed when OK is clicked counts.
        q.last();
        QCOMPARE(q.fieldByName(QStringLiteral("OPERADOR")).asString(), QStringLiteral("MENOR"));
        QTest::mouseClick(d.DBEdit1, Qt::LeftButton);
        QTest::keyClicks(d.DBEdit1, QStringLiteral("3"));
        QTest::mouseClick(d.B_OK, Qt::LeftButton);
    });
    modal.run([&] { QTest::keyClick(&tela, Qt::Key_F, Qt::ControlModifier); });
    QVERIFY(modal.problems().isEmpty());
    QVERIFY2(f.ui->messages().isEmpty(), qPrintable(f.ui->messages().join('|')));
    // Seven "descricao IS NULL" joined with OR (the first connector ignored), then "AND codigo < 3".
    const QStringList sql = tela.MainTable->sql();
    QCOMPARE(sql.at(4), QStringLiteral("  \"descricao\" IS NULL "));
    QCOMPARE(sql.mid(5, 6), QStringList(6, QStringLiteral("OR  \"descricao\" IS NULL ")));
    QCOMPARE(sql.at(11), QStringLiteral("AND  \"codigo\" < 3"));
    QCOMPARE(codigos(*tela.MainTable), QList<int>{8});
    QCOMPARE(tela.Q_Criterio_Filtro2->recordCount(), 8);
}

// The batch list's statement has no markers: Ctrl+F filters it as a derived table, its
// order kept; a new search keeps the filter; no criteria give the whole list back.
void tst_Filtro::loteSemMarcas()
{
    LoteFixture x;
    TF_SolicitacaoCompraLote *l = x.mostra();
    x.marcaTodas();
    const QStringList todas = x.linhas();
    const QStringList sql = l->MainTable->sql();
    QVERIFY(todas.contains(QStringLiteral("L1")) && todas.contains(QStringLiteral("S24")));
    QVERIFY(l->Filtro1->isEnabled());

    QVERIFY(filtra(*l, {{"E", "desc_origem", "IGUAL", "Lote", ""}, {"E", "numero_solicitacao", "MENOR", "10", ""}}));
    QVERIFY2(x.f.ui->messages().isEmpty(), qPrintable(x.f.ui->messages().join('|')));
    QStringList esperadas;
    for (const QString &linha : todas)
        if (linha.startsWith(QLatin1Char('L')) && linha.mid(1).toInt() < 10)
            esperadas << linha;
    QVERIFY(esperadas.size() >= 2);
    QCOMPARE(x.linhas(), esperadas);
    QCOMPARE(l->MainTable->sql().first(), QStringLiteral("SELECT * FROM ("));
    QCOMPARE(l->MainTable->sql().mid(1, sql.size()), sql);

    // A new search keeps the filter; the parameters come from the screen.
    l->chkIncompletas->setChecked(false);
    l->B_LocalizaClick(l->B_Localiza);
    QVERIFY(!x.linhas().isEmpty());
    for (const QString &linha : x.linhas())
        QVERIFY2(esperadas.contains(linha), qPrintable(linha));
    l->chkIncompletas->setChecked(true);
    l->B_LocalizaClick(l->B_Localiza);

    // The kept criteria come back; without any the whole list is back, in its order.
    ModalDriver modal;
    modal.on<TF_FiltroGlobal2>(Dialogo, QStringLiteral("kept criteria removed, OK"), [&](TF_FiltroGlobal2 &d) {
        QCOMPARE(d.Q_Criterio->recordCount(), 2);
        QCOMPARE(d.DBComboBox1->currentText(), QStringLiteral("desc_origem"));
        while (!d.Q_Criterio->isEmpty())
            d.Q_Criterio->deleteRecord();
        QTest::mouseClick(d.B_OK, Qt::LeftButton);
    });
    modal.run([&] { l->Filtro1->trigger(); });
    QVERIFY(modal.problems().isEmpty());
    QCOMPARE(x.linhas(), todas);
}

QTEST_MAIN(tst_Filtro)
#include "tst_filtro.moc"
