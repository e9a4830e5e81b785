// The built library as a host loads it: exactly five entry points, driven in order.
#include "ModalDriver.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>
#include <dlfcn.h>
#include <libpq-fe.h>

class tst_Exports : public QObject {
    Q_OBJECT
private slots:
    void exactlyFiveExports();
    void hostCallingOrder();
};

static QString libraryPath() { return qEnvironmentVariable("COMPRAS_LIBRARY"); }

void tst_Exports::exactlyFiveExports()
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), libraryPath()});
    QVERIFY(nm.waitForFinished());
    QStringList names;
    for (const QString &line : QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char(' '), 2);
    names.sort();
    QCOMPARE(names, (QStringList{"DBSync", "Ex_F_SolicitacaoCompraLote", "LibExit", "ex_solicitacao_compra_usuario",
                                 "executa_solicitacao2"}));
}

void tst_Exports::hostCallingOrder()
{
    TestDatabase database;
    database.execAsHost(QStringLiteral("insert into quira.quira_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)"));

    void *lib = dlopen(libraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(lib, dlerror());
    auto dbSync = reinterpret_cast<void (*)(int, void *, int)>(dlsym(lib, "DBSync"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
    auto opener = reinterpret_cast<void (*)(int, bool)>(dlsym(lib, "Ex_F_SolicitacaoCompraLote"));
    QVERIFY(dbSync && libExit && opener);
    QVERIFY(!dlsym(lib, "_ZN6Module8instanceEv")); // nothing else leaks out

    // Start-up made the module's window; a bad handle is refused without a crash.
    dbSync(0, nullptr, 0);
    QCOMPARE(database.scalar("select count(*) from quira.quira_session"), QStringLiteral("1"));

    dbSync(0, database.handle(), 0);
    QCOMPARE(database.scalar("select count(*) from quira.quira_session"), QStringLiteral("0"));

    // A message box or the error dialog would wait for a user: the driver, with no
    // step to run, closes it and fails.
    ModalDriver modal;
    const auto before = QApplication::topLevelWidgets().size();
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
    QCOMPARE(dlclose(lib), 0);
}

QTEST_MAIN(tst_Exports)
#include "tst_exports.moc"
