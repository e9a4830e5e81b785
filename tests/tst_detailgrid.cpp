// The detail screen bases: the four openings on an owner's query, saving in one
// transaction, refusal and rollback, the question about unsaved changes, the
// read-only treatment and its restoration, the keyboard.
#include "ModalDriver.h"
#include "ModuleFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/UpdateSql.h"
#include "framework/Abort.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/DBControls.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>
#include <memory>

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

// Lot 2 has a child row in t_filho, so the foreign key makes PostgreSQL refuse its deletion, while
// lot 1 can be deleted freely. The unnamed check on qtd gets the name t_lote_qtd_check from the
// server, which rollbackKeepsInput looks for in the error text; it refuses negative quantities and
// lets null through.
const char *Tabelas = R"(
create table public.t_lote (id numeric primary key, descricao varchar(40), obs varchar(200),
                            qtd numeric check (qtd is null or qtd >= 0));
create table public.t_filho (id_lote numeric references public.t_lote (id));
create table public.t_log (texto varchar(40));
insert into public.t_lote values (1, 'PRIMEIRO', null, 1), (2, 'SEGUNDO', null, 2);
insert into public.t_filho values (2);
)";

// The owner of the records: a list query with cached updates, the defaults of a new
// row, and a before-post check that refuses an empty description and writes a log row
// (so that a rolled-back save shows whether anything stayed in the database).
struct Dono {
    // Declared first because members are built in this order and destroyed in reverse: the fixture
    // is there before the queries are built and outlives them.
    ModuleFixture f;
    db::UpdateSql upd;
    // Keeps a pointer to upd, so it stands after it and is destroyed before it.
    db::Query lista;
    // Starts well above the seeded ids 1 and 2. A test's first new row is therefore 100 and its
    // second 101, and several tests look for exactly these ids.
    int proximoId = 100;

    // Builds the tables before opening the list, since the select needs t_lote. The handlers are
    // set before open() too, so they are in place for whatever a screen does with the query later.
    Dono()
    {
        f.exec(QString::fromUtf8(Restricoes));
        f.exec(QString::fromUtf8(Tabelas));
        lista.setObjectName(QStringLiteral("lista"));
        lista.setSql(QStringLiteral("select id, descricao, obs, qtd from t_lote order by id"));
        // With cached updates a post changes only the query's own rows; the table changes when the
        // updates are applied. This is what gives updatesPending() a meaning in the tests.
        lista.setCachedUpdates(true);
        upd.insertSql = QStringList{QStringLiteral("insert into t_lote (id, descricao, obs, qtd) values (:ID, :DESCRICAO, :OBS, :QTD)")};
        upd.modifySql = QStringList{QStringLiteral("update t_lote set descricao = :DESCRICAO, obs = :OBS, qtd = :QTD where id = :OLD_ID")};
        upd.deleteSql = QStringList{QStringLiteral("delete from t_lote where id = :OLD_ID")};
        lista.setUpdateObject(&upd);
        // Takes an id for each inserted row, including one the user later abandons. The lambda
        // holds this, so a Dono must stay where it was constructed.
        lista.afterInsert = [this](db::Query &q) { q.fieldByName(QStringLiteral("ID")).setValue(double(proximoId++)); };
        lista.beforePost = [](db::Query &q) {
            // A new row whose description was not typed is null here, which is how the refusal
            // test triggers this branch. The exception leaves before the log insert below, so a
            // refused post writes nothing at all.
            if (q.fieldByName(QStringLiteral("DESCRICAO")).isNull()) {
                UiServices::instance().message(QStringLiteral("Informe a descrição."), UiServices::Kind::Warning);
                throw Abort();
            }
            // This insert goes straight to the database, not through the cache. It therefore
            // belongs to the save's transaction and has to disappear with it when a later step
            // fails.
            db::Query log;
            log.setSql(QStringLiteral("insert into t_log values (:texto)"));
            log.paramByName(QStringLiteral("texto")).setAsString(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
            log.execSql();
        };
        lista.open();
    }
    // Column and value are put into the text of the statement because a column name cannot be a
    // bound parameter. No where clause is needed, as the table has a single row.
    void restricao(const QString &coluna, const QString &valor) { f.exec(QStringLiteral("update t_restricao set %1 = %2").arg(coluna, valor)); }
    // Asks the database itself. The rows of lista may hold changes that have not been applied, so
    // they cannot prove that something was saved.
    QString banco(const QString &sql) const { return f.scalar(sql); }
};

// A detail screen as the module's screens make one: its controls only.
const QString NomeTela = QStringLiteral("F_TelaLote");

// The base is a template parameter so that both variants get identical controls and handlers.
// Inherited members are written with this-> because unqualified names are not looked up in a base
// that depends on the parameter.
template <class Base>
class TelaLote : public Base {
public:
    DataSource *dsMainTable;
    DBEdit *edtDescricao;
    DBEdit *edtQtd;
    DBMemo *mmObs;
    DBGrid *grdLotes;
    db::Query *Q_Lotes; // a list of its own, as a screen's child list
    QToolButton *btnExtra;
    QAction *Visualiza1;
    // Number of times edtQtd's exit handler ran, refused exits included.
    int saidasQtd = 0;
    bool recusaQtd = false;
    // Number of times FormShow ran, that is, how often the screen prepared itself for a record.
    int mostras = 0;

