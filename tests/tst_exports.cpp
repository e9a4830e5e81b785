// The built library as a host loads it: exactly five entry points, driven in order;
// and under hosts that misuse it, each in a process of its own (the test program run
// again as that host), which must end normally with the sanitizers quiet.
#include "ModalDriver.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <memory>
#include <new>
#include <stdexcept>

// The class checks the library in two ways: two tests inspect or load it in this process, and two
// table-driven tests hand each row to rodaHospedeiro, which starts this same program again with
// the row's case name. main sends such a start to hospedeiro::caso before it makes a QApplication,
// so each case sets its own order of application, database and library. Parent and child share
// nothing but the case name, the printed text and the exit status: a name in a row must match a
// branch of caso, and an expected line must match what the child or the library writes.
class tst_Exports : public QObject {
    Q_OBJECT
private slots:
    void exactlyFiveExports();
    void hostCallingOrder();
    void carelessHost_data();
    void carelessHost();
    void exitPaths_data();
    void exitPaths();

private:
    // Runs the test program again as the host of `caso` and checks how it ended.
    void rodaHospedeiro(const QString &caso, const QStringList &esperado);
};

// The path comes from the environment, which a started host inherits, so the test and its hosts
// load the same library.
static QString libraryPath() { return qEnvironmentVariable("COMPRAS_LIBRARY"); }

void tst_Exports::exactlyFiveExports()
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), libraryPath()});
    QVERIFY(nm.waitForFinished());
    QStringList names;
    // A line of nm reads address, type letter, name: from "0000000000001139 T DBSync", section 2
    // onwards leaves "DBSync". Exported data would be listed as well as functions, so either kind
    // makes the comparison fail.
    for (const QString &line : QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char(' '), 2);
    names.sort();
    // The expected list has to be in the order sort() gives, by character code: capitals come
    // before small letters, and "ex_s" before "exec" because the underscore (0x5F) is below "e"
    // (0x65).
    QCOMPARE(names, (QStringList{"DBSync", "Ex_F_SolicitacaoCompraLote", "LibExit", "ex_solicitacao_compra_usuario",
                                 "executa_solicitacao2"}));
}

