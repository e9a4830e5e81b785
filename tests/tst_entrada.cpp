// The request entry screen (TF_Detalhe_Solicitacao_Compra_Usuario) on the demo data,
// reached from the batch detail (origin "L") and the batch list (origin "P"): a request
// typed and saved, the locks by origin, state, approval, purchase process,
// replication and view mode, the exit checks of every code field, the lookups, and a
// closed batch that nothing changes.
#include "tst_entrada_apoio.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/DBGrid.h"
#include "framework/UiServices.h"

#include <QAction>
#include <QRadioButton>
#include <QLabel>
#include <QTabWidget>

namespace {

// Shared by the expected rows of saida_data and by tipoDe, so that both sides of the comparison of
// a message's kind are spelled alike.
const QString Erro = QStringLiteral("erro"), Aviso = QStringLiteral("aviso");

// Puts a message's kind into the words of the "tipo" column, so a failed comparison prints a
// readable word. A kind other than the three named here comes out as "pergunta".
QString tipoDe(UiServices::Kind k)
{
    switch (k) {
    case UiServices::Kind::Error: return Erro;
    case UiServices::Kind::Warning: return Aviso;
    case UiServices::Kind::Information: return QStringLiteral("informacao");
    default: return QStringLiteral("pergunta");
    }
}

// Every control a user may change on a request made outside a batch, of the type of
// request 24 (stock).
const QStringList AvulsaEstoque{"DBEdit1",  "b_Empresa",   "AdrockDBDateTimeEdit1", "DBEdit13", "B_Almoxarifado",
                                "DBEdit2",  "SpeedButton6", "DBEdit5",              "DBEdit3",  "AdrockDBDateTimeEdit2",
                                "DBEdit11", "b_usuario",   "DBCheckBox1",          "DBMemo1",  "DBMemo2",
                                "DBEdit14", "SpeedButton5", "DBEdit12",             "SpeedButton4", "B_Grava"};

// The list is taken by value, so the constant given by the caller keeps its entries. A name that
// is not in the list is passed over without notice: sem(loteAltera, {"DBEdit3"}) leaves 8 of its 9
// names, while a misspelt name would leave all 9.
QStringList sem(QStringList l, const QStringList &fora)
{
    for (const QString &s : fora)
        l.removeAll(s);
    return l;
}

} // namespace

// The class has no data members: each test builds its own LoteFixture and hands it to the helpers,
// so no test relies on objects left by another. Qt Test pairs a slot with the one of the same name
// ending in _data and runs it once for each row added there.
class tst_Entrada : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot by its name after each test function, and after each row of one that
    // has data, so the fixture's check is made row by row and not once at the end.
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void adicionaNoLoteEGrava();
    void focoInicial_data();
    void focoInicial();
    void travas_data();
    void travas();
    void visualizacaoMesmoComRecusa();
    void saida_data();
    void saida();
    void recusaAoGravar();
    void tipoDaSolicitacao();
    void pesquisas_data();
    void pesquisas();
    void alteraForaDoLote();
    void excluiForaDoLote_data();
    void excluiForaDoLote();
    void loteFechado_data();
    void loteFechado();
    void sequenciaInexistente();
    void umaEntradaPorExibicao();
};

// ---- A request typed in a batch and saved ----

void tst_Entrada::adicionaNoLoteEGrava()
{
    LoteFixture x;
    x.mostra();
    // Read before the screen opens, to know the number it should show. This holds for a PostgreSQL
    // sequence that steps by one and has been drawn from at least once; on an untouched one the
    // next number is last_value itself.
    const QString proximo = x.f.scalar("select last_value + 1 from quira_mat.sq_solicitacao_compra");
    // Batch 1, with 0 for a new request. The lambda holds the checks made while the screen is
    // open. A QCOMPARE that fails inside it returns from the lambda only, and the test function
    // goes on after the call.
    QVERIFY(noLote(x, 1, 0, [&](Entrada &e) {
        QCOMPARE(e.objectName(), QStringLiteral("F_Detalhe_Solicitacao_Compra_Usuario"));
        QCOMPARE(e.windowTitle(), QStringLiteral("Detalhe Solicitação de Compra"));
        QCOMPARE(e.vOrigem, QStringLiteral("L"));
        QCOMPARE(e.MainTable->state(), db::Query::State::Insert);
        QCOMPARE(e.paginas->currentWidget(), e.geral);
        QCOMPARE(e.numero->text(), proximo);
        QCOMPARE(e.ano->text(), QString::number(QDate::currentDate().year()));
        QCOMPARE(e.empresa.nome->text(), QStringLiteral("Metalúrgica Quira Ltda"));
        QCOMPARE(e.solicitante.nome->text(), QStringLiteral("BRUNO HENRIQUE SOUZA"));
        QCOMPARE(e.almoxarifado.nome->text(), QStringLiteral("ALMOXARIFADO DE MANUTENÇÃO"));
        QCOMPARE(e.tipo->value(), QStringLiteral("1"));
        // The user's own cost object, named.
        QCOMPARE(e.objetoCusto.nome->text(), QStringLiteral("ADMINISTRAÇÃO GERAL"));

        // Material, quantity and brand typed, the focus moving on with Tab from the
        // first field the batch leaves open, where the screen starts.
        QTRY_VERIFY(e.material.codigo->hasFocus());
        digita(e.material.codigo, "1001");
        // Tab is what makes the editor run its exit check, and that check fills the material's
        // name, its group and the delivery forecast compared below. Typing alone would leave them
        // as they were.
        QTest::keyClick(e.material.codigo, Qt::Key_Tab);
        QTRY_VERIFY(e.marca->hasFocus());
        QCOMPARE(e.material.nome->text(), QStringLiteral("PARAFUSO SEXTAVADO M10 X 40 ZINCADO"));
        QCOMPARE(e.grupo->text(), QStringLiteral("ELEMENTOS DE FIXAÇÃO"));
        // Lead time: seven days after the batch's date, and the forecast locked.
        QCOMPARE(e.MainTable->fieldByName("PREVISAO_ENTREGA").asDateTime().date(),
                 e.MainTable->fieldByName("DATA").asDateTime().date().addDays(7));
        // The forecast was worked out from the lead time of the material, so the user may no
        // longer type it. On a new request it is open until then, as the row "L nova" of
        // travas_data expects.
        QVERIFY(!e.previsaoEntrega->isEnabled());
        QTest::keyClicks(e.marca, "Fixabem");
        QTest::keyClick(e.marca, Qt::Key_Tab);
        QTRY_VERIFY(e.quantidade->hasFocus());
        // Typed with the decimal comma of the screen. The database gives it back with a point and
        // four decimals, hence the 12.5000 in the expected text below.
        QTest::keyClicks(e.quantidade, "12,5");
        QTest::keyClick(e.quantidade, Qt::Key_Tab);
        // A save that succeeds closes the screen. The other tests lean on this: a screen still
        // visible after saving was asked for means that the save was refused.
        ScreenForm::clica(e.B_Grava);
        QVERIFY(!e.isVisible());
    }));
    QCOMPARE(x.f.ui->messages(), QStringList());
    // One text carries fourteen values, so a single comparison covers the whole saved row. In SQL,
    // joining a null with || gives null, so one column left empty makes the entire text null and
    // fails the test. The date is not written out but compared with the batch's, which gives
    // "true".
    QCOMPARE(x.f.scalar("select s.ano_solicitacao || '|' || s.codigo_empresa || '|' || s.codigo_material || '|' || s.quantidade"
                        " || '|' || s.marca || '|' || s.tipo || '|' || s.forma || '|' || s.origem || '|' || s.codigo_almoxarifado"
                        " || '|' || s.codigo_funcionario || '|' || s.prioridade || '|' || (s.data = l.data_solicitacao)"
                        " || '|' || s.codigo_objeto_custo_orcamento || '|' || s.uso_interno"
                        "  from quira_mat.solicitacao_compra s join quira_mat.solicitacao_lote l using (id_solicitacao_lote)"
                        " where s.id_solicitacao_lote = 1 and numero_solicitacao = " + proximo),
             // A stock request is charged to its warehouse's cost object (102) when saved.
             QString::number(QDate::currentDate().year())
                 + "|1|1001|12.5000|Fixabem|1|1|L|2|2|0|true|102|Itens para a parada da prensa PE-03.");
}

