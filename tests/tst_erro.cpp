#include "ModuleFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "framework/Abort.h"
#include "framework/DBGrid.h"
#include "frame/U_Erro.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Acts on the next modal window as soon as its event loop runs; closes whatever is
// still modal after 10 s so that a forgotten dialog fails the test instead of hanging.
struct ModalDriver {
    QObject context;
    bool timedOut = false;
    QStringList seen; // classes of the modal windows acted on

    void onNext(std::function<void(QWidget *)> act)
    {
        QTimer::singleShot(0, &context, [this, act] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                seen << QString::fromLatin1(w->metaObject()->className());
                act(w);
            }
        });
        QTimer::singleShot(10000, &context, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                timedOut = true;
                w->close();
            }
        });
    }
};

// The ERP objects the error dialog calls: the real ones when the test template holds
// the ERP database, small stand-ins otherwise. The stand-ins follow the real ones
// where the tests look: the message is the first line without its severity prefix;
// every pending accounting batch without entries is one inconsistency.
void ensureErpObjects(ModuleFixture &f)
{
    f.exec(QStringLiteral(
        "create schema if not exists quira_fis;"
        "create table if not exists quira_fis.empresa (codigo_empresa numeric primary key,"
        "  razao_social varchar(100) not null, logotipo bytea);"
        "create table if not exists quira_fis.lote_contabil (chave serial primary key, codigo_empresa numeric not null,"
        "  data timestamp(0) not null, especie varchar(40) not null, documento varchar(60),"
        "  situacao char(1) not null default 'P');"
        "create table if not exists quira_fis.inconsistencia_contabilizacao (codigo_empresa numeric,"
        "  data timestamp(0), chave numeric, especie varchar(40), documento varchar(60), descricao_erro text,"
        "  sessao varchar(60) default 'teste');"));
    if (f.scalar(QStringLiteral("select to_regprocedure('pkg_quira.get_empresa()')")).isEmpty())
        f.exec(QStringLiteral("create schema if not exists pkg_quira;"
                              "create function pkg_quira.get_empresa() returns numeric language sql as $$ select 1::numeric $$;"
                              "insert into quira_fis.empresa values (1, 'Empresa de Teste', null) on conflict do nothing;"));
    if (f.scalar(QStringLiteral("select to_regprocedure('pkg_erro.mensagem_erro(text)')")).isEmpty())
        f.exec(QStringLiteral(
            "create schema if not exists pkg_erro;"
            "create function pkg_erro.mensagem_erro(p text) returns text language sql as $$"
            "  select btrim(regexp_replace(split_part(p, E'\\n', 1), '^\\s*(ERRO|ERROR)\\s*:\\s*', '')) $$;"));
    if (f.scalar(QStringLiteral("select to_regprocedure('pkg_inconsistencia_contabil.grava_inconsistencia()')")).isEmpty())
        f.exec(QStringLiteral(
            "create schema if not exists pkg_inconsistencia_contabil;"
            "create function pkg_inconsistencia_contabil.grava_inconsistencia() returns void language sql as $$"
            "  insert into quira_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)"
            "  select codigo_empresa, data, chave, especie, documento, 'Lote contábil sem lançamentos.'"
            "    from quira_fis.lote_contabil where situacao = 'P' $$;"
            "create function pkg_inconsistencia_contabil.zera_inconsistencia() returns void language sql as $$"
            "  delete from quira_fis.inconsistencia_contabilizacao where sessao = 'teste' $$;"));
}

// Exactly `count` pending accounting batches, each missing its entries.
void givenInconsistentBatches(ModuleFixture &f, int count)
{
    f.exec(QStringLiteral("delete from quira_fis.lote_contabil where situacao = 'P';"
                          "insert into quira_fis.lote_contabil (codigo_empresa, data, especie, documento)"
                          " select (select min(codigo_empresa) from quira_fis.empresa),"
                          "        timestamp '2024-03-01' + g * interval '1 day', 'TESTE', 'DOC-' || g"
                          "   from generate_series(1, %1) g")
               .arg(count));
}

