// The module frame: session hand-over, DBSync, the openers' clock check, and the
// shared database routines.
#include "ModalDriver.h"
#include "ModuleFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "frame/Module.h"
#include "framework/C_Global_Form5.h"
#include "framework/U_QUIRA.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <libpq-fe.h>

// Module::instance() is shared by all these tests, so a test that calls startUp also calls
// libExit. Those that change the language or the local clock put them back first, or the next test
// would start from the changed state.
class tst_Frame : public QObject {
    Q_OBJECT
private slots:
    void startUpAndLibExitOrder();
    void handOverReadsOwnRowsInOrderAndDeletesThem();
    void dbSyncSetsLanguage_data();
    void dbSyncSetsLanguage();
    void dbSyncRefusesABadHandle();
    void hostKeepsItsLocaleAndTexts();
    void afterConnectLogsInBySelf();
    void modalOpenerClockBounds_data();
    void modalOpenerClockBounds();
    void modelessOpenersSkipClockAndStack();
    void nomeEmpresa();
    void materialEstaBloqueado_data();
    void materialEstaBloqueado();
    void registroAlterado();
    void proximoSequencial();
    void buscaValorAndConfiguracao();
    void identifiersFromOutsideAreRefused_data();
    void identifiersFromOutsideAreRefused();
    void habilitaControles();
    void iif();
    void logotipoEmpresa();
    void localizerFileBesideTheProgram();
};

void tst_Frame::startUpAndLibExitOrder()
{
    // No fixture is created here: startUp has to build the search screens, the error dialog and
    // the data module without a database connection.
    Module &m = Module::instance();
    m.startUp();
    QVERIFY(m.TF_PesquisaGlobal && m.TF_PesquisaGlobal2 && m.TF_PesquisaGlobal5 && m.TF_PesquisaGlobal5Report);
    QVERIFY(m.TF_Erro && m.DataModule);
    QCOMPARE(DataModule_Library(), m.DataModule.data());
    // Created in this order, each owned by the module's window.
    QStringList order;
    // Qt keeps children in the order they were added, so walking the list gives the creation
    // order. The filter leaves out whatever else the window owns.
    for (QObject *child : m.window()->children())
        if (child == m.TF_PesquisaGlobal || child == m.TF_PesquisaGlobal2 || child == m.TF_PesquisaGlobal5
            || child == m.TF_PesquisaGlobal5Report || child == m.TF_Erro || child == m.DataModule)
            order << child->metaObject()->className();
    QCOMPARE(order, (QStringList{"TF_PesquisaGlobal", "TF_PesquisaGlobal2", "TF_PesquisaGlobal5", "TF_PesquisaGlobal5Report",
                                 "TF_Erro", "TDataModule_Library"}));
    // A QPointer turns null when its object is destroyed. Keeping a separate one shows that
    // libExit really deletes the dialog and does not merely clear the module's own pointer.
    QPointer<QObject> erro = m.TF_Erro.data();
    m.libExit();
    QVERIFY(!m.TF_PesquisaGlobal && !m.TF_PesquisaGlobal2 && !m.TF_PesquisaGlobal5 && !m.TF_PesquisaGlobal5Report);
    QVERIFY(!m.TF_Erro && !m.DataModule && !erro);
    QCOMPARE(DataModule_Library(), nullptr);
}

// Writes one session row as the host would; order goes into n_value, which decides the reading
// order. The texts are placed in the statement unescaped, so they must hold no quotes.
static void writeRow(ModuleFixture &f, const QString &name, const QString &value, int order)
{
    f.database.execAsHost(QStringLiteral("insert into quira.quira_session (name, c_value, n_value) values ('%1', '%2', %3)")
               .arg(name, value).arg(order));
}

