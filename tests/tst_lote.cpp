// The batch list (TF_SolicitacaoCompraLote) on the demo data: search and situation
// filters, counters, colours, write-off mode, the defaults of a new batch, the header
// propagation of a changed batch, and the company and date fields.
#include "tst_lote_apoio.h"

#include "db/Values.h"
#include "frame/Module.h"
#include "framework/U_QUIRA.h"
#include "framework/UiServices.h"
#include "framework/DBGrid.h"
#include "framework/DataSetModel.h"
#include "purchase/SituacaoSolicitacao.h"
#include "purchase/SqlSolicitacaoLote.h"

using namespace SituacaoSolicitacao;

namespace {
const QColor Roxo(128, 0, 128), Verde(0, 128, 0), Vermelho(255, 0, 0), Azul(0, 0, 255), Preto(0, 0, 0),
    Cinza(128, 128, 128);

QString coluna(const char *nome) { return QStringLiteral("cxGridPrincipalDBBandedTableView1") + QLatin1String(nome); }

// Copies of request 24 (company 1, awaiting approval, made outside batches, dated in the
// default period), one per row of `linhas`; `ano` and `numero` give their year and number
// (empty: numbered as any new request).
QString copiasDa24(const QString &linhas, const QString &ano = {}, const QString &numero = {})
{
    const QString extras = ano.isEmpty() ? QString() : QStringLiteral(", ano_solicitacao, numero_solicitacao");
    return QStringLiteral("insert into quira_mat.solicitacao_compra (codigo_empresa, codigo_material, quantidade, data,"
                          " tipo, origem, aprovado, codigo_almoxarifado, codigo_funcionario%1)"
                          " select codigo_empresa, codigo_material, quantidade, data, tipo, origem, aprovado,"
                          " codigo_almoxarifado, codigo_funcionario%2 from quira_mat.solicitacao_compra, %3"
                          " where id_solicitacao_compra = 24")
        .arg(extras, ano.isEmpty() ? QString() : QStringLiteral(", %1, %2").arg(ano, numero), linhas);
}

// The demo's rows in the list with the default boxes.
constexpr int LinhasDaDemonstracao = 12;
// 450 more requests: with the demo's rows and the default boxes, more than two packets.
const QString MaisSolicitacoes = copiasDa24(QStringLiteral("generate_series(1, 450)"));
// Two requests numbered 10 in other years, beside batch 10.
const QString NumerosIguais = copiasDa24(QStringLiteral("(values (2001), (2002)) a(ano)"), QStringLiteral("ano"),
                                         QStringLiteral("10"));
constexpr int LinhasLongas = LinhasDaDemonstracao + 450, Pacote = 200;

// The module's cursors on the connection it shares with the host.
QString cursores(const LoteFixture &x)
{
    return x.f.database.scalarAsHost(QStringLiteral("select count(*) from pg_cursors"));
}

// A request of the demo written off now.
QString baixada(int solicitacao)
{
    return QStringLiteral("update quira_mat.solicitacao_compra set data_baixa = localtimestamp(0)"
                          " where id_solicitacao_compra = %1").arg(solicitacao);
}
} // namespace

class tst_Lote : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void primeiraExibicao();
    void filtrosSituacao_data();
    void filtrosSituacao();
    void contadores_data();
    void contadores();
    void coresDasLinhas_data();
    void coresDasLinhas();
    void regrasDeCor_data();
    void regrasDeCor();
    void selecaoEEdicaoNaGrade();
    void modoBaixa_data();
    void modoBaixa();
    void novoLote();
    void propagacaoDoCabecalho_data();
    void propagacaoDoCabecalho();
    void falhaDesfazGravacaoInteira();
    void escolhaDeEmpresaMantemDatas();
    void empresaAtualSemPermissao();
    void empresasDoUsuario_data();
    void empresasDoUsuario();
    void dataVaziaRecebeDataDoServidor();
    void solicitacaoForaDeLoteVaiParaTelaDeEntrada();
    void exclusaoDeLote_data();
    void exclusaoDeLote();
    void ordemEmNumerosIguais();
    void duasFormasDaLista_data();
    void duasFormasDaLista();
    void formaPeloPeriodo_data();
    void formaPeloPeriodo();
    void listaEmPacotes_data();
    void listaEmPacotes();
    void falhaAoLerUmPacote();
};

void tst_Lote::primeiraExibicao()
{
    LoteFixture x;
    TF_SolicitacaoCompraLote *l = x.mostra();
    QCOMPARE(l->objectName(), QStringLiteral("F_SolicitacaoCompraLote"));
    QCOMPARE(l->windowTitle(), QStringLiteral("Solicitação de Compra"));
    const QDate hoje = DataServidor().date();
    QCOMPARE(l->edtDataFinal->date(), hoje);
    QCOMPARE(l->edtDataInicial->date(), hoje.addDays(-30));
    QVERIFY(l->chkAguardaAprovacao->isChecked());
    QVERIFY(l->chkAprovadas->isChecked());
    QVERIFY(!l->chkNaoAprovadas->isChecked());
    QVERIFY(l->chkEmCompras->isChecked());
    QVERIFY(!l->chkCompradas->isChecked());
    QVERIFY(!l->chkIncompletas->isChecked());
    QCOMPARE(l->DBComboBoxEmpresa->keyValue().toDouble(), 1.0);
    // Searched at once with those fields: the default boxes of company 1.
    QCOMPARE(x.linhas(), QStringList({"S33", "S29", "S26", "S25", "S24", "L15", "L10", "L9", "L5", "L3", "L2", "L1"}));
    QVERIFY(l->B_Filtro->isHidden() && !l->B_Filtro->isEnabled());
    QVERIFY(l->B_Print->isHidden() && !l->B_Print->isEnabled());
    QVERIFY(!l->B_Pesquisa_Principal->isEnabled());
    // The columns carry the view's name, their captions and bands.
    DBGrid *v = l->cxGridPrincipalDBBandedTableView1;
    QVERIFY(l->findChild<QWidget *>(QStringLiteral("cxGridPrincipal")));
    QCOMPARE(v->columnNamed(coluna("NUMERO_SOLICITACAO"))->caption(), QStringLiteral("Nº Solicitação"));
    QCOMPARE(v->columnNamed(coluna("ORIGEM"))->fieldName().toUpper(), QStringLiteral("DESC_ORIGEM"));
    QCOMPARE(v->columnNamed(coluna("MATERIAIS"))->width(), 398);
    QCOMPARE(v->columnNamed(coluna("DATAAPROVACAO"))->fieldName().toUpper(), QStringLiteral("DATA_APROVACAO"));
    QCOMPARE(v->bandCaption(v->columnNamed(coluna("AGUARDANDO_APROVACAO"))->band()),
             QStringLiteral("Solicitações Relacionadas"));
    QVERIFY(!v->columnNamed(coluna("APROVADO"))->isVisible());
}

