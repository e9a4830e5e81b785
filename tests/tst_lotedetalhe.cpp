// The batch detail (TF_SolicitacaoCompraLoteDetalhe) opened by the batch list on the
// demo data: the header's exit checks and lookups, the controls of an open, closed and
// new batch, the date lock, view mode, the request actions and the request colours.
#include "tst_lote_apoio.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/DBGrid.h"
#include "framework/UiServices.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace {
// Each test shows the batch list on the demo database and works in the batch detail opened from
// it. The checks run inside lambdas while the detail is modal, and naTelaModal then cancels what
// is unsaved and closes it. A failed check leaves only its lambda, so the screen is still closed
// and the outer QVERIFY tells just whether it opened. List and detail share one MainTable, so the
// row the list stands on is the header being edited. Tests of the request buttons use a derived
// detail that records the opening of the entry screen.
const QColor Roxo(128, 0, 128), Verde(0, 128, 0), Vermelho(255, 0, 0), Azul(0, 0, 255), Preto(0, 0, 0),
    Cinza(128, 128, 128);

// The header controls and request buttons that follow the batch's situation.
QStringList controlesHabilitados(TF_SolicitacaoCompraLoteDetalhe &d)
{
    QStringList l;
    for (QWidget *w : std::initializer_list<QWidget *>{
             d.edtData, d.edtDescricao, d.rdgTipoSolicitacao, d.dbedtAlmoxarifado, d.dbedtSolicitante,
             d.dbedtOrdemSErvico, d.dbchkPrioridadeCompra, d.dbmmUsoInterno, d.btnPesqAlmoxarifado,
             d.btnPesquisaSolicitante, d.btnPesquisaOrdemServico, d.btnAdicionarSolicitacao,
             d.btnModificaSolicitacao, d.btnExcluiSolicitacao})
        if (w->isEnabled())
            l << w->objectName();
    return l;
}

// The 14 names controlesHabilitados() gives when nothing is disabled, in its order; a control
// added there has to be added here at the same place.
const QStringList Todos{"edtData",          "edtDescricao",         "rdgTipoSolicitacao",      "dbedtAlmoxarifado",
                        "dbedtSolicitante", "dbedtOrdemSErvico",    "dbchkPrioridadeCompra",   "dbmmUsoInterno",
                        "btnPesqAlmoxarifado", "btnPesquisaSolicitante", "btnPesquisaOrdemServico",
                        "btnAdicionarSolicitacao", "btnModificaSolicitacao", "btnExcluiSolicitacao"};

// The detail with the request entry screen's opening recorded instead of shown.
class DetalheComEntrada : public TF_SolicitacaoCompraLoteDetalhe {
public:
    using TF_SolicitacaoCompraLoteDetalhe::TF_SolicitacaoCompraLoteDetalhe;
    // One request to open the entry screen. State and request key are copied at the moment of the
    // call, because the header and the current row can change afterwards; the table is only
    // pointed to, not owned.
    struct Abertura {
        OperacaoSolicitacao operacao;
        db::Query *tabela;
        db::Query::State cabecalho;
        QString solicitacao;
    };
    // In order of the calls; an empty list means that the button stopped before reaching the entry
    // screen.
    QList<Abertura> aberturas;

protected:
    // The base method is not called, so no second modal screen opens and the code behind the
    // button runs on as if the entry screen had already been closed.
    void AbreDetalheSolicitacao(OperacaoSolicitacao Operacao, db::Query &Tabela) override
    {
        // An empty request table has no current row to read a key from, so the key is then left as
        // an empty string.
        aberturas << Abertura{Operacao, &Tabela, MainTable->state(),
                              Tabela.isEmpty() ? QString()
                                               : Tabela.fieldByName(QStringLiteral("id_solicitacao_compra")).asString()};
    }
};
} // namespace

class tst_LoteDetalhe : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function and each data row. The test's local fixture is
    // already destroyed by then, hence the static call.
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void abreNoLoteDaLista();
    // QtTest pairs a test with its data by the _data suffix, so the two slots have to be renamed
    // together.
    void verificacoesDeSaida_data();
    void verificacoesDeSaida();
    void controlesPorSituacao_data();
    void controlesPorSituacao();
    void dataBloqueadaComSolicitacoes_data();
    void dataBloqueadaComSolicitacoes();
    void modoVisualizacao();
    void legendaEColunaDaConta_data();
    void legendaEColunaDaConta();
    void adicionarGravaCabecalhoUmaVez();
    void adicionarSemDescricao();
    void modificarNaSolicitacaoCorrente();
    void excluirSemSolicitacoes();
    void pesquisasDoCabecalho_data();
    void pesquisasDoCabecalho();
    void coresDasSolicitacoes_data();
    void coresDasSolicitacoes();
};