// ---- Locks ----

void tst_Entrada::travas_data()
{
    QTest::addColumn<QString>("origem");
    QTest::addColumn<int>("lote");        // origin "L": the batch
    QTest::addColumn<int>("solicitacao"); // 0: a new request
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<bool>("visualizacao");
    QTest::addColumn<QStringList>("editaveis");
    // The %1 is filled with the request's id. Approval alone locks the screen, so a row that tests
    // another lock first sets its request back to 'P' where needed; otherwise the approval could
    // hide the lock meant to be seen.
    const QString pendente = "update quira_mat.solicitacao_compra set aprovado = 'P' where id_solicitacao_compra = %1";
    const QString replicacao = "update quira.config_quira set utiliza_replicacao_dados = 1";
    // What stays open on a request already saved in an open batch: the twelve controls of the row
    // "L nova" without DBEdit2, SpeedButton6 and AdrockDBDateTimeEdit2. The material and its
    // lookup can thus be chosen only while the request is new.
    const QStringList loteAltera{"DBEdit5", "DBEdit3", "DBMemo1", "DBEdit14", "SpeedButton5", "DBEdit12", "SpeedButton4",
                                 "B_Novo", "B_Grava"};

    QTest::newRow("P alteracao") << "P" << 0 << 24 << "" << false << AvulsaEstoque;
    // Direct application opens the service order and its lookup button on top of the twenty
    // controls of a stock request, twenty-two in all.
    QTest::newRow("P aplicacao direta") << "P" << 0 << 33 << pendente.arg(33) << false
                                        << AvulsaEstoque + QStringList{"edtOrdemServico", "btnOrdemServico"};
    QTest::newRow("P aprovada") << "P" << 0 << 25 << "" << false << QStringList();
    // A purchase process under way fixes what is being bought: the material, its lookup and the
    // quantity close, which leaves 17 of the 20 controls.
    QTest::newRow("P em processo") << "P" << 0 << 26 << pendente.arg(26) << false
                                   << sem(AvulsaEstoque, {"DBEdit2", "SpeedButton6", "DBEdit3"});
    // With data replication on, the company can no longer be changed outside a batch. Inside a
    // batch the company is locked already, so "L replicacao" expects the same list as "L
    // alteracao".
    QTest::newRow("P replicacao") << "P" << 0 << 24 << replicacao << false << sem(AvulsaEstoque, {"DBEdit1", "b_Empresa"});
    QTest::newRow("P visualizacao") << "P" << 0 << 24 << "" << true << QStringList();
    QTest::newRow("L nova") << "L" << 1 << 0 << "" << false
                            << QStringList{"DBEdit2", "SpeedButton6", "DBEdit5",      "DBEdit3",  "AdrockDBDateTimeEdit2",
                                           "DBMemo1", "DBEdit14",     "SpeedButton5", "DBEdit12", "SpeedButton4",
                                           "B_Novo",  "B_Grava"};
    QTest::newRow("L alteracao") << "L" << 1 << 1 << "" << false << loteAltera;
    QTest::newRow("L replicacao") << "L" << 1 << 1 << replicacao << false << loteAltera;
    QTest::newRow("L aprovada") << "L" << 15 << 21 << "" << false << QStringList();
    // Only the quantity has to be taken out here, because the material of a saved request in a
    // batch is not in loteAltera to begin with.
    QTest::newRow("L em processo") << "L" << 5 << 7 << pendente.arg(7) << false << sem(loteAltera, {"DBEdit3"});
    // The mode asked for is the editing one, so the empty list comes from the closed batch itself
    // and not from the view mode, which "L visualizacao" tests on an open batch.
    QTest::newRow("L lote fechado") << "L" << 2 << 3 << "" << false << QStringList();
    QTest::newRow("L visualizacao") << "L" << 1 << 1 << "" << true << QStringList();
}