// One box at a time, in both write-off modes: which batches ("L") and requests made
// outside batches ("S") of company 1 in the last 30 days are listed.
void tst_Lote::filtrosSituacao_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<int>("baixa");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QStringList>("esperado");
    QTest::newRow("aguardando") << "chkAguardaAprovacao" << 1 << "" << QStringList{"S24", "L10", "L2", "L1"};
    QTest::newRow("aprovadas") << "chkAprovadas" << 1 << "" << QStringList{"S33", "S29", "S25", "L15", "L9", "L3"};
    // Batch 7 is written off: only without write-off mode is it an approved one.
    QTest::newRow("aprovadas sem baixa") << "chkAprovadas" << 0 << ""
                                         << QStringList{"S33", "S29", "S25", "L15", "L9", "L7", "L3"};
    // Request 28 is rejected and written off: never "Não Aprovadas", in either mode.
    QTest::newRow("nao aprovadas") << "chkNaoAprovadas" << 1 << "" << QStringList{"S30", "L4"};
    QTest::newRow("nao aprovadas sem baixa") << "chkNaoAprovadas" << 0 << "" << QStringList{"S30", "L4"};
    // Batch 4's only request (6), rejected, written off: the batch is a rejected one
    // only without write-off mode.
    QTest::newRow("nao aprovadas, lote baixado") << "chkNaoAprovadas" << 1 << baixada(6) << QStringList{"S30"};
    QTest::newRow("nao aprovadas sem baixa, lote baixado") << "chkNaoAprovadas" << 0 << baixada(6)
                                                           << QStringList{"S30", "L4"};
    QTest::newRow("em compras") << "chkEmCompras" << 1 << "" << QStringList{"S26", "L5"};
    QTest::newRow("compradas") << "chkCompradas" << 1 << "" << QStringList{"S27", "L6"};
    // Batch 8 has no request at all, batch 14 one without an approval code.
    QTest::newRow("incompletas") << "chkIncompletas" << 1 << "" << QStringList{"L14", "L8"};
}

void tst_Lote::filtrosSituacao()
{
    QFETCH(QString, caixa);
    QFETCH(int, baixa);
    QFETCH(QString, preparo);
    QFETCH(QStringList, esperado);
    LoteFixture x(baixa, QStringLiteral("ana"), preparo);
    TF_SolicitacaoCompraLote *l = x.mostra();
    for (QCheckBox *c : {l->chkAguardaAprovacao, l->chkAprovadas, l->chkNaoAprovadas, l->chkEmCompras,
                         l->chkCompradas, l->chkIncompletas})
        c->setChecked(false);
    // A click on a box searches at once.
    QCheckBox *marcada = l->findChild<QCheckBox *>(caixa);
    QTest::mouseClick(marcada, Qt::LeftButton, {}, QPoint(5, marcada->height() / 2));
    QVERIFY(marcada->isChecked());
    QCOMPARE(x.linhas(), esperado);
}

void tst_Lote::contadores_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<int>("baixa");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QList<int>>("contagens"); // qtde, ag. aprovação, aprovadas, reprovadas, em compra, compradas, baixadas
    QTest::newRow("lote misto") << "L10" << 1 << "" << "Lote" << QList<int>{3, 1, 1, 1, 0, 0, 0};
    // Batch 10's rejected request (15) written off: a rejected one only without write-off mode.
    QTest::newRow("lote misto, reprovada baixada") << "L10" << 1 << baixada(15) << "Lote" << QList<int>{3, 1, 1, 0, 0, 0, 1};
    QTest::newRow("lote misto, reprovada baixada sem modo baixa")
        << "L10" << 0 << baixada(15) << "Lote" << QList<int>{3, 1, 1, 1, 0, 0, 0};
    QTest::newRow("lote comprado") << "L6" << 1 << "" << "Lote" << QList<int>{2, 0, 0, 0, 0, 2, 0};
    QTest::newRow("lote baixado sem modo baixa") << "L7" << 0 << "" << "Lote" << QList<int>{2, 0, 2, 0, 0, 0, 0};
    QTest::newRow("lote sem solicitacoes") << "L8" << 1 << "" << "Lote" << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("padrao baixada") << "S29" << 1 << "" << "Console" << QList<int>{1, 0, 1, 0, 0, 0, 1};
    QTest::newRow("padrao em compra") << "S26" << 1 << "" << "Console" << QList<int>{1, 0, 0, 0, 1, 0, 0};
    QTest::newRow("padrao aguardando") << "S24" << 1 << "" << "Padrão" << QList<int>{1, 1, 0, 0, 0, 0, 0};
}