// Batch 10 is looked for without ticking further situation boxes, so it also has to be in the list
// as first shown.
void tst_LoteDetalhe::abreNoLoteDaLista()
{
    LoteFixture x;
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 10, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        QCOMPARE(d.objectName(), QStringLiteral("F_SolicitacaoCompraLoteDetalhe"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Detalhe Solicitação de Compra "));
        QCOMPARE(d.height(), 660);
        // The same query object, not a copy: moving the list's row would move the header of the
        // open detail too.
        QCOMPARE(d.MainTable.data(), x.lista->MainTable);
        QCOMPARE(d.MainTable->state(), db::Query::State::Edit);
        QCOMPARE(d.txtLote->text(), QStringLiteral("10"));
        QCOMPARE(d.edtDescricao->text(), QStringLiteral("USINAGEM E PINTURA - REDUTOR R-5"));
        QCOMPARE(d.rdgTipoSolicitacao->value(), QStringLiteral("2"));
        QCOMPARE(d.cxdblblSituacaoFechamento->text(), QStringLiteral("ABERTA"));
        QCOMPARE(d.Q_SolicitacaoCompra->recordCount(), 3);
        QCOMPARE(d.cxGridSolicitacao->column("NUMERO_SOLICITACAO")->caption(), QStringLiteral("N° Solicitação"));
        QCOMPARE(d.btnPesqAlmoxarifado->toolTip(), QStringLiteral("Pesquisar Almoxarifado"));
    }));
}

// A code typed into a header editor of batch 1 (company 1), then the focus leaves it.
void tst_LoteDetalhe::verificacoesDeSaida_data()
{
    // The object name of a DBEdit, looked up with findChild. An empty mensagem means the code is
    // accepted; campo is the field the check fills or empties, and valor its text afterwards.
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");
    QTest::newRow("almoxarifado de outra empresa")
        << "dbedtAlmoxarifado" << "10" << "Almoxarifado não cadastrado!" << "DESCRICAO_ALMOXARIFADO" << "";
    QTest::newRow("almoxarifado da empresa")
        << "dbedtAlmoxarifado" << "1" << "" << "DESCRICAO_ALMOXARIFADO" << "ALMOXARIFADO CENTRAL";
    QTest::newRow("funcionario inexistente")
        << "dbedtSolicitante" << "999" << "Funcionário não cadastrado!" << "NOME_FUNCIONARIO" << "";
    // For an order the code field itself is compared: a refused 5 leaves it empty, while an
    // accepted 3 stays as 3. The other rows look at the name that belongs to the code.
    QTest::newRow("ordem de outra empresa")
        << "dbedtOrdemSErvico" << "5" << "Ordem Serviço não cadastrada!" << "SEQUENCIAL_ORDEM_SERVICO" << "";
    // The exit check accepts this order although the lookup is narrower: the count in
    // pesquisasDoCabecalho_data takes only orders whose two closing dates are null.
    QTest::newRow("ordem encerrada da empresa")
        << "dbedtOrdemSErvico" << "3" << "" << "SEQUENCIAL_ORDEM_SERVICO" << "3";
}

void tst_LoteDetalhe::verificacoesDeSaida()
{
    QFETCH(QString, editor);
    QFETCH(QString, codigo);
    QFETCH(QString, mensagem);
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    LoteFixture x;
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        // Keyboard focus exists only in an active window; without this wait hasFocus() stays false
        // and leaving the editor could not be tested.
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto *e = d.findChild<DBEdit *>(editor);
        e->setFocus();
        QTRY_VERIFY(e->hasFocus());
        // The typed code has to replace the one already in the editor, not be added to it.
        e->selectAll();
        QTest::keyClicks(e, codigo);
        // Leaving the editor starts its check. The field is compared on the next line without
        // waiting, so the check must finish within this call.
        d.edtDescricao->setFocus();
        QCOMPARE(d.MainTable->fieldByName(campo).asString(), valor);
        if (mensagem.isEmpty()) {
            QVERIFY(x.f.ui->entries.isEmpty());
            QTRY_VERIFY(d.edtDescricao->hasFocus());
        } else {
            QCOMPARE(x.f.ui->messages(), QStringList{mensagem});
            QCOMPARE(x.f.ui->entries.last().kind, UiServices::Kind::Warning);
            // A refused code brings the focus back to its editor. That may take a turn of the
            // event loop, so it is waited for.
            QTRY_VERIFY(e->hasFocus());
        }
    }));
}

