#include "U_SolicitacaoCompraLoteDetalhe.h"

#include "EstilosGrade.h"
#include "SituacaoSolicitacao.h"
#include "SqlSolicitacaoCompra.h"
#include "SqlSolicitacaoLote.h"

#include "db/Query.h"
#include "db/UpdateSql.h"
#include "db/Values.h"
#include "framework/Ambiente.h"
#include "framework/Abort.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/DBControls.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"
#include "framework/UiServices.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SituacaoSolicitacao;

namespace {
const QColor AzulMarinho(0, 0, 128);

void negritoMarinho(QWidget *w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, AzulMarinho);
    w->setPalette(p);
}

QToolButton *botaoPesquisa(QWidget *parent, const char *nome)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nome));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    return b;
}
} // namespace

TF_SolicitacaoCompraLoteDetalhe::TF_SolicitacaoCompraLoteDetalhe(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_SolicitacaoCompraLoteDetalhe"));
    resize(780, 660);

    // Tool bar: closing and reopening the batch, after a separator.
    Separador_FecharReabrir = form5::criaSeparador(m_barra, QStringLiteral("Separador_FecharReabrir"), 8, true);
    btnFecharReabrir = form5::criaBotao(m_barra, QStringLiteral("btnFecharReabrir"), QStyle::SP_DialogApplyButton, 65);

    dsMainTable = new DataSource(this);
    dsMainTable->setObjectName(QStringLiteral("dsMainTable"));

    // ---- Header ----
    auto *cabecalho = new QFrame(this);
    cabecalho->setObjectName(QStringLiteral("PanelCabecalho"));
    auto *g = new QGridLayout(cabecalho);
    g->setContentsMargins(0, 0, 0, 0);
    auto rotulo = [cabecalho](const char *nome) {
        auto *l = new QLabel(cabecalho);
        l->setObjectName(QLatin1String(nome));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto liga = [this](DataControl *c, const char *campo) {
        c->setDataSource(dsMainTable);
        c->setDataField(QLatin1String(campo));
    };

    lblLote = rotulo("lblLote");
    txtLote = new DBText(cabecalho);
    txtLote->setObjectName(QStringLiteral("txtLote"));
    liga(txtLote, "ID_SOLICITACAO_LOTE");
    negritoMarinho(txtLote);
    lblEmpresa = rotulo("lblEmpresa");
    txtEmpresa = new DBText(cabecalho);
    txtEmpresa->setObjectName(QStringLiteral("txtEmpresa"));
    liga(txtEmpresa, "DESCRICAO_EMPRESA");
    negritoMarinho(txtEmpresa);

    lblData = rotulo("lblData");
    edtData = new DBDateEdit(cabecalho);
    edtData->setObjectName(QStringLiteral("edtData"));
    liga(edtData, "DATA_SOLICITACAO");
    lblDescricao = rotulo("lblDescricao");
    edtDescricao = new DBEdit(cabecalho);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setCharCase(DBEdit::CharCase::Upper);
    liga(edtDescricao, "DESCRICAO");

    lblTipoSolicitacao = rotulo("lblTipoSolicitacao");
    rdgTipoSolicitacao = new DBRadioGroup(cabecalho);
    rdgTipoSolicitacao->setObjectName(QStringLiteral("rdgTipoSolicitacao"));
    rdgTipoSolicitacao->setColumns(2);
    rdgTipoSolicitacao->setFlat(true);
    liga(rdgTipoSolicitacao, "TIPO");

    lblAlmoxarifado = rotulo("lblAlmoxarifado");
    dbedtAlmoxarifado = new DBEdit(cabecalho);
    dbedtAlmoxarifado->setObjectName(QStringLiteral("dbedtAlmoxarifado"));
    liga(dbedtAlmoxarifado, "CODIGO_ALMOXARIFADO");
    btnPesqAlmoxarifado = botaoPesquisa(cabecalho, "btnPesqAlmoxarifado");
    dbedtAlmoxarifado->setSearchButton(btnPesqAlmoxarifado);
    lblDescAlmoxarifado = new DBText(cabecalho);
    lblDescAlmoxarifado->setObjectName(QStringLiteral("lblDescAlmoxarifado"));
    liga(lblDescAlmoxarifado, "DESCRICAO_ALMOXARIFADO");
    negritoMarinho(lblDescAlmoxarifado);

    lblSolicitante = rotulo("lblSolicitante");
    dbedtSolicitante = new DBEdit(cabecalho);
    dbedtSolicitante->setObjectName(QStringLiteral("dbedtSolicitante"));
    liga(dbedtSolicitante, "CODIGO_FUNCIONARIO");
    btnPesquisaSolicitante = botaoPesquisa(cabecalho, "btnPesquisaSolicitante");
    dbedtSolicitante->setSearchButton(btnPesquisaSolicitante);
    cxdblblNome_solicitante = new DBText(cabecalho);
    cxdblblNome_solicitante->setObjectName(QStringLiteral("cxdblblNome_solicitante"));
    liga(cxdblblNome_solicitante, "NOME_FUNCIONARIO");

    lblOrdemServico = rotulo("lblOrdemServico");
    dbedtOrdemSErvico = new DBEdit(cabecalho);
    dbedtOrdemSErvico->setObjectName(QStringLiteral("dbedtOrdemSErvico"));
    liga(dbedtOrdemSErvico, "SEQUENCIAL_ORDEM_SERVICO");
    btnPesquisaOrdemServico = botaoPesquisa(cabecalho, "btnPesquisaOrdemServico");
    dbedtOrdemSErvico->setSearchButton(btnPesquisaOrdemServico);

    dbchkPrioridadeCompra = new DBCheckBox(cabecalho);
    dbchkPrioridadeCompra->setObjectName(QStringLiteral("dbchkPrioridadeCompra"));
    dbchkPrioridadeCompra->setValueChecked(QStringLiteral("1"));
    dbchkPrioridadeCompra->setValueUnchecked(QStringLiteral("0"));
    liga(dbchkPrioridadeCompra, "PRIORIDADE");

    lblUsoInterno = rotulo("lblUsoInterno");
    dbmmUsoInterno = new DBMemo(cabecalho);
    dbmmUsoInterno->setObjectName(QStringLiteral("dbmmUsoInterno"));
    dbmmUsoInterno->setFixedHeight(60);
    liga(dbmmUsoInterno, "uso_interno");

    gbSituacao = new QGroupBox(cabecalho);
    gbSituacao->setObjectName(QStringLiteral("gbSituacao"));
    auto *gs = new QGridLayout(gbSituacao);
    cxdblblSituacaoFechamento = new DBText(gbSituacao);
    cxdblblSituacaoFechamento->setObjectName(QStringLiteral("cxdblblSituacaoFechamento"));
    liga(cxdblblSituacaoFechamento, "situacao_fechamento");
    negritoMarinho(cxdblblSituacaoFechamento);
    lblUsuarioFechamento = new QLabel(gbSituacao);
    lblUsuarioFechamento->setObjectName(QStringLiteral("lblUsuarioFechamento"));
    cxdblblUsuarioFechamento = new DBText(gbSituacao);
    cxdblblUsuarioFechamento->setObjectName(QStringLiteral("cxdblblUsuarioFechamento"));
    liga(cxdblblUsuarioFechamento, "usuario_fechamento");
    lblDataFechamento = new QLabel(gbSituacao);
    lblDataFechamento->setObjectName(QStringLiteral("lblDataFechamento"));
    cxdblblDataFechamento = new DBText(gbSituacao);
    cxdblblDataFechamento->setObjectName(QStringLiteral("cxdblblDataFechamento"));
    liga(cxdblblDataFechamento, "data_fechamento");
    gs->addWidget(cxdblblSituacaoFechamento, 0, 0, 1, 2);
    gs->addWidget(lblUsuarioFechamento, 1, 0);
    gs->addWidget(cxdblblUsuarioFechamento, 1, 1);
    gs->addWidget(lblDataFechamento, 2, 0);
    gs->addWidget(cxdblblDataFechamento, 2, 1);

    auto codigo = [cabecalho](DBEdit *e, QToolButton *b, QWidget *nome) {
        auto *h = new QHBoxLayout;
        e->setFixedWidth(80);
        h->addWidget(e);
        h->addWidget(b);
        if (nome)
            h->addWidget(nome, 1);
        else
            h->addStretch(1);
        return h;
    };
    g->addWidget(lblLote, 0, 0);
    g->addWidget(txtLote, 0, 1);
    g->addWidget(lblEmpresa, 0, 2);
    g->addWidget(txtEmpresa, 0, 3);
    g->addWidget(lblData, 1, 0);
    g->addWidget(edtData, 1, 1);
    g->addWidget(lblDescricao, 1, 2);
    g->addWidget(edtDescricao, 1, 3);
    g->addWidget(lblTipoSolicitacao, 2, 0);
    g->addWidget(rdgTipoSolicitacao, 2, 1, 1, 3);
    g->addWidget(lblAlmoxarifado, 3, 0);
    g->addLayout(codigo(dbedtAlmoxarifado, btnPesqAlmoxarifado, lblDescAlmoxarifado), 3, 1, 1, 3);
    g->addWidget(lblSolicitante, 4, 0);
    g->addLayout(codigo(dbedtSolicitante, btnPesquisaSolicitante, cxdblblNome_solicitante), 4, 1, 1, 3);
    g->addWidget(lblOrdemServico, 5, 0);
    g->addLayout(codigo(dbedtOrdemSErvico, btnPesquisaOrdemServico, nullptr), 5, 1);
    g->addWidget(dbchkPrioridadeCompra, 5, 3);
    g->addWidget(lblUsoInterno, 6, 0);
    g->addWidget(dbmmUsoInterno, 6, 1, 1, 2);
    g->addWidget(gbSituacao, 6, 3);
    g->setColumnStretch(3, 1);
    Corpo->addWidget(cabecalho);

    // ---- Requests ----
    Q_SolicitacaoCompra = new db::Query(this);
    Q_SolicitacaoCompra->setObjectName(QStringLiteral("Q_SolicitacaoCompra"));
    Q_SolicitacaoCompra->setSql(SqlSolicitacaoCompra::solicitacoesDoLote());
    Q_SolicitacaoCompra->setCachedUpdates(true);
    UPD_SolicitacaoCompra = new db::UpdateSql(this);
    UPD_SolicitacaoCompra->setObjectName(QStringLiteral("UPD_SolicitacaoCompra"));
    UPD_SolicitacaoCompra->insertSql = SqlSolicitacaoCompra::insere(SqlSolicitacaoCompra::Origem::Grava);
    UPD_SolicitacaoCompra->modifySql = SqlSolicitacaoCompra::altera();
    UPD_SolicitacaoCompra->deleteSql = SqlSolicitacaoCompra::exclui();
    Q_SolicitacaoCompra->setUpdateObject(UPD_SolicitacaoCompra);
    Q_SolicitacaoCompra->afterOpen = [this](db::Query &q) { Q_SolicitacaoCompraAfterOpen(q); };
    DS_SolicitacaoCompra = new DataSource(this, Q_SolicitacaoCompra);
    DS_SolicitacaoCompra->setObjectName(QStringLiteral("DS_SolicitacaoCompra"));

    Q_Funcionario = new db::Query(this);
    Q_Funcionario->setObjectName(QStringLiteral("Q_Funcionario"));
    Q_Funcionario->setSql(SqlSolicitacaoLote::funcionario());

    auto *lista = new QHBoxLayout;
    cxGridSolicitacao = new DBGrid(this);
    cxGridSolicitacao->setObjectName(QStringLiteral("cxGridSolicitacao"));
    cxGridSolicitacao->setReadOnly(true);
    cxGridSolicitacao->setDataSource(DS_SolicitacaoCompra);
    setControlPopupMenu(cxGridSolicitacao, PopupMenu2);
    auto coluna = [this](const char *campo, int largura) {
        GridColumn *c = cxGridSolicitacao->addColumn(QLatin1String(campo), {}, largura,
                                                     QStringLiteral("cxGridSolicitacao") + QLatin1String(campo));
        c->setHeaderAlignment(Qt::AlignCenter);
        c->setReadOnly(true);
        return c;
    };
    for (const auto &[campo, largura] : std::initializer_list<std::pair<const char *, int>>{
             {"ID_SOLICITACAO_COMPRA", 70}, {"ANO_SOLICITACAO", 39}, {"NUMERO_SOLICITACAO", 101},
             {"CODIGO_MATERIAL", 60}, {"MATERIAL", 201}, {"QUANTIDADE", 57}, {"CODIGO_UNIDADE_MEDIDA", 36},
             {"CODIGO_OBJETO_CUSTO_ORCAMENTO", 84}, {"CODIGO_EMPENHO", 98}, {"DATA_APROVACAO", 129},
             {"AUTORIZANTE", 102}})
        coluna(campo, largura);
    for (const char *oculta : {"APROVADO", "ORDEM_COMPRA", "NUMERO_PROCESSO", "DATA_BAIXA"})
        coluna(oculta, -1)->setVisible(false);
    cxGridSolicitacao->setStyles(EstilosGrade::WindowsStandard());
    cxGridSolicitacao->onDrawCell = [this](int row, const QString &fieldName, CellStyle &style) {
        cxGridSolicitacaoCustomDrawCell(row, fieldName, style);
    };
    lista->addWidget(cxGridSolicitacao, 1);

    auto *botoes = new QVBoxLayout;
    auto botao = [this](const char *nome, QStyle::StandardPixmap icone) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setIcon(style()->standardIcon(icone));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    btnAdicionarSolicitacao = botao("btnAdicionarSolicitacao", QStyle::SP_FileDialogNewFolder);
    btnModificaSolicitacao = botao("btnModificaSolicitacao", QStyle::SP_FileDialogDetailedView);
    btnExcluiSolicitacao = botao("btnExcluiSolicitacao", QStyle::SP_TrashIcon);
    botoes->addWidget(btnAdicionarSolicitacao);
    botoes->addWidget(btnModificaSolicitacao);
    botoes->addWidget(btnExcluiSolicitacao);
    botoes->addStretch(1);
    lista->addLayout(botoes);
    Corpo->addLayout(lista, 1);

    // Legend of the situations
    auto *legenda = new QHBoxLayout;
    auto rotuloSituacao = [this, legenda](const char *nome, Situacao s) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        l->setFixedWidth(113);
        l->setAlignment(Qt::AlignCenter);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, corSituacao(s));
        l->setPalette(p);
        legenda->addWidget(l);
        return l;
    };
    lblAguardandoAprovacao = rotuloSituacao("lblAguardandoAprovacao", AguardandoAprovacao);
    lblAprovadas = rotuloSituacao("lblAprovadas", Aprovada);
    lblReprovadas = rotuloSituacao("lblReprovadas", Reprovada);
    lblEmCompra = rotuloSituacao("lblEmCompra", EmCompra);
    lblCompradas = rotuloSituacao("lblCompradas", Comprada);
    lblBaixadas = rotuloSituacao("lblBaixadas", Baixada);
    legenda->addStretch(1);
    Corpo->addLayout(legenda);

    // ---- Handlers ----
    dbedtAlmoxarifado->onExit = [this] { dbedtAlmoxarifadoExit(dbedtAlmoxarifado); };
    dbedtSolicitante->onExit = [this] { dbedtSolicitanteExit(dbedtSolicitante); };
    dbedtOrdemSErvico->onExit = [this] { dbedtOrdemSErvicoExit(dbedtOrdemSErvico); };
    guard::connect(btnPesqAlmoxarifado, &QToolButton::clicked, this,
                   [this] { btnPesqAlmoxarifadoClick(btnPesqAlmoxarifado); });
    guard::connect(btnPesquisaSolicitante, &QToolButton::clicked, this,
                   [this] { btnPesquisaSolicitanteClick(btnPesquisaSolicitante); });
    guard::connect(btnPesquisaOrdemServico, &QToolButton::clicked, this,
                   [this] { btnPesquisaOrdemServicoClick(btnPesquisaOrdemServico); });
    guard::connect(btnAdicionarSolicitacao, &QToolButton::clicked, this,
                   [this] { btnAdicionarSolicitacaoClick(btnAdicionarSolicitacao); });
    guard::connect(btnModificaSolicitacao, &QToolButton::clicked, this,
                   [this] { btnModificaSolicitacaoClick(btnModificaSolicitacao); });
    guard::connect(btnExcluiSolicitacao, &QToolButton::clicked, this,
                   [this] { btnExcluiSolicitacaoClick(btnExcluiSolicitacao); });
    guard::connect(Adiciona1, &QAction::triggered, this, [this] { btnAdicionarSolicitacaoClick(Adiciona1); });
    guard::connect(Modifica1, &QAction::triggered, this, [this] { btnModificaSolicitacaoClick(Modifica1); });
    guard::connect(Exclui1, &QAction::triggered, this, [this] { btnExcluiSolicitacaoClick(Exclui1); });
    guard::connect(cxGridSolicitacao, &DBGrid::cellDoubleClicked, this,
                   [this] { btnModificaSolicitacaoClick(cxGridSolicitacao); });
    // btnFecharReabrir closes and reopens the batch with its closing report, which this
    // screen does not do yet: the button has no handler.

    FirstTabField = edtData;
    _modoOperacao = tmInsertUpdate;
    retranslateUi();
}