// Runs one row of the table of locks: prepares the data, opens the request by its origin and
// compares the names of the controls that can be changed with the expected ones. Both a control
// wrongly locked and one wrongly open make the row fail.
void tst_Entrada::travas()
{
    QFETCH(QString, origem);
    QFETCH(int, lote);
    QFETCH(int, solicitacao);
    QFETCH(QString, preparo);
    QFETCH(bool, visualizacao);
    QFETCH(QStringList, editaveis);
    LoteFixture x;
    // The data must be changed before the screen opens, since the locks are read as soon as it is
    // shown.
    if (!preparo.isEmpty())
        x.f.exec(preparo);
    const tModoOperacao modo = visualizacao ? tmVisualizacao : tmInsertUpdate;
    auto verifica = [&](Entrada &e) {
        // The leading :: is needed: QFETCH has declared a local variable editaveis, which hides
        // the helper function of that name.
        QStringList obtidos = ::editaveis(e);
        obtidos.sort();
        // Both lists are sorted because only their contents matter. The rows may therefore name
        // the controls in whatever order reads best, but a name given twice would still count as a
        // difference.
        editaveis.sort();
        QCOMPARE(obtidos, editaveis);
        // Nothing can be saved where nothing can be changed, whichever way it is asked for.
        if (editaveis.isEmpty()) {
            // Either condition is enough: a request that is not being edited has nothing to save,
            // and one that is must have its save button disabled. The menu action is tried as
            // well, because it is a way to save that does not pass through the button.
            QVERIFY(e.MainTable->state() == db::Query::State::Browse || !e.B_Grava->isEnabled());
            e.Grava1->trigger();
            QVERIFY(e.isVisible());
        }
    };
    if (origem == QLatin1String("P")) {
        QVERIFY(avulsa(solicitacao, modo, [&](Entrada &e) {
            verifica(e);
            // Checked for each row of origin "P", the fully editable one included: a new request
            // cannot be started from a screen opened outside a batch.
            QVERIFY(!e.Novo1->isEnabled());
        }));
    } else {
        x.mostra();
        x.marcaTodas();
        // For origin "L" the mode is given to the batch detail, before it opens, and the detail
        // must hand it on to the entry screen. For origin "P" it goes straight to avulsa.
        x.lista->F_SolicitacaoCompraLoteDetalhe->setModoOperacao(modo);
        QVERIFY(noLote(x, lote, solicitacao, verifica));
    }
    // A lock acts in silence: neither opening a locked request nor trying to save it may bring up
    // a message.
    QCOMPARE(x.f.ui->messages(), QStringList());
}

// View mode locks the screen even when a check of the showing refuses: request 3 of
// closed batch 2 with a warehouse of another company.
void tst_Entrada::visualizacaoMesmoComRecusa()
{
    // Warehouse 10 is the one that the row "de outra empresa" of saida_data also uses for company
    // 1. The request is changed directly in the database, since the screen itself would refuse the
    // code.
    LoteFixture x(1, "ana", "update quira_mat.solicitacao_compra set codigo_almoxarifado = 10 where id_solicitacao_compra = 3");
    x.mostra();
    x.marcaTodas();
    QVERIFY(noLote(x, 2, 3, [&](Entrada &e) {
        QCOMPARE(x.f.ui->messages(), QStringList{"Almoxarifado inexistente ou não pertence a empresa selecionada!"});
        // This test sets no mode of its own; the view mode follows from batch 2 being closed, and
        // must be in force although the warehouse check has just refused.
        QCOMPARE(e.modoOperacao(), tmVisualizacao);
        QCOMPARE(editaveis(e), QStringList());
        QCOMPARE(e.MainTable->state(), db::Query::State::Browse);
        // With no exit handler left, moving through the warehouse cannot repeat the refusal on a
        // screen where the user is unable to correct the code.
        QVERIFY(!e.almoxarifado.codigo->onExit);
    }));
}

// The screen starts on the first field the user may type in: the type, company, year,
// number and date a batch fixes are skipped.
void tst_Entrada::focoInicial_data()
{
    QTest::addColumn<int>("solicitacao");
    QTest::addColumn<QString>("foco");
    // A new request starts on the material. On a saved one the material is locked too, so the
    // start moves on to DBEdit5, the first name in loteAltera.
    QTest::newRow("nova") << 0 << "DBEdit2";
    QTest::newRow("alteracao") << 1 << "DBEdit5";
}

void tst_Entrada::focoInicial()
{
    QFETCH(int, solicitacao);
    QFETCH(QString, foco);
    LoteFixture x;
    x.mostra();
    QVERIFY(noLote(x, 1, solicitacao, [&](Entrada &e) {
        // The focus may settle only after the window is active, so the comparison is repeated
        // until it holds or times out. While no widget has the focus the name is taken as empty,
        // which avoids reading through a null pointer.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), foco);
    }));
}

// ---- Exit checks ----
// Request 33 (company 1, direct application, warehouse 2, requester 2, service order 4,
// cost object 102), awaiting approval, opened from the batch list: a text typed into one
// editor, then Tab. Focus: whether it is back on the editor afterwards.

namespace {
// What a code editor takes but is no code, refused before it reaches the record.
const QList<std::pair<const char *, QString>> NaoCodigos{
    {"so sinal", "-"}, {"400 digitos", QString(400, QLatin1Char('9'))}, {"decimal", "1,5"}};
// What a code editor does not take at all: nothing is typed, nothing is said.
const QList<std::pair<const char *, QString>> Recusados{
    {"letras", "abc"}, {"aspas e porcento", "'%'"}, {"espacos", "   "}};

// A row of the field `nome`, edited in `editor`.
QTestData &linha(const char *nome, const char *caso, const char *editor)
{
    // Names the row "field: case" and fills its first column only. The caller has to go on with
    // the other six values in the order of the columns: texto, mensagem, tipo, foco, campo, valor.
    // Qt Test aborts a row whose values do not match the columns in type or number.
    return QTest::addRow("%s: %s", nome, caso) << QString::fromLatin1(editor);
}

// Adds six rows for one code field. Neither group reaches the record, so `valor` must be what
// request 33 already holds. For the company, "1,5" gives the message and brings the focus back,
// "abc" gives no message and lets the focus go on, and CODIGO_EMPRESA is "1" after both.
void naoCodigos(const char *nome, const char *editor, const char *mensagem, const QString &tipo, const char *campo,
                const char *valor)
{
    for (const auto &[caso, texto] : NaoCodigos)
        linha(nome, caso, editor) << texto << mensagem << tipo << true << campo << valor;
    for (const auto &[caso, texto] : Recusados)
        linha(nome, caso, editor) << texto << "" << "" << false << campo << valor;
}
} // namespace