void tst_Frame::handOverReadsOwnRowsInOrderAndDeletesThem()
{
    ModuleFixture f;
    // Inserted out of sequence on purpose: n_value 2 before 1. The expected text has SERVER NAME
    // first, so the order comes from n_value and not from insertion.
    writeRow(f, "*BDE*LANGUAGE", "2", 2);
    writeRow(f, "*BDE*SERVER NAME", "quira", 1);
    // The marker is removed wherever it occurs in the name, not only at the front: this becomes
    // AB.
    writeRow(f, "*BDE*A*BDE*B", "x", 3);
    // Contains the marker but does not begin with it, so it is neither read nor deleted. Its
    // n_value 0 would have put it first if it had been taken.
    writeRow(f, "X*BDE*OTHER", "kept", 0);
    const QString text = f.dataModule->ParametrosSessaoBDE();
    // Each parameter ends in CR LF, the last one included.
    QCOMPARE(text, QStringLiteral("SERVER NAME=quira\r\nLANGUAGE=2\r\nAB=x\r\n"));
    QCOMPARE(f.scalar("select string_agg(name, ',') from quira.quira_session"), QStringLiteral("X*BDE*OTHER"));
}

// LANGUAGE as the host hands it over ("-": no such row), on the first DBSync or on a
// second one after a first in Spanish; the title of the error dialog shows which
// texts the screens take.
void tst_Frame::dbSyncSetsLanguage_data()
{
    QTest::addColumn<QString>("before"); // the first DBSync's LANGUAGE; empty: no first DBSync
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("spanish") << "" << "2" << 2 << "Mensaje";
    QTest::newRow("english") << "" << "3" << 3 << "Message";
    // Empty, non-numeric and missing values all give language 1. The "after spanish" rows repeat
    // them with 2 already active, to show that the fallback resets the language and does not keep
    // the previous one.
    QTest::newRow("empty") << "" << "" << 1 << "Mensagem";
    QTest::newRow("not a number") << "" << "abc" << 1 << "Mensagem";
    QTest::newRow("missing") << "" << "-" << 1 << "Mensagem";
    QTest::newRow("english after spanish") << "2" << "3" << 3 << "Message";
    QTest::newRow("portuguese after spanish") << "2" << "1" << 1 << "Mensagem";
    QTest::newRow("empty after spanish") << "2" << "" << 1 << "Mensagem";
    QTest::newRow("not a number after spanish") << "2" << "abc" << 1 << "Mensagem";
    QTest::newRow("missing after spanish") << "2" << "-" << 1 << "Mensagem";
    // A number of no language is kept as it came, and shows the Portuguese texts.
    QTest::newRow("no such language after spanish") << "2" << "7" << 7 << "Mensagem";
}

void tst_Frame::dbSyncSetsLanguage()
{
    QFETCH(QString, before);
    QFETCH(QString, value);
    ModuleFixture f;
    Module &m = Module::instance();
    m.startUp();
    // The first hand-over consumes its rows, so the second one below starts from an empty session
    // and sees only what is written for it.
    if (!before.isEmpty()) {
        writeRow(f, "*BDE*LANGUAGE", before, 1);
        m.dbSync(f.database.handle());
        QCOMPARE(m.DataModule->siLangDispatcher_Main->activeLanguage(), before.toInt());
    }
    // "-" writes no LANGUAGE row at all, unlike the empty value, which writes a row with empty
    // text.
    if (value != QLatin1String("-"))
        writeRow(f, "*BDE*LANGUAGE", value, 1);
    // Goes in for every case, so even with LANGUAGE missing there is a parameter to hand over, and
    // the check on USER NAME shows it arrived.
    writeRow(f, "*BDE*USER NAME", "ana", 2);
    m.dbSync(f.database.handle());
    QTEST(m.DataModule->siLangDispatcher_Main->activeLanguage(), "language");
    // The title is set again by a posted event, and no event loop runs here, so the events are
    // delivered by hand before it is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QTEST(m.TF_Erro->windowTitle(), "title");
    QCOMPARE(m.DataModule->Database1->param(QStringLiteral("USER NAME")), QStringLiteral("ana"));
    // The asterisks are literal in a LIKE pattern and only the percent sign is a wildcard, so this
    // counts every row that begins with the marker.
    QCOMPARE(f.scalar("select count(*) from quira.quira_session where name like '*BDE*%'"), QStringLiteral("0"));
    // Back to language 1 before the module ends, so the next row does not inherit this one's
    // language.
    m.DataModule->siLangDispatcher_Main->setActiveLanguage(1);
    m.libExit();
}

