// The save path loses nothing: another user's change is never overwritten unseen, a
// row held by another session does not freeze the screen, numbers are numbers, a
// lost connection is told, and a save never commits inside a transaction it does
// not own.
#include "tst_entrada_apoio.h"

#include "OutraConexao.h"

#include "db/Database.h"
#include "db/Error.h"
#include "db/UpdateSql.h"
#include "framework/DataSetModel.h"
#include "framework/DBGrid.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <libpq-fe.h>

namespace {

const QString Alterado = QStringLiteral("Este registro foi alterado por outro usuário. Feche a tela e abra novamente.");
const QString Bloqueado = QStringLiteral("Este registro está em uso por outro usuário. Tente novamente em alguns instantes.");

} // namespace

class tst_Gravacao : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void outroUsuarioAlterouOLote_data();
    void outroUsuarioAlterouOLote();
    void outroUsuarioAlterouUmaSolicitacaoDoLote();
    void gravarDuasVezesSemReabrir();
    void exclusaoDeLoteAlteradoOuExcluido_data();
    void exclusaoDeLoteAlteradoOuExcluido();
    void registroBloqueadoNaoCongela();
    void conexaoPerdidaMantemDigitado();
    void cabecalhoConferidoAntesDeGravarParaSolicitacao();
    void textoHostilEmCampoNumerico_data();
    void textoHostilEmCampoNumerico();
    void colarTextoQueNaoENumero();
    void valoresNumericosRecusados_data();
    void valoresNumericosRecusados();
    void transacaoDoHostNaoEAssumida();
    void textoComCaractereNuloRecusado();
    void transacaoAninhadaConfirmaNoFim();
    void commitRespondidoComRollbackEFalha();
    void modelosCumpremOContrato();
};

// Two users on one batch: the second save is refused with the message, the first
// user's change survives, and the refused input stays on screen.
void tst_Gravacao::outroUsuarioAlterouOLote_data()
{
    QTest::addColumn<QString>("mudancaDoOutro");
    QTest::addColumn<QString>("sobrevive");
    QTest::newRow("outro campo") << "uso_interno = 'do outro'" << "select uso_interno from quira_mat.solicitacao_lote where id_solicitacao_lote = 5";
    QTest::newRow("fechou o lote") << "data_fechamento = localtimestamp(0), usuario_fechamento = 'bruno'"
                                   << "select usuario_fechamento from quira_mat.solicitacao_lote where id_solicitacao_lote = 5";
    QTest::newRow("mesmo campo") << "descricao = 'DO OUTRO'" << "select descricao from quira_mat.solicitacao_lote where id_solicitacao_lote = 5";
}

void tst_Gravacao::outroUsuarioAlterouOLote()
{
    QFETCH(QString, mudancaDoOutro);
    QFETCH(QString, sobrevive);
    LoteFixture x;
    x.mostra();
    OutraConexao outro(x.f.database, QStringLiteral("bruno"));
    QString esperado;
    QVERIFY(noDetalheDoLote(x, 5, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        outro.exec("update quira_mat.solicitacao_lote set " + mudancaDoOutro + " where id_solicitacao_lote = 5");
        esperado = x.f.scalar(sobrevive);
        d.activateWindow();
        d.edtDescricao->setFocus();
        QTRY_VERIFY(d.edtDescricao->hasFocus());
        d.edtDescricao->selectAll();
        QTest::keyClicks(d.edtDescricao, "MINHA DESCRIÇÃO");
        d.B_Grava->click();
        QCOMPARE(x.f.tomaErros(), QStringList{Alterado});
        QVERIFY(d.isVisible());
        QCOMPARE(d.MainTable->state(), db::Query::State::Edit);
        QCOMPARE(d.edtDescricao->text(), QStringLiteral("MINHA DESCRIÇÃO"));
    }));
    QCOMPARE(x.f.scalar(sobrevive), esperado);
    QVERIFY(x.f.scalar("select descricao from quira_mat.solicitacao_lote where id_solicitacao_lote = 5") != "MINHA DESCRIÇÃO");
}

