// Closing and reopening a batch on the batch detail (btnFecharReabrir): the stored PDF
// read back with pdftotext, the refusals, a failure at every stage leaving the batch and
// the screen as they were, two users on the same batch at once, the stored report shown
// inside the module, and the blocked-material test.
#include "tst_lote_apoio.h"

#include "OutraConexao.h"
#include "TmpProprio.h"

#include "framework/Abort.h"
#include "framework/UiServices.h"
#include "framework/U_VisualizaPdf.h"
#include "purchase/RelatorioFechamento.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const QString PerguntaFechar = QStringLiteral("Deseja fechar a Solicitação de Compra?");
const QString PerguntaReabrir = QStringLiteral("Deseja reabrir a Solicitação de Compra?");
const QString SoAguardando =
    QStringLiteral("Só é possível reabrir Solicitações de Compra que estejam na situação \"Aguardando Aprovação\".");
const QString SemItens = QStringLiteral("Náo há itens informados na Solicitação de Compra");
const QString AlteradaPorOutro = QStringLiteral(
    "Esta Solicitação de Compra foi alterada por outro usuário. Feche a tela e abra-a novamente para ver a situação atual.");
const QString OcupadaPorOutro =
    QStringLiteral("Esta Solicitação de Compra está sendo fechada ou reaberta por outro usuário. Tente novamente em instantes.");

// The batch row as the database holds it: closing user, whether a closing time and a
// report are stored, and the report's hash.
QString estadoNoBanco(const OutraConexao &c, int lote)
{
    return c.scalar(QStringLiteral("select concat_ws('|', coalesce(usuario_fechamento, '-'),"
                                   " (data_fechamento is not null)::text, coalesce(md5(relatorio_aprovacao), '-'), descricao)"
                                   "  from quira_mat.solicitacao_lote where id_solicitacao_lote = %1")
                        .arg(lote));
}

QByteArray relatorioGravado(const OutraConexao &c, double lote)
{
    const QString hex = c.scalar(QStringLiteral("select encode(relatorio_aprovacao, 'hex') from quira_mat.solicitacao_lote"
                                                " where id_solicitacao_lote = %1")
                                     .arg(lote, 0, 'f', 0));
    return QByteArray::fromHex(hex.toLatin1());
}

// The text of a PDF document as pdftotext reads it, without spaces (columns and line
// breaks may fall anywhere).
QString textoDoPdf(const QByteArray &pdf)
{
    QTemporaryFile arquivo;
    if (!arquivo.open())
        return {};
    arquivo.write(pdf);
    arquivo.flush();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo.fileName(), QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falhou: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    QString t = QString::fromUtf8(p.readAllStandardOutput());
    t.remove(QRegularExpression(QStringLiteral("\\s+")));
    return t;
}

QString semEspacos(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s+")));
    return s;
}

// The requests of a batch as "year/number" and their materials, in key order.
QStringList solicitacoes(const OutraConexao &c, double lote)
{
    return c.scalar(QStringLiteral("select string_agg(ano_solicitacao || '/' || numero_solicitacao || ' ' || codigo_material,"
                                   " ',' order by id_solicitacao_compra)"
                                   "  from quira_mat.solicitacao_compra where id_solicitacao_lote = %1")
                        .arg(lote, 0, 'f', 0))
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Clicks "Fechar"/"Reabrir" with the answers given to its question.
void clicaFecharReabrir(LoteFixture &x, TF_SolicitacaoCompraLoteDetalhe &d, QList<int> respostas)
{
    for (int r : respostas)
        x.f.ui->answer(r);
    d.btnFecharReabrir->click();
}

void verificaFechadoNaTela(TF_SolicitacaoCompraLoteDetalhe &d, bool fechado)
{
    QCOMPARE(d.cxdblblSituacaoFechamento->text(), fechado ? QStringLiteral("FECHADA") : QStringLiteral("ABERTA"));
    QCOMPARE(d.btnFecharReabrir->text(), fechado ? QStringLiteral("&Reabrir") : QStringLiteral("&Fechar"));
    QCOMPARE(d.btnRelatorioFechamento->isEnabled(), fechado);
    QCOMPARE(d.edtDescricao->isEnabled(), !fechado);
    QCOMPARE(d.btnAdicionarSolicitacao->isEnabled(), !fechado);
    QCOMPARE(d.MainTable->fieldByName("usuario_fechamento").isNull(), !fechado);
    QCOMPARE(d.MainTable->state(), db::Query::State::Edit);
}

// A batch of company 1 dated today with a key beyond 32 bits and one request of each
// given material in warehouse 2, all awaiting approval.
const double LoteGrande = 5000000001.0;
void criaLoteGrande(const OutraConexao &c, const QList<int> &materiais)
{
    c.exec(QStringLiteral("insert into quira_mat.solicitacao_lote (id_solicitacao_lote, codigo_empresa, data_solicitacao,"
                          " descricao, origem, tipo, codigo_almoxarifado, codigo_funcionario, uso_interno)"
                          " values (5000000001, 1, current_date, 'LOTE DE CHAVE LONGA', 'L', 1, 2, 2, 'Uso interno do lote')"));
    for (int m : materiais)
        c.exec(QStringLiteral("insert into quira_mat.solicitacao_compra (codigo_empresa, codigo_material, quantidade, data,"
                              " tipo, origem, id_solicitacao_lote, codigo_almoxarifado, codigo_funcionario, aprovado,"
                              " codigo_unidade_medida, uso_interno)"
                              " select 1, %1, 3, current_date, 1, 'L', 5000000001, 2, 2, 'P', codigo_unidade_medida,"
                              "        'Uso interno do lote' from quira_mat.material where codigo_material = %1")
                   .arg(m));
}

// The batch of a table row: the large one made for the test, then the row's own change.
void preparaLote(const OutraConexao &c, double lote, const QString &preparo)
{
    if (lote == LoteGrande)
        criaLoteGrande(c, {1002, 3010, 3009, 1001});
    if (!preparo.isEmpty())
        c.exec(preparo);
}

} // namespace