void tst_Entrada::saida_data()
{
    // The order of these columns is a contract with linha and naoCodigos, which fill them by
    // position. An empty `mensagem` means that no message at all may appear, and `tipo` is then
    // not looked at.
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("foco");
    QTest::addColumn<QString>("campo"); // a field of the request, or "#name" a label of the screen
    QTest::addColumn<QString>("valor");

    const char *empresa = "Usuário não tem Permissão para esta Empresa! - Verifique!";
    linha("empresa", "da empresa", "DBEdit1") << "2" << "" << "" << false << "RAZAO_SOCIAL"
                                              << "Quira Componentes Industriais S.A.";
    // An empty code passes its exit check without a message, and the field is left empty. The same
    // is expected of the other fields below.
    linha("empresa", "vazio", "DBEdit1") << "" << "" << "" << false << "CODIGO_EMPRESA" << "";
    // Warned, and the code stays in the request.
    linha("empresa", "inexistente", "DBEdit1") << "77" << empresa << Aviso << true << "CODIGO_EMPRESA" << "77";
    // "-1" is a whole number, so unlike the lone "-" it gets as far as the record before it is
    // refused. This row looks at the name instead of the code: a refused company must not keep
    // showing the name of the former one.
    linha("empresa", "negativo", "DBEdit1") << "-1" << empresa << Aviso << true << "RAZAO_SOCIAL" << "";
    linha("empresa", "zero", "DBEdit1") << "0" << empresa << Aviso << true << "CODIGO_EMPRESA" << "0";
    naoCodigos("empresa", "DBEdit1", empresa, Aviso, "CODIGO_EMPRESA", "1");

    const char *almoxarifado = "Almoxarifado inexistente ou não pertence a empresa selecionada!";
    linha("almoxarifado", "da empresa", "DBEdit13") << "3" << "" << "" << false << "NOME_ALMOXARIFADO"
                                                    << "ALMOXARIFADO DE EPI";
    linha("almoxarifado", "vazio", "DBEdit13") << "" << "" << "" << false << "NOME_ALMOXARIFADO" << "";
    linha("almoxarifado", "de outra empresa", "DBEdit13") << "10" << almoxarifado << Aviso << true
                                                          << "CODIGO_ALMOXARIFADO" << "10";
    // Belonging to the company is not enough: this warehouse is refused with the same message as
    // one of another company. The lookup follows the same rule, as its count in pesquisas_data
    // asks for a row in the stock table.
    linha("almoxarifado", "sem estoque", "DBEdit13") << "21" << almoxarifado << Aviso << true << "CODIGO_ALMOXARIFADO"
                                                     << "21";
    linha("almoxarifado", "zero", "DBEdit13") << "0" << almoxarifado << Aviso << true << "CODIGO_ALMOXARIFADO" << "0";
    linha("almoxarifado", "negativo", "DBEdit13") << "-2" << almoxarifado << Aviso << true << "CODIGO_ALMOXARIFADO"
                                                  << "-2";
    naoCodigos("almoxarifado", "DBEdit13", almoxarifado, Aviso, "CODIGO_ALMOXARIFADO", "2");

    // Write-off mode: the message names the warehouse.
    const char *material = "Material não cadastrado para o almoxarifado informado ou não Existente !";
    linha("material", "existente", "DBEdit2") << "1001" << "" << "" << false << "MATERIAL"
                                              << "PARAFUSO SEXTAVADO M10 X 40 ZINCADO";
    linha("material", "vazio", "DBEdit2") << "" << "" << "" << false << "MATERIAL" << "";
    // An unknown material leaves the description of the request's own material in place, whereas
    // an unknown requester or commitment has its name emptied.
    linha("material", "inexistente", "DBEdit2") << "9999" << material << Erro << true << "MATERIAL"
                                                << "TINTA EPÓXI CINZA N6,5";
    naoCodigos("material", "DBEdit2", material, Erro, "CODIGO_MATERIAL", "2002");

    const char *quantidade = "Quantidade inválida! Informe um número com até 4 casas decimais.";
    linha("quantidade", "decimal", "DBEdit3") << "2,75" << "" << "" << false << "QUANTIDADE" << "2,75";
    linha("quantidade", "vazio", "DBEdit3") << "" << "" << "" << false << "QUANTIDADE" << "";
    // These are texts the editor lets in but the check refuses: a negative number, five decimals,
    // too many digits, and a comma with nothing after it. The record keeps its 4 each time. The
    // field cannot share naoCodigos, where "1,5" counts as wrong, because here it would be a valid
    // quantity.
    for (const char *texto : {"-1", "1,23456", "123456789012", "1,"})
        linha("quantidade", texto, "DBEdit3") << texto << quantidade << Aviso << true << "QUANTIDADE" << "4";
    for (const char *texto : {"abc", "%", "   "})
        linha("quantidade", texto, "DBEdit3") << texto << "" << "" << false << "QUANTIDADE" << "4";

    const char *solicitante = "Funcionário Inexistente !";
    linha("solicitante", "existente", "DBEdit11") << "3" << "" << "" << false << "NOME_FUNCIONARIO"
                                                  << "CARLA MENEZES LIMA";
    linha("solicitante", "vazio", "DBEdit11") << "" << "" << "" << false << "NOME_FUNCIONARIO" << "";
    linha("solicitante", "inexistente", "DBEdit11") << "999" << solicitante << Erro << true << "NOME_FUNCIONARIO" << "";
    linha("solicitante", "zero", "DBEdit11") << "0" << solicitante << Erro << true << "CODIGO_FUNCIONARIO" << "0";
    naoCodigos("solicitante", "DBEdit11", solicitante, Erro, "CODIGO_FUNCIONARIO", "2");

    const char *ordem = "Ordem de Serviço Inexistente ou Encerrada!";
    // The description of the order is looked for on a label of the screen and not in a field of
    // the request, hence the "#" before the name.
    linha("ordem de serviço", "aberta", "edtOrdemServico") << "1" << "" << "" << false << "#txtOrdemServico"
                                                           << "TROCA DE ROLAMENTOS DA PRENSA EXCÊNTRICA PE-03";
    linha("ordem de serviço", "vazio", "edtOrdemServico") << "" << "" << "" << false << "#txtOrdemServico" << "";
    // Told, and the number stays in the request.
    linha("ordem de serviço", "encerrada", "edtOrdemServico") << "3" << ordem << Erro << true
                                                              << "SEQUENCIAL_ORDEM_SERVICO" << "3";
    // An order that is only pre-closed is refused like a closed one, which matches the two dates
    // that the lookup's count in pesquisas_data requires to be null.
    linha("ordem de serviço", "pre-encerrada", "edtOrdemServico") << "2" << ordem << Erro << true << "#txtOrdemServico"
                                                                  << "";
    linha("ordem de serviço", "inexistente", "edtOrdemServico") << "999" << ordem << Erro << true
                                                                << "SEQUENCIAL_ORDEM_SERVICO" << "999";
    naoCodigos("ordem de serviço", "edtOrdemServico", ordem, Erro, "SEQUENCIAL_ORDEM_SERVICO", "4");

    const char *empenho = "Empenho Inexistente !";
    linha("empenho", "ativo", "DBEdit14") << "310201" << "" << "" << false << "DESCRICAO_EMPENHO"
                                          << "MANUTENÇÃO DE MÁQUINAS E EQUIPAMENTOS";
    linha("empenho", "vazio", "DBEdit14") << "" << "" << "" << false << "CODIGO_EMPENHO" << "";
    // A commitment that exists but is out of use has a message of its own and comes as a warning;
    // one that does not exist comes as an error. Both hold the focus. The cost object below makes
    // the same distinction.
    linha("empenho", "desativado", "DBEdit14") << "310299" << "Empenho Desativado!!" << Aviso << true << "CODIGO_EMPENHO"
                                               << "310299";
    linha("empenho", "inexistente", "DBEdit14") << "999999" << empenho << Erro << true << "DESCRICAO_EMPENHO" << "";
    naoCodigos("empenho", "DBEdit14", empenho, Erro, "CODIGO_EMPENHO", "310204");

    const char *objeto = "Objeto de Custo Inexistente !";
    linha("objeto de custo", "ativo", "DBEdit12") << "103" << "" << "" << false << "DESC_OBJETO_CUSTO_ORCAMENTO"
                                                  << "MANUTENÇÃO ELÉTRICA";
    linha("objeto de custo", "vazio", "DBEdit12") << "" << "" << "" << false << "CODIGO_OBJETO_CUSTO_ORCAMENTO" << "";
    linha("objeto de custo", "desativado", "DBEdit12") << "199" << "Objeto de Custo não esta Ativo!!" << Aviso << true
                                                       << "CODIGO_OBJETO_CUSTO_ORCAMENTO" << "199";
    linha("objeto de custo", "inexistente", "DBEdit12") << "998" << objeto << Erro << true
                                                        << "DESC_OBJETO_CUSTO_ORCAMENTO" << "";
    naoCodigos("objeto de custo", "DBEdit12", objeto, Erro, "CODIGO_OBJETO_CUSTO_ORCAMENTO", "102");
}