// Copying the header into the requests does not overwrite a request another user
// changed since the batch detail listed it.
void tst_Gravacao::outroUsuarioAlterouUmaSolicitacaoDoLote()
{
    LoteFixture x;
    x.mostra();
    OutraConexao outro(x.f.database, QStringLiteral("bruno"));
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        outro.exec("update quira_mat.solicitacao_compra set marca = 'DO OUTRO', codigo_almoxarifado = 2"
                   " where id_solicitacao_compra = (select min(id_solicitacao_compra) from quira_mat.solicitacao_compra"
                   " where id_solicitacao_lote = 1)");
        d.MainTable->fieldByName("CODIGO_ALMOXARIFADO").setAsFloat(1);
        d.B_Grava->click();
        QCOMPARE(x.f.tomaErros(), QStringList{Alterado});
        QVERIFY(d.isVisible());
    }));
    QCOMPARE(x.f.scalar("select string_agg(codigo_almoxarifado::text || coalesce(marca, ''), ',' order by id_solicitacao_compra)"
                        " from quira_mat.solicitacao_compra where id_solicitacao_lote = 1")
                 .section(',', 0, 0),
             QStringLiteral("2DO OUTRO"));
    QCOMPARE(x.f.scalar("select codigo_almoxarifado from quira_mat.solicitacao_lote where id_solicitacao_lote = 1"),
             QStringLiteral("2"));
}

// One's own saves are no conflict: the header saved before a request is added, then
// changed and saved again in the same opening (the versions are read back after each
// commit).
void tst_Gravacao::gravarDuasVezesSemReabrir()
{
    LoteFixture x;
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        d.MainTable->fieldByName("CODIGO_ALMOXARIFADO").setAsString("1");
        // The header is saved, and the new request abandoned.
        QVERIFY(naEntrada([&] { d.btnAdicionarSolicitacao->click(); }, [](Entrada &) {}));
        d.MainTable->fieldByName("CODIGO_ALMOXARIFADO").setAsString("2");
        d.MainTable->fieldByName("DESCRICAO").setAsString("DE NOVO");
        d.B_Grava->click();
        QVERIFY(!d.isVisible());
    }));
    QCOMPARE(x.f.scalar("select descricao || codigo_almoxarifado from quira_mat.solicitacao_lote where id_solicitacao_lote = 1"),
             QStringLiteral("DE NOVO2"));
    QCOMPARE(x.f.scalar("select string_agg(distinct codigo_almoxarifado::text, ',') from quira_mat.solicitacao_compra"
                        " where id_solicitacao_lote = 1"),
             QStringLiteral("2"));
}

void tst_Gravacao::exclusaoDeLoteAlteradoOuExcluido_data()
{
    QTest::addColumn<QString>("doOutro");
    QTest::newRow("alterado") << "update quira_mat.solicitacao_lote set uso_interno = 'x' where id_solicitacao_lote = %1";
    QTest::newRow("excluido") << "delete from quira_mat.solicitacao_lote where id_solicitacao_lote = %1";
}

// Deleting a batch that another user changed or deleted meanwhile is refused the same way.
void tst_Gravacao::exclusaoDeLoteAlteradoOuExcluido()
{
    QFETCH(QString, doOutro);
    LoteFixture x;
    // A batch without requests, which may be deleted.
    const QString lote = x.f.scalar("insert into quira_mat.solicitacao_lote (codigo_empresa, data_solicitacao, descricao)"
                                    " values (1, localtimestamp(0), 'SEM ITENS') returning id_solicitacao_lote");
    TF_SolicitacaoCompraLote *l = x.mostra();
    x.marcaTodas();
    QVERIFY(x.vaiPara("L" + lote));
    OutraConexao outro(x.f.database, QStringLiteral("bruno"));
    outro.exec(doOutro.arg(lote));
    x.f.ui->answer(UiServices::mrYes);
    l->B_Exclui->click();
    QCOMPARE(x.f.tomaErros(), QStringList{Alterado});
    if (doOutro.startsWith("update"))
        QCOMPARE(x.f.scalar("select uso_interno from quira_mat.solicitacao_lote where id_solicitacao_lote = " + lote),
                 QStringLiteral("x"));
}

// A row another session holds locked: the save gives up after the lock timeout with a
// message, instead of freezing the host.
void tst_Gravacao::registroBloqueadoNaoCongela()
{
    LoteFixture x;
    x.f.dataModule->Database1->setTimeouts(300, 5000);
    x.mostra();
    OutraConexao outro(x.f.database, QStringLiteral("bruno"));
    QVERIFY(noDetalheDoLote(x, 5, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        outro.exec("begin; select 1 from quira_mat.solicitacao_lote where id_solicitacao_lote = 5 for update");
        d.MainTable->fieldByName("USO_INTERNO").setAsString("ESPERA");
        d.B_Grava->click();
        QCOMPARE(x.f.tomaErros(), QStringList{Bloqueado});
        QVERIFY(d.isVisible());
        QCOMPARE(d.MainTable->fieldByName("USO_INTERNO").asString(), QStringLiteral("ESPERA"));
        outro.exec("rollback");
        // Once the other session let go, the same input saves.
        d.B_Grava->click();
    }));
    QCOMPARE(x.f.scalar("select uso_interno from quira_mat.solicitacao_lote where id_solicitacao_lote = 5"),
             QStringLiteral("ESPERA"));
}