void tst_Lote::contadores()
{
    QFETCH(QString, linha);
    QFETCH(int, baixa);
    QFETCH(QString, preparo);
    QFETCH(QString, origem);
    QFETCH(QList<int>, contagens);
    LoteFixture x(baixa, QStringLiteral("ana"), preparo);
    x.mostra();
    x.marcaTodas();
    QVERIFY(x.vaiPara(linha));
    const char *campos[] = {"quantidade_solicitacao", "aguardando_aprovacao", "aprovadas", "reprovadas",
                            "em_compras", "compradas", "baixadas"};
    QList<int> lidas;
    for (const char *c : campos)
        lidas << x.lista->MainTable->fieldByName(QLatin1String(c)).asInteger();
    QCOMPARE(lidas, contagens);
    QCOMPARE(x.lista->MainTable->fieldByName(QStringLiteral("desc_origem")).asString(), origem);
}

// The text colour the list's drawing handler gives a row.
void tst_Lote::coresDasLinhas_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<int>("baixa");
    QTest::addColumn<QColor>("cor");
    QTest::newRow("aguardando") << "L1" << 1 << Roxo;
    QTest::newRow("aprovada") << "L3" << 1 << Verde;
    QTest::newRow("reprovada") << "L4" << 1 << Vermelho;
    QTest::newRow("em compra") << "L5" << 1 << Azul;
    QTest::newRow("comprada") << "L6" << 1 << Preto;
    QTest::newRow("baixada") << "S29" << 1 << Cinza;
    QTest::newRow("baixada sem modo baixa") << "S29" << 0 << Verde;
    QTest::newRow("incompleta") << "L8" << 1 << Preto;
    QTest::newRow("sem codigo de aprovacao") << "L14" << 1 << Preto;
}

void tst_Lote::coresDasLinhas()
{
    QFETCH(QString, linha);
    QFETCH(int, baixa);
    QFETCH(QColor, cor);
    LoteFixture x(baixa);
    x.mostra();
    x.marcaTodas();
    const int row = x.linhas().indexOf(linha);
    QVERIFY(row >= 0);
    CellStyle s;
    x.lista->cxGridPrincipalDBBandedTableView1CustomDrawCell(row, QStringLiteral("DESCRICAO"), s);
    QCOMPARE(s.foreground, cor);
}

// Every rule of the situation colours, first match first.
void tst_Lote::regrasDeCor_data()
{
    QTest::addColumn<QString>("aprovado");
    QTest::addColumn<double>("processo");
    QTest::addColumn<double>("ordem");
    QTest::addColumn<bool>("baixada");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QColor>("cor");
    QTest::newRow("1 aguardando") << "P" << 0.0 << 0.0 << false << 1 << Roxo;
    QTest::newRow("1 aguardando com processo") << "P" << 7.0 << 0.0 << false << 1 << Roxo;
    QTest::newRow("2 aprovada") << "S" << 0.0 << 0.0 << false << 1 << Verde;
    QTest::newRow("3 reprovada com processo") << "N" << 7.0 << 0.0 << false << 1 << Vermelho;
    QTest::newRow("4 em compra") << "S" << 7.0 << 0.0 << false << 1 << Azul;
    QTest::newRow("5 comprada") << "S" << 7.0 << 5.0 << false << 1 << Preto;
    QTest::newRow("6 baixada") << "S" << 0.0 << 0.0 << true << 1 << Cinza;
    QTest::newRow("6 nao se aplica sem modo baixa") << "N" << 0.0 << 0.0 << true << 0 << Vermelho;
    QTest::newRow("7 sem codigo") << "I" << 0.0 << 0.0 << false << 1 << Preto;
    QTest::newRow("8 outra") << "S" << 7.0 << -1.0 << false << 1 << Roxo;
    QTest::newRow("8 nulo na lista de solicitacoes") << "" << 0.0 << 0.0 << false << 1 << Roxo;
}

void tst_Lote::regrasDeCor()
{
    QFETCH(QString, aprovado);
    QFETCH(double, processo);
    QFETCH(double, ordem);
    QFETCH(bool, baixada);
    QFETCH(int, modo);
    QFETCH(QColor, cor);
    const Codigos c = Codigos::de(aprovado, processo, ordem, baixada ? QVariant(QDateTime::currentDateTime()) : QVariant());
    QCOMPARE(corDe(c, modo), cor);
}

void tst_Lote::selecaoEEdicaoNaGrade()
{
    LoteFixture x;
    x.mostra();
    x.marcaTodas();
    DBGrid *v = x.lista->cxGridPrincipalDBBandedTableView1;
    const int reprovada = x.linhas().indexOf(QStringLiteral("L4"));
    QVERIFY(x.vaiPara(QStringLiteral("L1")));
    // The grid draws a row with its situation colour, the selected one white on dark blue.
    QCOMPARE(v->cellStyle(reprovada, QStringLiteral("DESCRICAO")).foreground, Vermelho);
    QVERIFY(x.vaiPara(QStringLiteral("L4")));
    QCOMPARE(v->cellStyle(reprovada, QStringLiteral("DESCRICAO")).foreground, QColor(Qt::white));
    QCOMPARE(v->cellStyle(reprovada, QStringLiteral("DESCRICAO")).background, QColor(10, 36, 106));
    // While a batch is edited every cell keeps the grid's own colours.
    QVERIFY(x.vaiPara(QStringLiteral("L1")));
    x.lista->MainTable->edit();
    CellStyle s;
    s.foreground = Qt::black;
    x.lista->cxGridPrincipalDBBandedTableView1CustomDrawCell(reprovada, QStringLiteral("DESCRICAO"), s);
    QCOMPARE(s.foreground, QColor(Qt::black));
    x.lista->MainTable->cancel();
}

