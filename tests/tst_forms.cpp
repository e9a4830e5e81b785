// The plain and consultation screens (and what every base screen shares): their
// components, Esc and Enter, the focused editor handing its value over, ordering a
// grid by a title click, and the texts following the language.
#include "ModalDriver.h"
#include "ModuleFixture.h"

#include "db/Query.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_Form5.h"
#include "framework/DBControls.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"

#include <QAction>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// A consultation screen as the module makes one: an editor, a memo and a grid over a
// query of its own.
template <class Base>
class Tela : public Base {
public:
    // The screen is passed as parent to each of these, so the pointers need no destructor. They
    // are public because localizaHandsTheValueOver drives them directly, while other tests find
    // them by object name.
    db::Query *Q_Lotes;
    DataSource *DS_Lotes;
    DBEdit *edtDescricao;
    DBMemo *mmObs;
    DBGrid *grdLotes;

    Tela()
    {
        Q_Lotes = new db::Query(this);
        // The object names are what filho searches for. Without them a lookup gives null, and most
        // callers use the result without checking it.
        Q_Lotes->setObjectName(QStringLiteral("Q_Lotes"));
        Q_Lotes->setSql(QStringLiteral("select id, descricao, obs from t_lote"));
        DS_Lotes = new DataSource(this, Q_Lotes);
        edtDescricao = new DBEdit(this);
        edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
        edtDescricao->setDataSource(DS_Lotes);
        // The editor is tied to one field of the query. The memo below gets neither source nor
        // field, so its text is just what the keyboard puts there, which enterKey relies on when
        // it compares that text.
        edtDescricao->setDataField(QStringLiteral("DESCRICAO"));
        // Editor, memo and grid are created in this order, which is Qt's default tab order as
        // well; enterKey expects Return in the editor to land on the memo.
        this->Corpo->addWidget(edtDescricao);
        mmObs = new DBMemo(this);
        mmObs->setObjectName(QStringLiteral("mmObs"));
        this->Corpo->addWidget(mmObs);
        grdLotes = new DBGrid(this);
        grdLotes->setObjectName(QStringLiteral("grdLotes"));
        grdLotes->setDataSource(DS_Lotes);
        this->Corpo->addWidget(grdLotes);
    }
};

// Tests declare this before the screen, so the screen and its query are destroyed first, while the
// fixture still exists. The rows go in by id with unsorted descriptions: CARLOS comes first by id,
// ANA first by description, so the first row tells which ordering is in force.
struct Banco {
    ModuleFixture f;
    Banco()
    {
        f.exec(QStringLiteral("create table public.t_lote (id numeric primary key, descricao varchar(40), obs varchar(40));"
                              "insert into public.t_lote values (1, 'CARLOS', null), (2, 'ANA', null), (3, 'BEATRIZ', null)"));
    }
};

// Any tipo other than "single" gives the consultation screen. The result is typed as a plain
// QDialog, so callers reach the components through filho.
std::unique_ptr<QDialog> novaTela(const QString &tipo)
{
    if (tipo == QLatin1String("single"))
        return std::make_unique<Tela<TF_Single_Form5>>();
    return std::make_unique<Tela<TF_Consult_Form5>>();
}

// Searches the whole tree below o and returns null when no child has both this name and this type.
// components and texto use that null to tell a button from a menu action.
template <class T>
T *filho(QObject *o, const QString &name)
{
    return o->findChild<T *>(name);
}

// Translates the base screens' texts only in the class that owns them.
class Tradutor : public QTranslator {
public:
    // Keyed by context and source text together. A pair that is absent gives a null string, which
    // Qt takes as "not translated here", so other texts fall through to the next translator or to
    // the source.
    QHash<QPair<QString, QString>, QString> textos;
    // The base class counts as empty until a translation file is loaded, and installTranslator
    // then returns false without announcing a language change. Answering false here makes the
    // in-memory table count.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return textos.value({QString::fromLatin1(context), QString::fromUtf8(sourceText)});
    }
};

} // namespace