// The connection dies under the save: the user is told, the input stays.
void tst_Gravacao::conexaoPerdidaMantemDigitado()
{
    LoteFixture x;
    x.mostra();
    OutraConexao outro(x.f.database, QStringLiteral("bruno"));
    const QString pid = QString::number(PQbackendPID(x.f.database.handle()));
    QVERIFY(x.vaiPara("L5"));
    TF_SolicitacaoCompraLoteDetalhe *detalhe = x.lista->F_SolicitacaoCompraLoteDetalhe;
    // The list's own refresh after the screen closes fails too, and is told as well.
    QVERIFY(naTelaModal(detalhe, [&] { x.lista->B_Altera->click(); }, [&] {
        TF_SolicitacaoCompraLoteDetalhe &d = *detalhe;
        d.MainTable->fieldByName("USO_INTERNO").setAsString("PERDIDO?");
        x.f.exec("select pg_terminate_backend(" + pid + ")");
        d.B_Grava->click();
        const QStringList erros = x.f.tomaErros();
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith("A conexão com o banco de dados foi perdida."), qPrintable(erros.first()));
        QVERIFY(d.isVisible());
        QCOMPARE(d.MainTable->fieldByName("USO_INTERNO").asString(), QStringLiteral("PERDIDO?"));
    }));
    for (const QString &e : x.f.tomaErros())
        QVERIFY2(e.startsWith("A conexão com o banco de dados foi perdida."), qPrintable(e));
}

// Adding a request saves the header first: what is being typed in it is checked
// before that save, so a warehouse of another company never reaches the requests.
void tst_Gravacao::cabecalhoConferidoAntesDeGravarParaSolicitacao()
{
    LoteFixture x;
    x.mostra();
    const QString antes = x.f.scalar("select string_agg(codigo_almoxarifado::text, ',') from quira_mat.solicitacao_compra"
                                     " where id_solicitacao_lote = 1");
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        d.activateWindow();
        d.dbedtAlmoxarifado->setFocus();
        QTRY_VERIFY(d.dbedtAlmoxarifado->hasFocus());
        d.dbedtAlmoxarifado->selectAll();
        // Warehouse 4 belongs to company 2; batch 1 is of company 1.
        QTest::keyClicks(d.dbedtAlmoxarifado, "4");
        d.btnAdicionarSolicitacao->click();
        QCOMPARE(x.f.ui->messages(), QStringList{"Almoxarifado não cadastrado!"});
        QVERIFY(d.dbedtAlmoxarifado->hasFocus());
    }));
    QCOMPARE(x.f.scalar("select codigo_almoxarifado from quira_mat.solicitacao_lote where id_solicitacao_lote = 1"),
             QStringLiteral("2"));
    QCOMPARE(x.f.scalar("select string_agg(codigo_almoxarifado::text, ',') from quira_mat.solicitacao_compra"
                        " where id_solicitacao_lote = 1"),
             antes);
}

void tst_Gravacao::textoHostilEmCampoNumerico_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("fica");
    QTest::addColumn<QStringList>("mensagens");
    const QStringList nenhuma;
    QTest::newRow("injecao") << "1' OR '1'='1" << "111" << nenhuma;
    QTest::newRow("letras") << "abc" << "" << nenhuma;
    QTest::newRow("nan") << "nan" << "" << nenhuma;
    QTest::newRow("inf") << "-inf" << "-" << QStringList{"\"-\" não é um número válido."};
    QTest::newRow("expoente") << "1e400" << "1400" << nenhuma;
    QTest::newRow("duas virgulas") << "1,2,3" << "1,23" << nenhuma;
    QTest::newRow("porcento") << "%_\\ " << "" << nenhuma;
}

