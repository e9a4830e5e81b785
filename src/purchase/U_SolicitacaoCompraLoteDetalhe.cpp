/*
 * Edits one batch of purchase requests: its header, bound to the MainTable the screen is given,
 * and the list of its requests, each opened in a request entry screen owned here. The constructor
 * builds and binds the widgets; each showing attaches the data, reads the requests and sets what
 * may be edited. Before a request is added, changed or deleted, a header being edited is checked
 * and saved, because requests point to the batch and copy its fields; the list is read again
 * afterwards. Whether the batch is open or closed follows from its closing user and date, and
 * checks refuse by throwing Abort.
 */
#include "U_SolicitacaoCompraLoteDetalhe.h"

#include "EstilosGrade.h"
#include "FechamentoLote.h"
#include "RelatorioFechamento.h"
#include "SituacaoSolicitacao.h"
#include "SqlDetalheSolicitacao.h"
#include "SqlSolicitacaoCompra.h"
#include "SqlSolicitacaoLote.h"
#include "PesquisaCodigo.h"
#include "Registro.h"
#include "U_Detalhe_Solicitacao_Compra_Usuario.h"
#include "ValidacaoSolicitacao.h"

#include "db/Query.h"
#include "db/UpdateSql.h"
#include "db/Values.h"
#include "framework/Ambiente.h"
#include "framework/Abort.h"
#include "framework/Construcao.h"
#include "framework/DBControls.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"
#include "framework/UiServices.h"
#include "framework/U_VisualizaPdf.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace SituacaoSolicitacao;

// The order matters: dsMainTable exists before the header editors that bind to it, all widgets
// exist before ligaEventos connects them, and retranslateUi comes last because it writes on every
// one of them. No batch is attached yet, so the open/close button starts with the text for an open
// batch.
TF_SolicitacaoCompraLoteDetalhe::TF_SolicitacaoCompraLoteDetalhe(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_SolicitacaoCompraLoteDetalhe"));
    resize(780, 660);
    // Tool bar addition: closing and reopening the batch, after a separator.
    Separador_FecharReabrir = form5::criaSeparador(m_barra, QStringLiteral("Separador_FecharReabrir"), 8, true);
    btnFecharReabrir = form5::criaBotao(m_barra, QStringLiteral("btnFecharReabrir"), QStyle::SP_DialogApplyButton, 65);
    btnRelatorioFechamento =
        form5::criaBotao(m_barra, QStringLiteral("btnRelatorioFechamento"), QStyle::SP_FileDialogContentsView, 65);
    // Created before m_fechamento, which receives it by reference. The report object is a child of
    // this screen.
    Relatorio = new RelatorioFechamento(this);
    m_fechamento = std::make_unique<FechamentoLote>(*this, *Relatorio);
    dsMainTable = tela::cria<DataSource>(this, "dsMainTable");

    criaCabecalho();
    criaSolicitacoes();
    criaLegenda();
    ligaEventos();

    FirstTabField = edtData;
    // Editing is the mode until setModoOperacao says otherwise before a showing.
    _modoOperacao = tmInsertUpdate;
    retranslateUi();
}

// Every data control here binds to dsMainTable, which has no data set until FormShow. The field
// names must therefore match the columns of the batch list's query, including the closing user and
// date shown in the situation box.
void TF_SolicitacaoCompraLoteDetalhe::criaCabecalho()
{
    auto *p = tela::cria<QFrame>(this, "PanelCabecalho");
    DataSource *ds = dsMainTable;
    lblLote = tela::rotulo(p, "lblLote");
    txtLote = tela::campo<DBText>(p, "txtLote", ds, "ID_SOLICITACAO_LOTE");
    lblEmpresa = tela::rotulo(p, "lblEmpresa");
    txtEmpresa = tela::campo<DBText>(p, "txtEmpresa", ds, "DESCRICAO_EMPRESA");
    lblData = tela::rotulo(p, "lblData");
    edtData = tela::campo<DBDateEdit>(p, "edtData", ds, "DATA_SOLICITACAO");
    lblDescricao = tela::rotulo(p, "lblDescricao");
    edtDescricao = tela::campo<DBEdit>(p, "edtDescricao", ds, "DESCRICAO");
    lblTipoSolicitacao = tela::rotulo(p, "lblTipoSolicitacao");
    rdgTipoSolicitacao = tela::campo<DBRadioGroup>(p, "rdgTipoSolicitacao", ds, "TIPO");
    lblAlmoxarifado = tela::rotulo(p, "lblAlmoxarifado");
    dbedtAlmoxarifado = tela::campo<DBEdit>(p, "dbedtAlmoxarifado", ds, "CODIGO_ALMOXARIFADO");
    btnPesqAlmoxarifado = tela::botaoPesquisa(p, "btnPesqAlmoxarifado", dbedtAlmoxarifado);
    lblDescAlmoxarifado = tela::campo<DBText>(p, "lblDescAlmoxarifado", ds, "DESCRICAO_ALMOXARIFADO");
    lblSolicitante = tela::rotulo(p, "lblSolicitante");
    dbedtSolicitante = tela::campo<DBEdit>(p, "dbedtSolicitante", ds, "CODIGO_FUNCIONARIO");
    btnPesquisaSolicitante = tela::botaoPesquisa(p, "btnPesquisaSolicitante", dbedtSolicitante);
    cxdblblNome_solicitante = tela::campo<DBText>(p, "cxdblblNome_solicitante", ds, "NOME_FUNCIONARIO");
    lblOrdemServico = tela::rotulo(p, "lblOrdemServico");
    dbedtOrdemSErvico = tela::campo<DBEdit>(p, "dbedtOrdemSErvico", ds, "SEQUENCIAL_ORDEM_SERVICO");
    btnPesquisaOrdemServico = tela::botaoPesquisa(p, "btnPesquisaOrdemServico", dbedtOrdemSErvico);
    dbchkPrioridadeCompra = tela::campo<DBCheckBox>(p, "dbchkPrioridadeCompra", ds, "PRIORIDADE");
    lblUsoInterno = tela::rotulo(p, "lblUsoInterno");
    dbmmUsoInterno = tela::campo<DBMemo>(p, "dbmmUsoInterno", ds, "uso_interno");
    gbSituacao = tela::cria<QGroupBox>(p, "gbSituacao");
    cxdblblSituacaoFechamento = tela::campo<DBText>(gbSituacao, "cxdblblSituacaoFechamento", ds, "situacao_fechamento");
    lblUsuarioFechamento = tela::cria<QLabel>(gbSituacao, "lblUsuarioFechamento");
    cxdblblUsuarioFechamento = tela::campo<DBText>(gbSituacao, "cxdblblUsuarioFechamento", ds, "usuario_fechamento");
    lblDataFechamento = tela::cria<QLabel>(gbSituacao, "lblDataFechamento");
    cxdblblDataFechamento = tela::campo<DBText>(gbSituacao, "cxdblblDataFechamento", ds, "data_fechamento");

    // The casts give the list one element type: the compiler can't deduce a common one from DBText
    // and other widget pointers.
    for (QWidget *w : {static_cast<QWidget *>(txtLote), static_cast<QWidget *>(txtEmpresa),
                       static_cast<QWidget *>(lblDescAlmoxarifado), static_cast<QWidget *>(cxdblblSituacaoFechamento)})
        tela::destaque(w);
    edtDescricao->setCharCase(DBEdit::CharCase::Upper);
    rdgTipoSolicitacao->setColumns(2);
    rdgTipoSolicitacao->setFlat(true);
    for (DBEdit *codigo : {dbedtAlmoxarifado, dbedtSolicitante, dbedtOrdemSErvico})
        codigo->setFixedWidth(80);
    // PRIORIDADE holds the text "1" or "0". The value is later copied as text into new requests,
    // so both sides must keep the same two codes.
    dbchkPrioridadeCompra->setValueChecked(QStringLiteral("1"));
    dbchkPrioridadeCompra->setValueUnchecked(QStringLiteral("0"));
    dbmmUsoInterno->setFixedHeight(60);
    // Copied into every request of the batch, whose own memo takes 250 characters.
    dbmmUsoInterno->setMaxLength(250);

    tela::Grade(gbSituacao)
        .linha({{cxdblblSituacaoFechamento, 2}})
        .linha({lblUsuarioFechamento, cxdblblUsuarioFechamento})
        .linha({lblDataFechamento, cxdblblDataFechamento});
    // The second number of a cell is the columns it spans: with four columns, a label plus an
    // editor spanning 3 fills a row. In the last row the label takes 1, the memo 2 and the
    // situation box the remaining 1.
    tela::Grade(p, QMargins())
        .linha({lblLote, txtLote, lblEmpresa, txtEmpresa})
        .linha({lblData, edtData, lblDescricao, edtDescricao})
        .linha({lblTipoSolicitacao, {rdgTipoSolicitacao, 3}})
        .linha({lblAlmoxarifado, {tela::linha({dbedtAlmoxarifado, btnPesqAlmoxarifado, {lblDescAlmoxarifado, 1}}), 3}})
        .linha({lblSolicitante, {tela::linha({dbedtSolicitante, btnPesquisaSolicitante, {cxdblblNome_solicitante, 1}}), 3}})
        .linha({lblOrdemServico, tela::linha({dbedtOrdemSErvico, btnPesquisaOrdemServico}, true), nullptr, dbchkPrioridadeCompra})
        .linha({lblUsoInterno, {dbmmUsoInterno, 2}, gbSituacao})
        .estica(3);
    Corpo->addWidget(p);
}