class tst_Fechamento : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void fechaGuardandoORelatorio_data();
    void fechaGuardandoORelatorio();
    void reabre();
    void fechaEReabreNaMesmaTela();
    void recusas_data();
    void recusas();
    void respostaNao_data();
    void respostaNao();
    void falhaEmCadaEtapa_data();
    void falhaEmCadaEtapa();
    void doisUsuarios_data();
    void doisUsuarios();
    void relatorioGravadoNaTela();
    void materialBloqueado_data();
    void materialBloqueado();
    void colunasDoRelatorio();
    void figurasDoRelatorio_data();
    void figurasDoRelatorio();
};

// Closing through the screen: the closing user and the server's time in the row, the
// report of every request stored with it, the screen locked.
void tst_Fechamento::fechaGuardandoORelatorio_data()
{
    QTest::addColumn<double>("lote");
    QTest::addColumn<QString>("preparo");   // run by another user before the list is shown
    QTest::addColumn<QStringList>("textos"); // besides every request: in the report's text
    QTest::newRow("lote da demonstração")
        << 1.0 << ""
        << QStringList{"SolicitaçãodeCompra", "Chave:1", "(1)MetalúrgicaQuiraLtda", "2-ALMOXARIFADODEMANUTENÇÃO",
                       "Itensparaaparadadaprensa", "Rolamentosdaprensa", "Usuário:ana", "KORVANISoftware", "Pag.1"};
    // Materials without an active stock record in the warehouse are listed too, and
    // prices and costs of 10 000 and more print whole.
    QTest::newRow("sem estoque, preços altos, chave longa")
        << LoteGrande
        << "update quira_mat.item_ordem_compra set valor_unitario = 12345.678 where codigo_material = 1002;"
           "update quira_mat.movimento_estoque set custo_unitario = 23456.789"
           " where codigo_material = 1002 and tipo_movimento = 'E'"
        << QStringList{"Chave:5000000001", "12.345,68", "23.456,79", "Usointernodolote"};
}

void tst_Fechamento::fechaGuardandoORelatorio()
{
    QFETCH(double, lote);
    QFETCH(QString, preparo);
    QFETCH(QStringList, textos);
    LoteFixture x;
    OutraConexao outro(x.f.database);
    preparaLote(outro, lote, preparo);
    x.mostra();
    const QStringList itens = solicitacoes(outro, lote);
    QVERIFY(x.vaiPara(QStringLiteral("L%1").arg(lote, 0, 'f', 0)));
    TF_SolicitacaoCompraLoteDetalhe *d = x.lista->F_SolicitacaoCompraLoteDetalhe;
    QVERIFY(naTelaModal(d, [&] { x.lista->B_AlteraClick(x.lista->B_Altera); }, [&] {
        verificaFechadoNaTela(*d, false);
        clicaFecharReabrir(x, *d, {UiServices::mrYes});
        verificaFechadoNaTela(*d, true);
        QCOMPARE(d->cxdblblUsuarioFechamento->text(), QStringLiteral("ana"));
        QVERIFY(!d->MainTable->updatesPending());
    }));
    QCOMPARE(x.f.ui->messages(), QStringList{PerguntaFechar});
    QCOMPARE(outro.scalar(QStringLiteral("select concat_ws('|', usuario_fechamento,"
                                         " (abs(extract(epoch from localtimestamp(0) - data_fechamento)) < 120)::text)"
                                         " from quira_mat.solicitacao_lote where id_solicitacao_lote = %1")
                              .arg(lote, 0, 'f', 0)),
             QStringLiteral("ana|true"));
    const QByteArray pdf = relatorioGravado(outro, lote);
    QVERIFY(pdf.startsWith("%PDF"));
    const QString texto = textoDoPdf(pdf);
    // Every request of the batch, by its number and its material.
    QVERIFY(!itens.isEmpty());
    for (const QString &s : itens)
        for (const QString &parte : s.split(QLatin1Char(' ')))
            QVERIFY2(texto.contains(parte), qPrintable(parte + QStringLiteral(" missing in: ") + texto));
    for (const QString &t : textos)
        QVERIFY2(texto.contains(t), qPrintable(t + QStringLiteral(" missing in: ") + texto));
}