// The module's language and number format are its screens' own: the host's default
// locale and Qt's own texts in the host stay as the host set them.
void tst_Frame::hostKeepsItsLocaleAndTexts()
{
    // A default-constructed QLocale is a copy of the application's default. It and the Cancel text
    // are taken before the module starts, as the state to compare with afterwards.
    const QLocale antes;
    const QString cancelar = QCoreApplication::translate("QPlatformTheme", "Cancel");
    ModuleFixture f;
    Module &m = Module::instance();
    m.startUp();
    writeRow(f, "*BDE*LANGUAGE", "2", 1);
    m.dbSync(f.database.handle());
    QCOMPARE(m.DataModule->siLangDispatcher_Main->activeLanguage(), 2);
    QCOMPARE(QLocale(), antes);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelar);
    // The module's own texts do follow its language.
    QCOMPARE(QCoreApplication::translate("UiServices", "&Cancelar"), QStringLiteral("&Cancelar"));
    // The button text above reads the same in Portuguese and Spanish; this message differs between
    // the two, so it is the one that shows Spanish in use.
    QCOMPARE(QCoreApplication::translate("db::mensagens", "Este registro foi alterado por outro usuário. Feche a tela e abra novamente."),
             QStringLiteral("Este registro fue modificado por otro usuario. Cierre la pantalla y ábrala de nuevo."));
    ScreenForm tela;
    // The number format does not follow the language: with Spanish active, a screen still uses the
    // Brazilian locale.
    QCOMPARE(tela.locale(), QLocale(QLocale::Portuguese, QLocale::Brazil));
    m.DataModule->siLangDispatcher_Main->setActiveLanguage(1);
    m.libExit();
}

void tst_Frame::dbSyncRefusesABadHandle()
{
    ModuleFixture f;
    Module &m = Module::instance();
    m.startUp();
    // A good attachment comes first, so there is a connection to keep when the following calls are
    // refused.
    m.dbSync(f.database.handle());
    PGconn *closed = f.database.connect();
    PQfinish(closed);
    // libpq returns a connection object even when connecting fails, so this is a non-null handle
    // in a failed state, a different case from the null one.
    PGconn *bad = PQconnectdb("dbname=no_such_database_here user=postgres");
    QVERIFY_THROWS_EXCEPTION(db::Error, m.dbSync(nullptr));
    QVERIFY_THROWS_EXCEPTION(db::Error, m.dbSync(bad));
    // A refused handle still belongs to the caller, and a failed connection has to be released as
    // well.
    PQfinish(bad);
    // The module stays attached to the connection it had.
    QCOMPARE(m.DataModule->Database1->handle(), f.database.handle());
    // Asks for the database user through the attached connection, so it shows that the connection
    // still works and is not just remembered.
    QVERIFY(!UsuarioBanco().isEmpty());
    m.libExit();
}

void tst_Frame::afterConnectLogsInBySelf()
{
    ModuleFixture f;
    // A module that logs in by itself as an ERP login: the role enabled with the password
    // of its settings file (COMPRAS_SETTINGS), company from its parameters.
    db::Database &d = *f.dataModule->Database1;
    const QStringList login{QStringLiteral("SERVER NAME=") + f.database.name(), QStringLiteral("USER NAME=bruno"),
                            QStringLiteral("PASSWORD=") + TestDatabase::loginPassword(QStringLiteral("bruno"))};
    // Closed before the parameters change, so that the next open logs in afresh with them.
    d.close();
    // "x2" is not a number, so the company falls back to 1; further down, "2" is taken as it is.
    d.setParams(login + QStringList{QStringLiteral("DEFAULT COMPANY=x2")});
    d.open();
    QCOMPARE(EmpresaAtual().toInt(), 1);
    QCOMPARE(NomeEmpresa(1), QStringLiteral("METALÚRGICA QUIRA LTDA")); // the ERP's tables are reachable
    d.close();
    d.setParams(login + QStringList{QStringLiteral("DEFAULT COMPANY=2")});
    d.open();
    QCOMPARE(EmpresaAtual().toInt(), 2);
    d.close();
    // Points the settings at a file that does not exist. The login parameters are unchanged from
    // the open that succeeded, so the refusal can only come from the missing role password.
    qputenv("COMPRAS_SETTINGS", QByteArray("/nonexistent/compras.ini"));
    try {
        d.open(); // no role password: refused
        QFAIL("logged in without the role password");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(QLatin1String("ORA-01979")), qPrintable(e.message()));
    }
    // The failed open must not leave a half-made session that counts as connected.
    QVERIFY(!d.connected());
    // The variable belongs to the whole process; left set, it would make later logins in this
    // program look for the missing file.
    qunsetenv("COMPRAS_SETTINGS");
}