// Sets up the request list: the query with its three update statements, the read-only grid over it
// and the buttons beside it. Nothing is opened here, since the batch is known only when the screen
// is shown.
void TF_SolicitacaoCompraLoteDetalhe::criaSolicitacoes()
{
    Q_SolicitacaoCompra = tela::cria<db::Query>(this, "Q_SolicitacaoCompra");
    Q_SolicitacaoCompra->setSql(SqlSolicitacaoCompra::solicitacoesDoLote());
    // Changes to requests stay in memory until they are applied, which is why the add and change
    // buttons can drop leftovers with cancelUpdates before opening the entry screen.
    Q_SolicitacaoCompra->setCachedUpdates(true);
    UPD_SolicitacaoCompra = tela::cria<db::UpdateSql>(this, "UPD_SolicitacaoCompra");
    UPD_SolicitacaoCompra->insertSql = SqlSolicitacaoCompra::insere(SqlSolicitacaoCompra::Origem::Grava);
    UPD_SolicitacaoCompra->modifySql = SqlSolicitacaoCompra::altera();
    UPD_SolicitacaoCompra->deleteSql = SqlSolicitacaoCompra::exclui();
    Q_SolicitacaoCompra->setUpdateObject(UPD_SolicitacaoCompra);
    DS_SolicitacaoCompra = tela::cria<DataSource>(this, "DS_SolicitacaoCompra");
    DS_SolicitacaoCompra->setDataSet(Q_SolicitacaoCompra);
    Q_Funcionario = tela::cria<db::Query>(this, "Q_Funcionario");
    Q_Funcionario->setSql(SqlSolicitacaoLote::funcionario());

    DBGrid *g = cxGridSolicitacao = tela::cria<DBGrid>(this, "cxGridSolicitacao");
    // Requests are changed through the entry screen and not in the cells, so that the validation
    // in Q_SolicitacaoCompraBeforePost has a screen to report to.
    g->setReadOnly(true);
    g->setDataSource(DS_SolicitacaoCompra);
    g->setStyles(EstilosGrade::WindowsStandard());
    setControlPopupMenu(g, PopupMenu2);
    // A width above 0 makes a visible column; -1 keeps the column in the grid but hidden, so its
    // text can still be read by displayText. The column's object name is the grid's name followed
    // by the field's, as in cxGridSolicitacaoMATERIAL.
    auto coluna = [g](const char *campo, int largura) {
        GridColumn *c = g->addColumn(QLatin1String(campo), {}, largura, g->objectName() + QLatin1String(campo));
        c->setHeaderAlignment(Qt::AlignCenter);
        c->setReadOnly(true);
        c->setVisible(largura > 0);
    };
    // MATERIAL, 201 wide, is shown, while APROVADO, at -1, is hidden. Removing a hidden column
    // would break the colouring, which reads these four by name. A visible column added here also
    // needs its title in retranslateUi.
    for (const auto &[campo, largura] : std::initializer_list<std::pair<const char *, int>>{
             {"ID_SOLICITACAO_COMPRA", 70}, {"ANO_SOLICITACAO", 39}, {"NUMERO_SOLICITACAO", 101},
             {"CODIGO_MATERIAL", 60}, {"MATERIAL", 201}, {"QUANTIDADE", 57}, {"CODIGO_UNIDADE_MEDIDA", 36},
             {"CODIGO_OBJETO_CUSTO_ORCAMENTO", 84}, {"CODIGO_EMPENHO", 98}, {"DATA_APROVACAO", 129},
             {"AUTORIZANTE", 102},
             // Hidden: what the colours are computed from.
             {"APROVADO", -1}, {"ORDEM_COMPRA", -1}, {"NUMERO_PROCESSO", -1}, {"DATA_BAIXA", -1}})
        coluna(campo, largura);

    btnAdicionarSolicitacao = tela::botao(this, "btnAdicionarSolicitacao", QStyle::SP_FileDialogNewFolder, 24);
    btnModificaSolicitacao = tela::botao(this, "btnModificaSolicitacao", QStyle::SP_FileDialogDetailedView, 24);
    btnExcluiSolicitacao = tela::botao(this, "btnExcluiSolicitacao", QStyle::SP_TrashIcon, 24);
    Corpo->addLayout(tela::linha({{g, 1},
                                  tela::coluna({btnAdicionarSolicitacao, btnModificaSolicitacao, btnExcluiSolicitacao}, true)}),
                     1);
}