class tst_Forms : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after every test function and every data row, so a leftover error is
    // reported against the row that caused it.
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void components_data();
    void components();
    void escCloses_data();
    void escCloses();
    void enterKey_data();
    void enterKey();
    void localizaHandsTheValueOver();
    void titleClick_data();
    void titleClick();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
};

void tst_Forms::components_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Holds the tooltip for a button but the shortcut's text for a menu action, which is why the
    // Sair1 row has "Esc" here.
    QTest::addColumn<QString>("hint");
    // Compared for buttons only; for an action the test never reads it.
    QTest::addColumn<bool>("oculto");
    QTest::newRow("single B_Sair") << "single" << "B_Sair" << "&Sair" << "Fechar a tela" << false;
    QTest::newRow("single Sair1") << "single" << "Sair1" << "&Sair" << "Esc" << false;
    QTest::newRow("consult B_Sair") << "consult" << "B_Sair" << "&Sair" << "Fechar a janela" << false;
    QTest::newRow("consult B_Localiza") << "consult" << "B_Localiza" << "&Localizar" << "Localiza um registro" << false;
    QTest::newRow("consult b_detalhe") << "consult" << "b_detalhe" << "&Detalhes" << "Exibir detalhes do item selecionado" << false;
    QTest::newRow("consult b_imprime") << "consult" << "b_imprime" << "&Imprime" << "Imprimir os dados da consulta" << false;
    QTest::newRow("consult b_grafico") << "consult" << "b_grafico" << "&Gráfico" << "Exibir o gráfico da consulta" << true;
}

