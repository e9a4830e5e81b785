/*
 * Drives the TF_Erro dialog against a PostgreSQL test database and checks what it shows, keeps,
 * copies and clears for different failures. A test prepares the database through ModuleFixture,
 * queues window steps on a ModalDriver with on(), then causes a failure inside run(), either by
 * throwing within guard::run or by calling Translate directly. Steps have to be queued before
 * run(), because they are what closes the modal windows; they report through captured locals that
 * are checked afterwards. Ordinary failures end in a translated message, while text holding
 * CTB_ONLINE leads to recording, listing and clearing accounting inconsistencies.
 */
#include "ModalDriver.h"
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
#include <QToolButton>
#include <QtTest>

namespace {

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
    // split_part keeps the text before the first line break, then the expression drops the
    // severity, its colon and the blanks around them. 'ERRO:  valor inválido' followed by a
    // DETALHE line becomes 'valor inválido'; a text that does not start with ERRO or ERROR is only
    // trimmed.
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
    // Pending batches already there go first, so the result is `count` batches and not `count`
    // more. For 2, generate_series gives DOC-1 on 2024-03-02 and DOC-2 on 2024-03-03; for 0 it
    // gives no row and nothing is pending. An empty company table would make min() null, which
    // codigo_empresa refuses.
    f.exec(QStringLiteral("delete from quira_fis.lote_contabil where situacao = 'P';"
                          "insert into quira_fis.lote_contabil (codigo_empresa, data, especie, documento)"
                          " select (select min(codigo_empresa) from quira_fis.empresa),"
                          "        timestamp '2024-03-01' + g * interval '1 day', 'TESTE', 'DOC-' || g"
                          "   from generate_series(1, %1) g")
               .arg(count));
}

// There is no filter on `sessao`, so rows of any session that the fixture's query can see are
// counted.
int recordedInconsistencies(ModuleFixture &f)
{
    return f.scalar(QStringLiteral("select count(*) from quira_fis.inconsistencia_contabilizacao")).toInt();
}

// The second line and the prefix with its two blanks matter: they make the raw text differ from
// ShownMessage, so a dialog that skipped the translation would be noticed.
const QString RawMessage = QStringLiteral("ERRO:  valor inválido para a quantidade\nDETALHE: linha 3 da solicitação");
const QString ShownMessage = QStringLiteral("valor inválido para a quantidade");

} // namespace

class tst_Erro : public QObject {
    Q_OBJECT
private slots:
    void dialogLayout();
    // QtTest pairs this slot with the one of the same name without `_data` and runs that one once
    // for each row, so the two must be renamed together.
    void messageBranch_data();
    void messageBranch();
    void constraintMessages_data();
    void constraintMessages();
    void closingWays_data();
    void closingWays();
    void copyTechnicalInformation();
    void messageLookupFailureShowsTheRawText();
    void userMessagesAndFailuresMeanwhile();
    void accountingBranch_data();
    void accountingBranch();
    void listingFailureStillClears();
    void recordingFailureClearsNothing();
};

void tst_Erro::dialogLayout()
{
    TF_Erro dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Mensagem"));
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dlg.size(), QSize(479, 208));
    // The image starts at the corner and has the dialog's own size, so resizing one means resizing
    // both.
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
    // Compares pointers and order: exactly these two actions, with the copy action first.
    QCOMPARE(dlg.PopupMenu1->actions(), (QList<QAction *>{dlg.Copiarinformaestcnicas1, dlg.Fechar1}));
    QCOMPARE(dlg.Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
    QCOMPARE(dlg.Fechar1->text(), QStringLiteral("Fechar"));
    QCOMPARE(dlg.Fechar1->shortcut(), QKeySequence(Qt::Key_Return));
    // The memo's context menu is PopupMenu1.
    dlg.show();
    // The signal is emitted in place of a right click, so this checks the connection to the menu.
    // The menu may become visible only after events have been processed, hence the polling check,
    // and it is hidden again so that no open popup outlives the test.
    emit dlg.Memo1->customContextMenuRequested(QPoint(5, 5));
    QTRY_VERIFY(dlg.PopupMenu1->isVisible());
    dlg.PopupMenu1->hide();
}