void tst_Exports::hostCallingOrder()
{
    TestDatabase database;
    // This one row is the probe for DBSync: the count must still be 1 after the call with a null
    // handle and 0 after the call with a live one.
    database.execAsHost(QStringLiteral("insert into quira.quira_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)"));

    // RTLD_NOW makes an unresolved function fail here instead of at its first call, and RTLD_LOCAL
    // keeps the library's symbols out of reach of objects loaded later.
    void *lib = dlopen(libraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(lib, dlerror());
    // dlsym gives an untyped pointer, so the compiler cannot check these signatures. They must be
    // kept equal to the library's by hand, here and in Biblioteca.
    auto dbSync = reinterpret_cast<void (*)(int, void *, int)>(dlsym(lib, "DBSync"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
    auto opener = reinterpret_cast<void (*)(int, bool)>(dlsym(lib, "Ex_F_SolicitacaoCompraLote"));
    QVERIFY(dbSync && libExit && opener);
    // This is the mangled form of Module::instance(), a C++ symbol that a lookup by name must not
    // find.
    QVERIFY(!dlsym(lib, "_ZN6Module8instanceEv")); // nothing else leaks out

    // Start-up made the module's window; a bad handle is refused without a crash.
    dbSync(0, nullptr, 0);
    QCOMPARE(database.scalar("select count(*) from quira.quira_session"), QStringLiteral("1"));

    dbSync(0, database.handle(), 0);
    QCOMPARE(database.scalar("select count(*) from quira.quira_session"), QStringLiteral("0"));

    // A message box or the error dialog would wait for a user: the driver, with no
    // step to run, closes it and fails.
    ModalDriver modal;
    // Counted after the load and both DBSync calls, so windows made by those are already in the
    // figure and a larger count later is due to the opener.
    const auto before = QApplication::topLevelWidgets().size();
    // With false the opener shows the screen modeless and returns, so the window can be looked for
    // afterwards; with true it would stay in the call until the screen closes.
    modal.run([&] { opener(0, false); });
    QVERIFY2(modal.seen().isEmpty(), qPrintable(QStringLiteral("the opener showed a modal window: ") + modal.seen().join(", ")));
    QWidget *screen = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("F_SolicitacaoCompraLote"))
            screen = w;
    QVERIFY2(screen, "the opener showed no batch screen");
    QVERIFY(QApplication::topLevelWidgets().size() > before);
    screen->close();

    libExit();
    // Zero means that this reference to the library was given back; it does not prove that the
    // code left memory.
    QCOMPARE(dlclose(lib), 0);
}

// What a careless host does, in a process of its own (the row names the case).
void tst_Exports::carelessHost_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("esperado"); // lines the host printed on its way
    QTest::newRow("dlopen before the application") << "antes-da-aplicacao" << QStringList{"tela aberta e fechada"};
    QTest::newRow("dlclose without LibExit") << "sem-libexit" << QStringList{"tela aberta", "descarregada"};
    QTest::newRow("50 load and unload cycles") << "ciclos" << QStringList{"50 ciclos"};
    // No call of diz in this program prints "DBSync: nenhuma conexão", so that line has to come
    // from the library, on either stream. The "modal: ..." lines are printed by FechaModais, from
    // the window's object name.
    QTest::newRow("DBSync with a null, failed or dead handle")
        << "conexao-invalida" << QStringList{"DBSync: nenhuma conexão", "modal: TF_Erro", "tela aberta e fechada"};
    QTest::newRow("openers after LibExit") << "depois-do-libexit"
                                           << QStringList{"O módulo de compras não está iniciado", "sem tela",
                                                          "tela aberta e fechada"};
    QTest::newRow("a screen used after LibExit, message handler throwing")
        << "tratador-lanca" << QStringList{"tela aberta", "busca feita", "tela fechada"};
    QTest::newRow("a screen used after LibExit, message handler out of memory")
        << "tratador-sem-memoria" << QStringList{"tela aberta", "busca feita", "tela fechada"};
    QTest::newRow("error dialog failing on a lost connection")
        << "conexao-perdida" << QStringList{"modal: TF_Erro", "tela fechada", "tela aberta e fechada"};
}

void tst_Exports::carelessHost()
{
    QFETCH(QString, caso);
    QFETCH(QStringList, esperado);
    rodaHospedeiro(caso, esperado);
}

// The ways a host ends with the module's screens open, each in a process of its own:
// exit status 0, nothing from the sanitizers, and the host's connection idle and usable
// wherever the host still has it.
void tst_Exports::exitPaths_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("esperado");
    // The same text that verificaConexao prints; the two must change together. A case may run that
    // check twice while one match is enough here, but a failed check throws and ends the host with
    // status 1, so both count.
    const QString ociosa = QStringLiteral("conexão ociosa e utilizável");
    QTest::newRow("LibExit with the list open, then quit") << "libexit-tela-aberta" << QStringList{"tela aberta", ociosa};
    QTest::newRow("LibExit from a timer under a modal screen")
        << "libexit-sob-modal" << QStringList{"LibExit chamado", "modal: F_SolicitacaoCompraLote", "libexit concluído", ociosa};
    QTest::newRow("LibExit while the lookup reads in packets")
        << "libexit-pesquisa-em-pacotes"
        << QStringList{"pesquisa em pacotes", "LibExit chamado", "modal: F_PesquisaGlobal5", "libexit concluído", ociosa};
    QTest::newRow("quit without LibExit, list open") << "sai-sem-libexit" << QStringList{"tela aberta", ociosa};
    QTest::newRow("quit from the event loop without LibExit")
        << "sai-do-laco-sem-libexit" << QStringList{"tela aberta", "laço encerrado", ociosa};
    QTest::newRow("dlclose after LibExit, list open")
        << "descarrega-depois-do-libexit" << QStringList{"tela aberta", "descarregada", ociosa};
}