void TF_SolicitacaoCompraLoteDetalhe::criaLegenda()
{
    // Each situation's name in its colour; as wide as the text needs, 113 px at least.
    auto legenda = [this](const char *nome, Situacao s) {
        // The label's colour comes from the same SituacaoSolicitacao module that colours the grid
        // rows, so the legend and the list stay in step when a colour changes there.
        QLabel *l = tela::rotulo(this, nome, Qt::AlignCenter);
        l->setMinimumWidth(113);
        tela::corTexto(l, corSituacao(s));
        return l;
    };
    lblAguardandoAprovacao = legenda("lblAguardandoAprovacao", AguardandoAprovacao);
    lblAprovadas = legenda("lblAprovadas", Aprovada);
    lblReprovadas = legenda("lblReprovadas", Reprovada);
    lblEmCompra = legenda("lblEmCompra", EmCompra);
    lblCompradas = legenda("lblCompradas", Comprada);
    lblBaixadas = legenda("lblBaixadas", Baixada);
    Corpo->addLayout(tela::linha({lblAguardandoAprovacao, lblAprovadas, lblReprovadas, lblEmCompra, lblCompradas,
                                  lblBaixadas},
                                 true));
}

// The pop-up menu items and the double click run the same methods as the buttons. They don't
// depend on a button being enabled, so the methods check for themselves whether the batch is
// closed.
void TF_SolicitacaoCompraLoteDetalhe::ligaEventos()
{
    using T = TF_SolicitacaoCompraLoteDetalhe;
    Q_SolicitacaoCompra->afterOpen = [this](db::Query &q) { Q_SolicitacaoCompraAfterOpen(q); };
    Q_SolicitacaoCompra->afterInsert = [this](db::Query &q) { Q_SolicitacaoCompraAfterInsert(q); };
    Q_SolicitacaoCompra->beforePost = [this](db::Query &q) { Q_SolicitacaoCompraBeforePost(q); };
    cxGridSolicitacao->onDrawCell = [this](int row, const QString &fieldName, CellStyle &style) {
        cxGridSolicitacaoCustomDrawCell(row, fieldName, style);
    };
    // These three exit bindings are removed and restored by DesligaEdicao: an exit check added
    // here for another code editor belongs there too.
    tela::aoSair(dbedtAlmoxarifado, this, &T::dbedtAlmoxarifadoExit);
    tela::aoSair(dbedtSolicitante, this, &T::dbedtSolicitanteExit);
    tela::aoSair(dbedtOrdemSErvico, this, &T::dbedtOrdemSErvicoExit);
    tela::aoClicar(btnPesqAlmoxarifado, this, &T::btnPesqAlmoxarifadoClick);
    tela::aoClicar(btnPesquisaSolicitante, this, &T::btnPesquisaSolicitanteClick);
    tela::aoClicar(btnPesquisaOrdemServico, this, &T::btnPesquisaOrdemServicoClick);
    tela::aoClicar(btnAdicionarSolicitacao, this, &T::btnAdicionarSolicitacaoClick);
    tela::aoClicar(btnModificaSolicitacao, this, &T::btnModificaSolicitacaoClick);
    tela::aoClicar(btnExcluiSolicitacao, this, &T::btnExcluiSolicitacaoClick);
    tela::aoAcionar(Adiciona1, this, &T::btnAdicionarSolicitacaoClick);
    tela::aoAcionar(Modifica1, this, &T::btnModificaSolicitacaoClick);
    tela::aoAcionar(Exclui1, this, &T::btnExcluiSolicitacaoClick);
    // A double click reaches the change operation even while btnModificaSolicitacao is disabled,
    // as on a closed batch; AbreDetalheSolicitacao then opens the request for viewing.
    guard::connect(cxGridSolicitacao, &DBGrid::cellDoubleClicked, this,
                   [this] { btnModificaSolicitacaoClick(cxGridSolicitacao); });
    tela::aoClicar(btnFecharReabrir, this, &T::btnFecharReabrirClick);
    tela::aoClicar(btnRelatorioFechamento, this, &T::btnRelatorioFechamentoClick);
}

// Defined here, where FechamentoLote.h is included, because destroying what m_fechamento holds
// needs the complete type.
TF_SolicitacaoCompraLoteDetalhe::~TF_SolicitacaoCompraLoteDetalhe() = default;