    TelaLote()
    {
        // The tests pass this same name to ModalDriver::on to say which screen their steps are
        // for.
        this->setObjectName(NomeTela);
        // Created before the editors, which editor() attaches to it. It has no dataset yet;
        // FormShow supplies one at each opening.
        dsMainTable = new DataSource(this);
        // edtDescricao comes before edtQtd, and the enterKey test expects Enter in the first to
        // move to the second.
        edtDescricao = editor(QStringLiteral("edtDescricao"), QStringLiteral("DESCRICAO"));
        edtQtd = editor(QStringLiteral("edtQtd"), QStringLiteral("QTD"));
        // Counts before it decides, so a refused exit is counted as well. The refusal takes the
        // same form as Dono's before-post check: a message, then Abort.
        edtQtd->onExit = [this] {
            ++saidasQtd;
            if (recusaQtd) {
                UiServices::instance().message(QStringLiteral("Quantidade recusada."), UiServices::Kind::Warning);
                throw Abort();
            }
        };
        mmObs = new DBMemo(this);
        mmObs->setObjectName(QStringLiteral("mmObs"));
        mmObs->setDataSource(dsMainTable);
        mmObs->setDataField(QStringLiteral("OBS"));
        this->Corpo->addWidget(mmObs);
        Q_Lotes = new db::Query(this);
        Q_Lotes->setObjectName(QStringLiteral("Q_Lotes"));
        // Reads the same table as the owner's list but through its own rows, so it does not see
        // the owner's unapplied changes. The column order matters to enterKey: id is 0, descricao
        // 1, obs 2 and qtd 3, the last.
        Q_Lotes->setSql(QStringLiteral("select id, descricao, obs, qtd from t_lote order by id"));
        grdLotes = new DBGrid(this);
        grdLotes->setObjectName(QStringLiteral("grdLotes"));
        grdLotes->setDataSource(new DataSource(this, Q_Lotes));
        this->Corpo->addWidget(grdLotes);
        // This button and the menu entry below are added after the base has built its own. The
        // read-only test uses them to check that locking also reaches what a derived screen adds.
        btnExtra = form5::criaBotao(this->m_barra, QStringLiteral("btnExtra"), QStyle::SP_FileIcon, 65);
        Visualiza1 = form5::criaItem(this, this->PopupMenu2, QStringLiteral("Visualiza1"), QKeySequence());
        // The openings test expects the focus here when the screen appears.
        this->FirstTabField = edtDescricao;
    }

    // Prepares the screen for the record being opened. The dataset and the child list are ready
    // before the base handler runs, so that handler already finds the controls bound to the right
    // record.
    void FormShow(QObject *Sender) override
    {
        ++mostras;
        // MainTable is the query handed to the opening, so the binding is made at each show and
        // not once in the constructor.
        dsMainTable->setDataSet(this->MainTable);
        // Closing first makes open() run the select again, so the list includes rows saved since
        // the last show, for instance by a save that goes on to a new record.
        Q_Lotes->close();
        Q_Lotes->open();
        Base::FormShow(Sender);
    }

private:
    // Makes an editor bound to one field of the main record. The screen is its parent and deletes
    // it; the object name is what findChild and the focus checks go by.
    DBEdit *editor(const QString &name, const QString &field)
    {
        auto *e = new DBEdit(this);
        e->setObjectName(name);
        e->setDataSource(dsMainTable);
        e->setDataField(field);
        this->Corpo->addWidget(e);
        return e;
    }
};

std::unique_ptr<TF_DetailGridBase> novaTela(const QString &variante)
{
    // Any name other than DetailGrid5 gives the DetailGrid2 screen, so the data rows must spell
    // the variant exactly.
    if (variante == QLatin1String("DetailGrid5"))
        return std::make_unique<TelaLote<TF_DetailGrid5>>();
    return std::make_unique<TelaLote<TF_DetailGrid2>>();
}

// The controls of both variants sit at the same place in the test screen; this view
// of the screen reaches them whatever the variant.
struct Controles {
    // Plain pointers into the screen, valid as long as it lives. The counters and the refusal
    // switch are pointers too, so a test reads current values and can change the screen's
    // behaviour while it is open.
    DBEdit *edtDescricao, *edtQtd;
    DBMemo *mmObs;
    DBGrid *grdLotes;
    QToolButton *btnExtra;
    QAction *Visualiza1;
    int *saidasQtd;
    bool *recusaQtd;
    int *mostras;
};

// The two instances of TelaLote share no base that declares these members, so the concrete type
// has to be found by a cast before they can be reached.
Controles controles(TF_DetailGridBase *t)
{
    if (auto *a = dynamic_cast<TelaLote<TF_DetailGrid5> *>(t))
        return {a->edtDescricao, a->edtQtd, a->mmObs, a->grdLotes, a->btnExtra, a->Visualiza1, &a->saidasQtd, &a->recusaQtd, &a->mostras};
    // Not checked for null: novaTela creates just these two types, so a screen that failed the
    // first cast is this one.
    auto *b = dynamic_cast<TelaLote<TF_DetailGrid2> *>(t);
    return {b->edtDescricao, b->edtQtd, b->mmObs, b->grdLotes, b->btnExtra, b->Visualiza1, &b->saidasQtd, &b->recusaQtd, &b->mostras};
}

// Types as a user would and leaves the focus in the control. The text may therefore not have
// reached the record yet, which the save and close tests depend on. In a line edit the new text
// replaces the old; in another control it goes in at the cursor.
void digita(QWidget *w, const QString &texto)
{
    w->setFocus(Qt::OtherFocusReason);
    // A failure here returns from this helper alone: the test is marked as failed, but its caller
    // carries on.
    QVERIFY(w->hasFocus());
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    QTest::keyClicks(w, texto);
}

// Enabled and read-only states of every speed button, menu entry and grid of a screen.
QMap<QString, bool> estados(QWidget *tela)
{
    // Keyed by object name, so that two snapshots can be compared as a whole and a failure can
    // name the control. Unnamed controls are left out because they would all share one key.
    QMap<QString, bool> m;
    for (QToolButton *b : tela->findChildren<QToolButton *>())
        if (!b->objectName().isEmpty())
            m.insert(b->objectName(), b->isEnabled());
    for (QAction *a : tela->findChildren<QAction *>())
        if (!a->objectName().isEmpty())
            m.insert(a->objectName(), a->isEnabled());
    // The suffix keeps a grid's entry apart from the enabled flags, and the read-only test uses it
    // to tell which value to expect: true means locked here, but free for a button or a menu
    // entry.
    for (DBGrid *g : tela->findChildren<DBGrid *>())
        m.insert(g->objectName() + QStringLiteral(".readOnly"), g->isReadOnly());
    return m;
}

} // namespace