TF_SolicitacaoCompraLoteDetalhe::~TF_SolicitacaoCompraLoteDetalhe()
{
    Q_SolicitacaoCompra->afterOpen = nullptr;
}

void TF_SolicitacaoCompraLoteDetalhe::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhe Solicitação de Compra "));
    lblLote->setText(tr("Lote"));
    lblEmpresa->setText(tr("Empresa"));
    lblData->setText(tr("Data"));
    lblDescricao->setText(tr("Descrição"));
    lblTipoSolicitacao->setText(tr("Tipo Solicitação"));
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
    btnFecharReabrir->setText(SituacaoLote() == QLatin1String("F") ? tr("&Reabrir") : tr("&Fechar"));
    btnFecharReabrir->setToolTip(tr("Fechar/Reabrir Solicitação"));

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

void TF_SolicitacaoCompraLoteDetalhe::setModoOperacao(tModoOperacao pModo) { _modoOperacao = pModo; }
void TF_SolicitacaoCompraLoteDetalhe::setUtilizaBaixa(int value) { v_utiliza_baixa = value; }

// ---- Showing and closing ----

void TF_SolicitacaoCompraLoteDetalhe::FormShow(QObject *Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    if (!MainTable)
        return; // shown without a batch: nothing to show
    dsMainTable->setDataSet(MainTable);
    if (!MainTable->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).isNull())
        dbedtSolicitanteExit(dbedtSolicitante);
    m_planoUnificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1;
    cxGridSolicitacao->column(QStringLiteral("CODIGO_EMPENHO"))
        ->setCaption(m_planoUnificado ? tr("Conta Contábil") : tr("Empenho"));
    lblBaixadas->setVisible(v_utiliza_baixa == 1);
    ReabreSolicitacoes();
    AjustaControlesSituacao();
    resize(width(), 660);
    if (_modoOperacao == tmVisualizacao) {
        DesligaEdicao(true);
        btnModificaSolicitacao->setEnabled(true);
        if (editando())
            MainTable->cancel();
    } else if (m_edicaoDesligada) {
        DesligaEdicao(false);
    }
}

void TF_SolicitacaoCompraLoteDetalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    TF_DetailGrid5::FormClose(Sender, Action);
    // The request entry screen of this showing would be released here.
}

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
        dbedtAlmoxarifado->onExit = [this] { dbedtAlmoxarifadoExit(dbedtAlmoxarifado); };
        dbedtSolicitante->onExit = [this] { dbedtSolicitanteExit(dbedtSolicitante); };
        dbedtOrdemSErvico->onExit = [this] { dbedtOrdemSErvicoExit(dbedtOrdemSErvico); };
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
    if (!MainTable || !MainTable->active())
        return QStringLiteral("A");
    const db::Field *usuario = MainTable->findField(QStringLiteral("usuario_fechamento"));
    const db::Field *data = MainTable->findField(QStringLiteral("data_fechamento"));
    return (usuario && !usuario->isNull()) || (data && !data->isNull()) ? QStringLiteral("F") : QStringLiteral("A");
}

void TF_SolicitacaoCompraLoteDetalhe::AjustaControlesSituacao()
{
    const bool fechado = SituacaoLote() == QLatin1String("F");
    btnFecharReabrir->setText(fechado ? tr("&Reabrir") : tr("&Fechar"));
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
    rdgTipoSolicitacao->setEnabled(estado == db::Query::State::Insert);
}