void TF_SolicitacaoCompraLoteDetalhe::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhe Solicitação de Compra "));
    lblLote->setText(tr("Lote"));
    lblEmpresa->setText(tr("Empresa"));
    lblData->setText(tr("Data"));
    lblDescricao->setText(tr("Descrição"));
    lblTipoSolicitacao->setText(tr("Tipo Solicitação"));
    // TIPO stores the second list's values: "1" for Estoque and "2" for Aplicação Direta.
    // Translating the labels leaves the stored codes alone, and the two lists must keep the same
    // order.
    rdgTipoSolicitacao->setItems({tr("Estoque"), tr("Aplicação Direta")}, {QStringLiteral("1"), QStringLiteral("2")});
    lblAlmoxarifado->setText(tr("Almoxarifado"));
    btnPesqAlmoxarifado->setToolTip(tr("Pesquisar Almoxarifado"));
    lblSolicitante->setText(tr("Solicitante"));
    btnPesquisaSolicitante->setToolTip(tr("Pesquisar Solicitante"));
    lblOrdemServico->setText(tr("Ordem Serviço"));
    btnPesquisaOrdemServico->setToolTip(tr("Pesquisar Ordem Serviço"));
    dbchkPrioridadeCompra->setText(tr("Prioridade Compra"));
    lblUsoInterno->setText(tr("Uso Interno"));
    gbSituacao->setTitle(tr("Situação"));
    lblUsuarioFechamento->setText(tr("Usuário: "));
    lblDataFechamento->setText(tr("Data: "));
    // Also runs from the constructor, when MainTable is not set; SituacaoLote answers "A" then, so
    // the text is that of closing.
    btnFecharReabrir->setText(SituacaoLote() == QLatin1String("F") ? tr("&Reabrir") : tr("&Fechar"));
    btnFecharReabrir->setToolTip(tr("Fechar/Reabrir Solicitação"));
    btnRelatorioFechamento->setText(tr("Relató&rio"));
    btnRelatorioFechamento->setToolTip(tr("Ver o relatório de fechamento gravado no lote"));

    // The CODIGO_EMPENHO title depends on m_planoUnificado, which each showing reads from the
    // configuration. FormShow sets the same title again, so the two choices must be changed
    // together.
    const std::pair<const char *, QString> titulos[] = {{"ID_SOLICITACAO_COMPRA", tr("Chave")},
                                                        {"ANO_SOLICITACAO", tr("Ano")},
                                                        {"NUMERO_SOLICITACAO", tr("N° Solicitação")},
                                                        {"CODIGO_MATERIAL", tr("Código")},
                                                        {"MATERIAL", tr("Material")},
                                                        {"QUANTIDADE", tr("Qtde")},
                                                        {"CODIGO_UNIDADE_MEDIDA", tr("Und")},
                                                        {"CODIGO_OBJETO_CUSTO_ORCAMENTO", tr("Obj. de Custo")},
                                                        {"CODIGO_EMPENHO", m_planoUnificado ? tr("Conta Contábil") : tr("Empenho")},
                                                        {"DATA_APROVACAO", tr("Data Aprovação")},
                                                        {"AUTORIZANTE", tr("Usuário Aprovação")}};
    for (const auto &t : titulos)
        cxGridSolicitacao->column(QLatin1String(t.first))->setCaption(t.second);

    lblAguardandoAprovacao->setText(tr("Aguardando Aprovação"));
    lblAprovadas->setText(tr("Aprovadas"));
    lblReprovadas->setText(tr("Reprovadas"));
    lblEmCompra->setText(tr("Em Compra"));
    lblCompradas->setText(tr("Compradas"));
    lblBaixadas->setText(tr("Baixadas"));
}

// The mode is applied to the controls at the next showing, so it must be set before the screen is
// shown. It is also handed on to the entry screen when a request is opened.
void TF_SolicitacaoCompraLoteDetalhe::setModoOperacao(tModoOperacao pModo) { _modoOperacao = pModo; }
// Decides at the next showing whether the legend includes the written-off situation, and takes
// part in choosing each row's colour.
void TF_SolicitacaoCompraLoteDetalhe::setUtilizaBaixa(int value) { v_utiliza_baixa = value; }

// ---- Showing and closing ----

void TF_SolicitacaoCompraLoteDetalhe::FormShow(QObject *Sender)
{
    // Since the same screen object can be shown many times, everything that depends on the batch,
    // the mode or the configuration is set again here and not in the constructor.
    TF_DetailGrid5::FormShow(Sender);
    if (!MainTable)
        return; // shown without a batch: nothing to show
    // From here on the header editors show and edit the current row of the batch list.
    dsMainTable->setDataSet(MainTable);
    // A batch may arrive with its requester's code already filled in; the exit check looks up the
    // name to show beside it. With no code there is nothing to look up.
    if (!MainTable->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).isNull())
        dbedtSolicitanteExit(dbedtSolicitante);
    m_planoUnificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1;
    cxGridSolicitacao->column(QStringLiteral("CODIGO_EMPENHO"))
        ->setCaption(m_planoUnificado ? tr("Conta Contábil") : tr("Empenho"));
    // The written-off legend appears only when v_utiliza_baixa is 1; any other value hides it.
    lblBaixadas->setVisible(v_utiliza_baixa == 1);
    ReabreSolicitacoes();
    // The request entry screen of this showing.
    delete F_Detalhe_Solicitacao_Compra_Usuario;
    // Each showing starts with a fresh entry screen, so no state of requests edited in an earlier
    // showing is carried over.
    F_Detalhe_Solicitacao_Compra_Usuario = new TF_Detalhe_Solicitacao_Compra_Usuario(this);
    // Runs before the mode is applied, because view mode must have the last word on
    // btnFecharReabrir and on the change button.
    AjustaControlesSituacao();
    resize(width(), 660);
    // In view mode the change button is enabled again, even on a closed batch, since it is the way
    // to look at a request. A header left in edit or insert is cancelled, so that nothing stays
    // pending; without an edit in progress GravaCabecalho then does nothing.
    if (_modoOperacao == tmVisualizacao) {
        DesligaEdicao(true);
        btnModificaSolicitacao->setEnabled(true);
        if (editando())
            MainTable->cancel();
    } else if (m_edicaoDesligada) {
        // Needed only after a showing in view mode: it gives back the buttons and exit checks that
        // showing took away. Otherwise they are still as the constructor left them.
        DesligaEdicao(false);
    }
}

void TF_SolicitacaoCompraLoteDetalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    // The base class goes first because it can turn Action into caNone, and the entry screen may
    // be deleted only when the closing really goes ahead.
    TF_DetailGrid5::FormClose(Sender, Action);
    if (Action == caNone)
        return; // the screen stays open, and so does its request entry screen
    delete F_Detalhe_Solicitacao_Compra_Usuario;
}

// Switches between viewing and editing. With the exit handlers detached, leaving a code editor
// neither looks up a name nor writes into the batch's row. The flag is kept as well, so
// B_NovoClick, B_GravaClick and btnFecharReabrirClick refuse even when they are called other than
// by their buttons.
void TF_SolicitacaoCompraLoteDetalhe::DesligaEdicao(bool desliga)
{
    m_edicaoDesligada = desliga;
    B_Novo->setEnabled(!desliga);
    B_Grava->setEnabled(!desliga);
    btnFecharReabrir->setEnabled(!desliga);
    if (desliga) {
        dbedtAlmoxarifado->onExit = nullptr;
        dbedtSolicitante->onExit = nullptr;
        dbedtOrdemSErvico->onExit = nullptr;
    } else {
        using T = TF_SolicitacaoCompraLoteDetalhe;
        tela::aoSair(dbedtAlmoxarifado, this, &T::dbedtAlmoxarifadoExit);
        tela::aoSair(dbedtSolicitante, this, &T::dbedtSolicitanteExit);
        tela::aoSair(dbedtOrdemSErvico, this, &T::dbedtOrdemSErvicoExit);
    }
}