void tst_LoteDetalhe::controlesPorSituacao_data()
{
    QTest::addColumn<int>("lote"); // 0: a new batch
    QTest::addColumn<QStringList>("habilitados");
    QTest::addColumn<QString>("botao");
    // An open batch keeps 12 of the 14 controls: its date and its type can no longer be changed.
    // removeAll() leaves the order of the rest as it was.
    QStringList aberto = Todos;
    aberto.removeAll("edtData");
    aberto.removeAll("rdgTipoSolicitacao");
    QTest::newRow("aberto") << 1 << aberto << "&Fechar";
    QTest::newRow("fechado") << 2 << QStringList() << "&Reabrir";
    // Expected to behave just like the closed batch 2: no control enabled and the button offering
    // to reopen.
    QTest::newRow("so usuario de fechamento") << 9 << QStringList() << "&Reabrir";
    QTest::newRow("novo") << 0 << Todos << "&Fechar";
}

void tst_LoteDetalhe::controlesPorSituacao()
{
    QFETCH(int, lote);
    QFETCH(QStringList, habilitados);
    QFETCH(QString, botao);
    LoteFixture x;
    x.mostra();
    // Shared by both ways of opening, so a new batch and a listed one are held to the same checks.
    auto verifica = [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        QCOMPARE(controlesHabilitados(d), habilitados);
        QCOMPARE(d.btnFecharReabrir->text(), botao);
    };
    TF_SolicitacaoCompraLoteDetalhe *d = x.lista->F_SolicitacaoCompraLoteDetalhe;
    // A new batch has no row in the list yet, so vaiPara() could not find it; it is opened with
    // the list's new button instead.
    if (lote == 0)
        QVERIFY(naTelaModal(d, [&] { x.lista->B_NovoClick(x.lista->B_Novo); }, [&] { verifica(*d); }));
    else
        QVERIFY(noDetalheDoLote(x, lote, verifica));
}

void tst_LoteDetalhe::dataBloqueadaComSolicitacoes_data()
{
    QTest::addColumn<int>("lote");
    QTest::addColumn<bool>("bloqueada");
    QTest::newRow("com solicitacoes") << 1 << true;
    QTest::newRow("sem solicitacoes") << 8 << false;
}

void tst_LoteDetalhe::dataBloqueadaComSolicitacoes()
{
    QFETCH(int, lote);
    QFETCH(bool, bloqueada);
    LoteFixture x;
    x.mostra();
    // vaiPara() fails on a batch that is not listed, so all situations are searched and neither
    // row depends on the boxes ticked at the start.
    x.marcaTodas();
    QVERIFY(noDetalheDoLote(x, lote, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        QCOMPARE(d.edtData->isReadOnly(), bloqueada);
        // A locked date takes the button colour as its background. Both colours are read from the
        // application palette, so the check holds under any theme.
        const QColor fundo = QApplication::palette().color(bloqueada ? QPalette::Button : QPalette::Base);
        QCOMPARE(d.edtData->palette().color(QPalette::Base), fundo);
    }));
}

void tst_LoteDetalhe::modoVisualizacao()
{
    LoteFixture x;
    x.mostra();
    TF_SolicitacaoCompraLoteDetalhe *d = x.lista->F_SolicitacaoCompraLoteDetalhe;
    // Set before opening, since the detail is prepared for its mode as it opens. The list keeps
    // this one instance, so the mode lasts until it is set again below.
    d->setModoOperacao(tmVisualizacao);
    // Batch 2 is closed: its request buttons are off, but a request may still be looked at.
    QVERIFY(noDetalheDoLote(x, 2, [&](TF_SolicitacaoCompraLoteDetalhe &t) {
        QVERIFY(!t.B_Novo->isEnabled());
        QVERIFY(!t.B_Grava->isEnabled());
        QVERIFY(!t.btnFecharReabrir->isEnabled());
        QVERIFY(t.btnModificaSolicitacao->isEnabled());
        QVERIFY(!t.btnAdicionarSolicitacao->isEnabled());
        QCOMPARE(t.MainTable->state(), db::Query::State::Browse);
        // With no exit handler, leaving the warehouse editor can neither look up a code nor raise
        // a warning.
        QVERIFY(!t.dbedtAlmoxarifado->onExit);
        // Saving does nothing, whichever way it is asked for.
        ScreenForm::clica(t.B_Grava);
        QVERIFY(t.isVisible());
    }));
    // Back in the insert-and-change mode, saving and the checks are there again.
    d->setModoOperacao(tmInsertUpdate);
    // The same instance is opened a second time, which shows that view mode leaves nothing behind:
    // buttons, exit handler and edit state are all back.
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &t) {
        QVERIFY(t.B_Novo->isEnabled());
        QVERIFY(t.B_Grava->isEnabled());
        QVERIFY(t.dbedtAlmoxarifado->onExit);
        QCOMPARE(t.MainTable->state(), db::Query::State::Edit);
    }));
}