// Each test takes its rows from the slot of the same name ending in _data, where there is one.
// Nearly all tests build their own Dono and screen, so no state passes from one row to the next;
// the typical shape is to queue the answers, register the steps for the modal screen, run an
// opening and then check the database.
class tst_DetailGrid : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, failed ones included. Tests that
    // provoke a reported error collect it with tomaErros before they end.
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void components_data();
    void components();
    void openings_data();
    void openings();
    void deletion_data();
    void deletion();
    void save_data();
    void save();
    void exitHandlerBeforeSave_data();
    void exitHandlerBeforeSave();
    void refusal_data();
    void refusal();
    void rollbackKeepsInput_data();
    void rollbackKeepsInput();
    void closeQuestion_data();
    void closeQuestion();
    void readOnlyAndExactRestoration_data();
    void readOnlyAndExactRestoration();
    void enterKey_data();
    void enterKey();
    void childListMenuKeys_data();
    void childListMenuKeys();
    void readOnlyBeyondTheRecord();
    void prohibitionsFailureShowsNothing();
};

// Adds the column alone; the rows are up to the caller, as in refusal_data.
static void variantes()
{
    QTest::addColumn<QString>("variante");
}

void tst_DetailGrid::components_data()
{
    // A button row leaves shortcut empty and a menu row leaves hint empty. Those blanks are not
    // compared: components() checks the hint of buttons and the shortcut of actions.
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("5 novo") << "DetailGrid5" << "B_Novo" << "&Novo" << "Gravar e inserir um registro" << "";
    QTest::newRow("5 grava") << "DetailGrid5" << "B_Grava" << "&Grava" << "Gravar e fechar a tela" << "";
    QTest::newRow("5 sair") << "DetailGrid5" << "B_Sair" << "&Sair" << "Fechar a janela" << "";
    QTest::newRow("5 Novo1") << "DetailGrid5" << "Novo1" << "&Novo" << "" << "Ins";
    QTest::newRow("5 Grava1") << "DetailGrid5" << "Grava1" << "&Grava" << "" << "Ctrl+S";
    QTest::newRow("5 Sair1") << "DetailGrid5" << "Sair1" << "&Sair" << "" << "Esc";
    QTest::newRow("5 Adiciona1") << "DetailGrid5" << "Adiciona1" << "&Adiciona" << "" << "Ins";
    QTest::newRow("5 Modifica1") << "DetailGrid5" << "Modifica1" << "&Modifica" << "" << "Return";
    QTest::newRow("5 Exclui1") << "DetailGrid5" << "Exclui1" << "&Exclui" << "" << "Ctrl+Del";
    QTest::newRow("2 novo") << "DetailGrid2" << "B_Novo" << "&Novo" << "Grava e insere um novo registro" << "";
    QTest::newRow("2 grava") << "DetailGrid2" << "B_Grava" << "&Grava" << "Grava e fecha a tela" << "";
    QTest::newRow("2 sair") << "DetailGrid2" << "B_Sair" << "&Sair" << "Fechar a tela" << "";
    QTest::newRow("2 Modifica1") << "DetailGrid2" << "Modifica1" << "&Modifica" << "" << "Alt+Return";
}

void tst_DetailGrid::components()
{
    QFETCH(QString, variante);
    QFETCH(QString, name);
    auto tela = novaTela(variante);
    // Tries the name as a button first and as a menu action otherwise. QTEST compares with the
    // data column of the given name, which is why caption, hint and shortcut are not fetched.
    if (auto *b = tela->findChild<QToolButton *>(name)) {
        QTEST(b->text(), "caption");
        QTEST(b->toolTip(), "hint");
        return;
    }
    auto *a = tela->findChild<QAction *>(name);
    QVERIFY(a);
    QTEST(a->text(), "caption");
    QTEST(a->shortcut().toString(), "shortcut");
}

void tst_DetailGrid::openings_data()
{
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QString>("abertura");
    QTest::addColumn<int>("estado");        // of the owner's query while the screen is open
    QTest::addColumn<bool>("gravaDurante"); // B_Grava and Grava1 enabled while open
    QTest::addColumn<bool>("novoDepois");   // B_Novo after the screen closed (it was disabled before)
    QTest::addColumn<int>("perguntas");     // questions asked when closing without typing
    for (const QString v : {"DetailGrid5", "DetailGrid2"}) {
        const QByteArray n = v.toLatin1();
        // A new record asks one question on closing even when nothing was typed, whereas an
        // untouched change asks none.
        QTest::newRow(n + " new") << v << "new" << int(db::Query::State::Insert) << true << false << 1;
        QTest::newRow(n + " change") << v << "change" << int(db::Query::State::Edit) << true << false << 0;
        // Looking gives the four commands their own states back (DetailGrid5) or
        // enables them (DetailGrid2).
        QTest::newRow(n + " look") << v << "look" << int(db::Query::State::Browse) << false << (v == "DetailGrid2") << 0;
    }
}