void TF_SolicitacaoCompraLoteDetalhe::B_NovoClick(QObject *Sender)
{
    if (m_edicaoDesligada)
        return;
    TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_SolicitacaoCompraLoteDetalhe::B_GravaClick(QObject *Sender)
{
    if (m_edicaoDesligada)
        return;
    TF_DetailGrid5::B_GravaClick(Sender);
}

// ---- Open or closed ----

QString TF_SolicitacaoCompraLoteDetalhe::SituacaoLote() const
{
    // Without an open table the batch counts as open, "A". Otherwise a closing user or a closing
    // date is enough for "F": a row with the date filled and the user null is closed. findField is
    // used so that a query lacking one of the columns counts it as empty.
    if (!MainTable || !MainTable->active())
        return QStringLiteral("A");
    const db::Field *usuario = MainTable->findField(QStringLiteral("usuario_fechamento"));
    const db::Field *data = MainTable->findField(QStringLiteral("data_fechamento"));
    return (usuario && !usuario->isNull()) || (data && !data->isNull()) ? QStringLiteral("F") : QStringLiteral("A");
}

// Enables the controls for the batch's situation and the state of MainTable. Closed disables all
// 14 controls of the list; editing enables all but the date and the type; inserting enables all.
// In any other state of an open batch they keep what they had, apart from the type.
void TF_SolicitacaoCompraLoteDetalhe::AjustaControlesSituacao()
{
    const bool fechado = SituacaoLote() == QLatin1String("F");
    btnFecharReabrir->setText(fechado ? tr("&Reabrir") : tr("&Fechar"));
    // The closing report belongs to a closed batch, so its button works only then.
    btnRelatorioFechamento->setEnabled(fechado);
    const QList<QWidget *> controles{edtData,
                                     edtDescricao,
                                     rdgTipoSolicitacao,
                                     dbedtAlmoxarifado,
                                     dbedtSolicitante,
                                     dbedtOrdemSErvico,
                                     dbchkPrioridadeCompra,
                                     dbmmUsoInterno,
                                     btnPesqAlmoxarifado,
                                     btnPesquisaSolicitante,
                                     btnPesquisaOrdemServico,
                                     btnAdicionarSolicitacao,
                                     btnModificaSolicitacao,
                                     btnExcluiSolicitacao};
    const db::Query::State estado = MainTable ? MainTable->state() : db::Query::State::Inactive;
    if (fechado) {
        for (QWidget *c : controles)
            c->setEnabled(false);
    } else if (estado == db::Query::State::Edit) {
        for (QWidget *c : controles)
            c->setEnabled(c != edtData && c != rdgTipoSolicitacao);
    } else if (estado == db::Query::State::Insert) {
        for (QWidget *c : controles)
            c->setEnabled(true);
    }
    // Applies in every case, also when the table is neither in edit nor in insert: the type can be
    // chosen only while the batch is being created.
    rdgTipoSolicitacao->setEnabled(estado == db::Query::State::Insert);
}

// ---- Closing and reopening ----

void TF_SolicitacaoCompraLoteDetalhe::btnFecharReabrirClick(QObject *)
{
    // View mode changes nothing in the batch, so a call that gets past the disabled button ends
    // here.
    if (m_edicaoDesligada)
        return;
    UiServices &ui = UiServices::instance();
    // Applies to closing and reopening alike. It also keeps TodasAguardandoAprovacao from being
    // asked about an empty list, for which it answers true.
    if (Q_SolicitacaoCompra->isEmpty()) {
        ui.message(tr("Náo há itens informados na Solicitação de Compra"), UiServices::Kind::Information, this);
        return;
    }
    if (SituacaoLote() == QLatin1String("F")) {
        // A first check on the rows already loaded, before the question is asked. They may have
        // aged since they were read, so Reabre can still refuse afterwards.
        if (!TodasAguardandoAprovacao()) {
            ui.message(tr("Só é possível reabrir Solicitações de Compra que estejam na situação \"Aguardando Aprovação\"."),
                       UiServices::Kind::Warning, this);
            return;
        }
        // The situation box and the controls follow the outcome, whatever it is.
        const std::shared_ptr<void> ajusta(nullptr, [this](void *) { AjustaControlesSituacao(); });
        if (ui.confirm(tr("Deseja reabrir a Solicitação de Compra?"), UiServices::Buttons::YesNo) != UiServices::mrYes)
            return;
        // Only a refusal by Abort has the list read again here. It is then thrown on, so the click
        // ends as refused; any other exception passes straight through. The controls are adjusted
        // on each of these ways out.
        try {
            m_fechamento->Reabre();
        } catch (const Abort &) {
            // Refused on what the database holds now: the list shows it.
            guard::run([this] { ReabreSolicitacoes(); });
            throw;
        }
        return;
    }
    // A shared_ptr runs its deleter even when it holds a null pointer, which a unique_ptr would
    // not. The controls are thus adjusted whether the user answers no, the closing succeeds or it
    // throws.
    const std::shared_ptr<void> ajusta(nullptr, [this](void *) { AjustaControlesSituacao(); });
    if (ui.confirm(tr("Deseja fechar a Solicitação de Compra?"), UiServices::Buttons::YesNo) != UiServices::mrYes)
        return;
    m_fechamento->Fecha();
}

// A request awaits approval when APROVADO is "P" and it has no approval date; both are required.
// With rows ("P", null) and ("P", a date) the loop stops at i = 1 and returns false. The rows are
// read by position, so the list's current row does not move.
bool TF_SolicitacaoCompraLoteDetalhe::TodasAguardandoAprovacao() const
{
    db::Query &q = *Q_SolicitacaoCompra;
    const int aprovado = q.fieldByName(QStringLiteral("APROVADO")).index();
    const int data = q.fieldByName(QStringLiteral("DATA_APROVACAO")).index();
    for (int i = 0; i < q.recordCount(); ++i)
        if (db::textOf(q.valueAt(i, aprovado)) != QLatin1String("P") || !q.valueAt(i, data).isNull())
            return false;
    return true;
}

void TF_SolicitacaoCompraLoteDetalhe::btnRelatorioFechamentoClick(QObject *)
{
    // The report is read back as it was stored for this batch, not built again from the current
    // requests. The batch number goes into the window title and into the suggested file name.
    const double lote = MainTable->fieldByName(QStringLiteral("ID_SOLICITACAO_LOTE")).asFloat();
    const QByteArray pdf = RelatorioFechamento::Gravado(lote);
    if (pdf.isEmpty()) {
        UiServices::instance().message(tr("Não há relatório de fechamento gravado neste lote."),
                                       UiServices::Kind::Information, this);
        return;
    }
    TF_VisualizaPdf visualiza(this);
    visualiza.Abre(pdf, tr("Relatório de fechamento - Lote %1").arg(db::textOf(lote)),
                   QStringLiteral("Relatorio_Lote_%1.pdf").arg(db::textOf(lote)));
}

// Puts the lookup in out-parameter form; vResultado is overwritten whatever it held before.
// Q_SolicitacaoCompraBeforePost wraps it again as a function returning bool for the validation.
void TF_SolicitacaoCompraLoteDetalhe::Material_Bloqueado(double codigo_material, bool &vResultado)
{
    vResultado = MaterialEstaBloqueado(codigo_material);
}

// ---- Requests ----

void TF_SolicitacaoCompraLoteDetalhe::ReabreSolicitacoes()
{
    // The parameter is set between close and open so that the list is read for the batch on which
    // MainTable now stands. Opening runs Q_SolicitacaoCompraAfterOpen, which locks or frees the
    // batch's date according to the new result.
    Q_SolicitacaoCompra->close();
    Q_SolicitacaoCompra->paramByName(QStringLiteral("id_solicitacao_lote"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("ID_SOLICITACAO_LOTE")).asFloat());
    Q_SolicitacaoCompra->open();
}

void TF_SolicitacaoCompraLoteDetalhe::Q_SolicitacaoCompraAfterOpen(db::Query &DataSet)
{
    // Once the batch has requests its date can no longer change.
    const bool temSolicitacoes = !DataSet.isEmpty();
    // Runs at every opening of the list, so deleting the last request makes the date editable
    // again. The background takes the button colour while the editor is locked and the normal base
    // colour otherwise.
    edtData->setReadOnly(temSolicitacoes);
    QPalette p = edtData->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(temSolicitacoes ? QPalette::Button : QPalette::Base));
    edtData->setPalette(p);
}