void tst_Lote::modoBaixa_data()
{
    QTest::addColumn<int>("baixa");
    QTest::newRow("ligado") << 1;
    QTest::newRow("desligado") << 0;
}

void tst_Lote::modoBaixa()
{
    QFETCH(int, baixa);
    LoteFixture x(baixa);
    x.mostra();
    x.marcaTodas();
    DBGrid *v = x.lista->cxGridPrincipalDBBandedTableView1;
    QCOMPARE(v->columnNamed(coluna("BAIXADAS"))->isVisible(), baixa == 1);
    int cinzas = 0;
    for (int row = 0; row < x.lista->MainTable->recordCount(); ++row) {
        CellStyle s;
        x.lista->cxGridPrincipalDBBandedTableView1CustomDrawCell(row, QStringLiteral("DESCRICAO"), s);
        cinzas += s.foreground == Cinza;
    }
    // With the mode on the written-off request 29 is grey; with it off nothing is.
    QCOMPARE(cinzas, baixa == 1 ? 1 : 0);
}

void tst_Lote::novoLote()
{
    LoteFixture x;
    TF_SolicitacaoCompraLote *l = x.mostra();
    const QDateTime agora(QDate(2026, 3, 4), QTime(10, 11, 12));
    Module::instance().setLocalClock([agora] { return agora; });
    const QString lotes = x.f.scalar("select count(*) from quira_mat.solicitacao_lote");
    TF_SolicitacaoCompraLoteDetalhe *d = l->F_SolicitacaoCompraLoteDetalhe;
    const bool abriu = naTelaModal(d, [&] { l->B_NovoClick(l->B_Novo); }, [&] {
        db::Query &t = *d->MainTable;
        QCOMPARE(&t, l->MainTable);
        QCOMPARE(t.state(), db::Query::State::Insert);
        QCOMPARE(t.fieldByName("ID_SOLICITACAO_LOTE").asString(),
                 x.f.scalar("select last_value from quira_mat.sq_solicitacao_lote"));
        QVERIFY(t.fieldByName("ID_SOLICITACAO_LOTE").asFloat() > 16);
        QCOMPARE(t.fieldByName("CODIGO_EMPRESA").asFloat(), 1.0);
        QCOMPARE(t.fieldByName("DESCRICAO_EMPRESA").asString(), QStringLiteral("1 - Metalúrgica Quira Ltda"));
        QCOMPARE(t.fieldByName("CODIGO_FUNCIONARIO").asFloat(), 1.0); // ana's employee record
        QCOMPARE(t.fieldByName("DATA_SOLICITACAO").asDateTime(), agora);
        QCOMPARE(t.fieldByName("DATA_CRIACAO").asDateTime(), agora);
        QCOMPARE(t.fieldByName("USUARIO_CRIACAO").asString(), QStringLiteral("ana"));
        QCOMPARE(t.fieldByName("ORIGEM").asString(), QStringLiteral("L"));
        QCOMPARE(t.fieldByName("TIPO").asFloat(), 1.0);
        QCOMPARE(t.fieldByName("PRIORIDADE").asFloat(), 0.0);
        QVERIFY(t.fieldByName("DESCRICAO").isNull());
        // The detail shows the new row in its header.
        QCOMPARE(d->txtEmpresa->text(), QStringLiteral("1 - Metalúrgica Quira Ltda"));
        QCOMPARE(d->cxdblblNome_solicitante->text(), x.f.scalar("select nome from quira_rh.funcionario where codigo_funcionario = 1"));
    });
    Module::instance().setLocalClock({});
    QVERIFY(abriu);
    // Left without saving: nothing was written, and the list searched again.
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_lote"), lotes);
    QCOMPARE(l->MainTable->state(), db::Query::State::Browse);
    QVERIFY(!x.linhas().isEmpty());
}

// Saving a changed batch 1 (requests 1 and 2, warehouse 2).
void tst_Lote::propagacaoDoCabecalho_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("reescreve");
    QTest::newRow("descricao") << "DESCRICAO" << "ROLAMENTOS DA PRENSA PE-03" << false;
    // Each of the six header fields the requests follow, changed alone.
    QTest::newRow("almoxarifado") << "CODIGO_ALMOXARIFADO" << "1" << true;
    QTest::newRow("solicitante") << "CODIGO_FUNCIONARIO" << "3" << true;
    QTest::newRow("prioridade") << "PRIORIDADE" << "1" << true;
    QTest::newRow("ordem de servico") << "SEQUENCIAL_ORDEM_SERVICO" << "1" << true;
    QTest::newRow("tipo") << "TIPO" << "2" << true;
    QTest::newRow("uso interno") << "USO_INTERNO" << "Outro uso, com vírgula; e 'aspas'" << true;
    QTest::newRow("uso interno vazio") << "USO_INTERNO" << "" << true;
}