int recordedInconsistencies(ModuleFixture &f)
{
    return f.scalar(QStringLiteral("select count(*) from quira_fis.inconsistencia_contabilizacao")).toInt();
}

const QString RawMessage = QStringLiteral("ERRO:  valor inválido para a quantidade\nDETALHE: linha 3 da solicitação");
const QString ShownMessage = QStringLiteral("valor inválido para a quantidade");

} // namespace

class TestErro : public QObject {
    Q_OBJECT
private slots:
    void dialogLayout();
    void messageBranch_data();
    void messageBranch();
    void closingWays_data();
    void closingWays();
    void copyTechnicalInformation();
    void messageLookupFailureShowsNothing();
    void accountingBranch_data();
    void accountingBranch();
    void listingFailureStillClears();
    void recordingFailureClearsNothing();
};

void TestErro::dialogLayout()
{
    TF_Erro dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Mensagem"));
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dlg.size(), QSize(479, 208));
    QCOMPARE(dlg.Image1->geometry(), QRect(0, 0, 479, 208));
    QVERIFY(!dlg.Image1->pixmap().isNull());
    QCOMPARE(dlg.Image2->size(), QSize(53, 57));
    QVERIFY(!dlg.Image2->pixmap().isNull());
    QCOMPARE(dlg.Memo1->size(), QSize(305, 90));
    QVERIFY(dlg.Memo1->isReadOnly());
    QCOMPARE(dlg.Memo1->palette().color(QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(dlg.SpeedButton1->text(), QStringLiteral("&OK"));
    QVERIFY(dlg.SpeedButton1->font().bold());
    QCOMPARE(dlg.SpeedButton1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(dlg.PopupMenu1->actions(), (QList<QAction *>{dlg.Copiarinformaestcnicas1, dlg.Fechar1}));
    QCOMPARE(dlg.Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    QCOMPARE(dlg.Fechar1->text(), QStringLiteral("Fechar"));
    QCOMPARE(dlg.Fechar1->shortcut(), QKeySequence(Qt::Key_Return));
    // The memo's context menu is PopupMenu1.
    dlg.show();
    emit dlg.Memo1->customContextMenuRequested(QPoint(5, 5));
    QTRY_VERIFY(dlg.PopupMenu1->isVisible());
    dlg.PopupMenu1->hide();
}

void TestErro::messageBranch_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("databaseError");
    QTest::addColumn<QString>("shown");
    QTest::newRow("database error") << RawMessage << true << ShownMessage;
    QTest::newRow("other exception") << QStringLiteral("ERRO: arquivo não encontrado") << false
                                     << QStringLiteral("arquivo não encontrado");
    // The marker counts only in capitals.
    QTest::newRow("marker in lower case") << QStringLiteral("ERRO:  ctb_online: lote 12 recusado") << true
                                          << QStringLiteral("ctb_online: lote 12 recusado");
}

void TestErro::messageBranch()
{
    QFETCH(QString, raw);
    QFETCH(bool, databaseError);
    QFETCH(QString, shown);
    ModuleFixture f;
    ensureErpObjects(f);
    givenInconsistentBatches(f, 1);
    QCOMPARE(f.scalar(QStringLiteral("select pkg_erro.mensagem_erro('%1')").arg(raw)), shown);

    TF_Erro dlg;
    installErrorHandler(&dlg);
    dlg.Memo1->setPlainText(QStringLiteral("mensagem anterior"));
    ModalDriver driver;
    QString memoWhileShown;
    driver.onNext([&](QWidget *w) {
        QCOMPARE(w, &dlg);
        memoWhileShown = dlg.Memo1->toPlainText();
        dlg.SpeedButton1->click();
    });
    // An event handler fails: the guard hands the exception to the dialog.
    QVERIFY(!guard::run([&] {
        if (databaseError)
            throw db::Error(raw);
        throw std::runtime_error(raw.toStdString());
    }));

    QVERIFY(!driver.timedOut);
    QCOMPARE(driver.seen, QStringList{QStringLiteral("TF_Erro")});
    QCOMPARE(memoWhileShown, shown);
    QCOMPARE(dlg.Memo1->toPlainText(), shown);
    QCOMPARE(dlg.sMensagemTecnica, raw);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // An ordinary error records no inconsistency.
    QCOMPARE(recordedInconsistencies(f), 0);
}

void TestErro::closingWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("OK button") << QStringLiteral("button");
    QTest::newRow("Fechar") << QStringLiteral("menu");
    QTest::newRow("Enter") << QStringLiteral("enter");
}

void TestErro::closingWays()
{
    QFETCH(QString, way);
    ModuleFixture f;
    ensureErpObjects(f);
    TF_Erro dlg;
    ModalDriver driver;
    driver.onNext([&](QWidget *) {
        if (way == QLatin1String("button")) {
            QTest::mouseClick(dlg.SpeedButton1, Qt::LeftButton);
        } else if (way == QLatin1String("menu")) {
            dlg.Fechar1->trigger();
        } else {
            dlg.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            dlg.Memo1->setFocus();
            QTest::keyClick(dlg.windowHandle(), Qt::Key_Return);
        }
    });
    dlg.Translate(db::Error(RawMessage));
    QVERIFY(!driver.timedOut);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
}

void TestErro::copyTechnicalInformation()
{
    ModuleFixture f;
    ensureErpObjects(f);
    TF_Erro dlg;
    ModalDriver driver;
    driver.onNext([&](QWidget *) {
        dlg.Copiarinformaestcnicas1->trigger();
        dlg.SpeedButton1->click();
    });
    dlg.Translate(db::Error(RawMessage));
    QVERIFY(!driver.timedOut);
    QCOMPARE(f.ui->clipboard, QStringLiteral("****** Mensagem Exibida ******\n") + ShownMessage +
                                  QStringLiteral("\n\n****** Mensagem Técnica ******\n") + RawMessage +
                                  QStringLiteral("\n"));
}

void TestErro::messageLookupFailureShowsNothing()
{
    ModuleFixture f;
    ensureErpObjects(f);
    f.exec(QStringLiteral("alter function pkg_erro.mensagem_erro(text) rename to mensagem_erro_fora"));
    TF_Erro dlg;
    dlg.Memo1->setPlainText(QStringLiteral("mensagem anterior"));
    ModalDriver driver;
    driver.onNext([&](QWidget *w) { w->close(); });
    QVERIFY_THROWS_EXCEPTION(db::Error, dlg.Translate(db::Error(RawMessage)));
    QCoreApplication::processEvents();
    QVERIFY(driver.seen.isEmpty());
    QCOMPARE(dlg.Memo1->toPlainText(), QStringLiteral("mensagem anterior"));
}

void TestErro::accountingBranch_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("batches");
    const QString afterNumber = QStringLiteral("ERRO:  P0001: CTB_ONLINE: contabilização on-line bloqueada");
    QTest::newRow("marker first, two batches") << QStringLiteral("CTB_ONLINE: lote 7 recusado") << 2;
    QTest::newRow("after an error number") << afterNumber << 3;
    QTest::newRow("at the end") << QStringLiteral("falha na contabilização (CTB_ONLINE)") << 1;
    QTest::newRow("nothing recorded") << afterNumber << 0;
}