void tst_DetailGrid::openings()
{
    QFETCH(QString, variante);
    QFETCH(QString, abertura);
    QFETCH(int, estado);
    QFETCH(bool, gravaDurante);
    QFETCH(int, perguntas);
    Dono d;
    auto tela = novaTela(variante);
    Controles c = controles(tela.get());
    // Disabled beforehand so that the state after closing tells restoring from enabling: after a
    // look, DetailGrid5 gives back false and DetailGrid2 leaves true.
    tela->B_Novo->setEnabled(false);
    // Not the first row, so the test would notice an opening that moved the query away from the
    // record the user chose.
    d.lista.moveTo(1); // SEGUNDO
    // Answers are queued before the screen opens, because the question comes up while the opening
    // call is still running.
    for (int i = 0; i < perguntas; ++i)
        d.f.ui->answer(UiServices::mrNo);

    ModalDriver modal;
    // The steps run while the opening call below is blocked in the modal screen, so they must also
    // close it. A failing check returns from this lambda only, not from the test.
    modal.on(NomeTela, QStringLiteral("checks the opening, then Esc"), [&] {
        QCOMPARE(int(d.lista.state()), estado);
        QCOMPARE(tela->MainTable.data(), &d.lista);
        QCOMPARE(tela->B_Grava->isEnabled(), gravaDurante);
        QCOMPARE(tela->Grava1->isEnabled(), gravaDurante);
        QCOMPARE(tela->focusWidget(), c.edtDescricao);
        // The controls show the record of this opening.
        QCOMPARE(c.edtDescricao->text(), abertura == "new" ? QString() : QStringLiteral("SEGUNDO"));
        QTest::keyClick(c.edtDescricao, Qt::Key_Escape);
    });
    modal.run([&] {
        if (abertura == "new")
            tela->NovoRegistro(d.lista);
        else if (abertura == "change")
            tela->AlteraRegistro(d.lista);
        else
            tela->ConsultaRegistro(d.lista);
    });

    QVERIFY(!tela->isVisible());
    QCOMPARE(*c.mostras, 1);
    QCOMPARE(int(d.lista.state()), int(db::Query::State::Browse));
    // Still two rows: the new one was dropped from the query when the question was answered with
    // No.
    QCOMPARE(d.lista.recordCount(), 2);
    QCOMPARE(d.f.ui->entries.size(), perguntas);
    QTEST(tela->B_Novo->isEnabled(), "novoDepois");
    QCOMPARE(d.banco("select count(*) from t_lote"), QStringLiteral("2"));
}

void tst_DetailGrid::deletion_data()
{
    QTest::addColumn<QString>("variante");
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<int>("retorno");
    QTest::addColumn<int>("resposta"); // 0: no question expected
    QTest::addColumn<int>("linha");    // 0 PRIMEIRO, 1 SEGUNDO (referenced by t_filho)
    QTest::addColumn<bool>("excluido");
    QTest::newRow("5 asked, yes") << "DetailGrid5" << true << 0 << UiServices::mrYes << 0 << true;
    QTest::newRow("5 asked, no") << "DetailGrid5" << true << 0 << UiServices::mrNo << 0 << false;
    // With the question switched off, retorno stands in for the answer: 0 keeps the row and 6
    // deletes it.
    QTest::newRow("5 not asked, no answer") << "DetailGrid5" << false << 0 << 0 << 0 << false;
    QTest::newRow("5 not asked, answer 6") << "DetailGrid5" << false << 6 << 0 << 0 << true;
    QTest::newRow("5 refused by the database") << "DetailGrid5" << false << 6 << 0 << 1 << false;
    QTest::newRow("2 asked, yes") << "DetailGrid2" << true << 0 << UiServices::mrYes << 0 << true;
    QTest::newRow("2 asked, no") << "DetailGrid2" << true << 0 << UiServices::mrNo << 0 << false;
    // ExcluiRegistro of DetailGrid2 takes no such arguments and asks in each of its rows, so a
    // refusal by the database needs a Yes first.
    QTest::newRow("2 refused by the database") << "DetailGrid2" << true << 0 << UiServices::mrYes << 1 << false;
}

void tst_DetailGrid::deletion()
{
    QFETCH(QString, variante);
    QFETCH(bool, pergunta);
    QFETCH(int, retorno);
    QFETCH(int, resposta);
    QFETCH(int, linha);
    QFETCH(bool, excluido);
    Dono d;
    auto tela = novaTela(variante);
    d.lista.moveTo(linha);
    // Read before the deletion, since afterwards the query may stand on another row or the row may
    // be gone.
    const QString id = d.lista.fieldByName(QStringLiteral("ID")).asString();
    if (resposta)
        d.f.ui->answer(resposta);

    bool falhou = false;
    // A refusal by the database reaches the caller as db::Error. It is caught here so that the
    // checks below can look at what the query was left with.
    try {
        if (auto *t5 = qobject_cast<TF_DetailGrid5 *>(tela.get()))
            t5->ExcluiRegistro(d.lista, pergunta, retorno);
        else
            qobject_cast<TF_DetailGrid2 *>(tela.get())->ExcluiRegistro(d.lista);
    } catch (const db::Error &) {
        falhou = true;
    }

    QVERIFY(!tela->isVisible());
    QCOMPARE(d.f.ui->messages(), resposta ? QStringList{QStringLiteral("Deseja excluir registro?")} : QStringList());
    // An error is expected when the row is the referenced one and the deletion really went ahead.
    // For "2 refused by the database", linha is 1 and the answer is Yes, so true; for "5 not
    // asked, answer 6", linha is 0, so false.
    QCOMPARE(falhou, linha == 1 && (retorno == 6 || resposta == UiServices::mrYes));
    QCOMPARE(d.banco("select count(*) from t_lote where id = " + id), excluido ? QStringLiteral("0") : QStringLiteral("1"));
    // The query matches the database: the row gone, or back with nothing pending.
    QCOMPARE(d.lista.recordCount(), excluido ? 1 : 2);
    QVERIFY(!d.lista.updatesPending());
    // locate() has to find the row exactly when it was not deleted.
    QCOMPARE(d.lista.locate(QStringLiteral("ID"), id), !excluido);
}

void tst_DetailGrid::save_data()
{
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QString>("como"); // the button, its short-cut, or Ins (save and new)
    for (const QString v : {"DetailGrid5", "DetailGrid2"})
        for (const QString como : {"B_Grava", "Ctrl+S", "Ins"})
            QTest::newRow(qPrintable(v + " " + como)) << v << como;
}