void tst_Lote::propagacaoDoCabecalho()
{
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(bool, reescreve);
    LoteFixture x;
    x.mostra();
    const QString versoes = "select string_agg(xmin::text, ',' order by id_solicitacao_compra)"
                            " from quira_mat.solicitacao_compra where id_solicitacao_lote = 1";
    const QString antes = x.f.scalar(versoes);
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        d.MainTable->fieldByName(campo).setAsString(valor);
        d.B_Grava->click();
        QVERIFY(!d.isVisible());
    }));
    QCOMPARE(x.f.scalar(QStringLiteral("select coalesce(%1::text, '') from quira_mat.solicitacao_lote where id_solicitacao_lote = 1")
                            .arg(campo)),
             valor);
    if (!reescreve) {
        QCOMPARE(x.f.scalar(versoes), antes);
        return;
    }
    QVERIFY(x.f.scalar(versoes) != antes);
    // Every request of the batch has the header's value (an empty text is null).
    QCOMPARE(x.f.scalar(QStringLiteral("select count(*) from quira_mat.solicitacao_compra where id_solicitacao_lote = 1"
                                       " and %1 is not distinct from nullif($$%2$$, '')::%3")
                            .arg(campo, valor, campo == QLatin1String("USO_INTERNO") ? "text" : "numeric")),
             QStringLiteral("2"));
}

void tst_Lote::falhaDesfazGravacaoInteira()
{
    LoteFixture x;
    // Every update of requests is counted by a sequence, which no rollback takes back.
    x.f.exec("create sequence t_atualizacoes;"
             " create function t_conta() returns trigger language plpgsql as"
             " $$ begin perform nextval('t_atualizacoes'); return null; end $$;"
             " create trigger t_conta after update on quira_mat.solicitacao_compra"
             " for each statement execute function t_conta();"
             " grant usage, select on sequence t_atualizacoes to quira_user");
    x.mostra();
    const QString estado = "select string_agg(codigo_almoxarifado::text, ',' order by id_solicitacao_compra)"
                           " || '|' || (select descricao from quira_mat.solicitacao_lote where id_solicitacao_lote = 1)"
                           " from quira_mat.solicitacao_compra where id_solicitacao_lote = 1";
    const QString antes = x.f.scalar(estado);
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        // The requests take the new warehouse first; the batch row itself is then refused
        // by the database (a description of blanks).
        d.MainTable->fieldByName("CODIGO_ALMOXARIFADO").setAsFloat(1);
        d.MainTable->fieldByName("DESCRICAO").setAsString(QStringLiteral("   "));
        d.B_Grava->click();
        QCOMPARE(x.f.tomaErros().size(), 1);
        QVERIFY(d.isVisible());
        QCOMPARE(d.MainTable->state(), db::Query::State::Edit);
        QCOMPARE(d.MainTable->fieldByName("CODIGO_ALMOXARIFADO").asFloat(), 1.0);
    }));
    // The requests were rewritten, and that went back with the refused batch row.
    QCOMPARE(x.f.scalar("select is_called from t_atualizacoes"), QStringLiteral("t"));
    QCOMPARE(x.f.scalar(estado), antes);
}

void tst_Lote::escolhaDeEmpresaMantemDatas()
{
    LoteFixture x;
    TF_SolicitacaoCompraLote *l = x.mostra();
    x.marcaTodas();
    const QDate inicio = l->edtDataInicial->date();
    // A date typed but not searched yet does not count.
    l->edtDataInicial->setDate(inicio.addDays(28));
    l->DBComboBoxEmpresa->setKeyValue(2);
    emit l->DBComboBoxEmpresa->closeUp();
    QCOMPARE(l->MainTable->paramByName("codigo_empresa").value().toDouble(), 2.0);
    QCOMPARE(l->MainTable->paramByName("data_inicial").value().toDateTime().date(), inicio);
    QCOMPARE(x.linhas(), QStringList({"S31", "L11"}));
}

void tst_Lote::empresaAtualSemPermissao()
{
    LoteFixture x(1, QStringLiteral("bruno")); // companies 1 and 2
    x.f.database.execAsHost("select pkg_quira.set_empresa(3)");
    TF_SolicitacaoCompraLote *l = x.mostra();
    QCOMPARE(l->Q_Empresa->recordCount(), 2);
    QCOMPARE(l->DBComboBoxEmpresa->currentIndex(), -1);
    // The search runs on the company that comes first by name.
    QCOMPARE(l->MainTable->paramByName("codigo_empresa").value().toDouble(),
             l->Q_Empresa->fieldByName("codigo_empresa").asFloat());
    QCOMPARE(l->Q_Empresa->fieldByName("codigo_empresa").asFloat(), 1.0);
}

// The companies a login may choose, and so what it may list.
void tst_Lote::empresasDoUsuario_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QStringList>("empresas");
    const QString inativo = QStringLiteral("update quira.usuario set ativo = 0 where usuario = '%1'");
    QTest::newRow("bruno") << "bruno" << "" << QStringList{"1", "2"};
    QTest::newRow("diego") << "diego" << "" << QStringList{"1"};
    // A login switched off keeps its company rows but may work with none of them.
    QTest::newRow("bruno inativo") << "bruno" << inativo.arg("bruno") << QStringList{};
    QTest::newRow("diego inativo") << "diego" << inativo.arg("diego") << QStringList{};
}

void tst_Lote::empresasDoUsuario()
{
    QFETCH(QString, usuario);
    QFETCH(QString, preparo);
    QFETCH(QStringList, empresas);
    LoteFixture x(1, usuario, preparo);
    TF_SolicitacaoCompraLote *l = x.mostra();
    x.marcaTodas();
    QStringList vistas;
    for (int i = 0; i < l->Q_Empresa->recordCount(); ++i)
        vistas << db::textOf(l->Q_Empresa->valueAt(i, l->Q_Empresa->fieldByName("codigo_empresa").index()));
    vistas.sort();
    QCOMPARE(vistas, empresas);
    QCOMPARE(x.f.database.scalarAsHost("select quira.permissao_empresa(1)"), empresas.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    // Company 1 has batches in every situation: listed exactly when it may be chosen.
    QCOMPARE(x.linhas().isEmpty(), empresas.isEmpty());
}

void tst_Lote::dataVaziaRecebeDataDoServidor()
{
    LoteFixture x;
    TF_SolicitacaoCompraLote *l = x.mostra();
    l->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l));
    l->edtDataInicial->setFocus();
    QTRY_VERIFY(l->edtDataInicial->hasFocus());
    l->edtDataInicial->clear();
    l->edtDataFinal->setFocus();
    QTRY_VERIFY(l->edtDataFinal->hasFocus());
    QCOMPARE(l->edtDataInicial->date(), DataServidor().date());
    // Leaving a date does not search.
    QCOMPARE(l->MainTable->paramByName("data_inicial").value().toDateTime().date(), DataServidor().date().addDays(-30));
}