// Saves the header before an operation on a request, then puts it back in edit so the user can go
// on typing. A new batch is thus stored before a request refers to it. A failed check throws
// Abort, which stops both the saving and the operation that called this.
void TF_SolicitacaoCompraLoteDetalhe::GravaCabecalho()
{
    if (!editando())
        return;
    // The request buttons never take the focus: what is being typed is written and
    // the header checked here, before the header is saved and copied into requests.
    ExecutaOnExit();
    // The exit checks are called by hand because focus may still be in one of these editors, whose
    // exit has not run. They are skipped in view mode, where the same handlers are detached.
    if (!m_edicaoDesligada) {
        dbedtAlmoxarifadoExit(dbedtAlmoxarifado);
        dbedtSolicitanteExit(dbedtSolicitante);
        dbedtOrdemSErvicoExit(dbedtOrdemSErvico);
    }
    Grava();
    Altera();
}

// Maps each listed request's key to its record version, as text: the state of the list as last
// read by this screen. A closed query gives an empty map, and a row that has no key yet is left
// out.
QHash<QString, QString> TF_SolicitacaoCompraLoteDetalhe::SolicitacoesVistas() const
{
    QHash<QString, QString> vistas;
    db::Query *q = Q_SolicitacaoCompra;
    if (!q->active())
        return vistas;
    const int chave = q->fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA")).index();
    const int versao = q->fieldByName(QStringLiteral("VERSAO_REGISTRO")).index();
    for (int i = 0; i < q->recordCount(); ++i)
        if (!q->valueAt(i, chave).isNull())
            vistas.insert(db::textOf(q->valueAt(i, chave)), db::textOf(q->valueAt(i, versao)));
    return vistas;
}

// Returns quietly on an open batch; on a closed one it shows the caller's message and throws
// Abort. It must come first in an operation, before the header is saved or the entry screen
// opened.
void TF_SolicitacaoCompraLoteDetalhe::RecusaLoteFechado(const QString &mensagem)
{
    if (SituacaoLote() != QLatin1String("F"))
        return;
    UiServices::instance().message(mensagem, UiServices::Kind::Warning, this);
    throw Abort();
}

void TF_SolicitacaoCompraLoteDetalhe::btnAdicionarSolicitacaoClick(QObject *)
{
    // A closed batch's report stays what was approved: no request joins it.
    RecusaLoteFechado(tr("ATENÇÃO! O lote está fechado: reabra-o para incluir solicitações."));
    GravaCabecalho();
    // Drops changes to requests still held in memory from an earlier attempt, so the new request
    // starts from a clean set.
    Q_SolicitacaoCompra->cancelUpdates();
    AbreDetalheSolicitacao(OperacaoSolicitacao::Novo, *Q_SolicitacaoCompra);
    // The list is read again whether the user saved or gave up, so it shows what the database
    // holds.
    ReabreSolicitacoes();
}

// Does not refuse a closed batch: there the request is opened for viewing only. The list is read
// again before the opening, so the entry screen starts from the stored values rather than from
// those loaded earlier.
void TF_SolicitacaoCompraLoteDetalhe::btnModificaSolicitacaoClick(QObject *)
{
    GravaCabecalho();
    Q_SolicitacaoCompra->cancelUpdates();
    {
        // The list read again, back on the same request.
        const int posicao = Q_SolicitacaoCompra->recNo();
        // With the controls detached the grid doesn't follow the closing, the opening and the move
        // back. Volta turns them on again at the end of the block.
        Q_SolicitacaoCompra->disableControls();
        // The destructor does the restoring so that it also happens when the opening throws. In
        // that case the query is not active, and only the controls are enabled again, without a
        // move.
        struct Volta {
            db::Query *q;
            int posicao;
            ~Volta()
            {
                if (q->active())
                    q->moveTo(posicao);
                q->enableControls();
            }
        } volta{Q_SolicitacaoCompra, posicao};
        // The parameter keeps the batch set by ReabreSolicitacoes, so closing and opening is
        // enough to read the same batch again.
        Q_SolicitacaoCompra->close();
        Q_SolicitacaoCompra->open();
    }
    // Tested after the new reading and not before, because the requests may have gone since the
    // list was first loaded.
    if (Q_SolicitacaoCompra->isEmpty())
        return; // no request to change
    AbreDetalheSolicitacao(OperacaoSolicitacao::Altera, *Q_SolicitacaoCompra);
    ReabreSolicitacoes();
}