// Needs no database: the screen is built but neither shown nor opened. Every row repeats the
// checks of the title and panels, then looks at one component.
void tst_Forms::components()
{
    QFETCH(QString, tipo);
    QFETCH(QString, name);
    auto tela = novaTela(tipo);
    QCOMPARE(tela->windowTitle(), QStringLiteral("<Inserir um Título>"));
    for (const char *painel : {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Panel_Separator_1", "Bevel_Panel"})
        QVERIFY2(tela->findChild<QWidget *>(QLatin1String(painel)), painel);
    if (auto *b = filho<QToolButton>(tela.get(), name)) {
        QTEST(b->text(), "caption");
        QTEST(b->toolTip(), "hint");
        // isHidden is asked instead of isVisible because the screen is never shown: isVisible
        // would be false for every button, whereas isHidden is true just for one hidden on its own
        // account.
        QTEST(b->isHidden(), "oculto");
        return;
    }
    auto *a = filho<QAction>(tela.get(), name);
    QVERIFY(a);
    QTEST(a->text(), "caption");
    QTEST(a->shortcut().toString(), "hint");
}

void tst_Forms::escCloses_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("controle");
    // Two screens times three focused controls give six rows. Each kind of control may handle keys
    // itself, so Esc is tried from every one of them.
    for (const QString t : {"single", "consult"})
        for (const QString c : {"edtDescricao", "mmObs", "grdLotes"})
            QTest::newRow(qPrintable(t + " " + c)) << t << c;
}

void tst_Forms::escCloses()
{
    QFETCH(QString, tipo);
    QFETCH(QString, controle);
    Banco b;
    auto tela = novaTela(tipo);
    ModalDriver modal;
    // Registered before exec, because exec blocks until the dialog ends; the key has to be sent
    // from inside that modal loop.
    modal.on(tela->objectName(), QStringLiteral("Esc in ") + controle, [&] {
        auto *w = filho<QWidget>(tela.get(), controle);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    modal.run([&] { tela->exec(); });
    QVERIFY(!tela->isVisible());
}

void tst_Forms::enterKey_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("controle");
    // Only the single-line editor passes the focus on. The memo keeps it and takes a line break,
    // and the grid keeps it and moves its current cell.
    QTest::addColumn<QString>("focoDepois");
    for (const QString t : {"single", "consult"}) {
        QTest::newRow(qPrintable(t + " edit")) << t << "edtDescricao" << "mmObs";
        QTest::newRow(qPrintable(t + " memo")) << t << "mmObs" << "mmObs";
        QTest::newRow(qPrintable(t + " grid")) << t << "grdLotes" << "grdLotes";
    }
}

void tst_Forms::enterKey()
{
    QFETCH(QString, tipo);
    QFETCH(QString, controle);
    Banco b;
    auto tela = novaTela(tipo);
    auto *memo = filho<DBMemo>(tela.get(), QStringLiteral("mmObs"));
    auto *grade = filho<DBGrid>(tela.get(), QStringLiteral("grdLotes"));
    // The grid needs rows before a cell can be made current; on a closed query there would be no
    // row 0.
    filho<db::Query>(tela.get(), QStringLiteral("Q_Lotes"))->open();
    tela->show();
    // Qt gives keyboard focus only inside the active window, so focus checks made before this
    // point would be unreliable.
    QVERIFY(QTest::qWaitForWindowActive(tela.get()));
    // Starts in the last of the three columns (id 0, descricao 1, obs 2). Return in the grid must
    // then wrap to 0, while Return elsewhere must leave it at 2.
    grade->setCurrentIndex(grade->model()->index(0, 2));
    auto *w = filho<QWidget>(tela.get(), controle);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    QTEST(tela->focusWidget()->objectName(), "focoDepois");
    QCOMPARE(memo->text(), controle == "mmObs" ? QStringLiteral("\n") : QString());
    QCOMPARE(grade->currentIndex().column(), controle == "grdLotes" ? 0 : 2); // the last column wraps
}

// Finding takes the focus away from the editor, which writes what was typed.
void tst_Forms::localizaHandsTheValueOver()
{
    Banco b;
    Tela<TF_Consult_Form5> tela;
    tela.Q_Lotes->open();
    tela.show();
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    tela.edtDescricao->setFocus();
    // With the whole text selected, typing replaces CARLOS; otherwise the letters would be added
    // to it.
    tela.edtDescricao->selectAll();
    QTest::keyClicks(tela.edtDescricao, QStringLiteral("DIANA"));
    // Typing alone does not reach the field: the record still holds CARLOS until the editor loses
    // the focus.
    QCOMPARE(tela.Q_Lotes->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("CARLOS"));
    QTest::mouseClick(tela.B_Localiza, Qt::LeftButton);
    QCOMPARE(tela.Q_Lotes->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("DIANA"));
    // A window remembers its last focused child even after that child has lost the focus, so both
    // no child and a child without focus are accepted.
    QVERIFY(!tela.focusWidget() || !tela.focusWidget()->hasFocus());
}

void tst_Forms::titleClick_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("consultation screen") << "consult";
    QTest::newRow("detail screen") << "detail5";
}

// The same ordering as the list screen's: markers added once, the ordering part
// replaced, the query reopened in that order.
void tst_Forms::titleClick()
{
    QFETCH(QString, tipo);
    Banco b;
    std::unique_ptr<QDialog> tela;
    // CliqueTitulo is not part of QDialog, so each branch wraps the call while the concrete type
    // is known. The captured raw pointer stays valid because tela owns the screen to the end of
    // the test.
    std::function<void(GridColumn *)> clique;
    if (tipo == "consult") {
        auto *t = new Tela<TF_Consult_Form5>;
        tela.reset(t);
        clique = [t](GridColumn *c) { t->CliqueTitulo(c); };
    } else {
        auto *t = new Tela<TF_DetailGrid5>;
        tela.reset(t);
        clique = [t](GridColumn *c) { t->CliqueTitulo(c); };
    }
    auto *q = filho<db::Query>(tela.get(), QStringLiteral("Q_Lotes"));
    auto *grade = filho<DBGrid>(tela.get(), QStringLiteral("grdLotes"));
    q->open();
    // Description, id, description: the second and third clicks each find an earlier ordering to
    // replace. The column is looked up anew each time, so no pointer is kept across a reopening.
    clique(grade->column(QStringLiteral("descricao")));
    clique(grade->column(QStringLiteral("id")));
    clique(grade->column(QStringLiteral("descricao")));
    QCOMPARE(q->sql(), (QStringList{"select id, descricao, obs from t_lote", "/* Clausula WHERE */",
                                    "/* Clausula ORDER BY */", "ORDER BY \"descricao\""}));
    QVERIFY(q->active());
    // In id order the first row would be CARLOS; ANA shows that the query was reopened in the new
    // order, ascending.
    QCOMPARE(q->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("ANA"));
    QCOMPARE(b.f.ui->busyDepth, 0);
}

void tst_Forms::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("tela");
    // The class whose translation context holds the text. In the last row it differs from the
    // class of the screen, since B_Sair's caption belongs to the base.
    QTest::addColumn<QString>("contexto");
    QTest::addColumn<QString>("componente");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("traduzido");
    QTest::newRow("list, button") << "entry" << "TF_EntryGrid5" << "B_Sair" << "&Sair" << "E&xit";
    QTest::newRow("list, menu entry") << "entry" << "TF_EntryGrid5" << "Exclui1" << "&Exclui" << "&Delete";
    QTest::newRow("detail 5") << "detail5" << "TF_DetailGrid5" << "Adiciona1" << "&Adiciona" << "&Adds";
    QTest::newRow("detail 2") << "detail2" << "TF_DetailGrid2" << "B_Novo" << "&Novo" << "&Nuevo";
    QTest::newRow("plain screen") << "single" << "TF_Single_Form5" << "Sair1" << "&Sair" << "&Salir";
    QTest::newRow("consultation") << "consult" << "TF_Consult_Form5" << "B_Localiza" << "&Localizar" << "En&contra";
    QTest::newRow("a base's text in its derived class") << "consult" << "TF_Single_Form5" << "B_Sair" << "&Sair" << "E&xit";
}