// A request made outside a batch opens in the request entry screen, changed or deleted.
class ListaComEntrada : public TF_SolicitacaoCompraLote {
public:
    QList<std::pair<OperacaoSolicitacao, QString>> aberturas;

protected:
    void AbreDetalheSolicitacao(OperacaoSolicitacao Operacao, db::Query &Tabela) override
    {
        aberturas << std::make_pair(Operacao, Tabela.objectName() + QLatin1Char(':') +
                                                  Tabela.fieldByName(QStringLiteral("id_solicitacao_compra")).asString());
    }
};

void tst_Lote::solicitacaoForaDeLoteVaiParaTelaDeEntrada()
{
    LoteFixture x;
    auto *l = x.mostra<ListaComEntrada>();
    // A double click lands on the row it was made on.
    QVERIFY(x.vaiPara(QStringLiteral("S24")));
    emit l->cxGridPrincipalDBBandedTableView1->cellDoubleClicked(l->MainTable->recNo(), QStringLiteral("DESCRICAO"));
    QVERIFY(x.vaiPara(QStringLiteral("S25")));
    l->B_Exclui->click();
    QCOMPARE(l->aberturas.size(), 2);
    QCOMPARE(l->aberturas.at(0).first, TF_SolicitacaoCompraLote::OperacaoSolicitacao::Altera);
    QCOMPARE(l->aberturas.at(0).second, QStringLiteral("Q_SolicitacaoCompraPadrao:24"));
    QCOMPARE(l->aberturas.at(1).first, TF_SolicitacaoCompraLote::OperacaoSolicitacao::Exclui);
    QCOMPARE(l->aberturas.at(1).second, QStringLiteral("Q_SolicitacaoCompraPadrao:25"));
}

void tst_Lote::exclusaoDeLote_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("excluido");
    QTest::addColumn<int>("erros");
    QTest::newRow("sim") << "L8" << int(UiServices::mrYes) << true << 0;
    QTest::newRow("nao") << "L8" << int(UiServices::mrNo) << false << 0;
    // The database keeps a batch that still has requests, and says why.
    QTest::newRow("com solicitacoes") << "L1" << int(UiServices::mrYes) << false << 1;
}

void tst_Lote::exclusaoDeLote()
{
    QFETCH(QString, linha);
    QFETCH(int, resposta);
    QFETCH(bool, excluido);
    QFETCH(int, erros);
    LoteFixture x;
    TF_SolicitacaoCompraLote *l = x.mostra();
    x.marcaTodas();
    QVERIFY(x.vaiPara(linha));
    x.f.ui->answer(resposta);
    l->B_Exclui->click();
    QCOMPARE(x.f.ui->messages(), QStringList{"Deseja excluir registro?"});
    QCOMPARE(x.f.tomaErros().size(), erros);
    const QString lote = linha.mid(1);
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_lote where id_solicitacao_lote = " + lote),
             excluido ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(x.linhas().contains(linha), !excluido);
    QVERIFY(!l->MainTable->updatesPending());
}

// Rows of the same number: a batch (10) and two requests numbered 10 in other years.
// Each is listed once, the batch first, then the requests by key descending, and the
// rows around them keep their places.
void tst_Lote::ordemEmNumerosIguais()
{
    LoteFixture x(1, QStringLiteral("ana"), NumerosIguais);
    x.mostra();
    const QStringList novas = x.f.scalar(QStringLiteral("select string_agg('S' || id_solicitacao_compra, ','"
                                                        " order by id_solicitacao_compra desc)"
                                                        " from quira_mat.solicitacao_compra where ano_solicitacao < 2003"))
                                  .split(QLatin1Char(','));
    QCOMPARE(novas.size(), 2);
    QCOMPARE(x.linhas(), QStringList({"S33", "S29", "S26", "S25", "S24", "L15", "L10"}) + novas
                             + QStringList({"L9", "L5", "L3", "L2", "L1"}));
}

// The two statements of the list (the period sorted by the server, and the walk of the
// list's order) give the same rows, with the same values, in the same order; and so does
// the walk's first packet followed by its rest read sorted, wherever the packet ends
// (after a batch, after a request, between rows sharing a number).
void tst_Lote::duasFormasDaLista_data()
{
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<int>("baixa");
    QTest::addColumn<double>("empresa"); // 0: every company
    QTest::addColumn<int>("dias");       // the period: that many days up to today
    QTest::addColumn<QString>("caixas"); // the situation switches on
    const QString padrao = QStringLiteral("aguardando,aprovada,em_compra");
    const QString todas = QStringLiteral("aguardando,aprovada,nao_aprovada,em_compra,comprada,incompleta");
    QTest::newRow("default boxes") << "" << 1 << 1.0 << 30 << padrao;
    QTest::newRow("every box, every company, a year") << "" << 1 << 0.0 << 365 << todas;
    QTest::newRow("every box, without write-off") << "" << 0 << 1.0 << 365 << todas;
    QTest::newRow("rejected only") << "" << 1 << 1.0 << 365 << "nao_aprovada";
    QTest::newRow("bought only") << "" << 0 << 0.0 << 365 << "comprada";
    QTest::newRow("incomplete batches only") << "" << 1 << 1.0 << 365 << "incompleta";
    QTest::newRow("no box") << "" << 1 << 1.0 << 365 << "";
    QTest::newRow("rows sharing a number") << NumerosIguais << 1 << 1.0 << 30 << padrao;
    QTest::newRow("three packets' worth") << MaisSolicitacoes << 1 << 1.0 << 30 << todas;
}