void tst_Fechamento::reabre()
{
    LoteFixture x;
    OutraConexao outro(x.f.database);
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 2, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        verificaFechadoNaTela(d, true);
        clicaFecharReabrir(x, d, {UiServices::mrYes});
        verificaFechadoNaTela(d, false);
        QVERIFY(!d.MainTable->updatesPending());
    }));
    QCOMPARE(x.f.ui->messages(), QStringList{PerguntaReabrir});
    QCOMPARE(estadoNoBanco(outro, 2), QStringLiteral("-|false|-|ROLAMENTOS PARA ESTOQUE DE SEGURANÇA"));
}

// The record keeps matching the row (its version included) after each: closing, then
// reopening and closing again on the same screen, all go through.
void tst_Fechamento::fechaEReabreNaMesmaTela()
{
    LoteFixture x;
    OutraConexao outro(x.f.database);
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        clicaFecharReabrir(x, d, {UiServices::mrYes});
        verificaFechadoNaTela(d, true);
        clicaFecharReabrir(x, d, {UiServices::mrYes});
        verificaFechadoNaTela(d, false);
        clicaFecharReabrir(x, d, {UiServices::mrYes});
        verificaFechadoNaTela(d, true);
    }));
    QCOMPARE(x.f.ui->messages(), (QStringList{PerguntaFechar, PerguntaReabrir, PerguntaFechar}));
    QVERIFY(estadoNoBanco(outro, 1).startsWith(QLatin1String("ana|true|")));
}

void tst_Fechamento::recusas_data()
{
    QTest::addColumn<int>("lote");
    QTest::addColumn<QString>("preparo"); // before the screen opens
    QTest::addColumn<QString>("depois");  // by another user once it is open
    QTest::addColumn<bool>("pergunta");   // the question was asked (and answered Yes)
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("tipo");
    const int aviso = int(UiServices::Kind::Warning), informacao = int(UiServices::Kind::Information);
    QTest::newRow("lote aprovado") << 3 << "" << "" << false << SoAguardando << aviso;
    QTest::newRow("lote reprovado")
        << 4 << "update quira_mat.solicitacao_lote set usuario_fechamento = 'carla', data_fechamento = localtimestamp(0)"
                " where id_solicitacao_lote = 4"
        << "" << false << SoAguardando << aviso;
    QTest::newRow("aguardando com data de aprovação")
        << 2 << "update quira_mat.solicitacao_compra set data_aprovacao = localtimestamp(0) where id_solicitacao_compra = 3"
        << "" << false << SoAguardando << aviso;
    QTest::newRow("aprovada por outro depois de aberta a tela")
        << 2 << ""
        << "update quira_mat.solicitacao_compra set aprovado = 'S', data_aprovacao = localtimestamp(0),"
           " autorizante = 'bruno' where id_solicitacao_compra = 3"
        << true << SoAguardando << aviso;
    QTest::newRow("fechar sem itens") << 8 << "" << "" << false << SemItens << informacao;
    QTest::newRow("reabrir sem itens")
        << 8 << "update quira_mat.solicitacao_lote set usuario_fechamento = 'ana', data_fechamento = localtimestamp(0)"
                " where id_solicitacao_lote = 8"
        << "" << false << SemItens << informacao;
    QTest::newRow("itens excluídos por outro depois de aberta a tela")
        << 2 << "" << "delete from quira_mat.solicitacao_compra where id_solicitacao_lote = 2" << true << SemItens
        << informacao;
}