void tst_Exports::exitPaths()
{
    QFETCH(QString, caso);
    QFETCH(QStringList, esperado);
    rodaHospedeiro(caso, esperado);
}

// A failed QVERIFY returns from this method alone, not from the test that called it, so callers
// should have nothing after the call that relies on its success.
void tst_Exports::rodaHospedeiro(const QString &caso, const QStringList &esperado)
{
    QProcess host;
    host.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hospedeiro"), caso});
    // Four minutes cover the longest case. If the host hangs, for instance in a modal window
    // nobody closes, the check fails and the destructor of QProcess kills it.
    QVERIFY(host.waitForFinished(240000));
    const QString saida = QString::fromUtf8(host.readAllStandardOutput());
    const QString erros = QString::fromUtf8(host.readAllStandardError());
    const QString tudo = saida + QStringLiteral("\n---- stderr ----\n") + erros;
    // A crash shows in exitStatus. The exit code tells the rest apart: 1 for an exception that
    // reached main, 2 for an unknown case name.
    QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(tudo));
    // The text is searched as well as the status, because the undefined behaviour sanitizer by
    // default prints "runtime error:" and lets the program go on to exit with 0.
    for (const char *sinal : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        QVERIFY2(!erros.contains(QLatin1String(sinal)), qPrintable(tudo));
    // Lines are matched as substrings and in no order: "tela aberta" would also be found inside
    // "tela aberta e fechada". The order of steps is enforced by the cases themselves.
    for (const QString &linha : esperado)
        QVERIFY2(tudo.contains(linha), qPrintable(QStringLiteral("\"%1\" missing in:\n%2").arg(linha, tudo)));
    // Looked for in stdout alone and printed as the last step of caso, this line shows that the
    // host reached its end and did not leave early with status 0.
    QVERIFY2(saida.contains(QLatin1String("fim do caso")), qPrintable(tudo));
}

// ---- The careless hosts ----