// Types one text into one editor, leaves it with Tab and checks four results: the messages, their
// kind, where the focus ends and what the record or the label then holds.
void tst_Entrada::saida()
{
    QFETCH(QString, editor);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    QFETCH(QString, tipo);
    QFETCH(bool, foco);
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    LoteFixture x;
    // Done before the screen opens, because an approved request would show its editors locked, and
    // a disabled editor takes neither focus nor keys.
    x.f.exec("update quira_mat.solicitacao_compra set aprovado = 'P' where id_solicitacao_compra = 33");
    QVERIFY(avulsa(33, tmInsertUpdate, [&](Entrada &e) {
        auto *ed = e.findChild<DBEdit *>(editor);
        QVERIFY(ed);
        QVERIFY(foca(ed));
        digita(ed, texto);
        QTest::keyClick(ed, Qt::Key_Tab);
        // The whole list is compared, not just the last message, so a check that runs twice and
        // speaks twice, for instance when the focus is sent back, fails the row.
        QCOMPARE(x.f.ui->messages(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // The last entry may be read only when a message was expected and found, since last() on
        // an empty list is not allowed.
        if (!mensagem.isEmpty())
            QCOMPARE(tipoDe(x.f.ui->entries.last().kind), tipo);
        // The focus may change after the key press has been dealt with, so both outcomes are
        // waited for instead of being read once.
        if (foco)
            QTRY_VERIFY(ed->hasFocus());
        else
            QTRY_VERIFY(!ed->hasFocus());
        // "#txtOrdemServico" loses its first character and names a label; a text without the mark
        // is a field of the request. The field is read as text in the form the screen uses, so the
        // quantity comes back as "2,75", and an empty field as an empty text.
        const QString obtido = campo.startsWith(QLatin1Char('#'))
            ? e.findChild<QLabel *>(campo.mid(1))->text()
            : e.MainTable->fieldByName(campo).asString();
        QCOMPARE(obtido, valor);
    }));
}

// Saving runs the check of the editor being typed in: a refusal keeps the screen open
// and writes nothing.
void tst_Entrada::recusaAoGravar()
{
    LoteFixture x;
    x.f.exec("update quira_mat.solicitacao_compra set aprovado = 'P' where id_solicitacao_compra = 24");
    QVERIFY(avulsa(24, tmInsertUpdate, [&](Entrada &e) {
        QVERIFY(foca(e.solicitante.codigo));
        digita(e.solicitante.codigo, "2,5");
        // The action is triggered while the focus is still in the requester's editor, so no exit
        // has run its check yet. Without a check at saving time, "2,5" would never have been
        // examined.
        e.Grava1->trigger();
        QVERIFY(e.isVisible());
        QCOMPARE(x.f.ui->messages(), QStringList{"Funcionário Inexistente !"});
        // The refused text stays in the editor for the user to correct; it is not replaced by the
        // former code.
        QCOMPARE(e.solicitante.codigo->text(), QStringLiteral("2,5"));
    }));
    QCOMPARE(x.f.scalar("select codigo_funcionario from quira_mat.solicitacao_compra where id_solicitacao_compra = 24"), "2");
}

// Choosing "Estoque" for a direct-application material (not a service) goes back to
// "Aplicação Direta" with the warning; "Estoque" then locks and clears the service order.
void tst_Entrada::tipoDaSolicitacao()
{
    LoteFixture x;
    x.mostra();
    QVERIFY(noLote(x, 10, 0, [&](Entrada &e) {
        e.tipo->setEnabled(true); // the batch fixes the type; here it is tried
        QVERIFY(foca(e.material.codigo));
        digita(e.material.codigo, "2002");
        QTest::keyClick(e.material.codigo, Qt::Key_Tab);
        // Makes sure there is a service order on the request before the type is changed; otherwise
        // the null expected at the end of the test would prove nothing.
        QCOMPARE(e.MainTable->fieldByName("SEQUENCIAL_ORDEM_SERVICO").asString(), QStringLiteral("7"));
        // The button at index 0 is "Estoque", whose value in the record is "1"; "Aplicação Direta"
        // is "2".
        e.tipo->button(0)->click();
        QCOMPARE(x.f.ui->messages(), QStringList{"Para o material informado, o tipo de Aplicação deve ser Direta."});
        QCOMPARE(x.f.ui->entries.last().kind, UiServices::Kind::Warning);
        // Record and radio buttons are both checked: going back in only one of them would let the
        // screen show one type and save the other.
        QCOMPARE(e.MainTable->fieldByName("TIPO").asString(), QStringLiteral("2"));
        QCOMPARE(e.tipo->value(), QStringLiteral("2"));
        // A material of stock: "Estoque" is accepted and the service order goes.
        QVERIFY(foca(e.material.codigo));
        digita(e.material.codigo, "1007");
        QTest::keyClick(e.material.codigo, Qt::Key_Tab);
        e.tipo->button(0)->click();
        // The messages gather over the whole showing, so finding the first warning alone means
        // that the second choice was accepted without a word. Joining them prints every text if
        // the comparison fails.
        QCOMPARE(x.f.ui->messages().join(" | "), QStringLiteral("Para o material informado, o tipo de Aplicação deve ser Direta."));
        QCOMPARE(e.MainTable->fieldByName("TIPO").asString(), QStringLiteral("1"));
        QVERIFY(e.MainTable->fieldByName("SEQUENCIAL_ORDEM_SERVICO").isNull());
        QVERIFY(!e.ordemServico.codigo->isEnabled());
        QVERIFY(!e.ordemServico.pesquisa->isEnabled());
    }));
}

// ---- Lookups ----

void tst_Entrada::pesquisas_data()
{
    // `linhas` is a query that counts the rows the lookup should list, so the expected number
    // follows the demo data. `campo` receives the chosen code and `nome` the text that goes with
    // it; an empty `nome` skips that check.
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("f3");
    QTest::addColumn<QString>("preparo"); // a field of the request emptied first
    QTest::addColumn<QString>("linhas");  // what the lookup lists
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("nome");
    QTest::newRow("empresa") << "DBEdit1" << false << ""
                             << "select count(*) from quira_fis.empresa where quira.permissao_empresa(codigo_empresa) = 1"
                             << "CODIGO_EMPRESA" << "RAZAO_SOCIAL";
    QTest::newRow("almoxarifado") << "DBEdit13" << true << ""
                                  << "select count(*) from quira_mat.almoxarifado a where codigo_empresa = 1"
                                     " and exists (select 1 from quira_mat.estoque e where e.codigo_almoxarifado = a.codigo_almoxarifado)"
                                  << "CODIGO_ALMOXARIFADO" << "NOME_ALMOXARIFADO";
    // A request without a company lists no warehouse (and no failure).
    QTest::newRow("almoxarifado sem empresa") << "DBEdit13" << false << "CODIGO_EMPRESA" << "select 0" << "" << "";
    QTest::newRow("solicitante") << "DBEdit11" << true << "" << "select count(*) from quira_rh.funcionario"
                                 << "CODIGO_FUNCIONARIO" << "NOME_FUNCIONARIO";
    // The order's description is shown on a label and not kept in a field of the request, so there
    // is no name field to give here.
    QTest::newRow("ordem de servico") << "edtOrdemServico" << false << ""
                                      << "select count(*) from quira_man.ordem_servico"
                                         " where data_pre_encerramento is null and data_encerramento is null"
                                      << "SEQUENCIAL_ORDEM_SERVICO" << "";
    QTest::newRow("empenho") << "DBEdit14" << true << ""
                             << "select count(*) from quira_ger.empenho where ativo = 1 and tipo_empenho_financeiro = 1"
                             << "CODIGO_EMPENHO" << "DESCRICAO_EMPENHO";
    // The list is made of the active cost objects tied to employee 1 together with object 101, not
    // of those tied to requester 2 of the request. With distinct, a code found in both groups or
    // on several rows counts once.
    QTest::newRow("objeto de custo") << "DBEdit12" << false << ""
                                     << "select count(distinct o.codigo_objeto_custo) from quira_ger.objeto_custo o"
                                        " where o.ativo = 1 and (o.codigo_objeto_custo in (select codigo_objeto_custo"
                                        " from quira_ger.objeto_custo_funcionario where codigo_funcionario = 1)"
                                        " or o.codigo_objeto_custo = 101)"
                                     << "CODIGO_OBJETO_CUSTO_ORCAMENTO" << "DESC_OBJETO_CUSTO_ORCAMENTO";
}

void tst_Entrada::pesquisas()
{
    QFETCH(QString, editor);
    QFETCH(bool, f3);
    QFETCH(QString, preparo);
    QFETCH(QString, linhas);
    QFETCH(QString, campo);
    QFETCH(QString, nome);
    LoteFixture x;
    x.f.exec("update quira_mat.solicitacao_compra set aprovado = 'P' where id_solicitacao_compra = 33");
    // Counted as the user sees the lists (rights and row-level security apply).
    const QString esperadas = x.f.database.scalarAsHost(linhas);
    QVERIFY(avulsa(33, tmInsertUpdate, [&](Entrada &e) {
        if (!preparo.isEmpty()) {
            // The field is emptied in the record itself, without passing through its editor, so no
            // exit check comes in between. A field can be changed only while its record is being
            // edited.
            e.MainTable->edit();
            e.MainTable->fieldByName(preparo).clear();
        }
        auto *ed = e.findChild<DBEdit *>(editor);
        // Starting from another field shows that the search button works without its editor having
        // the focus. The F3 rows move into the editor afterwards.
        QVERIFY(foca(e.marca));
        QVariant escolhido;
        // Starts at -1 so that a lookup that never opened cannot be taken for one that opened with
        // no rows.
        int listadas = -1;
        // Must be set before the lookup opens: the dialog is modal, and the call that opens it
        // returns only when it closes. The timer fires inside the dialog's own event loop and
        // closes it from there, so the local variables captured by reference are still alive.
        QTimer::singleShot(0, &e, [&] {
            auto *p = qobject_cast<TF_PesquisaGlobal5 *>(QApplication::activeModalWidget());
            QVERIFY(p);
            listadas = p->Query->recordCount();
            if (listadas == 0) {
                // Nothing can be chosen from an empty list, but the dialog still has to be closed,
                // or the test would wait in it for ever.
                p->B_Cancela->click();
                return;
            }
            // The last row is taken so that the choice is made by the test and is not simply the
            // row the dialog opens on. Its first column, the code, is read before OK because the
            // dialog's query should not be relied on once it closes.
            p->Query->last();
            escolhido = p->Query->field(0).value();
            p->B_OK->click();
        });
        if (f3) {
            QVERIFY(foca(ed));
            QTest::keyClick(ed, Qt::Key_F3);
        } else {
            ed->searchButton()->click();
        }
        QCOMPARE(QString::number(listadas), esperadas);
        if (listadas > 0) {
            // Both values are turned into text, so the column of the lookup and the field of the
            // request need not have the same numeric type.
            QCOMPARE(db::textOf(e.MainTable->fieldByName(campo).value()), db::textOf(escolhido));
            if (!nome.isEmpty())
                QVERIFY(!e.MainTable->fieldByName(nome).asString().isEmpty());
        }
    }));
}

// ---- From the batch list ----

void tst_Entrada::alteraForaDoLote()
{
    LoteFixture x;
    TF_SolicitacaoCompraLote *l = x.mostra();
    QVERIFY(x.vaiPara("S24"));
    // The double click is given by emitting the grid's signal for the current row, which is why
    // the list is first moved to "S24". The second lambda runs on the entry screen that this
    // opens.
    QVERIFY(naEntrada([&] { emit l->cxGridPrincipalDBBandedTableView1->cellDoubleClicked(l->MainTable->recNo(), "DESCRICAO"); },
                      [&](Entrada &e) {
                          QCOMPARE(e.vOrigem, QStringLiteral("P"));
                          // The screen works directly on the list's own query and not on a copy:
                          // editing, saving or moving in one is seen by the other.
                          QCOMPARE(e.MainTable.data(), l->Q_SolicitacaoCompraPadrao);
                          QCOMPARE(e.MainTable->state(), db::Query::State::Edit);
                          // A request outside a batch is not numbered here: no "new".
                          QVERIFY(!e.B_Novo->isEnabled());
                          // The menu action is tried in addition to the disabled button. A state
                          // of Insert afterwards would mean that a new record had been started
                          // over the one being edited.
                          e.Novo1->trigger();
                          QCOMPARE(e.MainTable->state(), db::Query::State::Edit);
                          QVERIFY(foca(e.quantidade));
                          digita(e.quantidade, "7");
                          QTest::keyClick(e.quantidade, Qt::Key_Tab);
                          ScreenForm::clica(e.B_Grava);
                          QVERIFY(!e.isVisible());
                      }));
    // The "7" typed comes back with the four decimals of the column.
    QCOMPARE(x.f.scalar("select quantidade from quira_mat.solicitacao_compra where id_solicitacao_compra = 24"), "7.0000");
    // Each opening has a screen of its own, released afterwards.
    QCOMPARE(l->findChildren<Entrada *>().size(), 0);
}

void tst_Entrada::excluiForaDoLote_data()
{
    // `restam` is the number of rows left under the request's id, kept as text because the query's
    // result is compared as text.
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("restam");
    QTest::newRow("sim") << int(UiServices::mrYes) << "0";
    QTest::newRow("nao") << int(UiServices::mrNo) << "1";
}

void tst_Entrada::excluiForaDoLote()
{
    QFETCH(int, resposta);
    QFETCH(QString, restam);
    LoteFixture x;
    TF_SolicitacaoCompraLote *l = x.mostra();
    x.marcaTodas();
    QVERIFY(x.vaiPara("S30"));
    // The answer has to be set before the click, since the question is asked and answered while
    // the click is still being handled.
    x.f.ui->answer(resposta);
    l->B_Exclui->click();
    QCOMPARE(x.f.ui->messages(), QStringList{"Deseja excluir registro?"});
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_compra where id_solicitacao_compra = 30"), restam);
    // The list on the screen has to agree with the database: "S30" goes after a yes and is still
    // there after a no.
    QCOMPARE(x.linhas().contains("S30"), restam == "1");
    QCOMPARE(l->findChildren<Entrada *>().size(), 0);
}

// ---- A closed batch ----

void tst_Entrada::loteFechado_data()
{
    // The name of an action or a button of the batch detail, or one of three fixed texts for the
    // keys and the double click; loteFechado turns it into the matching gesture.
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("mensagem"); // empty: the request opens, to be looked at only
    const QString inclui = "ATENÇÃO! O lote está fechado: reabra-o para incluir solicitações.";
    const QString exclui = "ATENÇÃO! O lote está fechado: reabra-o para excluir solicitações.";
    QTest::newRow("botao adicionar") << "btnAdicionarSolicitacao" << inclui;
    QTest::newRow("menu adicionar") << "Adiciona1" << inclui;
    QTest::newRow("Ins") << "Ins" << inclui;
    QTest::newRow("botao excluir") << "btnExcluiSolicitacao" << exclui;
    QTest::newRow("menu excluir") << "Exclui1" << exclui;
    QTest::newRow("Ctrl+Del") << "Ctrl+Del" << exclui;
    QTest::newRow("botao modificar") << "btnModificaSolicitacao" << "";
    QTest::newRow("menu modificar") << "Modifica1" << "";
    QTest::newRow("duplo clique") << "duplo clique" << "";
}

void tst_Entrada::loteFechado()
{
    QFETCH(QString, caminho);
    QFETCH(QString, mensagem);
    LoteFixture x;
    x.mostra();
    // A short print of batch 2: how many requests it has, the largest quantity and whether the
    // approval report is present. It is taken before and after the gesture, so an added or deleted
    // request, or a lost report, shows as a difference.
    const QString estado = "select count(*) || '|' || max(quantidade) || '|' || (select relatorio_aprovacao is not null"
                           " from quira_mat.solicitacao_lote where id_solicitacao_lote = 2)"
                           " from quira_mat.solicitacao_compra where id_solicitacao_lote = 2";
    const QString antes = x.f.scalar(estado);
    // Stays false on the paths that must be refused, so the comparison at the end covers both
    // cases: the entry screen opened exactly where no message was expected.
    bool abriu = false;
    QVERIFY(noDetalheDoLote(x, 2, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        // Holds the gesture without making it yet, because naEntrada needs to be given the action
        // that opens the screen. The fixed texts are tried first, then an action of that name, and
        // what remains is taken to be a tool button.
        std::function<void()> abre;
        if (caminho == "Ins")
            abre = [&] {
                QVERIFY(foca(d.cxGridSolicitacao));
                // The key is sent to whichever widget has the focus once the grid has been given
                // it, since a grid may pass the focus on to an inner widget.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
            };
        else if (caminho == "Ctrl+Del")
            abre = [&] {
                QVERIFY(foca(d.cxGridSolicitacao));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
            };
        else if (caminho == "duplo clique")
            abre = [&] { emit d.cxGridSolicitacao->cellDoubleClicked(0, QStringLiteral("MATERIAL")); };
        else if (auto *a = d.findChild<QAction *>(caminho))
            abre = [a] { a->trigger(); };
        else
            abre = [&] { ScreenForm::clica(d.findChild<QToolButton *>(caminho)); };
        if (mensagem.isEmpty()) {
            abriu = naEntrada(abre, [&](Entrada &e) {
                // The request was asked for through the usual paths for changing it, yet it opens
                // in view mode: the closed batch decides, not the command used.
                QCOMPARE(e.modoOperacao(), tmVisualizacao);
                QCOMPARE(editaveis(e), QStringList());
                QCOMPARE(e.MainTable->state(), db::Query::State::Browse);
            });
        } else {
            // No entry screen is expected here, so the gesture is made directly and the refusal is
            // read as soon as it returns.
            abre();
            QCOMPARE(x.f.ui->messages(), QStringList{mensagem});
            QCOMPARE(x.f.ui->entries.last().kind, UiServices::Kind::Warning);
        }
    }));
    QCOMPARE(abriu, mensagem.isEmpty());
    QCOMPARE(x.f.scalar(estado), antes);
}

// A missing sequence: the error, and no entry screen.
void tst_Entrada::sequenciaInexistente()
{
    // Renaming the sequence is enough to make a search by its name fail, and it is done through
    // the fixture's setup, before the list is shown.
    LoteFixture x(1, "ana", "alter sequence quira_mat.sq_solicitacao_compra rename to sq_solicitacao_compra_x");
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        d.btnAdicionarSolicitacao->click();
        QCOMPARE(x.f.tomaErros(), QStringList{"Sequence QUIRA_MAT.SQ_SOLICITACAO_COMPRA não existe!"});
        QVERIFY(!d.F_Detalhe_Solicitacao_Compra_Usuario->isVisible());
        // The failed addition must leave the detail's query at rest. A record left half inserted
        // would get in the way of the next action on the batch.
        QCOMPARE(d.Q_SolicitacaoCompra->state(), db::Query::State::Browse);
    }));
}