void tst_LoteDetalhe::legendaEColunaDaConta_data()
{
    QTest::addColumn<int>("baixa");
    QTest::addColumn<int>("plano");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("baixa, empenho") << 1 << 0 << "Empenho";
    QTest::newRow("sem baixa, plano unificado") << 0 << 1 << "Conta Contábil";
}

void tst_LoteDetalhe::legendaEColunaDaConta()
{
    QFETCH(int, baixa);
    QFETCH(int, plano);
    QFETCH(QString, titulo);
    LoteFixture x(baixa);
    // Written before the list is shown, so both screens are created with the setting in place.
    x.f.exec(QStringLiteral("update quira.config_quira set plano_contas_unificado = %1").arg(plano));
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        // isVisible() is true only while the window itself is shown, so this has to be asked with
        // the detail open. The colour below is checked even when the label is hidden.
        QCOMPARE(d.lblBaixadas->isVisible(), baixa == 1);
        QVERIFY(d.lblCompradas->isVisible());
        QCOMPARE(d.lblBaixadas->palette().color(QPalette::WindowText), Cinza);
        QCOMPARE(d.cxGridSolicitacao->column("CODIGO_EMPENHO")->caption(), titulo);
    }));
}

void tst_LoteDetalhe::adicionarGravaCabecalhoUmaVez()
{
    LoteFixture x;
    x.mostra();
    // Declared after the fixture, so it is destroyed before the list it was built with.
    DetalheComEntrada d(x.lista.get());
    QString lote;
    // The list's own button would open the list's detail, not this recording one, so NovoRegistro
    // is called directly.
    QVERIFY(naTelaModal(&d, [&] { d.NovoRegistro(*x.lista->MainTable); }, [&] {
        // The batch number is already there while the record is unsaved. It is kept outside the
        // lambda for the query made after the screen has closed.
        lote = d.MainTable->fieldByName("ID_SOLICITACAO_LOTE").asString();
        // Without a description the add button refuses, as adicionarSemDescricao shows.
        d.MainTable->fieldByName("DESCRICAO").setAsString(QStringLiteral("LOTE DE TESTE"));
        d.btnAdicionarSolicitacao->click();
        // The new batch was inserted before its first request, and the header is being changed now.
        QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_lote where id_solicitacao_lote = " + lote), "1");
        QCOMPARE(d.aberturas.size(), 1);
        QCOMPARE(d.aberturas[0].operacao, DetalheComEntrada::OperacaoSolicitacao::Novo);
        QCOMPARE(d.aberturas[0].tabela, d.Q_SolicitacaoCompra);
        // The state seen by the entry screen: the insert is over and the header is open for change
        // again.
        QCOMPARE(d.aberturas[0].cabecalho, db::Query::State::Edit);
        // A second request finds the batch saved: nothing is written twice.
        d.btnAdicionarSolicitacao->click();
        QCOMPARE(d.aberturas.size(), 2);
        QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_lote where id_solicitacao_lote = " + lote), "1");
        QVERIFY(!d.MainTable->updatesPending());
    }));
    QVERIFY(x.f.ui->entries.isEmpty());
    // Read after the screen was cancelled and closed, so it proves that the batch was really
    // saved. The time part 00:00:00 shows that the date is stored without the hour.
    QCOMPARE(x.f.scalar("select descricao || '|' || origem || '|' || tipo || '|' || to_char(data_solicitacao, 'HH24:MI:SS')"
                        " from quira_mat.solicitacao_lote where id_solicitacao_lote = " + lote),
             QStringLiteral("LOTE DE TESTE|L|1|00:00:00"));
}

