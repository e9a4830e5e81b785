#include "U_Detalhe_Solicitacao_Compra_Usuario.h"

#include "AnexosSolicitacao.h"
#include "CodigoDigitado.h"
#include "ContaContabil.h"
#include "SqlContaContabil.h"
#include "SqlDetalheSolicitacao.h"
#include "SqlMaterial.h"
#include "U_SolicitacoesPendentes.h"

#include "db/Query.h"
#include "db/Values.h"
#include "framework/Abort.h"
#include "framework/Ambiente.h"
#include "framework/Construcao.h"
#include "framework/DBControls.h"
#include "framework/DataSource.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using T = TF_Detalhe_Solicitacao_Compra_Usuario;

namespace {

// Heights of the window: with the classification group, in either chart of accounts.
constexpr int AlturaUnificado = 685;
constexpr int AlturaEmpenho = 660;
constexpr int AlturaClassificacao = 79;

// The system's colours of an editor's background.
QColor corJanela() { return QApplication::palette().color(QPalette::Base); }
QColor corMenu() { return QApplication::palette().color(QPalette::Window); }
QColor corBotao() { return QApplication::palette().color(QPalette::Button); }
const QColor Prata(192, 192, 192);

const QString Sim = QStringLiteral("S");

// The panel's figures and how they are shown.
const QString FormatoPainel = QStringLiteral("###,##0.00");
const QString ZeroPainel = QStringLiteral("0.00");
// How long typing a material code pauses before the panel shows that material.
constexpr int PausaPrevia = 400;

} // namespace

TF_Detalhe_Solicitacao_Compra_Usuario::TF_Detalhe_Solicitacao_Compra_Usuario(QWidget *parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Detalhe_Solicitacao_Compra_Usuario"));
    resize(791, 646);
    // The show handler sets the height the request needs, whatever the controls ask for.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    dsSolicitacaoCompra = tela::cria<DataSource>(this, "dsSolicitacaoCompra");

    criaCabecalho();
    criaPaginas();
    criaConsultas();
    ordemDeTabulacao();
    ligaEventos();

    // FormCreate
    vOrigem = QStringLiteral("P");
    _modoOperacao = tmInsertUpdate;
    retranslateUi();
}

TF_Detalhe_Solicitacao_Compra_Usuario::~TF_Detalhe_Solicitacao_Compra_Usuario() = default;

void TF_Detalhe_Solicitacao_Compra_Usuario::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(QStringLiteral("Detalhe Solicitação de Compra"));
}

// ---- The screen ----