// A stand-in for the batch screen: records whether it was shown.
class ShownDialog : public QDialog {
public:
    using QDialog::QDialog;
    // Static because the opener creates the dialogs and the test may never hold them. shown only
    // grows, so each test sets it to zero first; alive falls again as dialogs are destroyed.
    static inline int shown = 0;
    static inline int alive = 0;
    ShownDialog(QWidget *p) : QDialog(p)
    {
        setObjectName(QStringLiteral("F_SolicitacaoCompraLote"));
        ++alive;
    }
    ~ShownDialog() override { --alive; }

protected:
    void showEvent(QShowEvent *e) override
    {
        ++shown;
        QDialog::showEvent(e);
    }
};

void tst_Frame::modalOpenerClockBounds_data()
{
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<bool>("shown");
    // The limit is inclusive on both sides: a difference of 10800 seconds is accepted, 10801 is
    // refused.
    QTest::newRow("3 hours behind") << -3 * 3600 << true;
    QTest::newRow("3 hours ahead") << 3 * 3600 << true;
    QTest::newRow("3 hours and a second behind") << -3 * 3600 - 1 << false;
    QTest::newRow("3 hours and a second ahead") << 3 * 3600 + 1 << false;
    QTest::newRow("same time") << 0 << true;
}

void tst_Frame::modalOpenerClockBounds()
{
    QFETCH(int, offsetSeconds);
    QFETCH(bool, shown);
    ModuleFixture f;
    Module &m = Module::instance();
    m.startUp();
    m.dbSync(f.database.handle());
    // Inside a transaction the server's clock stands still, so both readings agree.
    db::Transaction t(*m.DataModule->Database1);
    // The local clock is derived from the server's reading instead of the real time, so the
    // difference is exactly the offset. With 10801 the opener sees 3:00:01 and refuses.
    m.setLocalClock([offsetSeconds] { return DataServidor().addSecs(offsetSeconds); });
    // Replaces the real screen with the counting one; the opener supplies the owner.
    m.setScreenFactory([](QWidget *owner) { return new ShownDialog(owner); });
    ShownDialog::shown = 0;
    ModalDriver modal;
    // A handler is registered only where a screen is expected. In the refused cases opener(true)
    // returns without any dialog to close.
    if (shown)
        modal.on(QStringLiteral("F_SolicitacaoCompraLote"), QStringLiteral("the user closes the screen"),
                 [](QWidget &screen) { screen.close(); });
    modal.run([&] { m.opener(true); });
    // Checks both directions: exactly one showing when the clocks agree well enough, and none
    // otherwise.
    QCOMPARE(ShownDialog::shown == 1, shown);
    QCOMPARE(ShownDialog::alive, 0); // freed in both cases
    if (shown)
        QVERIFY(f.ui->entries.isEmpty());
    else
        QCOMPARE(f.ui->messages(), QStringList{QStringLiteral("Data/hora do servidor é muito diferente do computador local.")});
    QVERIFY(f.ui->entries.isEmpty() || f.ui->entries.first().kind == UiServices::Kind::Warning);
    // The module outlives this test, so the test's clock is taken out before leaving.
    m.setLocalClock({});
    m.libExit();
    // The guard outlives the module's database: the host's connection is out of the
    // module's transaction, and the guard's end does nothing.
    QCOMPARE(PQtransactionStatus(f.database.handle()), PQTRANS_IDLE);
}