// ---- Requests ----

void TF_SolicitacaoCompraLoteDetalhe::ReabreSolicitacoes()
{
    Q_SolicitacaoCompra->close();
    Q_SolicitacaoCompra->paramByName(QStringLiteral("id_solicitacao_lote"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("ID_SOLICITACAO_LOTE")).asFloat());
    Q_SolicitacaoCompra->open();
}

void TF_SolicitacaoCompraLoteDetalhe::Q_SolicitacaoCompraAfterOpen(db::Query &DataSet)
{
    // Once the batch has requests its date can no longer change.
    const bool temSolicitacoes = !DataSet.isEmpty();
    edtData->setReadOnly(temSolicitacoes);
    QPalette p = edtData->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(temSolicitacoes ? QPalette::Button : QPalette::Base));
    edtData->setPalette(p);
}

void TF_SolicitacaoCompraLoteDetalhe::GravaCabecalho()
{
    if (!editando())
        return;
    Grava();
    Altera();
}

void TF_SolicitacaoCompraLoteDetalhe::btnAdicionarSolicitacaoClick(QObject *)
{
    GravaCabecalho();
    Q_SolicitacaoCompra->cancelUpdates();
    AbreDetalheSolicitacao(OperacaoSolicitacao::Novo, *Q_SolicitacaoCompra);
    ReabreSolicitacoes();
}