void tst_Lote::duasFormasDaLista()
{
    QFETCH(QString, preparo);
    QFETCH(int, baixa);
    QFETCH(double, empresa);
    QFETCH(int, dias);
    QFETCH(QString, caixas);
    LoteFixture x(baixa, QStringLiteral("ana"), preparo);
    const QDate hoje = DataServidor().date();
    const auto linhas = [&](const QStringList &sql, int pacote = 0, const QStringList &resto = {}) {
        db::Query q;
        q.setPacketRecords(pacote);
        q.setSql(sql);
        q.setRestSql(resto);
        q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
        q.paramByName(QStringLiteral("data_inicial")).setAsDate(QDateTime(hoje.addDays(-dias), QTime(0, 0)));
        q.paramByName(QStringLiteral("data_final")).setAsDate(QDateTime(hoje, QTime(0, 0)));
        q.paramByName(QStringLiteral("utiliza_baixa")).setAsInteger(baixa);
        for (const char *c : {"aguardando", "aprovada", "nao_aprovada", "em_compra", "comprada", "incompleta"})
            q.paramByName(QLatin1String(c))
                .setAsString(caixas.split(QLatin1Char(',')).contains(QLatin1String(c)) ? QStringLiteral("S")
                                                                                        : QStringLiteral("N"));
        q.open();
        q.fetchAll();
        QStringList l;
        for (q.first(); !q.eof(); q.next()) {
            QStringList valores;
            for (int c = 0; c < q.fieldCount(); ++c)
                valores << q.field(c).fieldName() + QLatin1Char('=') + q.field(c).asString();
            l << valores.join(QLatin1Char('|'));
        }
        return l;
    };
    const QStringList ordenada = linhas(SqlSolicitacaoLote::listaOrdenada());
    QCOMPARE(ordenada.isEmpty(), caixas.isEmpty());
    QCOMPARE(linhas(SqlSolicitacaoLote::lista()), ordenada);
    for (int pacote = 1; pacote < std::min<qsizetype>(ordenada.size(), 14); ++pacote)
        QVERIFY2(linhas(SqlSolicitacaoLote::lista(), pacote, SqlSolicitacaoLote::listaOrdenada(true)) == ordenada,
                 qPrintable(QStringLiteral("first packet of %1").arg(pacote)));
}

// The list's search takes the statement its period wants: the server's sort for a period
// of up to LinhasParaOrdenar requests, the walk of the list's order past that.
void tst_Lote::formaPeloPeriodo_data()
{
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<bool>("extenso");
    QTest::newRow("the demonstration's month") << "" << false;
    QTest::newRow("more requests than the server sorts")
        << copiasDa24(QStringLiteral("generate_series(1, %1)").arg(SqlSolicitacaoLote::LinhasParaOrdenar)) << true;
}

void tst_Lote::formaPeloPeriodo()
{
    QFETCH(QString, preparo);
    QFETCH(bool, extenso);
    LoteFixture x(1, QStringLiteral("ana"), preparo);
    TF_SolicitacaoCompraLote *l = x.mostra();
    db::Query *q = l->MainTable;
    QCOMPARE(q->sql(), extenso ? SqlSolicitacaoLote::lista() : SqlSolicitacaoLote::listaOrdenada());
    // The walk's rest, asked for whole, is read sorted after the last row read.
    QCOMPARE(q->restSql(), extenso ? SqlSolicitacaoLote::listaOrdenada(true) : QStringList());
    if (extenso) {
        DBGrid *v = l->cxGridPrincipalDBBandedTableView1;
        v->dataModel()->setReadAhead(false);
        QVERIFY(q->canFetchMore());
        v->setFocus();
        QTest::keyClick(v, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(q->recordCount(), SqlSolicitacaoLote::LinhasParaOrdenar + LinhasDaDemonstracao); // the copies, the demo's
        QCOMPARE(q->recNo(), q->recordCount() - 1);
        QVERIFY(!x.f.dataModule->Database1->inTransaction());
        QCOMPARE(cursores(x), QStringLiteral("0"));
    }
    // Another search swaps the statements in place: what a filter wrapped around the
    // statement stays, around the rest too; a sort of the user's keeps the rest from being
    // read sorted in the list's order. A shorter period takes the server's sort again.
    const QStringList antes{QStringLiteral("SELECT * FROM (")};
    const QStringList filtro{QStringLiteral(") T"), QStringLiteral("WHERE T.numero_solicitacao > 0")};
    const QStringList ordem = filtro + QStringList{QStringLiteral("ORDER BY T.descricao")};
    for (const QStringList &depois : {filtro, ordem}) {
        q->close();
        q->setSql(antes + q->sql() + depois);
        l->B_LocalizaClick(l->B_Localiza);
        QCOMPARE(q->sql(), antes + (extenso ? SqlSolicitacaoLote::lista() : SqlSolicitacaoLote::listaOrdenada()) + depois);
        QCOMPARE(q->restSql(), extenso && depois == filtro ? antes + SqlSolicitacaoLote::listaOrdenada(true) + depois
                                                           : QStringList());
        QVERIFY(q->active());
        q->close();
        q->setSql(SqlSolicitacaoLote::listaOrdenada()); // the search's parameters stay
    }
    q->setSql(antes + q->sql() + filtro);
    l->edtDataInicial->setDate(DataServidor().date().addDays(-1));
    l->edtDataFinal->setDate(DataServidor().date().addDays(-1));
    l->B_LocalizaClick(l->B_Localiza);
    QCOMPARE(q->sql(), antes + SqlSolicitacaoLote::listaOrdenada() + filtro);
    QVERIFY(q->restSql().isEmpty());
    QVERIFY(q->active());
}

void tst_Lote::listaEmPacotes_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<int>("linhas");     // rows read once the action is done
    QTest::addColumn<int>("atual");      // the current row
    QTest::addColumn<bool>("lendo");     // the list's cursor (and its read-only transaction) still open
    QTest::newRow("first packet") << "nada" << Pacote << 0 << true;
    QTest::newRow("read on while the user looks") << "eventos" << LinhasLongas << 0 << false;
    QTest::newRow("scroll to the end") << "rolar" << 2 * Pacote << 0 << true;
    QTest::newRow("Ctrl+End") << "ctrl+end" << LinhasLongas << LinhasLongas - 1 << false;
    QTest::newRow("new search") << "pesquisa" << Pacote << 0 << true;
    // A save needs a transaction of its own: the list is read to its end first.
    QTest::newRow("a save meanwhile") << "gravacao" << LinhasLongas << 0 << false;
    QTest::newRow("list closed") << "fecha" << 0 << -1 << false;
}