void tst_DetailGrid::save()
{
    QFETCH(QString, variante);
    QFETCH(QString, como);
    Dono d;
    auto tela = novaTela(variante);
    Controles c = controles(tela.get());
    if (como == "Ins")
        d.f.ui->answer(UiServices::mrNo); // the second new row, left unsaved

    ModalDriver modal;
    modal.on(NomeTela, QStringLiteral("types a new batch and saves it"), [&] {
        // The quantity comes first so that the description is the editor still holding the focus
        // when the save begins.
        digita(c.edtQtd, QStringLiteral("7"));
        // The description is still in its editor when the save starts.
        digita(c.edtDescricao, QStringLiteral("NOVO LOTE"));
        if (como == "B_Grava") {
            QTest::mouseClick(tela->B_Grava, Qt::LeftButton);
        } else if (como == "Ctrl+S") {
            QTest::keyClick(c.edtDescricao, Qt::Key_S, Qt::ControlModifier);
        } else {
            // Ins saves row 100 and starts another on the same screen. The ID is then 101, the
            // second value from Dono's counter, and the editor is empty again.
            QTest::keyClick(c.edtDescricao, Qt::Key_Insert);
            QVERIFY(tela->isVisible());
            QCOMPARE(int(d.lista.state()), int(db::Query::State::Insert));
            QCOMPARE(d.lista.fieldByName(QStringLiteral("ID")).asInteger(), 101);
            QCOMPARE(c.edtDescricao->text(), QString());
            QCOMPARE(*c.mostras, 2); // the screen prepared itself for the new row
            // Leaves the second row. The question this raises takes the No queued above, so the
            // row is not saved.
            QTest::keyClick(c.edtDescricao, Qt::Key_Escape);
        }
    });
    modal.run([&] { tela->NovoRegistro(d.lista); });

    QVERIFY(!tela->isVisible());
    QCOMPARE(d.banco("select descricao || '/' || qtd from t_lote where id = 100"), QStringLiteral("NOVO LOTE/7"));
    // The two seeded rows and row 100; row 101 was abandoned.
    QCOMPARE(d.banco("select count(*) from t_lote"), QStringLiteral("3"));
    QCOMPARE(int(d.lista.state()), int(db::Query::State::Browse));
    QVERIFY(!d.lista.updatesPending());
}

void tst_DetailGrid::exitHandlerBeforeSave_data()
{
    QTest::addColumn<QString>("variante");
    QTest::addColumn<bool>("recusa");
    for (const QString v : {"DetailGrid5", "DetailGrid2"}) {
        QTest::newRow(qPrintable(v + " accepted")) << v << false;
        QTest::newRow(qPrintable(v + " refused")) << v << true;
    }
}

// The focused editor's exit handler runs once before the save, and its refusal
// stops the save with the screen open and the editor focused.
void tst_DetailGrid::exitHandlerBeforeSave()
{
    QFETCH(QString, variante);
    QFETCH(bool, recusa);
    Dono d;
    auto tela = novaTela(variante);
    Controles c = controles(tela.get());
    *c.recusaQtd = recusa;
    d.lista.moveTo(0);
    // In the refused case the typed quantity is still unsaved when the screen is closed at the
    // end, so the question comes up and No leaves the 1 in the table.
    if (recusa)
        d.f.ui->answer(UiServices::mrNo);

    ModalDriver modal;
    modal.on(NomeTela, QStringLiteral("types a quantity and saves"), [&] {
        digita(c.edtQtd, QStringLiteral("9"));
        QTest::mouseClick(tela->B_Grava, Qt::LeftButton);
        // Clicking the button and saving both have a reason to run the exit handler, yet it must
        // run once in total.
        QCOMPARE(*c.saidasQtd, 1);
        QCOMPARE(tela->isVisible(), recusa);
        // An accepted save has already closed the screen, so there is nothing left to check or
        // close here.
        if (!recusa)
            return;
        QCOMPARE(d.f.ui->messages(), QStringList{QStringLiteral("Quantidade recusada.")});
        QCOMPARE(tela->focusWidget(), c.edtQtd);
        QVERIFY(c.edtQtd->onExit); // given back after the save
        // Closing runs the exit again (DetailGrid5): a refusal there keeps the screen open.
        *c.recusaQtd = false;
        // With the refusal switched off the exit goes through, and the question gets the queued
        // No.
        tela->close();
    });
    modal.run([&] { tela->AlteraRegistro(d.lista); });

    QCOMPARE(d.banco("select qtd from t_lote where id = 1"), recusa ? QStringLiteral("1") : QStringLiteral("9"));
}

void tst_DetailGrid::refusal_data()
{
    variantes();
    QTest::newRow("DetailGrid5") << "DetailGrid5";
    QTest::newRow("DetailGrid2") << "DetailGrid2";
}

// A before-post check refuses: its message, no second message, nothing written, the
// screen open on the row with what was typed; once corrected, the save goes through.
void tst_DetailGrid::refusal()
{
    QFETCH(QString, variante);
    Dono d;
    auto tela = novaTela(variante);
    Controles c = controles(tela.get());

    ModalDriver modal;
    modal.on(NomeTela, QStringLiteral("saves without a description, then corrects it"), [&] {
        // The description is left untouched and so stays null, which is what Dono's before-post
        // check refuses.
        digita(c.edtQtd, QStringLiteral("3"));
        QTest::mouseClick(tela->B_Grava, Qt::LeftButton);
        QVERIFY(tela->isVisible());
        QCOMPARE(d.f.ui->messages(), QStringList{QStringLiteral("Informe a descrição.")});
        // The post did not complete, so the row is still being inserted.
        QCOMPARE(int(d.lista.state()), int(db::Query::State::Insert));
        QCOMPARE(c.edtQtd->text(), QStringLiteral("3"));
        // The two counts are joined as text, not added: "2" lots followed by "0" log rows gives
        // "20".
        QCOMPARE(d.banco("select count(*) from t_lote") + d.banco("select count(*) from t_log"), QStringLiteral("20"));
        digita(c.edtDescricao, QStringLiteral("CORRIGIDO"));
        QTest::mouseClick(tela->B_Grava, Qt::LeftButton);
    });
    modal.run([&] { tela->NovoRegistro(d.lista); });

    QVERIFY(!tela->isVisible());
    // The corrected save is of the same row: the id is still 100, so the refusal did not start
    // another insertion.
    QCOMPARE(d.banco("select descricao || '/' || qtd from t_lote where id = 100"), QStringLiteral("CORRIGIDO/3"));
}