void TF_SolicitacaoCompraLoteDetalhe::btnExcluiSolicitacaoClick(QObject *)
{
    RecusaLoteFechado(tr("ATENÇÃO! O lote está fechado: reabra-o para excluir solicitações."));
    GravaCabecalho();
    // Unlike the change operation, which returns silently on an empty list, deleting tells the
    // user and throws Abort.
    if (Q_SolicitacaoCompra->isEmpty()) {
        UiServices::instance().message(tr("ATENÇÃO! Não existem solicitações para excluir."),
                                       UiServices::Kind::Warning, this);
        throw Abort();
    }
    AbreDetalheSolicitacao(OperacaoSolicitacao::Exclui, *Q_SolicitacaoCompra);
    ReabreSolicitacoes();
}

// Returns the entry screen created by FormShow, or creates one when there is none, so callers need
// not test for it. Its parent is this screen.
TF_Detalhe_Solicitacao_Compra_Usuario *TF_SolicitacaoCompraLoteDetalhe::EntradaSolicitacao()
{
    if (!F_Detalhe_Solicitacao_Compra_Usuario)
        F_Detalhe_Solicitacao_Compra_Usuario = new TF_Detalhe_Solicitacao_Compra_Usuario(this);
    return F_Detalhe_Solicitacao_Compra_Usuario;
}

// Common way into the entry screen for the three operations; the caller prepares the list before
// and reads it again after. The origin "L" marks a request belonging to a batch, while the batch
// list opens its loose requests with "P".
void TF_SolicitacaoCompraLoteDetalhe::AbreDetalheSolicitacao(OperacaoSolicitacao Operacao, db::Query &Tabela)
{
    TF_Detalhe_Solicitacao_Compra_Usuario *entrada = EntradaSolicitacao();
    entrada->vOrigem = QStringLiteral("L");
    switch (Operacao) {
    case OperacaoSolicitacao::Novo:
        entrada->NovoRegistro(Tabela);
        break;
    case OperacaoSolicitacao::Altera:
        // The requests of a closed batch are looked at, never changed.
        entrada->setModoOperacao(SituacaoLote() == QLatin1String("F") ? tmVisualizacao : _modoOperacao);
        // A request takes over this screen's own mode unless the batch is closed: if the batch is
        // being viewed, its requests are only viewed too.
        entrada->AlteraRegistro(Tabela);
        break;
    case OperacaoSolicitacao::Exclui:
        entrada->ExcluiRegistro(Tabela);
        break;
    }
}

// Fills a new request from the connected user and from the batch, which must be the current row of
// MainTable. The batch's fields are written last and win over the user's.
void TF_SolicitacaoCompraLoteDetalhe::Q_SolicitacaoCompraAfterInsert(db::Query &DataSet)
{
    auto campo = [&DataSet](const char *nome) -> db::Field & { return DataSet.fieldByName(QLatin1String(nome)); };
    {
        // The connected user's employee: requester and cost object.
        db::Query q;
        q.setSql(SqlDetalheSolicitacao::funcionarioDoUsuario());
        q.paramByName(QStringLiteral("username")).setAsString(UsuarioBanco());
        q.open();
        // A user with no employee leaves both fields untouched. The requester set here is replaced
        // by the batch's CODIGO_FUNCIONARIO in the loop at the end, so the order of the two steps
        // decides who the requester is.
        if (!q.isEmpty()) {
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(q.fieldByName(QStringLiteral("codigo_objeto_custo")).value());
            campo("CODIGO_FUNCIONARIO").setValue(q.fieldByName(QStringLiteral("codigo_funcionario")).value());
        }
    }
    campo("CODIGO_EMPRESA").setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    campo("ID_SOLICITACAO_LOTE").setValue(MainTable->fieldByName(QStringLiteral("ID_SOLICITACAO_LOTE")).value());
    // The number is drawn when the row is inserted, not when it is saved, so the entry screen can
    // already show it.
    campo("NUMERO_SOLICITACAO").setAsFloat(ProximoSequencial(QStringLiteral("QUIRA_MAT.SQ_SOLICITACAO_COMPRA")));
    // The year of the workstation's day, as the short date format writes it.
    campo("ANO_SOLICITACAO").setAsInteger(
        Ambiente::agora().toString(QLatin1String(db::ShortDateFormat)).mid(6, 4).toInt());
    campo("FORMA").setAsFloat(1);
    // The date is copied once, at insertion; a later change in the batch would not reach the
    // request. The lock on edtData while the list has rows keeps the two equal.
    campo("DATA").setValue(MainTable->fieldByName(QStringLiteral("DATA_SOLICITACAO")).value());
    // The batch's header, through its text (an empty text is no value).
    for (const char *nome : {"CODIGO_ALMOXARIFADO", "CODIGO_FUNCIONARIO", "ORIGEM", "PRIORIDADE",
                             "SEQUENCIAL_ORDEM_SERVICO", "TIPO", "USO_INTERNO"})
        campo(nome).setAsString(MainTable->fieldByName(QLatin1String(nome)).asString());
}

void TF_SolicitacaoCompraLoteDetalhe::Q_SolicitacaoCompraBeforePost(db::Query &DataSet)
{
    // A request is saved from the entry screen that shows it: the validation runs in its
    // context, and its editors show the refusal.
    TF_Detalhe_Solicitacao_Compra_Usuario *entrada = F_Detalhe_Solicitacao_Compra_Usuario;
    // The entry screen must be working on this very data set, not merely exist. The lines below
    // use entrada without testing it again, so they rely on this call not returning.
    if (!MainTable || !entrada || entrada->MainTable != &DataSet)
        ValidacaoSolicitacao::SemTelaDeEntrada();
    // Adapts Material_Bloqueado's out-parameter to the function form that the validation takes,
    // keeping that method as the single place where the screen answers the question.
    const auto bloqueado = [this](double material) {
        bool resultado = false;
        Material_Bloqueado(material, resultado);
        return resultado;
    };
    // The batch's date is passed along with the entry screen's context, since the request is
    // judged against its batch. An empty result means no objection, and the post goes on.
    const std::optional<Recusa> recusa =
        ValidacaoSolicitacao(entrada->Contexto(), MainTable->fieldByName(QStringLiteral("DATA_SOLICITACAO")).value(),
                             bloqueado)
            .Executa(DataSet);
    if (recusa)
        entrada->RecusaNoEditor(*recusa);
}

// ---- Header checks ----