// Typed into a number field, only what a number is made of gets in; what is left is
// a number, or refused with a message for the user (never a technical text).
void tst_Gravacao::textoHostilEmCampoNumerico()
{
    QFETCH(QString, digitado);
    QFETCH(QString, fica);
    QFETCH(QStringList, mensagens);
    LoteFixture x;
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 5, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        d.activateWindow();
        d.dbedtOrdemSErvico->setFocus();
        QTRY_VERIFY(d.dbedtOrdemSErvico->hasFocus());
        d.dbedtOrdemSErvico->clear();
        QTest::keyClicks(d.dbedtOrdemSErvico, digitado);
        QCOMPARE(d.dbedtOrdemSErvico->text(), fica);
        d.edtDescricao->setFocus();
        QCOMPARE(x.f.tomaErros(), mensagens);
        QStringList deCampo = x.f.ui->messages();
        deCampo.removeAll("Ordem Serviço não cadastrada!");
        QCOMPARE(deCampo, QStringList());
    }));
}

// A paste that is no number is refused with a message; the field keeps its value.
void tst_Gravacao::colarTextoQueNaoENumero()
{
    LoteFixture x;
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 5, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        d.activateWindow();
        d.dbedtAlmoxarifado->setFocus();
        QTRY_VERIFY(d.dbedtAlmoxarifado->hasFocus());
        const QString antes = d.dbedtAlmoxarifado->text();
        QGuiApplication::clipboard()->setText("1; DROP TABLE quira_mat.solicitacao_lote");
        QTest::keySequence(d.dbedtAlmoxarifado, QKeySequence::Paste);
        QCOMPARE(d.dbedtAlmoxarifado->text(), antes);
        QCOMPARE(x.f.ui->messages(), QStringList{"O texto colado não é um número: o campo aceita apenas números."});
        QGuiApplication::clipboard()->setText("7");
        d.dbedtAlmoxarifado->selectAll();
        QTest::keySequence(d.dbedtAlmoxarifado, QKeySequence::Paste);
        QCOMPARE(d.dbedtAlmoxarifado->text(), QStringLiteral("7"));
    }));
}

void tst_Gravacao::valoresNumericosRecusados_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("mensagem");
    const QString invalido = QStringLiteral("não é um número válido.");
    const QString grande = QStringLiteral("é grande demais para este campo.");
    QTest::newRow("nan texto") << QVariant("nan") << invalido;
    QTest::newRow("inf texto") << QVariant("inf") << invalido;
    QTest::newRow("1e400") << QVariant("1e400") << invalido;
    QTest::newRow("nan double") << QVariant(std::nan("")) << invalido;
    QTest::newRow("infinito double") << QVariant(HUGE_VAL) << invalido;
    QTest::newRow("lista") << QVariant("1,2,3") << invalido;
    QTest::newRow("hexadecimal") << QVariant("0x10") << invalido;
    QTest::newRow("400 digitos") << QVariant(QString(400, '9')) << invalido;
    QTest::newRow("alem da precisao") << QVariant("12345678901234567") << grande;
    QTest::newRow("alem da precisao negativo") << QVariant(-1e11) << grande;
}

// A number field takes only a finite number that fits its column (quantity is
// numeric(15,4)), and the refusal is a message for the user.
void tst_Gravacao::valoresNumericosRecusados()
{
    QFETCH(QVariant, valor);
    QFETCH(QString, mensagem);
    ModuleFixture f;
    db::Query q;
    q.setSql("select id_solicitacao_compra, quantidade, versao_registro from quira_mat.solicitacao_compra"
             " where id_solicitacao_compra = 1");
    q.open();
    q.edit();
    try {
        q.fieldByName("QUANTIDADE").setValue(valor);
        QFAIL("the value was taken");
    } catch (const db::UserError &e) {
        QVERIFY2(e.message().endsWith(mensagem), qPrintable(e.message()));
    }
    QCOMPARE(q.fieldByName("QUANTIDADE").asFloat(), 10.0);
    // And no such value ever leaves as a parameter.
    if (valor.typeId() == QMetaType::Double && !std::isfinite(valor.toDouble()))
        QVERIFY_THROWS_EXCEPTION(db::Error, f.dataModule->Database1->exec("select $1::numeric", {{valor, db::FieldType::Float}}));
}

// Text goes to the server as a C string: a null character would cut off what follows
// it without a word. Such a text is refused with the system's message, nothing written.
void tst_Gravacao::textoComCaractereNuloRecusado()
{
    ModuleFixture f;
    const QString antes = f.scalar("select marca from quira_mat.solicitacao_compra where id_solicitacao_compra = 1");
    const QString marca = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    try {
        f.dataModule->Database1->exec("update quira_mat.solicitacao_compra set marca = $1 where id_solicitacao_compra = 1",
                                      {{marca, db::FieldType::String}});
        QFAIL("the text was sent");
    } catch (const db::UserError &e) {
        QCOMPARE(e.message(), db::mensagens::caractereNulo());
    }
    QCOMPARE(f.scalar("select marca from quira_mat.solicitacao_compra where id_solicitacao_compra = 1"), antes);
}