void TF_SolicitacaoCompraLoteDetalhe::btnModificaSolicitacaoClick(QObject *)
{
    GravaCabecalho();
    Q_SolicitacaoCompra->cancelUpdates();
    {
        // The list read again, back on the same request.
        const int posicao = Q_SolicitacaoCompra->recNo();
        Q_SolicitacaoCompra->disableControls();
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
        Q_SolicitacaoCompra->close();
        Q_SolicitacaoCompra->open();
    }
    AbreDetalheSolicitacao(OperacaoSolicitacao::Altera, *Q_SolicitacaoCompra);
    ReabreSolicitacoes();
}

void TF_SolicitacaoCompraLoteDetalhe::btnExcluiSolicitacaoClick(QObject *)
{
    GravaCabecalho();
    if (Q_SolicitacaoCompra->isEmpty()) {
        UiServices::instance().message(tr("ATENÇÃO! Não existem solicitações para excluir."),
                                       UiServices::Kind::Warning, this);
        throw Abort();
    }
    AbreDetalheSolicitacao(OperacaoSolicitacao::Exclui, *Q_SolicitacaoCompra);
    ReabreSolicitacoes();
}

void TF_SolicitacaoCompraLoteDetalhe::AbreDetalheSolicitacao(OperacaoSolicitacao, db::Query &) {}