void tst_DetailGrid::rollbackKeepsInput_data()
{
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QString>("abertura");
    for (const QString v : {"DetailGrid5", "DetailGrid2"})
        for (const QString a : {"new", "change"})
            QTest::newRow(qPrintable(v + " " + a)) << v << a;
}

// The database refuses the row while the updates are applied (after the before-post
// handler has written its log row): everything of the save is rolled back, the row
// is back in edit state with what the user typed, its change still pending; a later
// save applies it again.
void tst_DetailGrid::rollbackKeepsInput()
{
    QFETCH(QString, variante);
    QFETCH(QString, abertura);
    Dono d;
    auto tela = novaTela(variante);
    Controles c = controles(tela.get());
    d.lista.moveTo(0);
    // A new row gets the first id from Dono's counter; a change works on the first row, lot 1.
    const QString id = abertura == "new" ? QStringLiteral("100") : QStringLiteral("1");

    ModalDriver modal;
    modal.on(NomeTela, QStringLiteral("saves a quantity the database refuses, then a valid one"), [&] {
        digita(c.edtDescricao, QStringLiteral("ALTERADO"));
        // Dono's check looks at the description alone, so -5 passes the post and fails only when
        // the update reaches the table's check constraint.
        digita(c.edtQtd, QStringLiteral("-5"));
        QTest::mouseClick(tela->B_Grava, Qt::LeftButton);
        QVERIFY(tela->isVisible());
        // Taking the errors here also keeps this expected one from being found by cleanup().
        const QStringList erros = d.f.tomaErros();
        QCOMPARE(erros.size(), 1);
        QVERIFY(erros.first().contains(QLatin1String("t_lote_qtd_check")));
        // The post did write a log row; zero here proves that it was undone together with the
        // refused update.
        QCOMPARE(d.banco("select count(*) from t_log"), QStringLiteral("0"));
        // max() gives null when no row matches, as for the new id 100, and coalesce turns that
        // into '-', so the query returns a readable value in both cases.
        QCOMPARE(d.banco("select coalesce(max(descricao), '-') from t_lote where id = " + id),
                 abertura == "new" ? QStringLiteral("-") : QStringLiteral("PRIMEIRO"));
        // Edit applies to the new record too: its post had succeeded in the cache, so it is an
        // existing row being changed again and no longer an insertion.
        QCOMPARE(int(d.lista.state()), int(db::Query::State::Edit));
        QVERIFY(d.lista.updatesPending());
        QCOMPARE(d.lista.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("ALTERADO"));
        QCOMPARE(c.edtDescricao->text(), QStringLiteral("ALTERADO"));
        QCOMPARE(c.edtQtd->text(), QStringLiteral("-5"));
        digita(c.edtQtd, QStringLiteral("5"));
        QTest::mouseClick(tela->B_Grava, Qt::LeftButton);
    });
    modal.run([&] {
        if (abertura == "new")
            tela->NovoRegistro(d.lista);
        else
            tela->AlteraRegistro(d.lista);
    });

    QVERIFY(!tela->isVisible());
    QCOMPARE(d.banco("select descricao || '/' || qtd from t_lote where id = " + id), QStringLiteral("ALTERADO/5"));
    // One log row, from the second save; the first save's row went with the rollback.
    QCOMPARE(d.banco("select count(*) from t_log"), QStringLiteral("1"));
    QVERIFY(!d.lista.updatesPending());
}

void tst_DetailGrid::closeQuestion_data()
{
    QTest::addColumn<QString>("variante");
    QTest::addColumn<int>("resposta"); // 0: nothing changed, no question
    QTest::addColumn<bool>("fechou");
    QTest::addColumn<QString>("noBanco");
    for (const QString v : {"DetailGrid5", "DetailGrid2"}) {
        const QByteArray n = v.toLatin1();
        QTest::newRow(n + " yes") << v << UiServices::mrYes << true << "MUDOU";
        QTest::newRow(n + " no") << v << UiServices::mrNo << true << "PRIMEIRO";
        QTest::newRow(n + " cancel") << v << UiServices::mrCancel << false << "PRIMEIRO";
        QTest::newRow(n + " unchanged") << v << 0 << true << "PRIMEIRO";
    }
}