void tst_Fechamento::recusas()
{
    QFETCH(int, lote);
    QFETCH(QString, preparo);
    QFETCH(QString, depois);
    QFETCH(bool, pergunta);
    QFETCH(QString, mensagem);
    QFETCH(int, tipo);
    LoteFixture x;
    OutraConexao outro(x.f.database);
    if (!preparo.isEmpty())
        outro.exec(preparo);
    x.mostra();
    x.marcaTodas();
    const QString antes = estadoNoBanco(outro, lote);
    bool fechado = false;
    QVERIFY(noDetalheDoLote(x, lote, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        fechado = d.btnFecharReabrir->text() == QLatin1String("&Reabrir");
        if (!depois.isEmpty())
            outro.exec(depois);
        clicaFecharReabrir(x, d, pergunta ? QList<int>{UiServices::mrYes} : QList<int>{});
        verificaFechadoNaTela(d, fechado);
    }));
    QStringList esperadas;
    if (pergunta)
        esperadas << (fechado ? PerguntaReabrir : PerguntaFechar);
    QCOMPARE(x.f.ui->messages(), esperadas << mensagem);
    QCOMPARE(int(x.f.ui->entries.last().kind), tipo);
    QCOMPARE(estadoNoBanco(outro, lote), antes);
}

void tst_Fechamento::respostaNao_data()
{
    QTest::addColumn<int>("lote");
    QTest::addColumn<QString>("pergunta");
    QTest::newRow("fechar") << 1 << PerguntaFechar;
    QTest::newRow("reabrir") << 2 << PerguntaReabrir;
}

void tst_Fechamento::respostaNao()
{
    QFETCH(int, lote);
    QFETCH(QString, pergunta);
    LoteFixture x;
    OutraConexao outro(x.f.database);
    x.mostra();
    const QString antes = estadoNoBanco(outro, lote);
    QVERIFY(noDetalheDoLote(x, lote, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        const bool fechado = lote == 2;
        // Controls changed by hand are recomputed after the answer.
        d.btnRelatorioFechamento->setEnabled(!fechado);
        clicaFecharReabrir(x, d, {UiServices::mrNo});
        verificaFechadoNaTela(d, fechado);
    }));
    QCOMPARE(x.f.ui->messages(), QStringList{pergunta});
    QCOMPARE(estadoNoBanco(outro, lote), antes);
}

// A failure at any stage of a closing (batch 1) or reopening (batch 2) leaves the row as
// it was in the database and the screen's record as the user had it; once the cause is
// gone the same screen closes or reopens the batch.
void tst_Fechamento::falhaEmCadaEtapa_data()
{
    QTest::addColumn<int>("lote");
    QTest::addColumn<QString>("falha");    // SQL of the cluster's superuser that makes the stage fail
    QTest::addColumn<QString>("conserto"); // SQL that removes the cause (empty: the connection is lost)
    QTest::addColumn<QString>("erro");     // in the error reported

    const QString gatilho = QStringLiteral(
        "create function public.falha() returns trigger language plpgsql as $$ begin"
        " raise exception 'falha injetada: %', tg_name; end $$;"
        "create trigger %1 before update on quira_mat.solicitacao_lote for each row when (%2)"
        " execute function public.falha()");
    const QString removeGatilho = QStringLiteral("drop trigger %1 on quira_mat.solicitacao_lote");
    const QString fechamento = QStringLiteral("new.usuario_fechamento is distinct from old.usuario_fechamento");
    const QString relatorio = QStringLiteral("new.relatorio_aprovacao is distinct from old.relatorio_aprovacao");
    const QString naConfirmacao = QStringLiteral(
        "create function public.falha() returns trigger language plpgsql as $$ begin"
        " raise exception 'falha injetada na confirmação'; end $$;"
        "create constraint trigger na_confirmacao after update on quira_mat.solicitacao_lote"
        " deferrable initially deferred for each row execute function public.falha()");
    const QString encerraConexao = QStringLiteral(
        "create function public.encerra() returns trigger language plpgsql security definer as $$ begin"
        " perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(5); return new; end $$;"
        "create trigger encerra before update on quira_mat.solicitacao_lote for each row when (%1)"
        " execute function public.encerra()");

    for (int lote : {1, 2}) {
        const char *acao = lote == 1 ? "fechar" : "reabrir";
        auto linha = [&](const char *etapa) -> QTestData & { return QTest::addRow("%s: %s", acao, etapa) << lote; };
        linha("gravação do lote") << gatilho.arg("na_gravacao", fechamento) << removeGatilho.arg("na_gravacao")
                                  << "falha injetada: na_gravacao";
        linha("gravação do relatório") << gatilho.arg("no_relatorio", relatorio) << removeGatilho.arg("no_relatorio")
                                       << "falha injetada: no_relatorio";
        linha("confirmação") << naConfirmacao << QStringLiteral("drop trigger na_confirmacao on quira_mat.solicitacao_lote")
                             << "falha injetada na confirmação";
        linha("conexão encerrada") << encerraConexao.arg(relatorio) << "" << "";
    }
    QTest::newRow("fechar: consulta do relatório")
        << 1
        << "alter view quira_mat.v_solicitacao_pendente rename to v_solicitacao_pendente_original;"
           "create function public.falha_consulta() returns boolean language plpgsql as"
           " $$ begin raise exception 'falha injetada na consulta'; end $$;"
           "create view quira_mat.v_solicitacao_pendente as"
           " select * from quira_mat.v_solicitacao_pendente_original where public.falha_consulta();"
           "grant select on quira_mat.v_solicitacao_pendente to quira_user"
        << "drop view quira_mat.v_solicitacao_pendente; drop function public.falha_consulta();"
           "alter view quira_mat.v_solicitacao_pendente_original rename to v_solicitacao_pendente"
        << "falha injetada na consulta";
    // A header far taller than a page (written past the column's limit, as a database
    // older than the limit may hold it): the report cannot be laid out.
    QTest::newRow("fechar: geração do PDF")
        << 1 << "alter table quira_mat.solicitacao_compra drop constraint ck_solicitacao_compra_uso_interno;"
                "update quira_mat.solicitacao_compra set uso_interno = repeat('texto de uso interno ', 3000)"
                " where id_solicitacao_lote = 1"
        << "update quira_mat.solicitacao_compra set uso_interno = null where id_solicitacao_lote = 1"
        << "O relatório não cabe na página";
}