// ---- Header checks ----

double TF_SolicitacaoCompraLoteDetalhe::EmpresaLote() const
{
    return MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

void TF_SolicitacaoCompraLoteDetalhe::Recusa(const QString &mensagem, QWidget *editor)
{
    UiServices::instance().message(mensagem, UiServices::Kind::Warning, this);
    if (podeFocar(editor))
        editor->setFocus(Qt::OtherFocusReason);
    throw Abort();
}

void TF_SolicitacaoCompraLoteDetalhe::DefineCampo(const QString &campo, const QVariant &valor)
{
    db::Field &f = MainTable->fieldByName(campo);
    if (db::textOf(f.value()) == db::textOf(valor) && f.isNull() == (valor.isNull() || db::textOf(valor).isEmpty()))
        return;
    if (!dsMainTable->edit())
        return;
    f.setValue(valor);
}

void TF_SolicitacaoCompraLoteDetalhe::dbedtAlmoxarifadoExit(QObject *)
{
    const db::Field &codigo = MainTable->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"));
    if (codigo.isNull()) {
        DefineCampo(QStringLiteral("DESCRICAO_ALMOXARIFADO"), QVariant());
        return;
    }
    if (codigo.asFloat() == 0)
        return;
    const QVariant nome = BuscaValor(QStringLiteral("QUIRA_MAT.ALMOXARIFADO"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_ALMOXARIFADO"),
                                     QStringLiteral("CODIGO_EMPRESA = ") + SqlSolicitacaoLote::literalNumerico(EmpresaLote()),
                                     codigo.value());
    DefineCampo(QStringLiteral("DESCRICAO_ALMOXARIFADO"), nome);
    if (nome.isNull())
        Recusa(tr("Almoxarifado não cadastrado!"), dbedtAlmoxarifado);
}

void TF_SolicitacaoCompraLoteDetalhe::dbedtSolicitanteExit(QObject *)
{
    const db::Field &codigo = MainTable->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"));
    if (codigo.isNull()) {
        DefineCampo(QStringLiteral("NOME_FUNCIONARIO"), QVariant());
        return;
    }
    if (codigo.asFloat() == 0)
        return;
    const QVariant nome = BuscaValor(QStringLiteral("QUIRA_RH.FUNCIONARIO"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_FUNCIONARIO"), QString(), codigo.value());
    DefineCampo(QStringLiteral("NOME_FUNCIONARIO"), nome);
    if (nome.isNull())
        Recusa(tr("Funcionário não cadastrado!"), dbedtSolicitante);
}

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
    DefineCampo(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"), ordem);
    if (MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")).isNull())
        Recusa(tr("Ordem Serviço não cadastrada!"), dbedtOrdemSErvico);
}

// ---- Lookups ----

void TF_SolicitacaoCompraLoteDetalhe::Pesquisa(const QString &sql, const QString &campo,
                                               const std::function<void()> &saida)
{
    TF_PesquisaGlobal5 *pesquisa = F_PesquisaGlobal5();
    if (!pesquisa)
        pesquisa = TF_PesquisaGlobal5::create(Ambiente::janela());
    const QVariant valor = pesquisa->Open(sql, 1, 2, 1, pgWordSearch, QString());
    if (valor.isNull())
        return;
    if (!dsMainTable->edit())
        return;
    MainTable->fieldByName(campo).setValue(valor);
    saida();
}

void TF_SolicitacaoCompraLoteDetalhe::btnPesqAlmoxarifadoClick(QObject *)
{
    Pesquisa(SqlSolicitacaoLote::pesquisaAlmoxarifado(EmpresaLote()), QStringLiteral("CODIGO_ALMOXARIFADO"),
             [this] { dbedtAlmoxarifadoExit(dbedtAlmoxarifado); });
}

void TF_SolicitacaoCompraLoteDetalhe::btnPesquisaSolicitanteClick(QObject *)
{
    Pesquisa(SqlSolicitacaoLote::pesquisaSolicitante(), QStringLiteral("CODIGO_FUNCIONARIO"),
             [this] { dbedtSolicitanteExit(dbedtSolicitante); });
}

void TF_SolicitacaoCompraLoteDetalhe::btnPesquisaOrdemServicoClick(QObject *)
{
    Pesquisa(SqlSolicitacaoLote::pesquisaOrdemServico(EmpresaLote()), QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"),
             [this] { dbedtOrdemSErvicoExit(dbedtOrdemSErvico); });
}

// ---- Colours ----

void TF_SolicitacaoCompraLoteDetalhe::cxGridSolicitacaoCustomDrawCell(int row, const QString &, CellStyle &style)
{
    if (Q_SolicitacaoCompra->state() == db::Query::State::Edit
        || Q_SolicitacaoCompra->state() == db::Query::State::Insert)
        return;
    const DBGrid *g = cxGridSolicitacao;
    const Codigos c = Codigos::de(g->displayText(row, QStringLiteral("APROVADO")),
                                  g->displayText(row, QStringLiteral("NUMERO_PROCESSO")),
                                  g->displayText(row, QStringLiteral("ORDEM_COMPRA")),
                                  g->displayText(row, QStringLiteral("DATA_BAIXA")));
    style.foreground = corDe(c, v_utiliza_baixa);
}