namespace hospedeiro {

void diz(const QString &linha)
{
    // qPrintable encodes in the local 8-bit encoding while the parent decodes UTF-8, so accented
    // lines match where the local encoding is UTF-8. The flush matters because stdout into a pipe
    // is buffered in blocks, and a crash would lose the last lines.
    std::fputs(qPrintable(linha + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The handle and entry points are usable between carrega and descarrega; afterwards the function
// pointers still hold their old addresses. There is no destructor on purpose of the cases that end
// with the library loaded: unloading happens where a case calls descarrega.
struct Biblioteca {
    void *lib = nullptr;
    void (*dbSync)(int, void *, int) = nullptr;
    void (*libExit)() = nullptr;
    void (*opener)(int, bool) = nullptr;

    void carrega()
    {
        lib = dlopen(libraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            throw std::runtime_error(dlerror());
        dbSync = reinterpret_cast<void (*)(int, void *, int)>(dlsym(lib, "DBSync"));
        libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
        opener = reinterpret_cast<void (*)(int, bool)>(dlsym(lib, "Ex_F_SolicitacaoCompraLote"));
    }
    // LibExit is not called from here, so that a case can unload with or without it.
    void descarrega()
    {
        if (dlclose(lib) != 0)
            throw std::runtime_error(dlerror());
        lib = nullptr;
        diz(QStringLiteral("descarregada"));
    }
};

// Whatever modal window the module shows is closed as a user would, and named: a
// question whether to save is answered no.
struct FechaModais {
    // The timer lives in the object, so destroying the object stops the closing. Some cases create
    // it late or reset it to decide when windows may be closed.
    QTimer timer;
    FechaModais()
    {
        QObject::connect(&timer, &QTimer::timeout, [] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m)
                return;
            // A message box also gets its text printed, so the parent's output tells what the
            // module complained about.
            const auto *caixa = qobject_cast<QMessageBox *>(m);
            diz(QStringLiteral("modal: ") + m->objectName() + (caixa ? QStringLiteral("«%1»").arg(caixa->text()) : QString()));
            // Closed from the event loop, not from this timer: a question the closing
            // asks runs its own loop, in which this timer would not fire again.
            QMetaObject::invokeMethod(m, [m] {
                // The window is the context of this queued call, so the call is dropped if the
                // window is destroyed first. A message box without a No button falls through to
                // the next branch, since it is a QDialog too.
                if (auto *pergunta = qobject_cast<QMessageBox *>(m); pergunta && pergunta->button(QMessageBox::No))
                    pergunta->button(QMessageBox::No)->click();
                else if (auto *d = qobject_cast<QDialog *>(m))
                    d->reject();
                else
                    m->close();
            }, Qt::QueuedConnection);
        });
        timer.start(50);
    }
};

// Null means that no visible batch screen exists. Cases use it both ways: as proof that the opener
// worked, and as proof that it opened nothing after LibExit.
QWidget *telaDoLote()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("F_SolicitacaoCompraLote"))
            return w;
    return nullptr;
}

void fecha(QWidget *tela)
{
    QPointer<QWidget> t(tela);
    t->close();
    // A deletion posted by the closing would otherwise wait for the event loop. It is run now, so
    // the screen is gone before the case calls LibExit or unloads the code behind it; the QPointer
    // turns null when that has happened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (t)
        throw std::runtime_error("the closed screen is still alive");
    diz(QStringLiteral("tela fechada"));
}

// The batch screen opened modeless and closed by the user.
void abreEFecha(Biblioteca &b)
{
    b.opener(0, false);
    QWidget *tela = telaDoLote();
    if (!tela)
        throw std::runtime_error("the opener showed no batch screen");
    fecha(tela);
    diz(QStringLiteral("tela aberta e fechada"));
}

// A key typed and a click in a window of the host's own.
void hospedeiroTrabalha()
{
    // Each caller does this after descarrega: the events pass through the application, so a hook
    // the library had left in it would be run here with its code unloaded.
    QWidget janela;
    auto *botao = new QPushButton(QStringLiteral("ok"), &janela);
    janela.show();
    QTest::keyClick(&janela, Qt::Key_A);
    QTest::keyClick(botao, Qt::Key_Return);
    QTest::mouseClick(botao, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void terminaConexao(const TestDatabase &db, PGconn *c)
{
    // The server ends the session, but libpq on the client side notices at the next use, so the
    // handle can still look healthy when it is passed on.
    TestDatabase::execOn(db.superuser(), QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(c)));
}

// The host's connection after the module is done with it: no transaction left open,
// and a statement of the host's own runs on it.
void verificaConexao(PGconn *c)
{
    // This reads libpq's local state without asking the server. A broken connection gives
    // PQTRANS_UNKNOWN and is refused here as well.
    if (PQtransactionStatus(c) != PQTRANS_IDLE)
        throw std::runtime_error("the host's connection was left inside a transaction");
    PGresult *r = PQexec(c, "select 1");
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    if (!ok || PQtransactionStatus(c) != PQTRANS_IDLE)
        throw std::runtime_error("the host's connection does not take a statement");
    diz(QStringLiteral("conexão ociosa e utilizável"));
}

// The batch list opened modeless by the host.
QWidget *abreLista(Biblioteca &b)
{
    b.opener(0, false);
    QWidget *tela = telaDoLote();
    if (!tela)
        throw std::runtime_error("the opener showed no batch screen");
    QCoreApplication::processEvents();
    diz(QStringLiteral("tela aberta"));
    return tela;
}

// At `ms` from now, in the host's event loop (a modal window of the module's running
// it), `passo` runs.
void depois(int ms, std::function<void()> passo)
{
    // qApp is the context, so an application must exist, and the step is dropped if the
    // application goes first. Steps capture the case's locals by reference, so those must outlive
    // the wait.
    QTimer::singleShot(ms, qApp, [passo = std::move(passo)] {
        try {
            passo();
        } catch (const std::exception &e) {
            // Exceptions must not pass through Qt's event loop. A failed step therefore just
            // prints, and the parent notices because an expected line is missing.
            diz(QStringLiteral("step failed: ") + QString::fromUtf8(e.what()));
        }
    });
}

[[noreturn]] void lancaNaMensagem(QtMsgType, const QMessageLogContext &, const QString &)
{
    throw std::runtime_error("the host's message handler fails");
}

[[noreturn]] void semMemoriaNaMensagem(QtMsgType, const QMessageLogContext &, const QString &)
{
    // bad_alloc is not a runtime_error, so code that catches just the latter passes the other case
    // and fails this one.
    throw std::bad_alloc();
}

// The batch screen opened, the module shut down under it, and the user searching on it
// while the host's message handler is `tratador` (Qt's own warnings of the showing
// aside: a host whose handler throws on those fails with any window of its own).
void telaDepoisDoLibExit(Biblioteca &b, const TestDatabase &db, QtMessageHandler tratador)
{
    b.dbSync(0, db.handle(), 0);
    b.opener(0, false);
    QWidget *tela = telaDoLote();
    if (!tela)
        throw std::runtime_error("the opener showed no batch screen");
    QCoreApplication::processEvents();
    diz(QStringLiteral("tela aberta"));
    // Installed once the screen is up and removed before it closes, so the handler covers LibExit
    // and the search click.
    const QtMessageHandler antes = qInstallMessageHandler(tratador);
    b.libExit();
    if (auto *busca = tela->findChild<QAbstractButton *>(QStringLiteral("B_Localiza")))
        busca->click();
    qInstallMessageHandler(antes);
    diz(QStringLiteral("busca feita"));
    fecha(tela);
}

// Locals are destroyed in reverse order, so the order of declarations in a branch is part of what
// it tests. Do not rearrange application, database and closer to make the branches alike.
int caso(const QString &nome, int argc, char **argv)
{
    Biblioteca b;
    if (nome == QLatin1String("antes-da-aplicacao")) {
        TestDatabase db;
        b.carrega();
        QApplication app(argc, argv);
        FechaModais modais;
        b.dbSync(0, db.handle(), 0);
        abreEFecha(b);
        b.libExit();
        b.descarrega();
    } else if (nome == QLatin1String("sem-libexit")) {
        QApplication app(argc, argv);
        FechaModais modais;
        TestDatabase db;
        b.carrega();
        b.dbSync(0, db.handle(), 0);
        b.opener(0, false);
        if (!telaDoLote())
            throw std::runtime_error("the opener showed no batch screen");
        diz(QStringLiteral("tela aberta"));
        // The screen is still open and LibExit has not been called when the library is unloaded.
        b.descarrega();
        hospedeiroTrabalha();
    } else if (nome == QLatin1String("ciclos")) {
        QApplication app(argc, argv);
        FechaModais modais;
        TestDatabase db;
        // One application and one connection serve all rounds, so anything a round leaves in them
        // is met by the next load.
        for (int i = 0; i < 50; ++i) {
            b.carrega();
            b.dbSync(0, db.handle(), 0);
            abreEFecha(b);
            b.libExit();
            b.descarrega();
        }
        hospedeiroTrabalha();
        diz(QStringLiteral("50 ciclos"));
    } else if (nome == QLatin1String("conexao-invalida")) {
        QApplication app(argc, argv);
        FechaModais modais;
        TestDatabase db;
        b.carrega();
        b.dbSync(0, nullptr, 0);
        // A failed connection is still an object, with a bad status, and has to be released with
        // PQfinish. That happens right after DBSync, so the module must not use the pointer later.
        PGconn *falhou = PQconnectdb("dbname=no_such_database_here");
        b.dbSync(0, falhou, 0);
        PQfinish(falhou);
        PGconn *morta = db.connect();
        terminaConexao(db, morta);
        b.dbSync(0, morta, 0);
        // Runs the event loop long enough for the closer, which looks every 50 ms, to deal with an
        // error dialog.
        QTest::qWait(200);
        b.dbSync(0, db.handle(), 0);
        abreEFecha(b);
        // The dead handle is released after DBSync has given the module another one.
        PQfinish(morta);
        b.libExit();
        b.descarrega();
    } else if (nome == QLatin1String("depois-do-libexit")) {
        QApplication app(argc, argv);
        FechaModais modais;
        TestDatabase db;
        b.carrega();
        b.dbSync(0, db.handle(), 0);
        b.libExit();
        b.opener(0, false);
        b.opener(0, true);
        if (telaDoLote())
            throw std::runtime_error("a screen opened after LibExit");
        diz(QStringLiteral("sem tela"));
        // A second LibExit in a row must do no harm, and the DBSync after it must start the module
        // again.
        b.libExit();
        b.dbSync(0, db.handle(), 0);
        abreEFecha(b);
        b.libExit();
        b.descarrega();
    } else if (nome == QLatin1String("tratador-lanca") || nome == QLatin1String("tratador-sem-memoria")) {
        QApplication app(argc, argv);
        FechaModais modais;
        TestDatabase db;
        b.carrega();
        telaDepoisDoLibExit(b, db, nome.endsWith(QLatin1String("lanca")) ? lancaNaMensagem : semMemoriaNaMensagem);
        b.descarrega();
    } else if (nome == QLatin1String("conexao-perdida")) {
        QApplication app(argc, argv);
        FechaModais modais;
        TestDatabase db;
        b.carrega();
        b.dbSync(0, db.handle(), 0);
        b.opener(0, false);
        QWidget *tela = telaDoLote();
        if (!tela)
            throw std::runtime_error("the opener showed no batch screen");
        // The connection dies under the screen: the search fails, and so does the error
        // dialog's own question for the message.
        terminaConexao(db, db.handle());
        if (auto *busca = tela->findChild<QAbstractButton *>(QStringLiteral("B_Localiza")))
            busca->click();
        QTest::qWait(200);
        fecha(tela);
        // The old handle stays dead, so the module gets a new connection. This case owns it and
        // finishes it after LibExit and the unloading.
        PGconn *nova = db.connect();
        b.dbSync(0, nova, 0);
        abreEFecha(b);
        b.libExit();
        b.descarrega();
        PQfinish(nova);
    } else if (nome == QLatin1String("libexit-tela-aberta")) {
        // Declared outside the block so that the connection outlives the application: it is
        // checked after LibExit and again after the application is destroyed with the list open.
        TestDatabase db;
        {
            QApplication app(argc, argv);
            b.carrega();
            b.dbSync(0, db.handle(), 0);
            abreLista(b);
            b.libExit();
            verificaConexao(db.handle());
        }
        verificaConexao(db.handle());
    } else if (nome == QLatin1String("libexit-sob-modal")) {
        QApplication app(argc, argv);
        TestDatabase db;
        b.carrega();
        b.dbSync(0, db.handle(), 0);
        // Steps are set up first because the modal opener below blocks. At 100 ms LibExit runs
        // inside the screen's own loop; at 300 ms the closer appears and ends the screen. An
        // earlier closer would have shut the screen before LibExit was called.
        depois(100, [&] {
            b.libExit();
            diz(QStringLiteral("LibExit chamado"));
        });
        std::unique_ptr<FechaModais> modais;
        depois(300, [&] { modais = std::make_unique<FechaModais>(); });
        b.opener(0, true);
        diz(QStringLiteral("libexit concluído"));
        modais.reset();
        b.opener(0, false);
        if (telaDoLote())
            throw std::runtime_error("a screen opened after LibExit");
        verificaConexao(db.handle());
    } else if (nome == QLatin1String("libexit-pesquisa-em-pacotes")) {
        QApplication app(argc, argv);
        TestDatabase db;
        // More employees than one packet of the lookup.
        db.exec(QStringLiteral("insert into quira_rh.funcionario (codigo_funcionario, nome)"
                               " select 900000 + n, 'FUNCIONÁRIO ' || n from generate_series(1, 450) n"));
        b.carrega();
        b.dbSync(0, db.handle(), 0);
        QWidget *lista = abreLista(b);
        std::unique_ptr<FechaModais> modais;
        // The click on B_Novo below blocks in the detail's loop. At 200 ms this step opens the
        // lookup, whose loop runs inside this click; at 400 ms LibExit is called in the middle of
        // its reading; from 600 ms the closer shuts the windows, innermost first, and the calls
        // unwind.
        depois(200, [&] {
            QWidget *detalhe = QApplication::activeModalWidget();
            auto *busca = detalhe ? detalhe->findChild<QAbstractButton *>(QStringLiteral("btnPesquisaSolicitante")) : nullptr;
            if (!busca)
                throw std::runtime_error("no batch detail with its employee lookup");
            busca->click();
        });
        depois(400, [&] {
            QWidget *pesquisa = QApplication::activeModalWidget();
            auto *q = pesquisa ? pesquisa->findChild<QObject *>(QStringLiteral("Query")) : nullptr;
            // A null window leaves q null, so the first test also guards the objectName call. The
            // open transaction is the sign that the lookup still has packets to read.
            if (!q || pesquisa->objectName() != QLatin1String("F_PesquisaGlobal5")
                || PQtransactionStatus(db.handle()) != PQTRANS_INTRANS)
                throw std::runtime_error("the lookup is not reading in packets");
            diz(QStringLiteral("pesquisa em pacotes"));
            b.libExit();
            diz(QStringLiteral("LibExit chamado"));
        });
        depois(600, [&] { modais = std::make_unique<FechaModais>(); });
        if (auto *novo = lista->findChild<QAbstractButton *>(QStringLiteral("B_Novo")))
            novo->click();
        diz(QStringLiteral("libexit concluído"));
        modais.reset();
        QCoreApplication::processEvents();
        verificaConexao(db.handle());
    } else if (nome == QLatin1String("sai-sem-libexit")) {
        TestDatabase db;
        {
            QApplication app(argc, argv);
            b.carrega();
            b.dbSync(0, db.handle(), 0);
            abreLista(b);
        }
        // The application is already destroyed here, but the library is still loaded and is torn
        // down when the process ends, after this check. The parent judges that part by exit status
        // and stderr.
        verificaConexao(db.handle());
    } else if (nome == QLatin1String("sai-do-laco-sem-libexit")) {
        TestDatabase db;
        {
            QApplication app(argc, argv);
            b.carrega();
            b.dbSync(0, db.handle(), 0);
            abreLista(b);
            // The quit comes from inside the running loop, so exec returns normally and the
            // application is destroyed at the end of the block with the list open.
            QTimer::singleShot(100, &app, &QCoreApplication::quit);
            app.exec();
            diz(QStringLiteral("laço encerrado"));
        }
        verificaConexao(db.handle());
    } else if (nome == QLatin1String("descarrega-depois-do-libexit")) {
        QApplication app(argc, argv);
        TestDatabase db;
        b.carrega();
        b.dbSync(0, db.handle(), 0);
        abreLista(b);
        b.libExit();
        b.descarrega();
        hospedeiroTrabalha();
        verificaConexao(db.handle());
    } else {
        // Returns before the closing line, so a row whose name matches no branch fails instead of
        // passing with nothing tested.
        diz(QStringLiteral("no such case: ") + nome);
        return 2;
    }
    diz(QStringLiteral("fim do caso"));
    return 0;
}

} // namespace hospedeiro

int main(int argc, char **argv)
{
    // Any other arguments go on to QtTest, so its usual options still work when the program is run
    // as the test.
    if (argc == 3 && qstrcmp(argv[1], "--hospedeiro") == 0) {
        try {
            return hospedeiro::caso(QString::fromLocal8Bit(argv[2]), argc, argv);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "host failed: %s\n", e.what());
            return 1;
        }
    }
    QApplication app(argc, argv);
    tst_Exports test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_exports.moc"