void TF_Detalhe_Solicitacao_Compra_Usuario::criaCabecalho()
{
    QFrame *p = Panel1 = tela::cria<QFrame>(this, "Panel1");
    Panel1->setFixedHeight(108);
    DataSource *ds = dsSolicitacaoCompra;
    Label1 = tela::rotulo(p, "Label1");
    AdrockDBRadioGroup1 = tela::campo<DBRadioGroup>(p, "AdrockDBRadioGroup1", ds, "TIPO");
    Label2 = tela::rotulo(p, "Label2");
    DBEdit1 = tela::campo<DBEdit>(p, "DBEdit1", ds, "CODIGO_EMPRESA");
    b_Empresa = tela::botaoPesquisa(p, "b_Empresa", DBEdit1);
    DBTxtEmpresa = tela::campo<DBText>(p, "DBTxtEmpresa", ds, "RAZAO_SOCIAL");
    Label3 = tela::rotulo(p, "Label3");
    DBEdit8 = tela::campo<DBEdit>(p, "DBEdit8", ds, "ANO_SOLICITACAO");
    DBEdit7 = tela::campo<DBEdit>(p, "DBEdit7", ds, "NUMERO_SOLICITACAO");
    Label4 = tela::rotulo(p, "Label4");
    AdrockDBDateTimeEdit1 = tela::campo<DBDateEdit>(p, "AdrockDBDateTimeEdit1", ds, "DATA");

    Label1->setText(QStringLiteral("Tipo Solicitação"));
    AdrockDBRadioGroup1->setItems({QStringLiteral("Estoque"), QStringLiteral("Aplicação Direta")},
                                  {QStringLiteral("1"), QStringLiteral("2")});
    AdrockDBRadioGroup1->setColumns(2);
    AdrockDBRadioGroup1->setFlat(true);
    AdrockDBRadioGroup1->setTabStop(false);
    AdrockDBRadioGroup1->layout()->setContentsMargins(0, 0, 0, 0);
    Label2->setText(QStringLiteral("Empresa"));
    Label3->setText(QStringLiteral("Solicitação"));
    Label4->setText(QStringLiteral("Data"));
    tela::destaque(DBTxtEmpresa);
    DBEdit1->setFixedWidth(80);
    DBEdit8->setFixedWidth(34);
    DBEdit7->setFixedWidth(76);
    AdrockDBDateTimeEdit1->setFixedWidth(90);

    tela::Grade(p, QMargins(4, 2, 4, 2))
        .linha({Label1, {AdrockDBRadioGroup1, 1}})
        .linha({Label2, tela::linha({DBEdit1, b_Empresa, {DBTxtEmpresa, 1}})})
        .linha({Label3, tela::linha({DBEdit8, DBEdit7}, true)})
        .linha({Label4, tela::linha({AdrockDBDateTimeEdit1}, true)})
        .estica(1);
    Corpo->addWidget(p);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::criaPaginas()
{
    PageControl1 = tela::cria<QTabWidget>(this, "PageControl1");
    PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    TabSheet1 = tela::cria<QWidget>(PageControl1, "TabSheet1");
    // The attachments of the request live on their own tab.
    Anexos = tela::cria<QWidget>(PageControl1, "Anexos");
    PageControl1->addTab(TabSheet1, QStringLiteral("Geral"));
    PageControl1->addTab(Anexos, QStringLiteral("Anexos"));
    criaGeral(TabSheet1);
    AnexosDaSolicitacao = new AnexosSolicitacao(this, Anexos);
    Corpo->addWidget(PageControl1, 1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::criaGeral(QWidget *p)
{
    DataSource *ds = dsSolicitacaoCompra;
    Label5 = tela::rotulo(p, "Label5");
    DBEdit13 = tela::campo<DBEdit>(p, "DBEdit13", ds, "CODIGO_ALMOXARIFADO");
    B_Almoxarifado = tela::botaoPesquisa(p, "B_Almoxarifado", DBEdit13);
    DBTxtAlmoxarifado = tela::campo<DBText>(p, "DBTxtAlmoxarifado", ds, "NOME_ALMOXARIFADO");
    Label6 = tela::rotulo(p, "Label6");
    DBEdit2 = tela::campo<DBEdit>(p, "DBEdit2", ds, "CODIGO_MATERIAL");
    SpeedButton6 = tela::botaoPesquisa(p, "SpeedButton6", DBEdit2);
    DBTxtMaterial = tela::campo<DBText>(p, "DBTxtMaterial", ds, "MATERIAL");
    Label7 = tela::rotulo(p, "Label7");
    DBText2 = tela::campo<DBText>(p, "DBText2", ds, "FAMILIA");
    Label8 = tela::rotulo(p, "Label8");
    DBText3 = tela::campo<DBText>(p, "DBText3", ds, "GRUPO");
    Label9 = tela::rotulo(p, "Label9");
    DBEdit5 = tela::campo<DBEdit>(p, "DBEdit5", ds, "MARCA");
    Label10 = tela::rotulo(p, "Label10");
    DBEdit3 = tela::campo<DBEdit>(p, "DBEdit3", ds, "QUANTIDADE");
    DBTxtQuantidade = tela::campo<DBText>(p, "DBTxtQuantidade", ds, "UNIDADE_MEDIDA");
    Label11 = tela::rotulo(p, "Label11");
    AdrockDBDateTimeEdit2 = tela::campo<DBDateEdit>(p, "AdrockDBDateTimeEdit2", ds, "PREVISAO_ENTREGA");
    Label12 = tela::rotulo(p, "Label12");
    DBEdit11 = tela::campo<DBEdit>(p, "DBEdit11", ds, "CODIGO_FUNCIONARIO");
    b_usuario = tela::botaoPesquisa(p, "b_usuario", DBEdit11);
    DBTxtSolicitante = tela::campo<DBText>(p, "DBTxtSolicitante", ds, "NOME_FUNCIONARIO");
    lblOrdemServico = tela::rotulo(p, "lblOrdemServico");
    edtOrdemServico = tela::campo<DBEdit>(p, "edtOrdemServico", ds, "SEQUENCIAL_ORDEM_SERVICO");
    btnOrdemServico = tela::botaoPesquisa(p, "btnOrdemServico", edtOrdemServico);
    txtOrdemServico = tela::rotulo(p, "txtOrdemServico", Qt::AlignLeft | Qt::AlignVCenter);
    DBCheckBox1 = tela::campo<DBCheckBox>(p, "DBCheckBox1", ds, "PRIORIDADE");
    Label13 = tela::rotulo(p, "Label13", Qt::AlignRight | Qt::AlignTop);
    DBMemo1 = tela::campo<DBMemo>(p, "DBMemo1", ds, "OBSERVACAO");
    Label16 = tela::rotulo(p, "Label16", Qt::AlignRight | Qt::AlignTop);
    DBMemo2 = tela::campo<DBMemo>(p, "DBMemo2", ds, "USO_INTERNO");

    Label5->setText(QStringLiteral("Almoxarifado"));
    Label6->setText(QStringLiteral("Material"));
    Label7->setText(QStringLiteral("Família"));
    Label8->setText(QStringLiteral("Grupo"));
    Label8->setContentsMargins(8, 0, 0, 0);
    Label9->setText(QStringLiteral("Marca"));
    Label10->setText(QStringLiteral("Qtde"));
    Label11->setText(QStringLiteral("Prev. Entrega"));
    Label12->setText(QStringLiteral("Solicitante"));
    lblOrdemServico->setText(QStringLiteral("Ordem Serviço"));
    DBCheckBox1->setText(QStringLiteral("Prioridade Compra?"));
    DBCheckBox1->setValueChecked(QStringLiteral("1"));
    DBCheckBox1->setValueUnchecked(QStringLiteral("0"));
    Label13->setText(QStringLiteral("Observação"));
    Label16->setText(QStringLiteral("Uso Interno"));
    for (QWidget *nome : std::initializer_list<QWidget *>{DBTxtAlmoxarifado, DBTxtMaterial, DBText2, DBText3, DBTxtQuantidade,
                                                          DBTxtSolicitante, txtOrdemServico})
        tela::destaque(nome);
    for (DBEdit *codigo : {DBEdit13, DBEdit2, DBEdit3, DBEdit11, edtOrdemServico})
        codigo->setFixedWidth(80);
    DBEdit5->setMaxLength(60);
    AdrockDBDateTimeEdit2->setFixedWidth(90);
    QFont times = DBMemo1->font();
    tela::defineFamilia(times, QStringLiteral("Times New Roman"));
    DBMemo1->setFont(times);
    DBMemo2->setFont(times);
    // 681 px wide where the window leaves room for it.
    DBMemo1->setFixedHeight(74);
    DBMemo2->setFixedHeight(59);
    for (DBMemo *m : {DBMemo1, DBMemo2}) {
        m->setMaximumWidth(681);
        m->setMinimumWidth(400);
    }
    DBMemo1->setMaxLength(1024);
    DBMemo2->setMaxLength(250);

    criaClassificacao(p);
    criaPainelEstoque(p);

    tela::Grade g(p, QMargins(2, 4, 2, 2));
    g.layout()->setVerticalSpacing(3);
    g.layout()->setHorizontalSpacing(4);
    g.linha({Label5, tela::linha({DBEdit13, B_Almoxarifado, {DBTxtAlmoxarifado, 1}})})
        .linha({Label6, tela::linha({DBEdit2, SpeedButton6, {DBTxtMaterial, 1}})})
        .linha({Label7, tela::linha({{DBText2, 1}, Label8, {DBText3, 1}})})
        .linha({Label9, DBEdit5})
        .linha({Label10, tela::linha({DBEdit3, {DBTxtQuantidade, 1}})})
        .linha({Label11, tela::linha({AdrockDBDateTimeEdit2}, true)})
        .linha({Label12, tela::linha({DBEdit11, b_usuario, {DBTxtSolicitante, 1}})})
        .linha({lblOrdemServico, tela::linha({edtOrdemServico, btnOrdemServico, {txtOrdemServico, 1}})})
        .linha({nullptr, DBCheckBox1})
        .linha({Label13, {DBMemo1, 2}})
        .linha({Label16, {DBMemo2, 2}})
        .linha({{GroupBox1, 3}})
        .estica(1);
    // The stock panel stands right of the fields, from the warehouse to the service order.
    g.layout()->addWidget(GrupoEstoque, 0, 2, 8, 1, Qt::AlignTop | Qt::AlignRight);
    g.layout()->setRowStretch(12, 1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::criaClassificacao(QWidget *pagina)
{
    QGroupBox *g = GroupBox1 = tela::cria<QGroupBox>(pagina, "GroupBox1");
    DataSource *ds = dsSolicitacaoCompra;
    Label15 = tela::rotulo(g, "Label15");
    DBEdit14 = tela::campo<DBEdit>(g, "DBEdit14", ds, "CODIGO_EMPENHO");
    SpeedButton5 = tela::botaoPesquisa(g, "SpeedButton5", DBEdit14);
    DBText1 = tela::campo<DBText>(g, "DBText1", ds, "DESCRICAO_EMPENHO");
    Label14 = tela::rotulo(g, "Label14");
    DBEdit12 = tela::campo<DBEdit>(g, "DBEdit12", ds, "CODIGO_OBJETO_CUSTO_ORCAMENTO");
    SpeedButton4 = tela::botaoPesquisa(g, "SpeedButton4", DBEdit12);
    DBText4 = tela::campo<DBText>(g, "DBText4", ds, "DESC_OBJETO_CUSTO_ORCAMENTO");

    GroupBox1->setTitle(QStringLiteral("Classificação Consumo"));
    Label15->setText(QStringLiteral("Empenho"));
    Label14->setText(QStringLiteral("Objeto Custo"));
    // The caption is bold; what the group holds keeps its own weight.
    tela::negrito(GroupBox1);
    for (QWidget *w : std::initializer_list<QWidget *>{Label15, DBEdit14, Label14, DBEdit12})
        tela::negrito(w, false);
    tela::destaque(DBText1);
    tela::destaque(DBText4);
    DBEdit14->setFixedWidth(80);
    DBEdit12->setFixedWidth(80);
    GroupBox1->setFixedHeight(AlturaClassificacao);

    tela::Grade(g, QMargins(6, 2, 6, 4))
        .linha({Label15, tela::linha({DBEdit14, SpeedButton5, {DBText1, 1}})})
        .linha({Label14, tela::linha({DBEdit12, SpeedButton4, {DBText4, 1}})})
        .estica(1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::criaPainelEstoque(QWidget *pagina)
{
    QFrame *p = GrupoEstoque = tela::cria<QFrame>(pagina, "GrupoEstoque");
    GrupoEstoque->setFixedSize(372, 181);
    GrupoEstoque->setFrameShape(QFrame::StyledPanel);
    QFont arial = GrupoEstoque->font();
    tela::defineFamilia(arial, QStringLiteral("Arial"));
    GrupoEstoque->setFont(arial);

    // Title bars: white bold captions on navy.
    auto titulo = [p](const char *nome, const char *texto) {
        QLabel *l = tela::rotulo(p, nome, Qt::AlignCenter);
        l->setText(QString::fromUtf8(texto));
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, tela::AzulMarinho);
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        tela::negrito(l);
        return l;
    };
    auto legenda = [p](const char *nome, const char *texto) {
        QLabel *l = tela::rotulo(p, nome, Qt::AlignLeft | Qt::AlignVCenter);
        l->setText(QString::fromUtf8(texto));
        return l;
    };
    // The figures: right-aligned, bold, never edited.
    auto valor = [p](const char *nome) {
        QLabel *l = tela::rotulo(p, nome);
        tela::negrito(l);
        return l;
    };
    pnlTituloEstoque = titulo("pnlTituloEstoque", "Estoque");
    pnlTituloConsumo = titulo("pnlTituloConsumo", "Consumo");
    pnlTituloPendentes = titulo("pnlTituloPendentes", "Solicitações e Compras Pendentes");
    lblEstoqueAtual = legenda("lblEstoqueAtual", "Atual");
    lblEstoqueMinimo = legenda("lblEstoqueMinimo", "Mínimo");
    lblEstoqueMaximo = legenda("lblEstoqueMaximo", "Máximo");
    lblConsumoAtual = legenda("lblConsumoAtual", "Mês atual");
    lblConsumoAnterior = legenda("lblConsumoAnterior", "Mês anterior");
    lblConsumoMedio = legenda("lblConsumoMedio", "Consumo Médio");
    lblSolicitacoesPendentes = legenda("lblSolicitacoesPendentes", "Solicitações Pendentes");
    lblOrdensPendentes = legenda("lblOrdensPendentes", "Ordens Pendentes");
    lblPrecoUltimaCompra = legenda("lblPrecoUltimaCompra", "Preço da última compra");
    stEstoqueInicial = valor("stEstoqueInicial");
    stEstoqueMinimo = valor("stEstoqueMinimo");
    stEstoqueMaximo = valor("stEstoqueMaximo");
    stConsumoAtual = valor("stConsumoAtual");
    stConsumoAnterior = valor("stConsumoAnterior");
    stConsumoTrimestral = valor("stConsumoTrimestral");
    stSolicitacoesPendentes = valor("stSolicitacoesPendentes");
    stOrdensPendentes = valor("stOrdensPendentes");
    stPrecoUltimaCompra = valor("stPrecoUltimaCompra");
    B_SolicitacoesPendentes = tela::botao(p, "B_SolicitacoesPendentes", QStyle::SP_FileDialogInfoView);
    // Shown once the panel shows requests pending for the material.
    B_SolicitacoesPendentes->hide();
    stMaterialPrevia = tela::rotulo(p, "stMaterialPrevia", Qt::AlignLeft | Qt::AlignVCenter);
    tela::destaque(stMaterialPrevia);
    stMaterialPrevia->setMinimumWidth(1);
    stMaterialPrevia->hide();
    for (QLabel *figura : {stEstoqueInicial, stEstoqueMinimo, stEstoqueMaximo, stConsumoAtual, stConsumoAnterior,
                           stConsumoTrimestral, stSolicitacoesPendentes, stOrdensPendentes, stPrecoUltimaCompra})
        figura->setText(ZeroPainel);

    tela::Grade(p, QMargins(4, 4, 4, 4))
        .linha({{pnlTituloEstoque, 2}, {pnlTituloConsumo, 2}})
        .linha({lblEstoqueAtual, stEstoqueInicial, lblConsumoAtual, stConsumoAtual})
        .linha({lblEstoqueMinimo, stEstoqueMinimo, lblConsumoAnterior, stConsumoAnterior})
        .linha({lblEstoqueMaximo, stEstoqueMaximo, lblConsumoMedio, stConsumoTrimestral})
        .linha({{pnlTituloPendentes, 4}})
        .linha({{lblSolicitacoesPendentes, 2}, B_SolicitacoesPendentes, stSolicitacoesPendentes})
        .linha({{lblOrdensPendentes, 3}, stOrdensPendentes})
        .linha({{lblPrecoUltimaCompra, 3}, stPrecoUltimaCompra})
        .linha({{stMaterialPrevia, 4}})
        .estica(1)
        .estica(3);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::criaConsultas()
{
    auto consulta = [this](const char *nome, const QStringList &sql) {
        auto *q = tela::cria<db::Query>(this, nome);
        q->setSql(sql);
        return q;
    };
    Q_ContaContabil = consulta("Q_ContaContabil", SqlContaContabil::contaContabil());
    Q_Verifica_conta_contabil = consulta("Q_Verifica_conta_contabil", SqlContaContabil::verificaContaContabil());
    Q_Checagem = consulta("Q_Checagem", SqlContaContabil::checagem());
    Q_Checagem2 = consulta("Q_Checagem2", SqlContaContabil::checagem2());
    Q_Checagem3 = consulta("Q_Checagem3", SqlContaContabil::checagem3());
    Q_Lead_Time = consulta("Q_Lead_Time", SqlContaContabil::leadTime());
    Q_Pesquisa_Material = consulta("Q_Pesquisa_Material", SqlMaterial::pesquisaMaterial());
    q_validacao = consulta("q_validacao", SqlMaterial::validacao());
    Q_PreviaMaterial = consulta("Q_PreviaMaterial", SqlMaterial::previaMaterial());
}

void TF_Detalhe_Solicitacao_Compra_Usuario::ordemDeTabulacao()
{
    // The type is chosen with the mouse; Tab starts at the company.
    const QList<QWidget *> ordem{DBEdit1, DBEdit8,  DBEdit7,         AdrockDBDateTimeEdit1, DBEdit13, DBEdit2,
                                 DBEdit5, DBEdit3,  AdrockDBDateTimeEdit2, DBEdit11,       edtOrdemServico,
                                 DBCheckBox1, DBMemo1, DBMemo2, DBEdit14, DBEdit12};
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));
}

void TF_Detalhe_Solicitacao_Compra_Usuario::ligaEventos()
{
    tela::aoClicar(b_Empresa, this, &T::b_EmpresaClick);
    tela::aoClicar(B_Almoxarifado, this, &T::B_AlmoxarifadoClick);
    tela::aoClicar(SpeedButton6, this, &T::SpeedButton6Click);
    tela::aoClicar(b_usuario, this, &T::b_usuarioClick);
    tela::aoClicar(btnOrdemServico, this, &T::btnOrdemServicoClick);
    tela::aoClicar(SpeedButton5, this, &T::SpeedButton5Click);
    tela::aoClicar(SpeedButton4, this, &T::SpeedButton4Click);
    tela::aoClicar(B_SolicitacoesPendentes, this, &T::B_SolicitacoesPendentesClick);
    // Typing a material code: one look at the material after a pause, never one per key.
    tmPreviaMaterial = tela::cria<QTimer>(this, "tmPreviaMaterial");
    tmPreviaMaterial->setSingleShot(true);
    tmPreviaMaterial->setInterval(PausaPrevia);
    guard::connect(tmPreviaMaterial, &QTimer::timeout, this, [this] { PreviaMaterial(); });
    connect(DBEdit2, &QLineEdit::textEdited, tmPreviaMaterial, qOverload<>(&QTimer::start));
    guard::connect(AdrockDBRadioGroup1, &DBRadioGroup::clicked, this,
                   [this] { AdrockDBRadioGroup1Click(AdrockDBRadioGroup1); });
    tela::aoSair(DBEdit1, this, &T::DBEdit1Exit);
    tela::aoSair(DBEdit14, this, &T::DBEdit14Exit);
    tela::aoSair(DBEdit12, this, &T::DBEdit12Exit);
    DesligaEdicao(false);

    // What is no code is refused by the field's own message before it reaches the record.
    const bool erro = true;
    auto recusa = [this](const QString &mensagem, bool ehErro, QWidget *editor, const std::function<void()> &limpa) {
        return [=, this] {
            if (limpa)
                limpa();
            Recusa(mensagem, ehErro ? UiServices::Kind::Error : UiServices::Kind::Warning, editor);
        };
    };
    exigeCodigo(DBEdit1, recusa(tr("Usuário não tem Permissão para esta Empresa! - Verifique!"), !erro, DBEdit1,
                                [this] { DefineCampo(QStringLiteral("RAZAO_SOCIAL"), {}); }));
    exigeCodigo(DBEdit13, recusa(tr("Almoxarifado inexistente ou não pertence a empresa selecionada!"), !erro, DBEdit13, {}));
    exigeCodigo(DBEdit2, [this] {
        Recusa(Utiliza_Baixa_Solicit_Compra == 1
                   ? tr("Material não cadastrado para o almoxarifado informado ou não Existente !")
                   : tr("Material não Existente !"),
               UiServices::Kind::Error, DBEdit2);
    });
    exigeCodigo(DBEdit11, recusa(tr("Funcionário Inexistente !"), erro, DBEdit11,
                                 [this] { DefineCampo(QStringLiteral("NOME_FUNCIONARIO"), {}); }));
    exigeCodigo(edtOrdemServico, recusa(tr("Ordem de Serviço Inexistente ou Encerrada!"), erro, edtOrdemServico,
                                        [this] { txtOrdemServico->clear(); }));
    exigeCodigo(DBEdit14, [this] {
        DefineCampo(QStringLiteral("DESCRICAO_EMPENHO"), {});
        Recusa(plano_contas_unificado == 1 ? tr("Conta contábil inexistente !") : tr("Empenho Inexistente !"),
               UiServices::Kind::Error, DBEdit14);
    });
    exigeCodigo(DBEdit12, recusa(tr("Objeto de Custo Inexistente !"), erro, DBEdit12,
                                 [this] { DefineCampo(QStringLiteral("DESC_OBJETO_CUSTO_ORCAMENTO"), {}); }));
    exigeQuantidade();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::exigeCodigo(DBEdit *editor, const std::function<void()> &recusa)
{
    editor->onCheck = [editor, recusa] {
        const CodigoDigitado codigo(editor->text());
        if (codigo.vazio() || (codigo.valido() && codigo.cabeNoCampo()))
            return;
        recusa();
    };
}

void TF_Detalhe_Solicitacao_Compra_Usuario::exigeQuantidade()
{
    // The column holds 11 digits before the decimal separator and 4 after it.
    DBEdit3->onCheck = [this] {
        if (DBEdit3->text().isEmpty() || QuantidadeDigitada(DBEdit3->text(), 11, 4, nullptr))
            return;
        Recusa(tr("Quantidade inválida! Informe um número com até 4 casas decimais."), UiServices::Kind::Warning,
               DBEdit3);
    };
}

void TF_Detalhe_Solicitacao_Compra_Usuario::setModoOperacao(tModoOperacao pModo) { _modoOperacao = pModo; }

void TF_Detalhe_Solicitacao_Compra_Usuario::DesligaEdicao(bool desliga)
{
    m_edicaoDesligada = desliga;
    if (desliga) {
        B_Novo->setEnabled(false);
        B_Grava->setEnabled(false);
        for (DBEdit *e : {DBEdit13, DBEdit2, DBEdit11, edtOrdemServico})
            e->onExit = nullptr;
        return;
    }
    tela::aoSair(DBEdit13, this, &T::DBEdit13Exit);
    tela::aoSair(DBEdit2, this, &T::DBEdit2Exit);
    tela::aoSair(DBEdit11, this, &T::DBEdit11Exit);
    tela::aoSair(edtOrdemServico, this, &T::edtOrdemServicoExit);
}

// ---- The request's fields ----

QVariant TF_Detalhe_Solicitacao_Compra_Usuario::Valor(const QString &campo) const
{
    db::Field *f = MainTable ? MainTable->findField(campo) : nullptr;
    return f ? f->value() : QVariant();
}

bool TF_Detalhe_Solicitacao_Compra_Usuario::Nulo(const QString &campo) const { return Valor(campo).isNull(); }

void TF_Detalhe_Solicitacao_Compra_Usuario::DefineCampo(const QString &campo, const QVariant &valor)
{
    db::Field *f = MainTable ? MainTable->findField(campo) : nullptr;
    if (!f)
        return; // a column the caller's query does not have
    const bool vazio = valor.isNull() || db::textOf(valor).isEmpty();
    if (f->isNull() == vazio && f->asString() == db::textOf(valor))
        return;
    if (!Inserindo() && !EmEdicao())
        MainTable->edit();
    f->setValue(valor);
}

bool TF_Detalhe_Solicitacao_Compra_Usuario::Inserindo() const
{
    return MainTable && MainTable->state() == db::Query::State::Insert;
}

bool TF_Detalhe_Solicitacao_Compra_Usuario::EmEdicao() const
{
    return MainTable && MainTable->state() == db::Query::State::Edit;
}

bool TF_Detalhe_Solicitacao_Compra_Usuario::TipoEstoque() const { return AdrockDBRadioGroup1->itemIndex() == 0; }

bool TF_Detalhe_Solicitacao_Compra_Usuario::ClassificacaoVisivel() const { return !GroupBox1->isHidden(); }

void TF_Detalhe_Solicitacao_Compra_Usuario::Avisa(const QString &mensagem, UiServices::Kind tipo, QWidget *foco)
{
    UiServices::instance().message(mensagem, tipo, this);
    if (foco && podeFocar(foco))
        foco->setFocus(Qt::OtherFocusReason);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::Recusa(const QString &mensagem, UiServices::Kind tipo, QWidget *foco)
{
    Avisa(mensagem, tipo, foco);
    throw Abort();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::Cor(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// ---- Showing and closing ----

void TF_Detalhe_Solicitacao_Compra_Usuario::FormShow(QObject *Sender)
{
    if (!MainTable)
        return; // shown without a request: nothing to show
    m_exibindo = true;
    struct Fim {
        bool &exibindo;
        ~Fim() { exibindo = false; }
    } fim{m_exibindo};

    PreparaExibicao();
    AjustaPorEstado();
    // The request date may be typed only where the configuration allows it.
    const bool dataLivre = ValorConfiguracao(QStringLiteral("DATA_SOLICITACAO_COMPRA")).toInt() != 0;
    AdrockDBDateTimeEdit1->setReadOnly(!dataLivre);
    Cor(AdrockDBDateTimeEdit1, dataLivre ? corJanela() : Prata);
    AjustaClassificacao();
    AjustaOrdemServicoPorTipo();
    AnexosDaSolicitacao->Abre(Valor(QStringLiteral("ANO_SOLICITACAO")), Valor(QStringLiteral("NUMERO_SOLICITACAO")));
    AjustaPorOrigem();
    AplicaTravas();

    // The checks of the fields the request already holds name them; a refusal ends the
    // showing, with the screen locked as its mode says.
    try {
        if (Inserindo()) {
            DBEdit1Exit(DBEdit1);
            DBEdit11Exit(DBEdit11);
        }
        if (vOrigem == QLatin1String("L")) {
            const std::pair<const char *, std::function<void()>> verificacoes[] = {
                {"CODIGO_FUNCIONARIO", [this] { DBEdit11Exit(DBEdit11); }},
                {"CODIGO_MATERIAL", [this] { DBEdit2Exit(DBEdit2); }},
                {"CODIGO_ALMOXARIFADO", [this] { DBEdit13Exit(DBEdit13); }},
                {"CODIGO_EMPRESA", [this] { DBEdit1Exit(DBEdit1); }},
                {"CODIGO_EMPENHO", [this] { DBEdit14Exit(DBEdit14); }},
                {"CODIGO_OBJETO_CUSTO_ORCAMENTO", [this] { DBEdit12Exit(DBEdit12); }}};
            for (const auto &[campo, verifica] : verificacoes)
                if (!Nulo(QLatin1String(campo)))
                    verifica();
        }
        TF_DetailGrid2::FormShow(Sender);
    } catch (...) {
        if (_modoOperacao == tmVisualizacao)
            DesligaVisualizacao();
        throw;
    }
    if (_modoOperacao == tmVisualizacao)
        DesligaVisualizacao();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PreparaExibicao()
{
    dsSolicitacaoCompra->setDataSet(MainTable);
    PageControl1->setCurrentWidget(TabSheet1);
    plano_contas_unificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Utiliza_Baixa_Solicit_Compra = ValorConfiguracao(QStringLiteral("Utiliza_Baixa_Solicit_Compra")).toInt();
    if (m_edicaoDesligada)
        DesligaEdicao(false);
    m_travada = false;
    m_aprovada = false;
    m_emProcesso = false;

    HabilitaControles(Panel1, true);
    HabilitaControles(PageControl1, true);
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton6, DBEdit1, b_Empresa, B_Grava, DBEdit2, DBEdit3})
        w->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit1, DBEdit2, DBEdit3})
        Cor(w, corJanela());
    GroupBox1->show();
    // Year and number come from the numbering of the request: never typed.
    DBEdit8->setReadOnly(true);
    DBEdit7->setReadOnly(true);
    // A new request is numbered by its batch: "new" is offered only inside a batch.
    const bool novo = vOrigem == QLatin1String("L");
    B_Novo->setEnabled(novo);
    Novo1->setEnabled(novo);
    HabilitaEmpenho();
    AtualizaPainelEstoque(ValorNumerico(Valor(QStringLiteral("CODIGO_MATERIAL"))));
    const double ordem = Valor(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")).toDouble();
    txtOrdemServico->setText(ordem != 0 ? Valor(QStringLiteral("DESCRICAO_ORDEM_SERVICO")).toString() : QString());
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AjustaPorEstado()
{
    if (Inserindo()) {
        FirstTabField = AdrockDBRadioGroup1;
        return;
    }
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(Valor(QStringLiteral("CODIGO_EMPENHO")).toDouble());
    // The type of an existing request does not change.
    AdrockDBRadioGroup1->setEnabled(false);
    FirstTabField = AdrockDBDateTimeEdit1;
    if (!EmEdicao())
        return;
    m_emProcesso = Valor(QStringLiteral("NUMERO_PROCESSO")).toDouble() != 0;
    if (ValorConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1) {
        DBEdit1->setEnabled(false);
        b_Empresa->setEnabled(false);
        Cor(DBEdit1, corMenu());
    }
    m_aprovada = Valor(QStringLiteral("APROVADO")).toString() == Sim;
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AjustaClassificacao()
{
    Label15->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    MostraClassificacao();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::MostraClassificacao()
{
    if (plano_contas_unificado != 1) {
        GroupBox1->show();
        resize(width(), AlturaEmpenho);
    } else if (AdrockDBRadioGroup1->itemIndex() == 1) {
        GroupBox1->show();
        resize(width(), AlturaUnificado);
    } else {
        GroupBox1->hide();
        resize(width(), AlturaUnificado - AlturaClassificacao);
    }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AjustaOrdemServicoPorTipo()
{
    switch (AdrockDBRadioGroup1->itemIndex()) {
    case 0:
        // A stock request has no service order.
        edtOrdemServico->setEnabled(false);
        btnOrdemServico->setEnabled(false);
        Cor(edtOrdemServico, corBotao());
        if (Inserindo() || EmEdicao()) {
            DefineCampo(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"), {});
            txtOrdemServico->clear();
        }
        break;
    case 1:
        edtOrdemServico->setEnabled(true);
        btnOrdemServico->setEnabled(true);
        Cor(edtOrdemServico, corJanela());
        break;
    default:
        break;
    }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AjustaPorOrigem()
{
    if (vOrigem != QLatin1String("L"))
        return;
    // The batch fixes most of the request.
    DBEdit3->setEnabled(true);
    DBEdit5->setEnabled(true);
    const bool inserindo = Inserindo();
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit2, SpeedButton6, AdrockDBDateTimeEdit2})
        w->setEnabled(inserindo);
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit1, b_Empresa, DBEdit11, b_usuario, DBEdit13, B_Almoxarifado,
                                                       edtOrdemServico, btnOrdemServico, AdrockDBDateTimeEdit1,
                                                       AdrockDBRadioGroup1, DBCheckBox1, DBMemo2})
        w->setEnabled(false);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AplicaTravas()
{
    // A request in a purchase process keeps material and quantity, whoever opened it.
    if (m_emProcesso) {
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit2, DBEdit3, SpeedButton6})
            w->setEnabled(false);
        Cor(DBEdit2, corMenu());
        Cor(DBEdit3, corMenu());
    }
    // An approved request is looked at, never changed ("new" would save it first).
    if (m_aprovada) {
        HabilitaControles(Panel1, false);
        HabilitaControles(PageControl1, false);
        B_Grava->setEnabled(false);
        B_Novo->setEnabled(false);
        m_travada = true;
    }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DesligaVisualizacao()
{
    HabilitaControles(Panel1, false);
    HabilitaControles(PageControl1, false);
    DesligaEdicao(true);
    m_travada = true;
    if (Inserindo() || EmEdicao())
        MainTable->cancel();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::FormClose(QObject *Sender, TCloseAction &Action)
{
    // What the showing wrote into a request that cannot be saved is not asked about.
    if (m_travada && (Inserindo() || EmEdicao()))
        MainTable->cancel();
    TF_DetailGrid2::FormClose(Sender, Action);
    AnexosDaSolicitacao->GravaPendente();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_NovoClick(QObject *Sender)
{
    if (!B_Novo->isEnabled())
        return;
    TF_DetailGrid2::B_NovoClick(Sender);
    PageControl1->setCurrentWidget(TabSheet1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_GravaClick(QObject *Sender)
{
    if (!B_Grava->isEnabled())
        return;
    TF_DetailGrid2::B_GravaClick(Sender);
}

// ---- Type ----

void TF_Detalhe_Solicitacao_Compra_Usuario::ValidaTipoSolicitacao()
{
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::tipoMaterial());
    q.paramByName(QStringLiteral("cod_material")).setValue(Valor(QStringLiteral("CODIGO_MATERIAL")));
    q.open();
    if (q.isEmpty())
        return;
    const bool servico = q.fieldByName(QStringLiteral("TIPO_MATERIAL")).asString() == QLatin1String("S");
    const bool direta = q.fieldByName(QStringLiteral("APLICACAO_DIRETA")).asFloat() == 1;
    if (servico || !direta || AdrockDBRadioGroup1->value() != QLatin1String("1"))
        return;
    DefineCampo(QStringLiteral("TIPO"), 2.0);
    Recusa(tr("Para o material informado, o tipo de Aplicação deve ser Direta."), UiServices::Kind::Warning,
           AdrockDBRadioGroup1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AdrockDBRadioGroup1Click(QObject *)
{
    ValidaTipoSolicitacao();
    MostraClassificacao();
    if (ClassificacaoVisivel())
        DBEdit14Exit(DBEdit14);
    DBEdit2Exit(DBEdit2);
    if (Nulo(QStringLiteral("CODIGO_EMPENHO")) && ClassificacaoVisivel())
        DefineCampo(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"), {});
    AjustaOrdemServicoPorTipo();
}

// ---- Field checks ----

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit1Exit(QObject *)
{
    if (DBEdit1->text().isEmpty())
        return;
    const QVariant empresa = Valor(QStringLiteral("CODIGO_EMPRESA"));
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::permissaoEmpresa());
    q.paramByName(QStringLiteral("p_codigo_empresa")).setValue(empresa);
    q.open();
    if (q.isEmpty()) {
        // The company stays in the request; the user is told and taken back to it.
        DefineCampo(QStringLiteral("RAZAO_SOCIAL"), {});
        Avisa(tr("Usuário não tem Permissão para esta Empresa! - Verifique!"), UiServices::Kind::Warning, DBEdit1);
        return;
    }
    DefineCampo(QStringLiteral("RAZAO_SOCIAL"), BuscaValor(QStringLiteral("QUIRA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                                           QStringLiteral("Codigo_Empresa"), QString(), empresa));
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit13Exit(QObject *)
{
    const CodigoDigitado codigo(DBEdit13->text());
    if (codigo.vazio()) {
        DefineCampo(QStringLiteral("NOME_ALMOXARIFADO"), {});
        return;
    }
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::almoxarifado());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Valor(QStringLiteral("CODIGO_EMPRESA")));
    q.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(codigo.valido() ? QVariant(codigo.texto()) : QVariant());
    q.open();
    if (q.isEmpty())
        Recusa(tr("Almoxarifado inexistente ou não pertence a empresa selecionada!"), UiServices::Kind::Warning, DBEdit13);
    DefineCampo(QStringLiteral("NOME_ALMOXARIFADO"), q.fieldByName(QStringLiteral("NOME")).value());
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit2Exit(QObject *)
{
    // What was typed is checked now: a look at it still waiting is dropped.
    tmPreviaMaterial->stop();
    const CodigoDigitado codigo(DBEdit2->text());
    if (codigo.vazio()) {
        DefineCampo(QStringLiteral("MATERIAL"), {});
        if (Inserindo())
            DefineCampo(QStringLiteral("PREVISAO_ENTREGA"), {});
        return;
    }
    const QVariant material = codigo.valido() ? QVariant(codigo.texto()) : QVariant();
    if (MaterialEstaBloqueado(Valor(QStringLiteral("CODIGO_MATERIAL")).toDouble()))
        Recusa(tr("Não é possível realizar esta operação com um material bloqueado !"), UiServices::Kind::Error, DBEdit2);

    // The material's stock records, in the warehouse typed when there is one.
    const CodigoDigitado almoxarifado(DBEdit13->text());
    db::Query estoque;
    estoque.setSql(SqlMaterial::estoqueDoMaterial(TipoEstoque(), !almoxarifado.vazio()));
    estoque.paramByName(QStringLiteral("COD_MATERIAL")).setValue(material);
    if (!almoxarifado.vazio())
        estoque.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
            .setValue(almoxarifado.valido() ? QVariant(almoxarifado.texto()) : QVariant());
    estoque.open();
    if (estoque.isEmpty()) {
        // A material of an inactive group is told so, not that it does not exist.
        AbrePesquisaMaterial();
        RecusaSeGrupoDesativado();
        Recusa(Utiliza_Baixa_Solicit_Compra == 1
                   ? tr("Material não cadastrado para o almoxarifado informado ou não Existente !")
                   : tr("Material não Existente !"),
               UiServices::Kind::Error, DBEdit2);
    }

    db::Query &validacao = *q_validacao;
    validacao.close();
    validacao.paramByName(QStringLiteral("cod_material")).setValue(material);
    validacao.open();
    if (validacao.isEmpty())
        Recusa(tr("Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão "
                  "\"Solicitar Compra\" no cadastro de grupos de Família!"),
               UiServices::Kind::Error, DBEdit2);
    // The material's own default warehouse.
    if (validacao.fieldByName(QStringLiteral("codigo_almoxarifado")).isNull())
        Recusa(tr("ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !"), UiServices::Kind::Error,
               DBEdit2);

    ContaPadraoDoMaterial(estoque.fieldByName(QStringLiteral("codigo_familia")).value(),
                          estoque.fieldByName(QStringLiteral("codigo_grupo")).value());
    if (TipoEstoque() && estoque.fieldByName(QStringLiteral("aplicacao_direta")).asFloat() == 1)
        Recusa(tr("Material imcompatível com o tipo de solicitação!") + QChar(13)
                   + tr("Para o tipo de soliticação ESTOQUE, somente serão aceitos materiais de estoque."),
               UiServices::Kind::Error, DBEdit2);
    DBEdit12Exit(DBEdit12);

    // Names: they stay in the request when a later step refuses.
    AbrePesquisaMaterial();
    db::Query &nomes = *Q_Pesquisa_Material;
    for (const char *campo : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA", "CODIGO_FAMILIA", "CODIGO_GRUPO"})
        DefineCampo(QLatin1String(campo), nomes.isEmpty() ? QVariant() : nomes.fieldByName(QLatin1String(campo)).value());
    if (nomes.isEmpty() || nomes.fieldByName(QStringLiteral("EFETUA_COMPRA")).asFloat() == 0)
        Recusa(tr("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "),
               UiServices::Kind::Error, DBEdit2);
    RecusaSeGrupoDesativado();

    AtualizaPainelEstoque(Valor(QStringLiteral("CODIGO_MATERIAL")).toDouble());
    if (Inserindo())
        PrevisaoEntrega();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AbrePesquisaMaterial()
{
    db::Query &q = *Q_Pesquisa_Material;
    q.close();
    q.paramByName(QStringLiteral("material")).setValue(Valor(QStringLiteral("CODIGO_MATERIAL")));
    q.open();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::RecusaSeGrupoDesativado()
{
    db::Query &q = *Q_Pesquisa_Material;
    if (q.isEmpty() || q.fieldByName(QStringLiteral("GRUPO_ATIVO")).isNull()
        || q.fieldByName(QStringLiteral("GRUPO_ATIVO")).asFloat() != 0)
        return;
    auto texto = [&q](const char *campo) { return q.fieldByName(QLatin1String(campo)).asString(); };
    Recusa(tr("Não será possível comprar este material, pois o grupo do mesmo está desativado! ") + QChar(13)
               + QStringLiteral("(FAMILIA = ") + texto("CODIGO_FAMILIA") + QStringLiteral(" - ") + texto("FAMILIA")
               + QStringLiteral("; GRUPO = ") + texto("CODIGO_GRUPO") + QStringLiteral(" - ") + texto("GRUPO")
               + QStringLiteral(")"),
           UiServices::Kind::Error, DBEdit2);
}

// ---- Stock panel ----

double TF_Detalhe_Solicitacao_Compra_Usuario::ValorNumerico(const QVariant &Valor)
{
    return Valor.isNull() ? 0 : Valor.toDouble();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::ParametrosPainel(db::Query &q, double CodigoMaterial)
{
    q.paramByName(QStringLiteral("codigo_material")).setAsFloat(CodigoMaterial);
    q.paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(ValorNumerico(Valor(QStringLiteral("CODIGO_ALMOXARIFADO"))));
    q.paramByName(QStringLiteral("data_solicitacao")).setValue(Valor(QStringLiteral("DATA")));
    for (const char *campo : {"codigo_empresa", "ano_solicitacao", "numero_solicitacao"})
        q.paramByName(QLatin1String(campo)).setValue(Valor(QLatin1String(campo)));
}

void TF_Detalhe_Solicitacao_Compra_Usuario::MostraFiguras(db::Query *painel)
{
    const std::pair<QLabel *, const char *> figuras[] = {
        {stEstoqueInicial, "estoque_atual"},          {stEstoqueMinimo, "estoque_minimo"},
        {stEstoqueMaximo, "estoque_maximo"},          {stConsumoAtual, "consumo_mes_atual"},
        {stConsumoAnterior, "consumo_mes_anterior"},  {stConsumoTrimestral, "consumo_medio_trimestral"},
        {stSolicitacoesPendentes, "qtde_solicitacao_pendente"}, {stOrdensPendentes, "oc_pendente"},
        {stPrecoUltimaCompra, "preco_ultima_compra"}};
    for (const auto &[figura, coluna] : figuras) {
        if (!painel) {
            figura->setText(ZeroPainel);
            continue;
        }
        const QVariant v = painel->isEmpty() ? QVariant() : painel->fieldByName(QLatin1String(coluna)).value();
        figura->setText(db::formatNumber(ValorNumerico(v), FormatoPainel));
    }
    const QString pendentes = stSolicitacoesPendentes->text();
    B_SolicitacoesPendentes->setVisible(pendentes != QLatin1String("0,00") && pendentes != QLatin1String("0.00"));
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AtualizaPainelEstoque(double CodigoMaterial)
{
    stMaterialPrevia->hide();
    m_materialPainel = CodigoMaterial;
    if (CodigoMaterial <= 0) {
        MostraFiguras(nullptr);
        return;
    }
    db::Query painel;
    painel.setSql(SqlMaterial::painelEstoque());
    ParametrosPainel(painel, CodigoMaterial);
    painel.open();
    MostraFiguras(&painel);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PreviaMaterial()
{
    // Only while the material field is the one being typed in.
    if (m_edicaoDesligada || !MainTable || focusWidget() != DBEdit2)
        return;
    const CodigoDigitado codigo(DBEdit2->text());
    if (!codigo.valido() || !codigo.cabeNoCampo())
        return; // nothing that could be a material: nothing asked
    db::Query &q = *Q_PreviaMaterial;
    q.close();
    ParametrosPainel(q, codigo.valor());
    q.open();
    if (q.isEmpty()) {
        // No material the user may request: the panel shows none.
        AtualizaPainelEstoque(0);
        return;
    }
    m_materialPainel = codigo.valor();
    MostraFiguras(&q);
    stMaterialPrevia->setText(q.fieldByName(QStringLiteral("MATERIAL")).asString());
    stMaterialPrevia->setToolTip(tela::dicaSimples(stMaterialPrevia->text()));
    stMaterialPrevia->show();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_SolicitacoesPendentesClick(QObject *)
{
    // The requests of the material the panel shows: the request's, or the one being typed.
    auto pendentes = std::make_unique<TF_SolicitacoesPendentes>(this);
    pendentes->atualiza_Grid(m_materialPainel, ValorNumerico(Valor(QStringLiteral("CODIGO_EMPRESA"))),
                             ValorNumerico(Valor(QStringLiteral("CODIGO_ALMOXARIFADO"))),
                             Valor(QStringLiteral("DATA")).toDateTime(),
                             ValorNumerico(Valor(QStringLiteral("ANO_SOLICITACAO"))),
                             ValorNumerico(Valor(QStringLiteral("NUMERO_SOLICITACAO"))));
    pendentes->exec();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit11Exit(QObject *)
{
    const CodigoDigitado codigo(DBEdit11->text());
    if (codigo.vazio()) {
        DefineCampo(QStringLiteral("NOME_FUNCIONARIO"), {});
        return;
    }
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::funcionario());
    q.paramByName(QStringLiteral("funcionario")).setValue(codigo.valido() ? QVariant(codigo.texto()) : QVariant());
    q.open();
    if (q.isEmpty()) {
        DefineCampo(QStringLiteral("NOME_FUNCIONARIO"), {});
        Recusa(tr("Funcionário Inexistente !"), UiServices::Kind::Error, DBEdit11);
    }
    DefineCampo(QStringLiteral("NOME_FUNCIONARIO"),
                BuscaValor(QStringLiteral("QUIRA_RH.FUNCIONARIO"), QStringLiteral("nome"), QStringLiteral("codigo_funcionario"),
                           QString(), Valor(QStringLiteral("CODIGO_FUNCIONARIO"))));
}

void TF_Detalhe_Solicitacao_Compra_Usuario::edtOrdemServicoExit(QObject *)
{
    const CodigoDigitado codigo(edtOrdemServico->text());
    if (codigo.vazio()) {
        txtOrdemServico->clear();
        return;
    }
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::ordemServico());
    q.paramByName(QStringLiteral("sequencial_ordem_servico"))
        .setValue(codigo.valido() ? QVariant(codigo.texto()) : QVariant());
    q.open();
    if (q.isEmpty()) {
        // The number stays in the request; the user is told and taken back to it.
        txtOrdemServico->clear();
        Avisa(tr("Ordem de Serviço Inexistente ou Encerrada!"), UiServices::Kind::Error, edtOrdemServico);
        return;
    }
    txtOrdemServico->setText(q.fieldByName(QStringLiteral("descricao_ordem_servico")).asString());
}

// ---- Lookups ----

void TF_Detalhe_Solicitacao_Compra_Usuario::Pesquisa(DBEdit *editor, bool focaAntes, const QString &sql, int campoPadrao,
                                                     const QString &campo, const ParametrosPesquisa &parametros,
                                                     const std::function<void()> &verifica)
{
    if (focaAntes && focusWidget() != editor) {
        // The field left is checked first; its refusal keeps the focus there and ends the click.
        editor->setFocus(Qt::OtherFocusReason);
        if (focusWidget() != editor)
            return;
    }
    TF_PesquisaGlobal5 *pesquisa = F_PesquisaGlobal5();
    if (!pesquisa)
        pesquisa = TF_PesquisaGlobal5::create(Ambiente::janela());
    const QVariant valor = pesquisa->Open(sql, 1, campoPadrao, 3, pgWordSearch, QString(), parametros);
    if (valor.isNull())
        return;
    if (!dsSolicitacaoCompra->edit())
        return;
    MainTable->fieldByName(campo).setValue(valor);
    verifica();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::b_EmpresaClick(QObject *)
{
    Pesquisa(DBEdit1, true, SqlDetalheSolicitacao::pesquisaEmpresa(), 2, QStringLiteral("CODIGO_EMPRESA"), {},
             [this] { DBEdit1Exit(DBEdit1); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_AlmoxarifadoClick(QObject *)
{
    Pesquisa(DBEdit13, false, SqlDetalheSolicitacao::pesquisaAlmoxarifado(), 2, QStringLiteral("CODIGO_ALMOXARIFADO"),
             {{QStringLiteral("CODIGO_EMPRESA"), Valor(QStringLiteral("CODIGO_EMPRESA"))}},
             [this] { DBEdit13Exit(DBEdit13); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::SpeedButton6Click(QObject *)
{
    const bool modoBaixa = Utiliza_Baixa_Solicit_Compra == 1;
    ParametrosPesquisa parametros;
    if (modoBaixa) {
        // The materials stocked in the warehouse typed; none while no warehouse is.
        const CodigoDigitado almoxarifado(DBEdit13->text());
        parametros << qMakePair(QStringLiteral("codigo_almoxarifado"),
                                almoxarifado.valido() ? QVariant(almoxarifado.texto()) : QVariant());
    }
    Pesquisa(DBEdit2, true, SqlMaterial::pesquisaMateriais(modoBaixa, TipoEstoque()), 2,
             QStringLiteral("CODIGO_MATERIAL"), parametros, [this] { DBEdit2Exit(DBEdit2); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::b_usuarioClick(QObject *)
{
    Pesquisa(DBEdit11, true, SqlDetalheSolicitacao::pesquisaFuncionario(), 2, QStringLiteral("CODIGO_FUNCIONARIO"), {},
             [this] { DBEdit11Exit(DBEdit11); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::btnOrdemServicoClick(QObject *)
{
    Pesquisa(edtOrdemServico, true, SqlDetalheSolicitacao::pesquisaOrdemServico(), 3,
             QStringLiteral("SEQUENCIAL_ORDEM_SERVICO"), {}, [this] { edtOrdemServicoExit(edtOrdemServico); });
}

// ---- Consumption classification ----

void TF_Detalhe_Solicitacao_Compra_Usuario::HabilitaEmpenho()
{
    switch (ContaContabil::alteracaoConta()) {
    case ContaContabil::AlteracaoConta::Permitida:
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit14, SpeedButton5, Label15})
            w->setEnabled(true);
        break;
    case ContaContabil::AlteracaoConta::Negada:
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit14, SpeedButton5, Label15})
            w->setEnabled(false);
        break;
    case ContaContabil::AlteracaoConta::SemFuncionario:
        DBEdit14->setEnabled(false);
        SpeedButton5->setEnabled(false);
        break;
    }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::verifica_conta_contabil(double codigo_empenho)
{
    const ContaContabil::ObjetoCusto objeto =
        ContaContabil::abreContaContabil(*Q_ContaContabil, codigo_empenho, Valor(QStringLiteral("CODIGO_EMPRESA")));
    if (!Inserindo() && !EmEdicao())
        MainTable->edit();
    bool livre = false;
    switch (objeto) {
    case ContaContabil::ObjetoCusto::Fixo:
        DefineCampo(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"),
                    Q_ContaContabil->fieldByName(QStringLiteral("codigo_objeto_custo")).value());
        DefineCampo(QStringLiteral("DESC_OBJETO_CUSTO_ORCAMENTO"),
                    Q_ContaContabil->fieldByName(QStringLiteral("descricao")).value());
        break;
    case ContaContabil::ObjetoCusto::AEscolher:
        // An approved request keeps its cost object.
        livre = Valor(QStringLiteral("APROVADO")).toString() != Sim;
        break;
    case ContaContabil::ObjetoCusto::Proibido:
        DefineCampo(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"), {});
        DefineCampo(QStringLiteral("DESC_OBJETO_CUSTO_ORCAMENTO"), {});
        break;
    }
    SpeedButton4->setEnabled(livre);
    DBEdit12->setReadOnly(!livre);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit14Exit(QObject *)
{
    const CodigoDigitado codigo(DBEdit14->text());
    if (codigo.vazio() || TipoEstoque())
        return;
    const bool unificado = plano_contas_unificado == 1;
    if (DBEdit2->text().isEmpty()) {
        DefineCampo(QStringLiteral("CODIGO_EMPENHO"), {});
        Recusa(unificado ? tr("Material deve ser informado antes de selecionar  a Conta contábil !")
                         : tr("Material deve ser informado antes de selecionar o empenho !"),
               UiServices::Kind::Warning, DBEdit2);
    }
    const ContaContabil::Cadastro empenho = ContaContabil::empenho(codigo);
    if (!empenho.existe) {
        DefineCampo(QStringLiteral("DESCRICAO_EMPENHO"), {});
        Recusa(unificado ? tr("Conta contábil inexistente !") : tr("Empenho Inexistente !"), UiServices::Kind::Error,
               DBEdit14);
    }
    if (!empenho.ativo)
        Recusa(tr("Empenho Desativado!!"), UiServices::Kind::Warning, DBEdit14);
    DefineCampo(QStringLiteral("DESCRICAO_EMPENHO"),
                BuscaValor(QStringLiteral("QUIRA_GER.EMPENHO"), QStringLiteral("descricao"), QStringLiteral("codigo_empenho"),
                           QString(), Valor(QStringLiteral("CODIGO_EMPENHO"))));
    if (unificado)
        verifica_conta_contabil(Valor(QStringLiteral("CODIGO_EMPENHO")).toDouble());

    const ContaContabil::FamiliaGrupo material = ContaContabil::familiaGrupo(CodigoDigitado(DBEdit2->text()));
    if (!unificado && ClassificacaoVisivel()) {
        // The cost object the group configures for the commitment, if any.
        if (!material.encontrado)
            return;
        const QVariant objeto = ContaContabil::empenhoConfigurado(*Q_Checagem3, material, codigo).objetoCusto;
        if (!objeto.isNull()) {
            DefineCampo(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"), objeto);
            DBEdit12Exit(DBEdit12);
        }
        return;
    }
    if (!material.encontrado)
        Recusa(tr("Material não Existente !"), UiServices::Kind::Error, DBEdit2);
    QString mensagem;
    switch (ContaContabil::validaConta(*Q_Verifica_conta_contabil, Valor(QStringLiteral("CODIGO_EMPRESA")), material, codigo)) {
    case ContaContabil::Validade::Valida:
        return;
    case ContaContabil::Validade::ForaDoGrupo:
        // Two lines, the second starting after a carriage return.
        mensagem = tr("Conta contábil inválida para o material informado (Material: %1).")
                       .arg(Valor(QStringLiteral("MATERIAL")).toString())
            + QChar(13)
            + tr("Só serão permitidas o uso das contas contábeis configuradas na aba \"Consumo\" do cadastro do grupo "
                 "deste material(Grupo: %1).")
                  .arg(Valor(QStringLiteral("GRUPO")).toString());
        break;
    case ContaContabil::Validade::ForaDaEmpresa:
        mensagem = tr("Conta contábil inválida para esta empresa");
        break;
    case ContaContabil::Validade::Inexistente:
        mensagem = tr("Código conta contábil informado não existe");
        break;
    }
    DefineCampo(QStringLiteral("DESCRICAO_EMPENHO"), {});
    Recusa(mensagem, UiServices::Kind::Warning, DBEdit14);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit12Exit(QObject *)
{
    const CodigoDigitado codigo(DBEdit12->text());
    if (codigo.vazio() || !ClassificacaoVisivel())
        return;
    const ContaContabil::Cadastro objeto = ContaContabil::objetoCusto(codigo);
    if (!objeto.existe) {
        DefineCampo(QStringLiteral("DESC_OBJETO_CUSTO_ORCAMENTO"), {});
        Recusa(tr("Objeto de Custo Inexistente !"), UiServices::Kind::Error, DBEdit12);
    }
    if (!objeto.ativo)
        Recusa(tr("Objeto de Custo não esta Ativo!!"), UiServices::Kind::Warning, DBEdit12);
    DefineCampo(QStringLiteral("DESC_OBJETO_CUSTO_ORCAMENTO"),
                BuscaValor(QStringLiteral("QUIRA_GER.OBJETO_CUSTO"), QStringLiteral("descricao"),
                           QStringLiteral("codigo_objeto_custo"), QString(),
                           Valor(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"))));
}

void TF_Detalhe_Solicitacao_Compra_Usuario::SpeedButton5Click(QObject *)
{
    if (DBEdit2->text().isEmpty())
        Recusa(tr("Material deve ser informado antes de selecionar o empenho!"), UiServices::Kind::Warning, DBEdit2);
    const bool unificado = plano_contas_unificado == 1;
    ParametrosPesquisa parametros;
    if (unificado) {
        const ContaContabil::FamiliaGrupo material = ContaContabil::familiaGrupo(CodigoDigitado(DBEdit2->text()));
        parametros = {{QStringLiteral("CODIGO_EMPRESA"), Valor(QStringLiteral("CODIGO_EMPRESA"))},
                      {QStringLiteral("CODIGO_FAMILIA"), material.familia},
                      {QStringLiteral("CODIGO_GRUPO"), material.grupo}};
    }
    Pesquisa(DBEdit14, true, SqlContaContabil::pesquisaConta(unificado), 2, QStringLiteral("CODIGO_EMPENHO"), parametros,
             [this] { DBEdit14Exit(DBEdit14); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::SpeedButton4Click(QObject *)
{
    if (focusWidget() != DBEdit12) {
        DBEdit12->setFocus(Qt::OtherFocusReason);
        if (focusWidget() != DBEdit12)
            return;
    }
    const bool unificado = plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil(Valor(QStringLiteral("CODIGO_EMPENHO")).toDouble());
    // An account that allows several cost objects offers only those.
    const bool daConta = unificado && !Q_ContaContabil->isEmpty()
        && Q_ContaContabil->fieldByName(QStringLiteral("possui_objeto_custo")).asFloat() > 1;
    ParametrosPesquisa parametros{{QStringLiteral("username"), UsuarioBanco()}};
    if (daConta)
        parametros << qMakePair(QStringLiteral("codigo_conta_contabil"),
                                Q_ContaContabil->fieldByName(QStringLiteral("codigo_conta_contabil")).value());
    Pesquisa(DBEdit12, false, SqlContaContabil::pesquisaObjetoCusto(daConta), 2,
             QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"), parametros, [this] { DBEdit12Exit(DBEdit12); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::ContaPadraoDoMaterial(const QVariant &familia, const QVariant &grupo)
{
    // Showing a request names its material without replacing the account it holds.
    if (m_exibindo && !Nulo(QStringLiteral("CODIGO_EMPENHO")))
        return;
    const ContaContabil::ContaPadrao padrao =
        ContaContabil::contaPadrao(*Q_Checagem, *Q_Verifica_conta_contabil, {true, familia, grupo},
                                   Valor(QStringLiteral("CODIGO_EMPRESA")), TipoEstoque());
    if (!padrao.define)
        return;
    DefineCampo(QStringLiteral("CODIGO_EMPENHO"), padrao.conta);
    // The account shown with its own name, also where its check does not run (stock).
    DefineCampo(QStringLiteral("DESCRICAO_EMPENHO"),
                BuscaValor(QStringLiteral("QUIRA_GER.EMPENHO"), QStringLiteral("descricao"), QStringLiteral("codigo_empenho"),
                           QString(), padrao.conta));
    DBEdit14Exit(DBEdit14);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PrevisaoEntrega()
{
    if (!Inserindo())
        return;
    if (!ContaContabil::usaLeadTime()) {
        AdrockDBDateTimeEdit2->setEnabled(true);
        DefineCampo(QStringLiteral("PREVISAO_ENTREGA"), {});
        return;
    }
    const double dias = ContaContabil::leadTime(*Q_Lead_Time, Valor(QStringLiteral("CODIGO_MATERIAL")));
    const QVariant data = Valor(QStringLiteral("DATA"));
    DefineCampo(QStringLiteral("PREVISAO_ENTREGA"),
                data.isNull() ? QVariant() : QVariant(db::fromDayCount(db::toDayCount(data.toDateTime()) + dias)));
    AdrockDBDateTimeEdit2->setEnabled(false);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::CriaSolicitacao(db::Query &MTable, double CodigoMaterial, double Quantidade,
                                                            double CodigoObjetoCusto, double CodigoSolicitante)
{
    MainTable = &MTable;
    if (!MTable.active())
        MTable.open();
    // The editors show the new request while it is filled.
    dsSolicitacaoCompra->setDataSet(MainTable);
    try {
        Novo();
        MTable.fieldByName(QStringLiteral("codigo_material")).setValue(CodigoMaterial);
        MTable.fieldByName(QStringLiteral("quantidade")).setValue(Quantidade);
        MTable.fieldByName(QStringLiteral("codigo_objeto_custo_orcamento")).setValue(CodigoObjetoCusto);
        MTable.fieldByName(QStringLiteral("codigo_funcionario")).setValue(CodigoSolicitante);
        DefineCampo(QStringLiteral("DESC_OBJETO_CUSTO_ORCAMENTO"),
                    BuscaValor(QStringLiteral("Quira_Ger.Objeto_Custo"), QStringLiteral("descricao"),
                               QStringLiteral("codigo_objeto_custo"), QString(), CodigoObjetoCusto));
        DefineCampo(QStringLiteral("NOME_FUNCIONARIO"),
                    BuscaValor(QStringLiteral("QUIRA_RH.FUNCIONARIO"), QStringLiteral("nome"),
                               QStringLiteral("codigo_funcionario"), QString(), CodigoSolicitante));
        db::Query &m = *Q_Pesquisa_Material;
        m.close();
        m.paramByName(QStringLiteral("material")).setAsFloat(CodigoMaterial);
        m.open();
        for (const char *campo : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA"})
            DefineCampo(QLatin1String(campo), m.isEmpty() ? QVariant() : m.fieldByName(QLatin1String(campo)).value());

        if (!DBEdit2->text().isEmpty()) {
            // The account stays when the group configures it; otherwise the group's own.
            const ContaContabil::FamiliaGrupo material =
                ContaContabil::familiaGrupo(CodigoDigitado(db::textOf(Valor(QStringLiteral("codigo_material")))));
            const CodigoDigitado atual(db::textOf(Valor(QStringLiteral("codigo_empenho"))));
            QVariant conta = ContaContabil::empenhoConfigurado(*Q_Checagem3, material, atual).empenho;
            if (conta.isNull())
                conta = ContaContabil::empenhoDoGrupo(*Q_Checagem2, material);
            DefineCampo(QStringLiteral("CODIGO_EMPENHO"), conta);
            DefineCampo(QStringLiteral("DESCRICAO_EMPENHO"),
                        conta.isNull() ? QVariant()
                                       : BuscaValor(QStringLiteral("Quira_Ger.Empenho"), QStringLiteral("descricao"),
                                                    QStringLiteral("codigo_empenho"), QString(), conta));
        }
        exec();
    } catch (...) {
        CancelaEdicao();
        throw;
    }
    CancelaEdicao();
}