void TestErro::accountingBranch()
{
    QFETCH(QString, raw);
    QFETCH(int, batches);
    ModuleFixture f;
    ensureErpObjects(f);
    givenInconsistentBatches(f, batches);

    TF_Erro dlg;
    ModalDriver driver;
    int listed = -1, recordedMeanwhile = -1;
    QString footer;
    QStringList documents;
    driver.onNext([&](QWidget *w) {
        auto *screen = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(w);
        QVERIFY(screen);
        listed = screen->Q_Inconsistencia->recordCount();
        footer = screen->cxGrid1->footerText(QStringLiteral("CODIGO_EMPRESA"));
        for (int row = 0; row < listed; ++row)
            documents << screen->cxGrid1->displayText(row, QStringLiteral("DOCUMENTO"));
        recordedMeanwhile = recordedInconsistencies(f);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
        screen->Sair1->trigger(); // Esc
    });
    dlg.Translate(db::Error(raw));

    QVERIFY(!driver.timedOut);
    if (batches == 0) {
        QVERIFY(driver.seen.isEmpty()); // neither the list nor the error dialog
    } else {
        QCOMPARE(driver.seen, QStringList{QStringLiteral("TF_ProcessarContabilizacaoInconsistencia")});
        QCOMPARE(listed, batches);
        QCOMPARE(recordedMeanwhile, batches);
        QCOMPARE(footer, QStringLiteral("Total:%1").arg(batches));
        QStringList expected;
        for (int i = 1; i <= batches; ++i)
            expected << QStringLiteral("DOC-%1").arg(i);
        QCOMPARE(documents, expected);
    }
    QCOMPARE(recordedInconsistencies(f), 0);
    QVERIFY(dlg.sMensagemTecnica.isEmpty()); // no message for the exception itself
}