void tst_Erro::messageBranch_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("databaseError");
    QTest::addColumn<QString>("shown");
    QTest::newRow("database error") << RawMessage << true << ShownMessage;
    // Thrown as a std::runtime_error, to show that the prefix is also removed from a failure that
    // does not come from the database layer.
    QTest::newRow("other exception") << QStringLiteral("ERRO: arquivo não encontrado") << false
                                     << QStringLiteral("arquivo não encontrado");
    // The marker counts only in capitals.
    QTest::newRow("marker in lower case") << QStringLiteral("ERRO:  ctb_online: lote 12 recusado") << true
                                          << QStringLiteral("ctb_online: lote 12 recusado");
}

void tst_Erro::messageBranch()
{
    QFETCH(QString, raw);
    QFETCH(bool, databaseError);
    QFETCH(QString, shown);
    ModuleFixture f;
    ensureErpObjects(f);
    // One batch is pending although no row here is an accounting failure. If the accounting route
    // were taken by mistake, the list would open and driver.seen() would tell; with no batch that
    // route falls back to the plain message and the mistake would go unnoticed.
    givenInconsistentBatches(f, 1);
    // Tries the database function by itself first, so that a difference here points to
    // mensagem_erro and one further down to the dialog. The text is pasted between quotes, so a
    // row's raw text must not contain an apostrophe.
    QCOMPARE(f.scalar(QStringLiteral("select pkg_erro.mensagem_erro('%1')").arg(raw)), shown);

    TF_Erro dlg;
    installErrorHandler(&dlg);
    // Old text is left in the memo to show that a new message replaces it and is not appended.
    dlg.Memo1->setPlainText(QStringLiteral("mensagem anterior"));
    ModalDriver driver;
    QString memoWhileShown;
    driver.on(QStringLiteral("TF_Erro"), QStringLiteral("reads the message, then OK"), [&](QWidget &w) {
        // Compares addresses: the window that opens must be the very instance given to
        // installErrorHandler, not another TF_Erro.
        QCOMPARE(&w, static_cast<QWidget *>(&dlg));
        memoWhileShown = dlg.Memo1->toPlainText();
        dlg.SpeedButton1->click();
    });
    // An event handler fails: the guard hands the exception to the dialog.
    QVERIFY(!driver.run([&] {
        return guard::run([&] {
            if (databaseError)
                throw db::Error(raw);
            // toStdString encodes as UTF-8, so the accent in 'não encontrado' survives only if the
            // dialog decodes the text the same way.
            throw std::runtime_error(raw.toStdString());
        });
    }));

    QCOMPARE(driver.seen(), QStringList{QStringLiteral("TF_Erro")});
    // The memo is compared as read while open and again after closing, so closing must not empty
    // it. sMensagemTecnica keeps the whole raw text, with the prefix and the DETALHE line that the
    // memo leaves out.
    QCOMPARE(memoWhileShown, shown);
    QCOMPARE(dlg.Memo1->toPlainText(), shown);
    QCOMPARE(dlg.sMensagemTecnica, raw);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // An ordinary error records no inconsistency.
    QCOMPARE(recordedInconsistencies(f), 0);
}