void tst_Fechamento::falhaEmCadaEtapa()
{
    QFETCH(int, lote);
    QFETCH(QString, falha);
    QFETCH(QString, conserto);
    QFETCH(QString, erro);
    LoteFixture x;
    OutraConexao outro(x.f.database);
    x.mostra();
    const QString antes = estadoNoBanco(outro, lote);
    outro.exec(falha);
    const bool fechado = lote == 2;
    QVERIFY(x.vaiPara(QStringLiteral("L%1").arg(lote)));
    TF_SolicitacaoCompraLoteDetalhe *tela = x.lista->F_SolicitacaoCompraLoteDetalhe;
    // Opened through the handler guard: with the connection lost, the list's new search
    // after the screen closes fails too (after what is checked here).
    QVERIFY(naTelaModal(tela, [&] { guard::run([&] { x.lista->B_AlteraClick(x.lista->B_Altera); }); }, [&] {
        TF_SolicitacaoCompraLoteDetalhe &d = *tela;
        // Input typed into the open batch's header goes with the closing and stays on
        // screen when the closing fails.
        if (!fechado)
            d.MainTable->fieldByName("DESCRICAO").setAsString(QStringLiteral("DESCRIÇÃO DIGITADA"));
        clicaFecharReabrir(x, d, {UiServices::mrYes});
        verificaFechadoNaTela(d, fechado);
        if (!fechado)
            QCOMPARE(d.MainTable->fieldByName("DESCRICAO").asString(), QStringLiteral("DESCRIÇÃO DIGITADA"));
        const QStringList erros = x.f.tomaErros();
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().contains(erro), qPrintable(erros.first()));
        QCOMPARE(estadoNoBanco(outro, lote), antes);
        if (conserto.isEmpty())
            return;
        // The cause removed, the same screen does it.
        outro.exec(conserto);
        clicaFecharReabrir(x, d, {UiServices::mrYes});
        verificaFechadoNaTela(d, !fechado);
        QCOMPARE(x.f.tomaErros(), QStringList());
    }));
    if (conserto.isEmpty()) {
        // The connection lost, the list's own search after the screen closed is told so too.
        for (const QString &e : x.f.tomaErros())
            QVERIFY2(e.startsWith(QStringLiteral("A conexão com o banco de dados foi perdida.")), qPrintable(e));
        return;
    }
    const QString depois = estadoNoBanco(outro, lote);
    if (fechado) {
        QCOMPARE(depois, QStringLiteral("-|false|-|ROLAMENTOS PARA ESTOQUE DE SEGURANÇA"));
    } else {
        QVERIFY2(depois.startsWith(QLatin1String("ana|true|")), qPrintable(depois));
        QVERIFY2(depois.endsWith(QStringLiteral("|DESCRIÇÃO DIGITADA")), qPrintable(depois));
        QVERIFY(!depois.contains(QLatin1String("|-|")));
    }
}