// A transaction the host left open is not taken over: the save is refused and nothing
// is reported saved.
void tst_Gravacao::transacaoDoHostNaoEAssumida()
{
    ModuleFixture f;
    db::Database &d = *f.dataModule->Database1;
    f.database.execAsHost("begin");
    QVERIFY(d.inTransaction());
    QVERIFY(!d.ownsTransaction());
    QVERIFY_THROWS_EXCEPTION(db::UserError, db::Transaction{d});
    f.database.execAsHost("rollback");
    QVERIFY(!d.inTransaction());
    db::Transaction t(d);
    QVERIFY(d.ownsTransaction());
    t.commit();
    QVERIFY(!d.inTransaction());
}

// Scopes of one save join the module's transaction, and what waits for the commit
// happens only when the outermost scope commits (never on a rollback).
void tst_Gravacao::transacaoAninhadaConfirmaNoFim()
{
    ModuleFixture f;
    db::Database &d = *f.dataModule->Database1;
    QStringList feito;
    {
        db::Transaction fora(d);
        {
            db::Transaction dentro(d);
            QVERIFY(dentro.joined());
            dentro.whenCommitted([&] { feito << "dentro"; });
            dentro.commit();
        }
        QVERIFY(feito.isEmpty());
        QVERIFY(d.inTransaction());
        fora.commit();
    }
    QCOMPARE(feito, QStringList{"dentro"});
    {
        db::Transaction fora(d);
        fora.whenCommitted([&] { feito << "desfeito"; });
    }
    QCOMPARE(feito, QStringList{"dentro"});
    // Outside a transaction an action runs at once.
    d.whenCommitted([&] { feito << "agora"; });
    QCOMPARE(feito, QStringList({"dentro", "agora"}));
}

// The server ends a failed transaction with ROLLBACK whatever was asked: that is a
// failure, and the cached updates stay pending.
void tst_Gravacao::commitRespondidoComRollbackEFalha()
{
    ModuleFixture f;
    db::Database &d = *f.dataModule->Database1;
    db::Transaction t(d);
    try {
        d.exec("select 1/0");
    } catch (const db::Error &) {
    }
    bool confirmou = false;
    t.whenCommitted([&] { confirmou = true; });
    QVERIFY_THROWS_EXCEPTION(db::UserError, t.commit());
    QVERIFY(!confirmou);
    QVERIFY(!d.inTransaction());
}

// The dataset's table model and the grid's column proxy keep Qt's model contract
// through every change of the query.
void tst_Gravacao::modelosCumpremOContrato()
{
    ModuleFixture f;
    db::Query q;
    q.setSql("select id_solicitacao_compra, quantidade, marca from quira_mat.solicitacao_compra order by 1");
    q.setCachedUpdates(true);
    DataSource ds(nullptr, &q);
    DBGrid grade;
    grade.setDataSource(&ds);
    grade.addColumn("MARCA", "Marca", 80, "gMarca");
    grade.addColumn("QUANTIDADE", "Qtde", 60, "gQuantidade");
    grade.addColumn("NAO_EXISTE", "Nada", 60, "gNada");
    DataSetModel modelo(nullptr, &q);
    QAbstractItemModelTester t1(&modelo, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(grade.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    q.open();
    const int linhas = q.recordCount();
    QCOMPARE(grade.model()->rowCount(), linhas);
    q.insert();
    QCOMPARE(modelo.rowCount(), linhas + 1);
    q.fieldByName("MARCA").setAsString("X");
    q.cancel();
    q.append();
    q.cancel();
    q.moveTo(2);
    q.edit();
    q.fieldByName("MARCA").setAsString("Y");
    q.post();
    q.deleteRecord();
    QCOMPARE(grade.model()->rowCount(), linhas - 1);
    q.disableControls();
    QCOMPARE(modelo.rowCount(), 0);
    q.insert();
    q.cancel();
    q.enableControls();
    QCOMPARE(modelo.rowCount(), linhas - 1);
    q.cancelUpdates();
    QCOMPARE(grade.model()->rowCount(), linhas);
    q.refresh();
    q.close();
    QCOMPARE(modelo.rowCount(), 0);
}

QTEST_MAIN(tst_Gravacao)
#include "tst_gravacao.moc"