void tst_DetailGrid::closeQuestion()
{
    QFETCH(QString, variante);
    QFETCH(int, resposta);
    QFETCH(bool, fechou);
    QFETCH(QString, noBanco);
    Dono d;
    auto tela = novaTela(variante);
    Controles c = controles(tela.get());
    d.lista.moveTo(0);
    if (resposta)
        d.f.ui->answer(resposta);
    // Cancel keeps the screen open, so closing it a second time asks again and needs its own
    // answer.
    if (resposta == UiServices::mrCancel)
        d.f.ui->answer(UiServices::mrNo); // the second close

    ModalDriver modal;
    modal.on(NomeTela, QStringLiteral("changes the description (or not) and presses Esc"), [&] {
        if (resposta)
            digita(c.edtDescricao, QStringLiteral("MUDOU")); // still in the editor when Esc comes
        // The key goes to whatever has the focus: the description just typed in, or the first
        // field when nothing was changed.
        QTest::keyClick(tela->focusWidget(), Qt::Key_Escape);
        QCOMPARE(!tela->isVisible(), fechou);
        if (fechou)
            return;
        QCOMPARE(int(d.lista.state()), int(db::Query::State::Edit));
        QCOMPARE(c.edtDescricao->text(), QStringLiteral("MUDOU"));
        // The text was moved from the editor into the record before the question, and Cancel
        // leaves it there.
        QCOMPARE(d.lista.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("MUDOU"));
        QTest::keyClick(tela->focusWidget(), Qt::Key_Escape);
    });
    modal.run([&] { tela->AlteraRegistro(d.lista); });

    QVERIFY(!tela->isVisible());
    // Builds a list with the question repeated as often as it should have been asked: twice after
    // Cancel, once after Yes or No, and an empty list when nothing was changed.
    const QStringList perguntas(resposta == UiServices::mrCancel ? 2 : resposta ? 1 : 0,
                                QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    QCOMPARE(d.f.ui->messages(), perguntas);
    QCOMPARE(d.banco("select descricao from t_lote where id = 1"), noBanco);
    QCOMPARE(int(d.lista.state()), int(db::Query::State::Browse));
    QVERIFY(!d.lista.updatesPending());
    // After No the query's own row shows the old description again, so the discarded text does not
    // linger in the owner's list.
    QCOMPARE(d.lista.fieldByName(QStringLiteral("DESCRICAO")).asString(), noBanco);
}

void tst_DetailGrid::readOnlyAndExactRestoration_data()
{
    refusal_data();
}

// A user who may not update: every speed button but B_Sair, every menu entry but
// Sair1 (those of the derived screen too) and every plain grid are locked; the
// editors stay editable but nothing can be saved and closing asks nothing. Openings
// for a change keep it so; the next opening for a new record gives every control
// exactly the state it had before.
void tst_DetailGrid::readOnlyAndExactRestoration()
{
    QFETCH(QString, variante);
    Dono d;
    auto tela = novaTela(variante);
    Controles c = controles(tela.get());
    // Some controls are disabled beforehand so that the starting states are mixed. A restoration
    // that simply enabled everything would then differ from this snapshot.
    c.btnExtra->setEnabled(false);
    c.Visualiza1->setEnabled(false);
    c.grdLotes->setReadOnly(false);
    tela->Exclui1->setEnabled(false);
    const QMap<QString, bool> antes = estados(tela.get());
    // Only updates are forbidden. Insertion stays allowed, which lets the same screen open later
    // for a new record.
    d.restricao(QStringLiteral("no_update"), QStringLiteral("1"));
    d.lista.moveTo(0);

    // The second opening finds the controls already locked. If it recorded those states as the
    // original ones, the comparison with antes further down would fail.
    for (int abertura = 0; abertura < 2; ++abertura) {
        ModalDriver modal;
        modal.on(NomeTela, QStringLiteral("finds every command locked and cannot save"), [&] {
            QMap<QString, bool> agora = estados(tela.get());
            for (auto it = agora.cbegin(); it != agora.cend(); ++it) {
                const bool livre = it.key() == "B_Sair" || it.key() == "Sair1";
                if (it.key().endsWith(QLatin1String(".readOnly")))
                    QVERIFY2(it.value(), qPrintable(it.key()));
                else
                    QVERIFY2(it.value() == livre, qPrintable(it.key()));
            }
            QVERIFY(!c.edtDescricao->isReadOnly());
            digita(c.edtDescricao, QStringLiteral("NAO GRAVA"));
            // Grava1 is disabled, so its short-cut must do nothing and the screen stays open.
            QTest::keyClick(c.edtDescricao, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(tela->isVisible());
            QTest::keyClick(c.edtDescricao, Qt::Key_Escape);
        });
        modal.run([&] { tela->AlteraRegistro(d.lista); });
        QVERIFY(!tela->isVisible());
    }
    // Neither closing asked about the typed text, and the attempt to save showed no message.
    QVERIFY(d.f.ui->entries.isEmpty());
    QCOMPARE(d.banco("select descricao from t_lote where id = 1"), QStringLiteral("PRIMEIRO"));
    QVERIFY(!d.lista.updatesPending());

    // The screen's show handler ran for each opening, and runs again for the next.
    QCOMPARE(*c.mostras, 2);
    ModalDriver modal;
    modal.on(NomeTela, QStringLiteral("finds every control as it was"), [&] {
        QCOMPARE(estados(tela.get()), antes);
        QTest::keyClick(c.edtDescricao, Qt::Key_Escape);
    });
    modal.run([&] { tela->NovoRegistro(d.lista); });
    QCOMPARE(*c.mostras, 3);
    // Compared once more after closing, since closing could change the states as well.
    QCOMPARE(estados(tela.get()), antes);
}

void tst_DetailGrid::enterKey_data()
{
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<int>("colunaInicial");
    QTest::addColumn<QString>("focoDepois");
    QTest::addColumn<int>("colunaDepois");
    for (const QString v : {"DetailGrid5", "DetailGrid2"}) {
        const QByteArray n = v.toLatin1();
        // A column of -1 marks a case without a grid: no cell is selected before the key and none
        // is checked after it.
        QTest::newRow(n + " edit") << v << "edtDescricao" << -1 << "edtQtd" << -1;
        QTest::newRow(n + " memo") << v << "mmObs" << -1 << "mmObs" << -1;
        QTest::newRow(n + " grid") << v << "grdLotes" << 1 << "grdLotes" << 2;
        // The grid has columns 0 to 3, so Enter in column 3 goes round to column 0.
        QTest::newRow(n + " grid, last column") << v << "grdLotes" << 3 << "grdLotes" << 0;
    }
}

void tst_DetailGrid::enterKey()
{
    QFETCH(QString, variante);
    QFETCH(QString, controle);
    QFETCH(int, colunaInicial);
    QFETCH(QString, focoDepois);
    QFETCH(int, colunaDepois);
    Dono d;
    auto tela = novaTela(variante);
    Controles c = controles(tela.get());
    d.lista.moveTo(0);

    ModalDriver modal;
    modal.on(NomeTela, QStringLiteral("presses Enter"), [&] {
        auto *w = tela->findChild<QWidget *>(controle);
        w->setFocus(Qt::OtherFocusReason);
        if (colunaInicial >= 0)
            c.grdLotes->setCurrentIndex(c.grdLotes->model()->index(0, colunaInicial));
        // In lot 1 the notes are null, so the memo starts out empty and the expected text after
        // Enter in it is a single line break.
        const QString obsAntes = c.mmObs->text();
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(tela->focusWidget()->objectName(), focoDepois);
        if (colunaDepois >= 0)
            QCOMPARE(c.grdLotes->currentIndex().column(), colunaDepois);
        QCOMPARE(c.mmObs->text(), controle == "mmObs" ? obsAntes + QLatin1Char('\n') : obsAntes);
        // Drops the change that the line break in the memo makes, so that Esc closes without a
        // question; none is queued with an answer here.
        tela->Cancela();
        QTest::keyClick(tela->focusWidget(), Qt::Key_Escape);
    });
    modal.run([&] { tela->AlteraRegistro(d.lista); });
    QVERIFY(!tela->isVisible());
    QVERIFY(d.f.ui->entries.isEmpty());
}

void tst_DetailGrid::childListMenuKeys_data()
{
    QTest::addColumn<QString>("variante");
    QTest::addColumn<QString>("modifica"); // Modifica1's key
    QTest::newRow("DetailGrid5") << "DetailGrid5" << "Return";
    QTest::newRow("DetailGrid2") << "DetailGrid2" << "Alt+Return";
}

// The child list's menu (PopupMenu2) takes its keys while its list has the focus,
// before the screen's own (Ins there adds a child instead of saving); elsewhere
// the screen's keys apply.
void tst_DetailGrid::childListMenuKeys()
{
    QFETCH(QString, variante);
    QFETCH(QString, modifica);
    Dono d;
    auto tela = novaTela(variante);
    Controles c = controles(tela.get());
    // Attaches the menu to the list, which is what makes its keys apply while the list has the
    // focus.
    tela->setControlPopupMenu(c.grdLotes, tela->PopupMenu2);
    QStringList acionados;
    // Records the order in which the three entries fire, so the test sees both which action a key
    // reached and that it fired once.
    for (QAction *a : {tela->Adiciona1, tela->Modifica1, tela->Exclui1})
        guard::connect(a, &QAction::triggered, tela.get(), [&acionados, a] { acionados << a->objectName(); });
    d.f.ui->answer(UiServices::mrNo); // the second new row, left unsaved

    ModalDriver modal;
    modal.on(NomeTela, QStringLiteral("uses the child list's keys, then saves and starts another"), [&] {
        digita(c.edtDescricao, QStringLiteral("COM FILHOS"));
        c.grdLotes->setFocus();
        const QKeySequence mod = QKeySequence::fromString(modifica);
        QTest::keyClick(c.grdLotes, Qt::Key_Insert);
        // Takes the sequence apart into key and modifiers: "Alt+Return" is sent as Return with Alt
        // held, "Return" with no modifier.
        QTest::keyClick(c.grdLotes, Qt::Key(mod[0].key()), mod[0].keyboardModifiers());
        QTest::keyClick(c.grdLotes, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(acionados, (QStringList{"Adiciona1", "Modifica1", "Exclui1"}));
        // Still the two seeded rows: Ins in the list did not reach the screen's own save.
        QCOMPARE(d.banco("select count(*) from t_lote"), QStringLiteral("2"));
        // The current cell has not moved, although a plain Return in the grid would otherwise go
        // on to the next column, as enterKey checks.
        QCOMPARE(c.grdLotes->currentIndex().column(), 0);
        // Out of the list, Ins saves and starts a new record.
        c.edtDescricao->setFocus();
        QTest::keyClick(c.edtDescricao, Qt::Key_Insert);
        QCOMPARE(d.banco("select count(*) from t_lote"), QStringLiteral("3"));
        // The count is unchanged, so this Ins went to the screen and not to Adiciona1.
        QCOMPARE(acionados.size(), 3);
        QTest::keyClick(c.edtDescricao, Qt::Key_Escape);
    });
    modal.run([&] { tela->NovoRegistro(d.lista); });
}

// More controls than the record holds: every one is still locked (nothing can be
// saved), and the failure to record them all is reported.
void tst_DetailGrid::readOnlyBeyondTheRecord()
{
    Dono d;
    // Declared after the Dono, so the screen is destroyed before the query it was showing.
    TelaLote<TF_DetailGrid5> tela;
    QList<QAction *> extras;
    // The 512 extra entries come on top of the screen's own controls. The screen is their parent
    // and deletes them.
    for (int i = 0; i < 512; ++i) {
        extras << new QAction(&tela);
        extras.last()->setObjectName(QStringLiteral("Extra%1").arg(i));
    }
    d.restricao(QStringLiteral("no_update"), QStringLiteral("1"));
    ModalDriver modal;
    modal.on(NomeTela, QStringLiteral("finds saving locked"), [&] {
        QVERIFY(!tela.B_Grava->isEnabled());
        QVERIFY(!tela.Grava1->isEnabled());
        // The last one added is checked because it is the likeliest to fall beyond what the record
        // holds.
        QVERIFY(!extras.last()->isEnabled());
        tela.close();
    });
    modal.run([&] { tela.AlteraRegistro(d.lista); });
    const QStringList erros = d.f.tomaErros();
    QCOMPARE(erros.size(), 1);
    QVERIFY(erros.first().contains(QLatin1String("512")));
}

// The prohibitions cannot be read: the opening fails and the screen is not shown.
void tst_DetailGrid::prohibitionsFailureShowsNothing()
{
    Dono d;
    // Without this function, reading the prohibitions fails in the database and raises db::Error.
    d.f.exec(QStringLiteral("drop function pkg_quira.get_no_update()"));
    TelaLote<TF_DetailGrid5> tela;
    QVERIFY_THROWS_EXCEPTION(db::Error, tela.AlteraRegistro(d.lista));
    // FormShow did not run, and the check below shows that the failed opening did not leave the
    // owner's record in edit state.
    QCOMPARE(tela.mostras, 0);
    QCOMPARE(int(d.lista.state()), int(db::Query::State::Browse));
}

// Supplies main() with the application object that widgets need. The generated moc code is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_DetailGrid)
#include "tst_detailgrid.moc"