void tst_Frame::modelessOpenersSkipClockAndStack()
{
    ModuleFixture f;
    Module &m = Module::instance();
    m.startUp();
    m.dbSync(f.database.handle());
    // Years away from the server's time, far outside the three hours. A modeless opener that
    // checked the clock would leave a message in entries.
    m.setLocalClock([] { return QDateTime(QDate(2000, 1, 1), QTime(0, 0)); });
    m.setScreenFactory([](QWidget *owner) { return new ShownDialog(owner); });
    ShownDialog::shown = 0;
    m.opener(false);
    // The second call puts its own screen in the member, so the first has to be remembered here.
    QPointer<QDialog> first = m.F_SolicitacaoCompraLote;
    m.opener(false);
    QVERIFY(first && m.F_SolicitacaoCompraLote && first != m.F_SolicitacaoCompraLote);
    QCOMPARE(ShownDialog::shown, 2);
    QVERIFY(f.ui->entries.isEmpty());
    // Nobody waits for a modeless screen: the user's closing frees it, the other stays.
    QPointer<QDialog> second = m.F_SolicitacaoCompraLote;
    first->close();
    // Closing only schedules the deletion, and no event loop runs in the test; delivering the
    // deferred deletes by hand lets the QPointer show the result.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(second && second->isVisible());
    // Only the closed screen was freed: two were created and one is left.
    QCOMPARE(ShownDialog::alive, 1);
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QCOMPARE(ShownDialog::alive, 0);
    m.setLocalClock({});
    m.libExit();
}

void tst_Frame::nomeEmpresa()
{
    ModuleFixture f;
    f.exec(QStringLiteral("update quira_fis.empresa set razao_social = 'Quira Alimentos Ltda' where codigo_empresa = 1"));
    // The name was stored in mixed case and comes back in capitals.
    QCOMPARE(NomeEmpresa(1), QStringLiteral("QUIRA ALIMENTOS LTDA"));
    // An unknown company gives an empty string, not an error.
    QCOMPARE(NomeEmpresa(987654), QString());
    // The parameters are cleared as well as the connection closed, so nothing could log in again.
    // The codes 0 and -1 must be answered without the database.
    f.dataModule->Database1->close(); // no query may be sent for these
    f.dataModule->Database1->setParams({});
    QCOMPARE(NomeEmpresa(0), QStringLiteral("<Todas>"));
    QCOMPARE(NomeEmpresa(-1), QStringLiteral("<Todas>"));
}

void tst_Frame::materialEstaBloqueado_data()
{
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("no history, situation B") << "B" << QStringList{} << true;
    QTest::newRow("no history, active") << "A" << QStringList{} << false;
    // The last history entry outweighs the material's own situation: B then D is free although the
    // situation says B, and D then B is blocked although it says A. The situation counts only when
    // there is no history.
    QTest::newRow("blocked then released") << "B" << QStringList{"B", "D"} << false;
    QTest::newRow("released then blocked") << "A" << QStringList{"D", "B"} << true;
}

void tst_Frame::materialEstaBloqueado()
{
    QFETCH(QString, situacao);
    QFETCH(QStringList, history);
    ModuleFixture f;
    const QString code = f.scalar("select min(codigo_material) from quira_mat.material");
    // Existing history would override the situation under test, so the material starts with none.
    f.exec(QStringLiteral("delete from quira_mat.historico_bloqueio_material where codigo_material = %1").arg(code));
    f.exec(QStringLiteral("update quira_mat.material set situacao = '%1' where codigo_material = %2").arg(situacao, code));
    // Each insert takes the highest id plus one (1 in an empty table), so ids rise in the order of
    // the list and the last element is the latest entry.
    for (const QString &tipo : history)
        f.exec(QStringLiteral("insert into quira_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, tipo)"
                              " values ((select coalesce(max(id_historico_bloqueio_material), 0) + 1 from quira_mat.historico_bloqueio_material), %1, '%2')")
                   .arg(code, tipo));
    QTEST(MaterialEstaBloqueado(code.toDouble()), "blocked");
    // A code with no material counts as not blocked.
    QCOMPARE(MaterialEstaBloqueado(-12345), false);
}