// Two users on the same batch at once: whatever the order, the batch ends in the state
// one of them gave it, with its report when closed, and the other is told.
void tst_Fechamento::doisUsuarios_data()
{
    QTest::addColumn<int>("lote");
    QTest::addColumn<QStringList>("outro"); // the other user's statements, in one transaction
    QTest::addColumn<int>("esperaMs");      // how long the other holds its transaction open
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("final");     // the batch row in the end

    const QString trava = QStringLiteral("select 1 from quira_mat.solicitacao_lote where id_solicitacao_lote = %1 for update");
    const QString fechaPorBruno = QStringLiteral(
        "update quira_mat.solicitacao_lote set usuario_fechamento = 'bruno', data_fechamento = localtimestamp(0),"
        " relatorio_aprovacao = '\\x255044462d' where id_solicitacao_lote = 1");
    const QString fechadoPorBruno = QStringLiteral("bruno|true|%1|REPOSIÇÃO DE ROLAMENTOS - MANUTENÇÃO MECÂNICA")
                                        .arg(QString::fromLatin1(QCryptographicHash::hash("%PDF-", QCryptographicHash::Md5).toHex()));
    QTest::newRow("o outro fechou antes") << 1 << QStringList{fechaPorBruno} << 0 << AlteradaPorOutro << fechadoPorBruno;
    QTest::newRow("o outro fechando ao mesmo tempo")
        << 1 << QStringList{trava.arg(1), fechaPorBruno} << 800 << AlteradaPorOutro << fechadoPorBruno;
    QTest::newRow("o outro segura o lote além da espera")
        << 1 << QStringList{trava.arg(1)} << 4500 << OcupadaPorOutro
        << "-|false|-|REPOSIÇÃO DE ROLAMENTOS - MANUTENÇÃO MECÂNICA";
    QTest::newRow("o outro aprovando enquanto se reabre")
        << 2
        << QStringList{"update quira_mat.solicitacao_compra set aprovado = 'S', data_aprovacao = localtimestamp(0)"
                       " where id_solicitacao_compra = 3"}
        << 800 << SoAguardando << "";
    QTest::newRow("o outro reabrindo ao mesmo tempo")
        << 2
        << QStringList{trava.arg(2),
                       "update quira_mat.solicitacao_lote set usuario_fechamento = null, data_fechamento = null,"
                       " relatorio_aprovacao = null where id_solicitacao_lote = 2"}
        << 800 << AlteradaPorOutro << "-|false|-|ROLAMENTOS PARA ESTOQUE DE SEGURANÇA";
}

void tst_Fechamento::doisUsuarios()
{
    QFETCH(int, lote);
    QFETCH(QStringList, outro);
    QFETCH(int, esperaMs);
    QFETCH(QString, mensagem);
    QFETCH(QString, final);
    LoteFixture x;
    OutraConexao verifica(x.f.database);
    x.mostra();
    const QString antes = estadoNoBanco(verifica, lote);
    std::atomic<int> fase{0}; // 1: the other user's statements ran, 2: it committed or rolled back
    std::thread outroUsuario;
    QVERIFY(noDetalheDoLote(x, lote, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        const bool fechado = lote == 2;
        // The other user starts once this screen shows the batch.
        PGconn *conn = x.f.database.connect();
        outroUsuario = std::thread([&, conn] {
            auto exec = [conn](const QString &sql) { PQclear(PQexec(conn, sql.toUtf8().constData())); };
            exec(QStringLiteral("begin"));
            for (const QString &s : outro)
                exec(s);
            fase = 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(esperaMs));
            exec(esperaMs > 3000 ? QStringLiteral("rollback") : QStringLiteral("commit"));
            fase = 2;
            PQfinish(conn);
        });
        while (fase < 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (esperaMs == 0)
            while (fase < 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        clicaFecharReabrir(x, d, {UiServices::mrYes});
        verificaFechadoNaTela(d, fechado);
    }));
    outroUsuario.join();
    QCOMPARE(x.f.ui->messages(), (QStringList{lote == 2 ? PerguntaReabrir : PerguntaFechar, mensagem}));
    QCOMPARE(estadoNoBanco(verifica, lote), final.isEmpty() ? antes : final);
}