// A statement the database refuses, run by an ERP login on the module's connection:
// what the error dialog shows is the message registered for that constraint and kind.
void tst_Erro::constraintMessages_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("shown");
    // QtTest turns a plain literal into a QString, which matches the declared column type. The
    // statements depend on rows already in the database; this one is refused only because a batch
    // with id 1 exists.
    QTest::newRow("primary key")
        << "insert into quira_mat.solicitacao_lote (id_solicitacao_lote, codigo_empresa, data_solicitacao, descricao,"
           " origem, tipo, prioridade) values (1, 1, localtimestamp(0), 'REPETIDO', 'L', 1, 0)"
        << "Já existe um lote de solicitação de compra com esta chave.";
    // Request 1 is given number 2, so another request of the same year must already hold that
    // number.
    QTest::newRow("unique constraint")
        << "update quira_mat.solicitacao_compra set numero_solicitacao = 2 where id_solicitacao_compra = 1"
        << "Já existe uma solicitação de compra com este ano e número.";
    QTest::newRow("unique index")
        << "update quira_mat.conversao_unidade set unidade_default = 1"
           " where codigo_material = 1001 and unidade_medida_conversao = 'CX'"
        << "O material já possui uma unidade de conversão default.";
    QTest::newRow("check")
        << "update quira_mat.solicitacao_compra set quantidade = 0 where id_solicitacao_compra = 1"
        << "A quantidade deve ser maior ZERO !";
    QTest::newRow("not null")
        << "update quira_mat.solicitacao_compra set codigo_material = null where id_solicitacao_compra = 1"
        << "É necessário informar o material da solicitação de compra.";
    // The batch constraint of a request has a message for each side.
    QTest::newRow("foreign key, missing row")
        << "update quira_mat.solicitacao_compra set id_solicitacao_lote = 999 where id_solicitacao_compra = 1"
        << "O lote de solicitação de compra não está gravado. Grave o lote antes de incluir as suas solicitações.";
    QTest::newRow("foreign key, referenced row")
        << "delete from quira_mat.solicitacao_lote where id_solicitacao_lote = 1"
        << "Não é possível excluir o lote: existem solicitações de compra vinculadas a ele. Exclua as solicitações do"
           " lote antes de excluí-lo.";
    // A raised exception names no constraint, so its own text is shown, and the detail 'material
    // 1001' stays out of the memo.
    QTest::newRow("no registered message")
        << "do $$ begin raise exception 'Saldo insuficiente no almoxarifado.' using detail = 'material 1001'; end $$"
        << "Saldo insuficiente no almoxarifado.";
}

void tst_Erro::constraintMessages()
{
    QFETCH(QString, statement);
    ModuleFixture f;
    f.loginAs(QStringLiteral("ana"));
    TF_Erro dlg;
    installErrorHandler(&dlg);
    ModalDriver driver;
    QString shown;
    driver.on(QStringLiteral("TF_Erro"), QStringLiteral("reads the message, then OK"), [&] {
        shown = dlg.Memo1->toPlainText();
        dlg.SpeedButton1->click();
    });
    // The negated result stands for a failed action, so a statement that the database accepted
    // would be caught here, before the texts are compared.
    QVERIFY(!driver.run([&] {
        return guard::run([&] {
            db::Query q;
            q.setSql(statement);
            q.execSql();
        });
    }));
    // QTEST fetches the column `shown` itself and compares it with the local of that name; a
    // QFETCH would declare the same name twice.
    QTEST(shown, "shown");
}

void tst_Erro::closingWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("OK button") << QStringLiteral("button");
    QTest::newRow("Fechar") << QStringLiteral("menu");
    QTest::newRow("Enter") << QStringLiteral("enter");
}

void tst_Erro::closingWays()
{
    QFETCH(QString, way);
    ModuleFixture f;
    ensureErpObjects(f);
    TF_Erro dlg;
    ModalDriver driver;
    driver.on(QStringLiteral("TF_Erro"), QStringLiteral("closes by ") + way, [&] {
        if (way == QLatin1String("button")) {
            QTest::mouseClick(dlg.SpeedButton1, Qt::LeftButton);
        } else if (way == QLatin1String("menu")) {
            dlg.Fechar1->trigger();
        } else {
            // Window shortcuts work only in the active window, so the test waits for activation.
            // The memo has the focus when the key arrives, so Return must reach the shortcut of
            // Fechar1 past a text editor.
            dlg.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            dlg.Memo1->setFocus();
            QTest::keyClick(dlg.windowHandle(), Qt::Key_Return);
        }
    });
    driver.run([&] { dlg.Translate(db::Error(RawMessage)); });
    // The three ways must end with the same result, so a caller cannot tell them apart.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
}