void tst_Frame::registroAlterado()
{
    ModuleFixture f;
    db::Query q;
    // A query over constants needs no table; with cached updates the edits stay in memory, so
    // nothing has to be written back.
    q.setSql(QStringLiteral("select 1::numeric n, 'a'::text t"));
    q.setCachedUpdates(true);
    // A null query is allowed and counts as unchanged.
    QVERIFY(!RegistroAlterado(nullptr));
    QVERIFY(!RegistroAlterado(&q)); // closed
    q.open();
    QVERIFY(!RegistroAlterado(&q)); // browsing
    q.edit();
    // Assigning a value does not count by itself: the old and new values are compared as text, and
    // both read the same here.
    q.fieldByName(QStringLiteral("n")).setValue(1.0); // same text form
    QVERIFY(!RegistroAlterado(&q));
    q.fieldByName(QStringLiteral("t")).setAsString(QStringLiteral("b"));
    QVERIFY(RegistroAlterado(&q));
    // Drops the edit to t, so the insertion below is judged on its own.
    q.cancel();
    q.afterInsert = [](db::Query &ds) { ds.fieldByName(QStringLiteral("n")).setValue(5.0); };
    q.append();
    QVERIFY(RegistroAlterado(&q)); // a default filled on insertion counts
}

void tst_Frame::proximoSequencial()
{
    ModuleFixture f;
    // Surrounding spaces are ignored. The next call gives the name without them and gets the
    // following number, so both reached the same sequence.
    const double a = ProximoSequencial(QStringLiteral("  QUIRA_MAT.SQ_SOLICITACAO_LOTE "));
    const double b = ProximoSequencial(QStringLiteral("QUIRA_MAT.SQ_SOLICITACAO_LOTE"));
    QCOMPARE(b, a + 1);
    try {
        ProximoSequencial(QStringLiteral(" QUIRA_MAT.SQ_NADA "));
        QFAIL("a missing sequence gave a value");
    } catch (const db::Error &e) {
        // The message quotes the name with its spaces removed.
        QCOMPARE(e.message(), QStringLiteral("Sequence QUIRA_MAT.SQ_NADA não existe!"));
    }
}