// The report stored in a closed batch, seen inside the module: the pages, printing, a
// copy saved where the user chooses, and one opened from the private temporary folder.
void tst_Fechamento::relatorioGravadoNaTela()
{
    TmpProprio tmp;
    LoteFixture x;
    OutraConexao outro(x.f.database);
    x.mostra();
    const QStringList itens = solicitacoes(outro, 1);
    QString textoVisto;
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        QVERIFY(!d.btnRelatorioFechamento->isEnabled());
        clicaFecharReabrir(x, d, {UiServices::mrYes});
        QVERIFY(d.btnRelatorioFechamento->isEnabled());
        const QString copia = QDir(tmp.dir.path()).filePath(QStringLiteral("copia.pdf"));
        x.f.ui->chooseFile(copia);
        QTimer::singleShot(0, &d, [&] {
            auto *v = qobject_cast<TF_VisualizaPdf *>(QApplication::activeModalWidget());
            QVERIFY(v);
            QCOMPARE(v->windowTitle(), QStringLiteral("Relatório de fechamento - Lote 1"));
            QVERIFY(v->Documento->pageCount() >= 1);
            QCOMPARE(v->lblPaginas->text(), QStringLiteral("Páginas: %1").arg(v->Documento->pageCount()));
            for (int p = 0; p < v->Documento->pageCount(); ++p)
                textoVisto += v->Documento->getAllText(p).text();
            v->btnSalvarComo->click();
            v->btnImprimir->click();
            v->btnAbrir->click();
            v->close();
        });
        d.btnRelatorioFechamento->click();
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &d);
    }));
    const QByteArray gravado = relatorioGravado(outro, 1);
    // What was shown is the stored report: every request is in it.
    for (const QString &s : itens)
        QVERIFY2(semEspacos(textoVisto).contains(s.section(QLatin1Char(' '), 0, 0)), qPrintable(textoVisto));
    QCOMPARE(x.f.ui->lastSuggestedName, QStringLiteral("Relatorio_Lote_1.pdf"));
    QFile salvo(QDir(tmp.dir.path()).filePath(QStringLiteral("copia.pdf")));
    QVERIFY(salvo.open(QIODevice::ReadOnly));
    QCOMPARE(salvo.readAll(), gravado);
    QCOMPARE(x.f.ui->printed, 1);
    QVERIFY(QFileInfo(x.f.ui->lastPrintFile).size() > 0);
    QFile::remove(x.f.ui->lastPrintFile);
    QCOMPARE(x.f.ui->opened.size(), 1);
    const QString aberto = x.f.ui->opened.first();
    QCOMPARE(QFileInfo(aberto).absolutePath(),
             tmp.pasta());
    QCOMPARE(QFileInfo(aberto).fileName(), QStringLiteral("Relatorio_Lote_1.pdf"));
    QFile copiaAberta(aberto);
    QVERIFY(copiaAberta.open(QIODevice::ReadOnly));
    QCOMPARE(copiaAberta.readAll(), gravado);
}

void tst_Fechamento::materialBloqueado_data()
{
    QTest::addColumn<double>("material");
    QTest::addColumn<bool>("bloqueado");
    QTest::newRow("bloqueado pelo histórico") << 3001.0 << true;
    QTest::newRow("desbloqueado pelo histórico") << 3002.0 << false;
    QTest::newRow("bloqueado pela situação") << 3003.0 << true;
    QTest::newRow("livre") << 1001.0 << false;
    QTest::newRow("inexistente") << 9999999999.0 << false;
}

void tst_Fechamento::materialBloqueado()
{
    QFETCH(double, material);
    QFETCH(bool, bloqueado);
    LoteFixture x;
    TF_SolicitacaoCompraLoteDetalhe d;
    bool resultado = !bloqueado;
    d.Material_Bloqueado(material, resultado);
    QCOMPARE(resultado, bloqueado);
}

// The unit printed is the request's, by its description; a material never bought has
// no average cost, and prints none (not 0,00).
void tst_Fechamento::colunasDoRelatorio()
{
    LoteFixture x;
    OutraConexao outro(x.f.database);
    criaLoteGrande(outro, {1002, 3010});
    RelatorioFechamento r;
    db::Query &q = *r.Q_Relatorio;
    q.paramByName(QStringLiteral("id_solicitacao_lote")).setAsFloat(LoteGrande);
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << QStringList{q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString(),
                              q.fieldByName(QStringLiteral("UNIDADE_MEDIDA")).asString(),
                              q.fieldByName(QStringLiteral("CUSTO_MEDIO")).asString()}
                      .join(QLatin1Char('|'));
    QCOMPARE(linhas, (QStringList{"1002|PEÇA|44,73", "3010|METRO|"}));
}

// Every figure of every request as the ERP's functions give it for that request, in
// the company of the material's default warehouse or, when it has none, in every
// company; pending requests and open orders of other batches counted, cancelled and
// later purchases not.
void tst_Fechamento::figurasDoRelatorio_data()
{
    QTest::addColumn<double>("lote");
    QTest::addColumn<QString>("preparo"); // run by another user before the report is read
    QTest::newRow("lote da demonstração") << 1.0 << "";
    QTest::newRow("lote de hoje") << LoteGrande << "";
    QTest::newRow("sem almoxarifado padrão")
        << LoteGrande << "update quira_mat.material set codigo_almoxarifado = null where codigo_material in (1002, 3010)";
    // Materials 1001 and 1002 were last bought in order 5003, now cancelled; 5009 (1001)
    // is issued in the future and 5001 (1001) open again: the latest purchases become
    // 5001 and 5002, at other prices.
    QTest::newRow("compras abertas, canceladas e futuras")
        << LoteGrande
        << "update quira_mat.ordem_compra o set situacao = case o.numero_ordem_compra when 5001 then 'A'"
           "                                              when 5003 then 'C' else o.situacao end,"
           "       data_emissao = case when o.numero_ordem_compra = 5009 then current_date + 2 else data_emissao end"
           " where o.numero_ordem_compra in (5001, 5003, 5009)";
}