void TestErro::listingFailureStillClears()
{
    ModuleFixture f;
    ensureErpObjects(f);
    givenInconsistentBatches(f, 2);
    // A row recorded earlier in the module's session, and one of another session: the
    // clearing block removes the first; the second is not the session's to see or remove.
    f.database.execAsHost(QStringLiteral("insert into quira_fis.inconsistencia_contabilizacao (codigo_empresa, chave, especie)"
                                         " values (1, 98, 'ANTERIOR')"));
    f.exec(QStringLiteral("insert into quira_fis.inconsistencia_contabilizacao (codigo_empresa, chave, especie, sessao)"
                          " values (1, 99, 'OUTRA', 'outra sessao')"));
    // The list cannot be created: its creation asks for the current company.
    f.exec(QStringLiteral("alter function pkg_quira.get_empresa() rename to get_empresa_fora"));

    TF_Erro dlg;
    ModalDriver driver;
    driver.onNext([&](QWidget *w) { w->close(); });
    QVERIFY_THROWS_EXCEPTION(db::Error, dlg.Translate(db::Error(QStringLiteral("CTB_ONLINE: lote recusado"))));
    QCoreApplication::processEvents();
    QVERIFY(driver.seen.isEmpty());
    QCOMPARE(f.database.scalarAsHost(QStringLiteral("select count(*) from quira_fis.inconsistencia_contabilizacao")),
             QStringLiteral("0"));
    QCOMPARE(f.scalar(QStringLiteral("select string_agg(especie, ',') from quira_fis.inconsistencia_contabilizacao")),
             QStringLiteral("OUTRA"));
}

void TestErro::recordingFailureClearsNothing()
{
    ModuleFixture f;
    ensureErpObjects(f);
    givenInconsistentBatches(f, 2);
    f.database.execAsHost(QStringLiteral("insert into quira_fis.inconsistencia_contabilizacao (codigo_empresa, chave, especie)"
                                         " values (1, 99, 'ANTERIOR')"));
    f.exec(QStringLiteral("alter function pkg_inconsistencia_contabil.grava_inconsistencia() rename to grava_fora"));

    TF_Erro dlg;
    ModalDriver driver;
    driver.onNext([&](QWidget *w) { w->close(); });
    QVERIFY_THROWS_EXCEPTION(db::Error, dlg.Translate(db::Error(QStringLiteral("CTB_ONLINE: lote recusado"))));
    QCoreApplication::processEvents();
    QVERIFY(driver.seen.isEmpty());
    QCOMPARE(recordedInconsistencies(f), 1);
}

QTEST_MAIN(TestErro)
#include "tst_erro.moc"