void tst_Erro::copyTechnicalInformation()
{
    ModuleFixture f;
    ensureErpObjects(f);
    TF_Erro dlg;
    ModalDriver driver;
    driver.on(QStringLiteral("TF_Erro"), QStringLiteral("copies, then OK"), [&] {
        dlg.Copiarinformaestcnicas1->trigger();
        dlg.SpeedButton1->click();
    });
    driver.run([&] { dlg.Translate(db::Error(RawMessage)); });
    // The copy is a heading, the shown text, a blank line, a second heading and the raw text with
    // a final line break. RawMessage has two lines, which makes six lines in all.
    QCOMPARE(f.ui->clipboard, QStringLiteral("****** Mensagem Exibida ******\n") + ShownMessage +
                                  QStringLiteral("\n\n****** Mensagem Técnica ******\n") + RawMessage +
                                  QStringLiteral("\n"));
}

// The database cannot give the user's message (its translation fails, the connection
// is lost): the raw text is shown rather than nothing.
void tst_Erro::messageLookupFailureShowsTheRawText()
{
    ModuleFixture f;
    ensureErpObjects(f);
    // Renaming makes the lookup fail while the connection stays usable. It has to come after
    // ensureErpObjects, which would otherwise find the function absent and create it again.
    f.exec(QStringLiteral("alter function pkg_erro.mensagem_erro(text) rename to mensagem_erro_fora"));
    TF_Erro dlg;
    ModalDriver driver;
    QString mostrada;
    driver.on(QStringLiteral("TF_Erro"), QStringLiteral("reads the text"), [&] {
        mostrada = dlg.Memo1->toPlainText();
        dlg.SpeedButton1->click();
    });
    driver.run([&] { dlg.Translate(db::Error(RawMessage)); });
    QCOMPARE(mostrada, RawMessage);
    QCOMPARE(dlg.sMensagemTecnica, RawMessage);
}

// A failure with a message written for the user is shown as it stands, without asking
// the database; one that arrives while the dialog shows another waits for its turn.
void tst_Erro::userMessagesAndFailuresMeanwhile()
{
    ModuleFixture f;
    ensureErpObjects(f);
    TF_Erro dlg;
    ModalDriver driver;
    QStringList mostradas;
    driver.on(QStringLiteral("TF_Erro"), QStringLiteral("a failure arrives meanwhile"), [&] {
        mostradas << dlg.Memo1->toPlainText();
        // This call is made while the first message is open. It has to return before that dialog
        // closes, or the step could never reach its own click on OK.
        dlg.Translate(db::Error(RawMessage)); // returns at once: shown after this one
        QCOMPARE(dlg.Memo1->toPlainText(), mostradas.first());
        dlg.SpeedButton1->click();
    }).on(QStringLiteral("TF_Erro"), QStringLiteral("then the one that waited"), [&] {
        mostradas << dlg.Memo1->toPlainText();
        dlg.SpeedButton1->click();
    });
    // The second argument is the technical cause, which is not expected in the memo. The failure
    // that waited still goes through the normal translation, so ShownMessage comes second.
    driver.run([&] { dlg.Translate(db::UserError(QStringLiteral("Mensagem para o usuário."), QStringLiteral("causa técnica"))); });
    QCOMPARE(mostradas, QStringList({QStringLiteral("Mensagem para o usuário."), ShownMessage}));
}