void tst_Fechamento::figurasDoRelatorio()
{
    QFETCH(double, lote);
    QFETCH(QString, preparo);
    LoteFixture x;
    OutraConexao outro(x.f.database);
    preparaLote(outro, lote, preparo);
    const QStringList figuras{"ESTOQUE_ATUAL",   "CONSUMO_MES_ATUAL",         "CONSUMO_MES_ANTERIOR",
                              "CONSUMO_MEDIO_TRIMESTRAL", "QTDE_SOLICITACAO_PENDENTE", "OC_PENDENTE",
                              "PRECO_ULTIMA_COMPRA",      "CUSTO_MEDIO"};
    db::Query esperado;
    esperado.setSql(QStringList{
        QStringLiteral("SELECT s.id_solicitacao_compra,"),
        QStringLiteral("       quira_mat.estoque_atual_almoxarifado(s.codigo_material, s.codigo_almoxarifado, localtimestamp(0)),"),
        QStringLiteral("       quira_mat.saidas(s.codigo_material, date_trunc('month', localtimestamp(0)), localtimestamp(0),"),
        QStringLiteral("                        a.codigo_empresa),"),
        QStringLiteral("       quira_mat.saidas(s.codigo_material, date_trunc('month', localtimestamp(0)) - interval '1 month',"),
        QStringLiteral("                        date_trunc('month', localtimestamp(0)) - interval '1 second', a.codigo_empresa),"),
        QStringLiteral("       coalesce(pkg_solicitacao_compra.consumo_medio_trimestre(s.codigo_material, s.data, a.codigo_empresa), 0),"),
        QStringLiteral("       coalesce(pkg_solicitacao_compra.quantidade_solicitacao(s.codigo_material, s.codigo_almoxarifado,"),
        QStringLiteral("                s.codigo_empresa, s.data, s.ano_solicitacao, s.numero_solicitacao), 0),"),
        QStringLiteral("       coalesce(pkg_ordem_compra.quantidade_pendente(s.codigo_material, s.codigo_empresa), 0),"),
        QStringLiteral("       round(coalesce(pkg_solicitacao_compra.valor_ultima_compra(s.codigo_material, s.data,"),
        QStringLiteral("                                                                 s.codigo_empresa), 0), 2),"),
        QStringLiteral("       round(quira_mat.custo_medio(s.codigo_material, localtimestamp(0), s.codigo_empresa), 2)"),
        QStringLiteral("  FROM quira_mat.solicitacao_compra s"),
        QStringLiteral("  JOIN quira_mat.material m ON m.codigo_material = s.codigo_material"),
        QStringLiteral("  LEFT JOIN quira_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado"),
        QStringLiteral(" WHERE s.id_solicitacao_lote = :lote"),
        QStringLiteral(" ORDER BY s.codigo_material, s.id_solicitacao_compra")});
    esperado.paramByName(QStringLiteral("lote")).setAsFloat(lote);
    esperado.open();
    RelatorioFechamento r;
    db::Query &q = *r.Q_Relatorio;
    q.paramByName(QStringLiteral("id_solicitacao_lote")).setAsFloat(lote);
    q.open();
    QCOMPARE(q.recordCount(), esperado.recordCount());
    QVERIFY(q.recordCount() > 0);
    int comValor = 0;
    for (q.first(), esperado.first(); !q.eof(); q.next(), esperado.next()) {
        QCOMPARE(q.fieldByName(QStringLiteral("CHAVE_SOLICITACAO")).asFloat(), esperado.field(0).asFloat());
        for (int i = 0; i < figuras.size(); ++i) {
            const db::Field &f = q.fieldByName(figuras[i]);
            QVERIFY2(f.isNull() == esperado.field(i + 1).isNull(), qPrintable(figuras[i]));
            QVERIFY2(f.asFloat() == esperado.field(i + 1).asFloat(),
                     qPrintable(QStringLiteral("%1 of %2: %3, expected %4")
                                    .arg(figuras[i], q.fieldByName(QStringLiteral("SOLICITACAO")).asString(),
                                         f.asString(), esperado.field(i + 1).asString())));
            comValor += f.asFloat() != 0;
        }
    }
    QVERIFY(comValor > 0);
}

QTEST_MAIN(tst_Fechamento)
#include "tst_fechamento.moc"