void tst_LoteDetalhe::adicionarSemDescricao()
{
    LoteFixture x;
    x.mostra();
    DetalheComEntrada d(x.lista.get());
    // Counted before and compared after, so the test does not depend on how many batches the demo
    // data holds.
    const QString lotes = x.f.scalar("select count(*) from quira_mat.solicitacao_lote");
    QVERIFY(naTelaModal(&d, [&] { d.NovoRegistro(*x.lista->MainTable); }, [&] {
        d.btnAdicionarSolicitacao->click();
        QCOMPARE(x.f.ui->messages(), QStringList{"ATENÇÃO! Não foi informada a descrição da Solicitação."});
        QCOMPARE(x.f.ui->entries.last().kind, UiServices::Kind::Warning);
        QVERIFY(d.aberturas.isEmpty());
        QVERIFY(d.isVisible());
        // Still inserting: the refusal keeps the new header, and the description can be filled in
        // and the button tried again.
        QCOMPARE(d.MainTable->state(), db::Query::State::Insert);
    }));
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_lote"), lotes);
}

void tst_LoteDetalhe::modificarNaSolicitacaoCorrente()
{
    LoteFixture x;
    x.mostra();
    QVERIFY(x.vaiPara("L10"));
    DetalheComEntrada d(x.lista.get());
    QVERIFY(naTelaModal(&d, [&] { d.AlteraRegistro(*x.lista->MainTable); }, [&] {
        // Rows count from 0, so this is the second request. An action that simply took the first
        // row would record another key and fail.
        d.Q_SolicitacaoCompra->moveTo(1);
        const QString corrente = d.Q_SolicitacaoCompra->fieldByName("id_solicitacao_compra").asString();
        d.Modifica1->trigger();
        QCOMPARE(d.aberturas.size(), 1);
        QCOMPARE(d.aberturas[0].operacao, DetalheComEntrada::OperacaoSolicitacao::Altera);
        QCOMPARE(d.aberturas[0].solicitacao, corrente);
    }));
}

void tst_LoteDetalhe::excluirSemSolicitacoes()
{
    LoteFixture x;
    x.mostra();
    x.marcaTodas();
    // Batch 8 has no requests, so the delete button has nothing to act on and must stop at its
    // message.
    QVERIFY(x.vaiPara("L8"));
    DetalheComEntrada d(x.lista.get());
    QVERIFY(naTelaModal(&d, [&] { d.AlteraRegistro(*x.lista->MainTable); }, [&] {
        d.btnExcluiSolicitacao->click();
        QCOMPARE(x.f.ui->messages(), QStringList{"ATENÇÃO! Não existem solicitações para excluir."});
        QVERIFY(d.aberturas.isEmpty());
    }));
}

// A lookup button of the header of batch 1 (company 1): the row chosen goes into the
// field and the editor's check names it.
void tst_LoteDetalhe::pesquisasDoCabecalho_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("nome");
    // SQL whose count must equal the rows of the lookup: company 1 only for warehouses and orders,
    // all employees for the requester.
    QTest::addColumn<QString>("linhas"); // what the lookup lists
    QTest::newRow("almoxarifado") << "btnPesqAlmoxarifado" << "CODIGO_ALMOXARIFADO" << "DESCRICAO_ALMOXARIFADO"
                                  << "select count(*) from quira_mat.almoxarifado where codigo_empresa = 1";
    QTest::newRow("solicitante") << "btnPesquisaSolicitante" << "CODIGO_FUNCIONARIO" << "NOME_FUNCIONARIO"
                                 << "select count(*) from quira_rh.funcionario";
    // No name is checked for an order, so nome is empty and only the code is compared.
    QTest::newRow("ordem de servico") << "btnPesquisaOrdemServico" << "SEQUENCIAL_ORDEM_SERVICO" << ""
                                      << "select count(*) from quira_man.ordem_servico where codigo_empresa = 1"
                                         " and data_pre_encerramento is null and data_encerramento is null";
}