// Every caption is set again when the language changes, from the translation
// context of the class that owns it.
void tst_Forms::textsFollowTheLanguage()
{
    QFETCH(QString, tela);
    QFETCH(QString, contexto);
    QFETCH(QString, componente);
    QFETCH(QString, original);
    QFETCH(QString, traduzido);
    std::unique_ptr<QDialog> t;
    if (tela == "entry")
        t = std::make_unique<TF_EntryGrid5>();
    else if (tela == "detail5")
        t = std::make_unique<TF_DetailGrid5>();
    else if (tela == "detail2")
        t = std::make_unique<TF_DetailGrid2>();
    else
        t = novaTela(tela);
    // Reads the caption from the component at each call, so the same lambda serves before, during
    // and after the translation.
    auto texto = [&] {
        if (auto *b = filho<QToolButton>(t.get(), componente))
            return b->text();
        return filho<QAction>(t.get(), componente)->text();
    };
    QCOMPARE(texto(), original);

    Tradutor tradutor;
    tradutor.textos.insert({contexto, original}, traduzido);
    // The same source text under a foreign context. If a screen looked its caption up with the
    // wrong context, it could not get the expected text.
    tradutor.textos.insert({QStringLiteral("Outra"), original}, QStringLiteral("errado"));
    QVERIFY(QCoreApplication::installTranslator(&tradutor));
    // Qt posts the language change to top-level windows, and no event loop runs here; without this
    // call the captions would still be the old ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(texto(), traduzido);
    // Taking the translator away is a language change too, so the caption must return to its
    // source text and not keep the last translation.
    QCoreApplication::removeTranslator(&tradutor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(texto(), original);
}

QTEST_MAIN(tst_Forms)
#include "tst_forms.moc"