void tst_Frame::buscaValorAndConfiguracao()
{
    ModuleFixture f;
    f.exec(QStringLiteral("update quira_fis.empresa set razao_social = 'Empresa Um' where codigo_empresa = 1"));
    QCOMPARE(BuscaValor("QUIRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 1.0).toString(), QStringLiteral("Empresa Um"));
    // The extra condition is joined to the key: code 1 and code above 1 cannot both hold, so no
    // row is found and the result is an invalid QVariant, as for an unknown key.
    QCOMPARE(BuscaValor("QUIRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "CODIGO_EMPRESA > 1", 1.0), QVariant());
    QCOMPARE(BuscaValor("QUIRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 987654.0), QVariant());
    f.exec(QStringLiteral("update quira.config_quira set utiliza_baixa_solicit_compra = 1"));
    // The setting's name is accepted in mixed case.
    QCOMPARE(ValorConfiguracao(QStringLiteral("Utiliza_Baixa_Solicit_Compra")).toInt(), 1);
}

void tst_Frame::identifiersFromOutsideAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("statement") << "x; drop table quira_fis.empresa";
    QTest::newRow("quote") << "a'b";
    QTest::newRow("comment") << "a--";
    QTest::newRow("space") << "a b";
}

void tst_Frame::identifiersFromOutsideAreRefused()
{
    QFETCH(QString, name);
    ModuleFixture f;
    // The same name is tried as table, as column and as setting, since each of these becomes part
    // of the statement's text and cannot be passed as a bound value.
    QVERIFY_THROWS_EXCEPTION(db::Error, BuscaValor(name, "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 1.0));
    QVERIFY_THROWS_EXCEPTION(db::Error, BuscaValor("QUIRA_FIS.EMPRESA", name, "CODIGO_EMPRESA", "", 1.0));
    QVERIFY_THROWS_EXCEPTION(db::Error, ValorConfiguracao(name));
    try {
        ProximoSequencial(name);
        QFAIL("refused name accepted");
    } catch (const db::Error &e) {
        // A refused name gives the same message as a sequence that does not exist, so the caller
        // handles one kind of failure.
        QCOMPARE(e.message(), QStringLiteral("Sequence %1 não existe!").arg(name.trimmed()));
    }
    // Had the "statement" row been executed, the table would be gone and this query would fail.
    QCOMPARE(f.scalar("select count(*) > 0 from quira_fis.empresa"), QStringLiteral("t"));
}

void tst_Frame::habilitaControles()
{
    QWidget top;
    auto *outer = new QFrame(&top);
    auto *inner = new QFrame(outer);
    auto *edit = new QLineEdit(inner);
    auto *label = new QLabel(QStringLiteral("x"), inner);
    auto *button = new QPushButton(outer);
    auto *check = new QCheckBox(inner);
    auto *dateLike = new QLineEdit(inner);
    // This property moves a control from the read-only treatment of edit boxes to plain enabling
    // and disabling. The two line edits differ in nothing else, so the checks show the property
    // alone decides.
    dateLike->setProperty("habilitaControles", QStringLiteral("enable"));
    label->setEnabled(true);
    HabilitaControles(&top, false);
    QVERIFY(edit->isReadOnly());
    QVERIFY(edit->isEnabled()); // an edit box stays enabled
    QVERIFY(!button->isEnabled());
    QVERIFY(!check->isEnabled());
    QVERIFY(!dateLike->isEnabled());
    QVERIFY(!dateLike->isReadOnly());
    // Labels are left alone, so captions do not turn grey.
    QVERIFY(label->isEnabled());
    // Qt disables everything inside a disabled container, so frames must stay enabled; otherwise
    // the edit box, which should be read-only but enabled, would be disabled with them.
    QVERIFY(outer->isEnabled() && inner->isEnabled());
    // Undoes both kinds of treatment, read-only and disabled.
    HabilitaControles(&top, true);
    QVERIFY(!edit->isReadOnly());
    QVERIFY(button->isEnabled() && check->isEnabled() && dateLike->isEnabled());
}

void tst_Frame::iif()
{
    QCOMPARE(IIf(true, QStringLiteral("DESC"), QStringLiteral("ASC")).toString(), QStringLiteral("DESC"));
    // The condition may be a number: 0 counts as false, so the second value, 2, is returned.
    QCOMPARE(IIf(0, 1, 2).toInt(), 2);
}

void tst_Frame::logotipoEmpresa()
{
    ModuleFixture f;
    f.dataModule->SetEmpresa(1);
    // Company 1 has a readable image. Unreadable bytes and an unknown company must both give a
    // null image and not an error.
    QVERIFY(!LogotipoEmpresa().isNull());
    f.dataModule->SetEmpresa(3); // bytes that are no image
    QVERIFY(LogotipoEmpresa().isNull());
    f.dataModule->SetEmpresa(987654); // no such company
    QVERIFY(LogotipoEmpresa().isNull());
}

void tst_Frame::localizerFileBesideTheProgram()
{
    const QString path = TDataModule_Library::localizerPath();
    // The test writes and removes a file at this path, so one that is already there stops it
    // before it could be overwritten.
    QVERIFY(!QFile::exists(path));
    {
        TDataModule_Library none;
        // Without the file the localizer is inactive and returns the fallback text it was given.
        // The block destroys this data module before the file is written.
        QVERIFY(!none.cxLocalizer->active());
        QCOMPARE(none.cxLocalizer->text(QStringLiteral("GridNoDataInfoText"), QStringLiteral("builtin")), QStringLiteral("builtin"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("; grid texts\n[Portugu\xc3\xaas]\nGridNoDataInfoText=<Sem dados>\n[Espa\xc3\xb1ol]\nGridNoDataInfoText=<Sin datos>\n");
    // Closing writes the buffered text out, so the data module built next reads the whole file.
    file.close();
    TDataModule_Library dm;
    // The file was read during construction, so it can go at once. Removing it before the checks
    // also keeps a failed one from leaving it behind for the next run.
    QFile::remove(path);
    QVERIFY(dm.cxLocalizer->active());
    QCOMPARE(dm.cxLocalizer->languages(), (QStringList{QStringLiteral("Português"), QStringLiteral("Español")}));
    // Both sections define this key, and the answer comes from the second, Español. A key found in
    // neither section returns the caller's fallback.
    QCOMPARE(dm.cxLocalizer->text(QStringLiteral("GridNoDataInfoText"), QStringLiteral("builtin")), QStringLiteral("<Sin datos>"));
    QCOMPARE(dm.cxLocalizer->text(QStringLiteral("Other"), QStringLiteral("builtin")), QStringLiteral("builtin"));
}

QTEST_MAIN(tst_Frame)
#include "tst_frame.moc"