double TF_SolicitacaoCompraLoteDetalhe::EmpresaLote() const
{
    // The company comes from the batch's row. It limits the storeroom and service order checks and
    // their searches, so that a code from another company is not accepted.
    return MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

// The message comes first and the focus moves after it is dismissed, landing on the editor to
// correct. An editor that can't take focus is skipped, but Abort is thrown all the same, so this
// method never returns normally.
void TF_SolicitacaoCompraLoteDetalhe::RecusaCabecalho(const QString &mensagem, QWidget *editor)
{
    UiServices::instance().message(mensagem, UiServices::Kind::Warning, this);
    if (podeFocar(editor))
        editor->setFocus(Qt::OtherFocusReason);
    throw Abort();
}

// Checks a header code and fills in its name. A null code clears the name and is accepted; 0 is
// accepted with the name left as it was. Any other code is looked up in the table under the
// filter, and its name is stored or the code refused.
void TF_SolicitacaoCompraLoteDetalhe::NomeDoCodigo(const char *campo, const char *nome, const QString &tabela,
                                                   const QString &filtro, const QString &mensagem, QWidget *editor)
{
    const db::Field &codigo = MainTable->fieldByName(QLatin1String(campo));
    const Registro r(*MainTable);
    if (codigo.isNull()) {
        r.define(nome, {});
        return;
    }
    if (codigo.asFloat() == 0)
        return;
    const QVariant valor = BuscaValor(tabela, QStringLiteral("NOME"), QLatin1String(campo), filtro, codigo.value());
    // The name is written before the refusal: for an unknown code it becomes null, so the previous
    // code's name doesn't stay beside the wrong one.
    r.define(nome, valor);
    if (valor.isNull())
        RecusaCabecalho(mensagem, editor);
}

// Storerooms are searched within the batch's company only: the same number in another company
// counts as not registered.
void TF_SolicitacaoCompraLoteDetalhe::dbedtAlmoxarifadoExit(QObject *)
{
    NomeDoCodigo("CODIGO_ALMOXARIFADO", "DESCRICAO_ALMOXARIFADO", QStringLiteral("QUIRA_MAT.ALMOXARIFADO"),
                 QStringLiteral("CODIGO_EMPRESA = ") + SqlSolicitacaoLote::literalNumerico(EmpresaLote()),
                 tr("Almoxarifado não cadastrado!"), dbedtAlmoxarifado);
}

// The filter is empty, so an employee of any company is accepted as requester.
void TF_SolicitacaoCompraLoteDetalhe::dbedtSolicitanteExit(QObject *)
{
    NomeDoCodigo("CODIGO_FUNCIONARIO", "NOME_FUNCIONARIO", QStringLiteral("QUIRA_RH.FUNCIONARIO"), QString(),
                 tr("Funcionário não cadastrado!"), dbedtSolicitante);
}

// A service order has no name on this screen, so the lookup returns the code itself and only
// proves that it exists in the batch's company. Null and 0 pass without a check.
void TF_SolicitacaoCompraLoteDetalhe::dbedtOrdemSErvicoExit(QObject *)
{
    const db::Field &codigo = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"));
    if (codigo.isNull() || codigo.asFloat() == 0)
        return;
    // A code that no service order of the batch's company has is cleared.
    const QVariant ordem = BuscaValor(QStringLiteral("QUIRA_MAN.ORDEM_SERVICO"), QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"),
                                      QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"),
                                      QStringLiteral("CODIGO_EMPRESA = ") + SqlSolicitacaoLote::literalNumerico(EmpresaLote()),
                                      codigo.value());
    // Writes back what the lookup found: an existing order keeps its number, an unknown one leaves
    // the field null. The test below reads the field after that, so the refusal is shown with the
    // wrong code already gone.
    Registro(*MainTable).define("SEQUENCIAL_ORDEM_SERVICO", ordem);
    if (MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")).isNull())
        RecusaCabecalho(tr("Ordem Serviço não cadastrada!"), dbedtOrdemSErvico);
}

// ---- Lookups ----

void TF_SolicitacaoCompraLoteDetalhe::Pesquisa(const QString &sql, const QString &campo,
                                               const std::function<void()> &saida)
{
    // "Iniciado" is the operator offered first.
    PesquisaCodigo{sql, 2, 1, {}}.escolhe(dsMainTable, campo, saida);
}

// The search lists the batch company's storerooms, matching the filter of the exit check. That
// check is passed along as the follow-up step, because a code chosen in a search does not make the
// editor lose focus.
void TF_SolicitacaoCompraLoteDetalhe::btnPesqAlmoxarifadoClick(QObject *)
{
    Pesquisa(SqlSolicitacaoLote::pesquisaAlmoxarifado(EmpresaLote()), QStringLiteral("CODIGO_ALMOXARIFADO"),
             [this] { dbedtAlmoxarifadoExit(dbedtAlmoxarifado); });
}

// Searches without a company, as the requester's exit check does, and uses that check to fill in
// the name.
void TF_SolicitacaoCompraLoteDetalhe::btnPesquisaSolicitanteClick(QObject *)
{
    Pesquisa(SqlSolicitacaoLote::pesquisaSolicitante(), QStringLiteral("CODIGO_FUNCIONARIO"),
             [this] { dbedtSolicitanteExit(dbedtSolicitante); });
}

// Limited to the batch's company like the exit check, so that a service order offered by the
// search is not then refused for belonging to another one.
void TF_SolicitacaoCompraLoteDetalhe::btnPesquisaOrdemServicoClick(QObject *)
{
    Pesquisa(SqlSolicitacaoLote::pesquisaOrdemServico(EmpresaLote()), QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"),
             [this] { dbedtOrdemSErvicoExit(dbedtOrdemSErvico); });
}

// ---- Colours ----

void TF_SolicitacaoCompraLoteDetalhe::cxGridSolicitacaoCustomDrawCell(int row, const QString &, CellStyle &style)
{
    // While a request is being inserted or changed its codes may be half filled in, so the rows
    // keep the grid's normal colours until the edit ends.
    if (Q_SolicitacaoCompra->state() == db::Query::State::Edit
        || Q_SolicitacaoCompra->state() == db::Query::State::Insert)
        return;
    const DBGrid *g = cxGridSolicitacao;
    // The four codes are read from the drawn row's own columns, hidden ones included, and not from
    // the query's current record, which is usually another row.
    const Codigos c = Codigos::de(g->displayText(row, QStringLiteral("APROVADO")),
                                  g->displayText(row, QStringLiteral("NUMERO_PROCESSO")),
                                  g->displayText(row, QStringLiteral("ORDEM_COMPRA")),
                                  g->displayText(row, QStringLiteral("DATA_BAIXA")));
    // Only the text colour changes, leaving the background and the selection to the grid's styles.
    // The field name is ignored, so the whole row takes one colour.
    style.foreground = corDe(c, v_utiliza_baixa);
}