// The batch detail makes one entry screen when it is shown, uses it for every request of
// the showing, and releases it when it closes.
void tst_Entrada::umaEntradaPorExibicao()
{
    LoteFixture x;
    x.mostra();
    // Kept outside the lambda because the detail is looked at again after it has closed.
    TF_SolicitacaoCompraLoteDetalhe *d = x.lista->F_SolicitacaoCompraLoteDetalhe;
    // A QPointer turns null when its object is destroyed, so the test at the end sees the real
    // release of the screen and not just a cleared member.
    QPointer<Entrada> primeira;
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &) {
        primeira = d->F_Detalhe_Solicitacao_Compra_Usuario;
        QVERIFY(primeira);
        // Addresses are compared, which is sound because the first screen is still alive: no
        // second one could have been given the same address. A change and an addition are both
        // tried, as they are separate commands of the detail.
        QVERIFY(naEntrada([&] { ScreenForm::clica(d->btnModificaSolicitacao); },
                          [&](Entrada &e) { QCOMPARE(&e, primeira.data()); }));
        QVERIFY(naEntrada([&] { ScreenForm::clica(d->btnAdicionarSolicitacao); },
                          [&](Entrada &e) { QCOMPARE(&e, primeira.data()); }));
    }));
    QVERIFY(!primeira);
    // The detail's own pointer must be empty too, so that nothing can reach the released screen
    // through it before the next showing.
    QVERIFY(!d->F_Detalhe_Solicitacao_Compra_Usuario);
}

// Supplies main with a QApplication, which the widgets need. The moc file is included last because
// the class is defined in this source file and its generated code needs the full definition above
// it.
QTEST_MAIN(tst_Entrada)
#include "tst_entrada.moc"