// The list shows its first packet whatever the period and reads the rest as the user
// scrolls or, a packet per turn of the event loop, while the user looks: the read-only
// transaction its cursor needs on the host's connection lasts only that long.
void tst_Lote::listaEmPacotes()
{
    QFETCH(QString, acao);
    QFETCH(int, linhas);
    QFETCH(int, atual);
    QFETCH(bool, lendo);
    LoteFixture x(1, QStringLiteral("ana"), MaisSolicitacoes);
    TF_SolicitacaoCompraLote *l = x.mostra();
    db::Database *d = x.f.dataModule->Database1;
    QCOMPARE(l->MainTable->recordCount(), Pacote);
    QVERIFY(d->inReadOnly());
    DBGrid *v = l->cxGridPrincipalDBBandedTableView1;
    if (acao == QLatin1String("eventos")) {
        QTRY_COMPARE(l->MainTable->recordCount(), LinhasLongas);
    } else if (acao == QLatin1String("rolar")) {
        v->dataModel()->setReadAhead(false);
        v->scrollToBottom(); // the view at the end of what was read asks for more
        QCoreApplication::processEvents();
    } else if (acao == QLatin1String("ctrl+end")) {
        v->setFocus();
        QTest::keyClick(v, Qt::Key_End, Qt::ControlModifier);
    } else if (acao == QLatin1String("pesquisa")) {
        QCoreApplication::processEvents();
        l->B_LocalizaClick(l->B_Localiza);
    } else if (acao == QLatin1String("gravacao")) {
        db::Transaction t(*d);
        QVERIFY(d->ownsTransaction());
    } else if (acao == QLatin1String("fecha")) {
        x.lista.reset();
    }
    if (x.lista) {
        QCOMPARE(l->MainTable->recordCount(), linhas);
        QCOMPARE(l->MainTable->recNo(), atual);
        QCOMPARE(l->MainTable->canFetchMore(), lendo);
        QCOMPARE(v->model()->rowCount(), linhas);
    }
    QCOMPARE(d->inReadOnly(), lendo);
    QCOMPARE(cursores(x), QString::number(lendo ? 1 : 0));
    if (!lendo) // the host's connection takes a write of its own again
        x.f.database.scalarAsHost(QStringLiteral("select count(*) from (select 1) t"));
    if (x.lista && linhas == LinhasLongas) {
        // Rows read in later packets are the list's, in its order.
        QCOMPARE(x.linhas().mid(LinhasLongas - 12),
                 QStringList({"S33", "S29", "S26", "S25", "S24", "L15", "L10", "L9", "L5", "L3", "L2", "L1"}));
    }
    QVERIFY2(x.f.errors.isEmpty(), qPrintable(x.f.errors.join('\n')));
}

// A packet that fails on the server (a division by zero at the list's row 401, in its
// third packet) reaches the user as one message; the rows read stay and nothing is left
// open on the host's connection.
void tst_Lote::falhaAoLerUmPacote()
{
    LoteFixture x(1, QStringLiteral("ana"), MaisSolicitacoes);
    TF_SolicitacaoCompraLote *l = x.mostra();
    QTRY_VERIFY(!l->MainTable->canFetchMore());
    const QString numero =
        db::textOf(l->MainTable->valueAt(2 * Pacote, l->MainTable->fieldByName(QStringLiteral("numero_solicitacao")).index()));
    QStringList sql{QStringLiteral("select * from (")};
    // (OFFSET 0 keeps the condition from being pushed under the list's sort, where it
    // would meet every row at once.)
    sql << l->MainTable->sql() << QStringLiteral("offset 0) l where 1 / (l.numero_solicitacao - %1) <> 0").arg(numero);
    l->MainTable->close();
    l->MainTable->setSql(sql); // the search's parameters stay
    l->MainTable->open();
    QTRY_VERIFY(!l->MainTable->canFetchMore());
    QCOMPARE(x.f.errors.size(), 1);
    x.f.errors.clear();
    QCOMPARE(l->MainTable->recordCount(), 2 * Pacote);
    QVERIFY(!x.f.dataModule->Database1->inTransaction());
    QCOMPARE(cursores(x), QStringLiteral("0"));
}

QTEST_MAIN(tst_Lote)
#include "tst_lote.moc"