void tst_Erro::accountingBranch_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("batches");
    // The same text runs with 3 batches and with 0, which shows that the choice between list and
    // message depends on what was recorded and not on the text alone.
    const QString afterNumber = QStringLiteral("ERRO:  P0001: CTB_ONLINE: contabilização on-line bloqueada");
    QTest::newRow("marker first, two batches") << QStringLiteral("CTB_ONLINE: lote 7 recusado") << 2;
    QTest::newRow("after an error number") << afterNumber << 3;
    // The marker counts wherever it stands, here in parentheses at the very end.
    QTest::newRow("at the end") << QStringLiteral("falha na contabilização (CTB_ONLINE)") << 1;
    QTest::newRow("nothing recorded") << afterNumber << 0;
}

void tst_Erro::accountingBranch()
{
    QFETCH(QString, raw);
    QFETCH(int, batches);
    ModuleFixture f;
    ensureErpObjects(f);
    givenInconsistentBatches(f, batches);

    TF_Erro dlg;
    ModalDriver driver;
    // No count can be -1, so a list that never opened cannot pass for an empty one.
    int listed = -1, recordedMeanwhile = -1;
    QString footer;
    QStringList documents;
    auto readsTheList = [&](TF_ProcessarContabilizacaoInconsistencia &screen) {
        listed = screen.Q_Inconsistencia->recordCount();
        footer = screen.cxGrid1->footerText(QStringLiteral("CODIGO_EMPRESA"));
        for (int row = 0; row < listed; ++row)
            documents << screen.cxGrid1->displayText(row, QStringLiteral("DOCUMENTO"));
        // Counted while the screen is still open. Together with the count of 0 at the end of the
        // test, it shows that the rows stay for the list and are cleared later.
        recordedMeanwhile = recordedInconsistencies(f);
        QCOMPARE(screen.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
        screen.Sair1->trigger(); // Esc
    };
    // Without inconsistencies the failure's own message is shown instead of the list.
    QString mostrada;
    if (batches == 0)
        driver.on(QStringLiteral("TF_Erro"), QStringLiteral("the failure's own message"), [&] {
            mostrada = dlg.Memo1->toPlainText();
            dlg.SpeedButton1->click();
        });
    else
        driver.on<TF_ProcessarContabilizacaoInconsistencia>(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"),
                                                             QStringLiteral("reads the list, then Esc"), readsTheList);
    driver.run([&] { dlg.Translate(db::Error(raw)); });

    if (batches == 0) {
        QCOMPARE(driver.seen(), QStringList{QStringLiteral("TF_Erro")});
        // The severity and the number P0001 are both expected to be gone, while the marker stays
        // in the text.
        QCOMPARE(mostrada, QStringLiteral("CTB_ONLINE: contabilização on-line bloqueada"));
    } else {
        QCOMPARE(driver.seen(), QStringList{QStringLiteral("F_ProcessarContabilizacaoInconsistencia")});
        QCOMPARE(listed, batches);
        QCOMPARE(recordedMeanwhile, batches);
        QCOMPARE(footer, QStringLiteral("Total:%1").arg(batches));
        QStringList expected;
        for (int i = 1; i <= batches; ++i)
            expected << QStringLiteral("DOC-%1").arg(i);
        // The order counts too: 3 batches must give DOC-1, DOC-2, DOC-3, which is also the order
        // of their dates.
        QCOMPARE(documents, expected);
    }
    QCOMPARE(recordedInconsistencies(f), 0);
    QCOMPARE(dlg.sMensagemTecnica.isEmpty(), batches > 0); // the list stands for the message
}

void tst_Erro::listingFailureStillClears()
{
    ModuleFixture f;
    ensureErpObjects(f);
    givenInconsistentBatches(f, 2);
    // A row recorded earlier in the module's session, and one of another session: the
    // clearing block removes the first; the second is not the session's to see or remove.
    f.database.execAsHost(QStringLiteral("insert into quira_fis.inconsistencia_contabilizacao (codigo_empresa, chave, especie)"
                                         " values (1, 98, 'ANTERIOR')"));
    // The session is named here, whereas the insert before it leaves `sessao` to the column's
    // default.
    f.exec(QStringLiteral("insert into quira_fis.inconsistencia_contabilizacao (codigo_empresa, chave, especie, sessao)"
                          " values (1, 99, 'OUTRA', 'outra sessao')"));
    // The list cannot be created: its creation asks for the current company.
    f.exec(QStringLiteral("alter function pkg_quira.get_empresa() rename to get_empresa_fora"));

    TF_Erro dlg;
    // Listing fails: the failure's own message is shown, then the listing's failure; the
    // module's rows are cleared whatever happened.
    ModalDriver driver;
    QStringList mostradas;
    // Both steps share this function, so `mostradas` holds the texts in the order in which they
    // appeared.
    auto anota = [&] {
        mostradas << dlg.Memo1->toPlainText();
        dlg.SpeedButton1->click();
    };
    driver.on(QStringLiteral("TF_Erro"), QStringLiteral("the accounting failure"), anota)
        .on(QStringLiteral("TF_Erro"), QStringLiteral("the listing's failure"), anota);
    driver.run([&] { dlg.Translate(db::Error(QStringLiteral("CTB_ONLINE: lote recusado"))); });
    QCOMPARE(mostradas.size(), 2);
    QCOMPARE(mostradas.first(), QStringLiteral("CTB_ONLINE: lote recusado"));
    // The text names the function that could not be found, which ties this failure to the listing
    // and not to the recording or clearing.
    QVERIFY2(mostradas.last().contains(QLatin1String("get_empresa")), qPrintable(mostradas.last()));
    // Nothing may be left on the module's side, while the fixture must still find the other
    // session's row. string_agg would name a remaining 'TESTE' or 'ANTERIOR' row, which a bare
    // count would not.
    QCOMPARE(f.database.scalarAsHost(QStringLiteral("select count(*) from quira_fis.inconsistencia_contabilizacao")),
             QStringLiteral("0"));
    QCOMPARE(f.scalar(QStringLiteral("select string_agg(especie, ',') from quira_fis.inconsistencia_contabilizacao")),
             QStringLiteral("OUTRA"));
}

void tst_Erro::recordingFailureClearsNothing()
{
    ModuleFixture f;
    ensureErpObjects(f);
    givenInconsistentBatches(f, 2);
    f.database.execAsHost(QStringLiteral("insert into quira_fis.inconsistencia_contabilizacao (codigo_empresa, chave, especie)"
                                         " values (1, 99, 'ANTERIOR')"));
    // zera_inconsistencia still exists, so a clearing call would succeed and take the earlier row
    // with it.
    f.exec(QStringLiteral("alter function pkg_inconsistencia_contabil.grava_inconsistencia() rename to grava_fora"));

    TF_Erro dlg;
    // Nothing can be recorded: the failure's own message, then the recording's failure;
    // nothing is cleared.
    ModalDriver driver;
    QStringList mostradas;
    auto anota = [&] {
        mostradas << dlg.Memo1->toPlainText();
        dlg.SpeedButton1->click();
    };
    driver.on(QStringLiteral("TF_Erro"), QStringLiteral("the accounting failure"), anota)
        .on(QStringLiteral("TF_Erro"), QStringLiteral("the recording's failure"), anota);
    driver.run([&] { dlg.Translate(db::Error(QStringLiteral("CTB_ONLINE: lote recusado"))); });
    QCOMPARE(mostradas.size(), 2);
    QVERIFY2(mostradas.last().contains(QLatin1String("grava_inconsistencia")), qPrintable(mostradas.last()));
    // The one row is 'ANTERIOR'. It was not recorded for this failure, so it must survive it.
    QCOMPARE(recordedInconsistencies(f), 1);
}

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included at the end
// because the Q_OBJECT class is defined in a .cpp file and the generated code must see it.
QTEST_MAIN(tst_Erro)
#include "tst_erro.moc"