void tst_LoteDetalhe::pesquisasDoCabecalho()
{
    QFETCH(QString, botao);
    QFETCH(QString, campo);
    QFETCH(QString, nome);
    QFETCH(QString, linhas);
    LoteFixture x;
    x.mostra();
    const QString esperadas = x.f.scalar(linhas);
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        QVariant escolhido;
        // A second driver inside the step of the first: the lookup opens on top of the detail and
        // has to be closed before run() returns.
        ModalDriver pesquisa;
        pesquisa.on<TF_PesquisaGlobal5>(QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("chooses the last row"),
                                        [&](TF_PesquisaGlobal5 &p) {
            QCOMPARE(QString::number(p.Query->recordCount()), esperadas);
            p.Query->last();
            // Read while the lookup is still open; its first column holds the code that goes into
            // the header.
            escolhido = p.Query->field(0).value();
            p.B_OK->click();
        });
        pesquisa.run([&] { d.findChild<QToolButton *>(botao)->click(); });
        QVERIFY(!escolhido.isNull());
        QCOMPARE(d.MainTable->fieldByName(campo).asFloat(), escolhido.toDouble());
        if (!nome.isEmpty())
            QVERIFY(!d.MainTable->fieldByName(nome).asString().isEmpty());
        QVERIFY(x.f.ui->entries.isEmpty());
    }));
}

void tst_LoteDetalhe::coresDasSolicitacoes_data()
{
    QTest::addColumn<int>("lote");
    QTest::addColumn<QString>("solicitacao");
    QTest::addColumn<int>("baixa");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QColor>("cor");
    QTest::newRow("aguardando") << 10 << "13" << 1 << "" << Roxo;
    QTest::newRow("aprovada") << 10 << "14" << 1 << "" << Verde;
    QTest::newRow("reprovada") << 10 << "15" << 1 << "" << Vermelho;
    // A process number turns an approved request from green to blue. A rejected one stays red,
    // which the next row shows by giving request 15 a process number.
    QTest::newRow("aprovada com processo") << 5 << "7" << 1 << "" << Azul;
    QTest::newRow("reprovada com processo")
        << 10 << "15" << 1 << "update quira_mat.solicitacao_compra set numero_processo = 7001 where id_solicitacao_compra = 15"
        << Vermelho;
    QTest::newRow("comprada") << 6 << "8" << 1 << "" << Preto;
    QTest::newRow("baixada") << 7 << "10" << 1 << "" << Cinza;
    // The same request 10 as above: grey in write-off mode, but without that mode its write-off is
    // ignored and it shows the green of an approved request.
    QTest::newRow("baixada sem modo baixa") << 7 << "10" << 0 << "" << Verde;
    // A request without an approval code is coloured like one still waiting.
    QTest::newRow("sem codigo de aprovacao") << 14 << "20" << 1 << "" << Roxo;
}

void tst_LoteDetalhe::coresDasSolicitacoes()
{
    QFETCH(int, lote);
    QFETCH(QString, solicitacao);
    QFETCH(int, baixa);
    QFETCH(QString, preparo);
    QFETCH(QColor, cor);
    // The list without write-off mode lists every one of these batches; the detail is
    // given the mode of the row.
    LoteFixture x(0);
    if (!preparo.isEmpty())
        x.f.exec(preparo);
    x.mostra();
    x.marcaTodas();
    QVERIFY(x.vaiPara(QStringLiteral("L%1").arg(lote)));
    TF_SolicitacaoCompraLoteDetalhe *d = x.lista->F_SolicitacaoCompraLoteDetalhe;
    // Given before AlteraRegistro, so the detail already has the row's mode when it loads the
    // requests. The list itself stays without write-off mode.
    d->setUtilizaBaixa(baixa);
    QVERIFY(naTelaModal(d, [&] { d->AlteraRegistro(*x.lista->MainTable); }, [&] {
        const db::Query &q = *d->Q_SolicitacaoCompra;
        // Remains -1 if the request is not in this batch; the QVERIFY below then stops before a
        // cell is drawn for a row that does not exist.
        int row = -1;
        const int col = const_cast<db::Query &>(q).fieldByName("id_solicitacao_compra").index();
        for (int i = 0; i < q.recordCount(); ++i)
            if (db::textOf(q.valueAt(i, col)) == solicitacao)
                row = i;
        QVERIFY(row >= 0);
        CellStyle s;
        // The drawing handler is called directly and puts its colour into s, so nothing has to be
        // painted to read it.
        d->cxGridSolicitacaoCustomDrawCell(row, QStringLiteral("MATERIAL"), s);
        QCOMPARE(s.foreground, cor);
    }));
}

// Generates main() with a QApplication. The moc output is included below because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_MAIN(tst_LoteDetalhe)
#include "tst_lotedetalhe.moc"
