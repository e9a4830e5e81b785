/*
 * Builds and runs the detail window of one purchase request, whose controls edit the record in
 * MainTable through dsSolicitacaoCompra. The constructor creates the controls and connects their
 * events. FormShow then opens the whole screen and closes parts of it again by record state, type,
 * origin and locks, so later steps override earlier ones. Field checks hand the record, and often
 * a context, to the rule functions; a returned Recusa is either only told to the user or also
 * thrown as Abort to stop the action. Lookups hand over the same checks as typing, and the queries
 * in consultas are shared by the rules and the cost object editor.
 */
#include "U_Detalhe_Solicitacao_Compra_Usuario.h"

#include "AnexosSolicitacao.h"
#include "CamposSolicitacao.h"
#include "CodigoDigitado.h"
#include "ContaContabil.h"
#include "MaterialSolicitacao.h"
#include "PesquisaCodigo.h"
#include "Registro.h"
#include "SqlContaContabil.h"
#include "SqlDetalheSolicitacao.h"
#include "SqlMaterial.h"

#include "db/Query.h"
#include "db/Values.h"
#include "framework/Abort.h"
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
// The group is fixed to this height, and the window loses the same amount when the group is
// hidden; both uses must keep the same value.
constexpr int AlturaClassificacao = 79;

// The system's colours of an editor's background.
QColor corJanela() { return QApplication::palette().color(QPalette::Base); }
// Background of the company, material and quantity editors while the request's state locks them.
QColor corMenu() { return QApplication::palette().color(QPalette::Window); }
QColor corBotao() { return QApplication::palette().color(QPalette::Button); }
// Background of the request date while the configuration keeps it read-only.
const QColor Prata(192, 192, 192);

// The value of APROVADO that marks a request as approved.
const QString Sim = QStringLiteral("S");

} // namespace

TF_Detalhe_Solicitacao_Compra_Usuario::TF_Detalhe_Solicitacao_Compra_Usuario(QWidget *parent)
    : TF_DetailGrid2(parent), consultas(this)
{
    setObjectName(QStringLiteral("F_Detalhe_Solicitacao_Compra_Usuario"));
    resize(791, 646);
    // The show handler sets the height the request needs, whatever the controls ask for.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // Must exist before any control is created, because the bound controls take this pointer. It
    // has no data set until PreparaExibicao or CriaSolicitacao gives it one.
    dsSolicitacaoCompra = tela::cria<DataSource>(this, "dsSolicitacaoCompra");

    // The order matters: the tab order and the events use editors and the stock panel that the
    // first two calls create.
    criaCabecalho();
    criaPaginas();
    ordemDeTabulacao();
    ligaEventos();

    // FormCreate
    vOrigem = QStringLiteral("P");
    // FormShow reads this mode, so a caller that wants the request only shown has to set
    // tmVisualizacao before showing the window.
    _modoOperacao = tmInsertUpdate;
    retranslateUi();
}

TF_Detalhe_Solicitacao_Compra_Usuario::~TF_Detalhe_Solicitacao_Compra_Usuario() = default;

// The base class goes first, so the title set here is the one that stays.
void TF_Detalhe_Solicitacao_Compra_Usuario::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(QStringLiteral("Detalhe Solicitação de Compra"));
}

// ---- The screen ----

void TF_Detalhe_Solicitacao_Compra_Usuario::criaCabecalho()
{
    // Kept as a member because the locks enable and disable the header as a whole.
    QFrame *p = cabecalho = tela::cria<QFrame>(this, "Panel1");
    p->setFixedHeight(108);
    DataSource *ds = dsSolicitacaoCompra;
    QLabel *rotuloTipo = tela::rotulo(p, {"Label1", "Tipo Solicitação"});
    tipo = tela::campo<DBRadioGroup>(p, "AdrockDBRadioGroup1", ds, "TIPO");
    empresa = tela::linhaCodigo(p, ds, {"Label2", "Empresa"}, {"DBEdit1", "CODIGO_EMPRESA"}, "b_Empresa",
                                {"DBTxtEmpresa", "RAZAO_SOCIAL"});
    QLabel *rotuloSolicitacao = tela::rotulo(p, {"Label3", "Solicitação"});
    ano = tela::campo<DBEdit>(p, "DBEdit8", ds, "ANO_SOLICITACAO");
    numero = tela::campo<DBEdit>(p, "DBEdit7", ds, "NUMERO_SOLICITACAO");
    QLabel *rotuloData = tela::rotulo(p, {"Label4", "Data"});
    data = tela::data(p, ds, {"AdrockDBDateTimeEdit1", "DATA"});

    // Index 0 stores "1" (stock) and index 1 stores "2" (direct application). The rest of the
    // window tests the index, so the order of the two items must not change.
    tipo->setItems({QStringLiteral("Estoque"), QStringLiteral("Aplicação Direta")}, {QStringLiteral("1"), QStringLiteral("2")});
    tipo->setColumns(2);
    tipo->setFlat(true);
    tipo->setTabStop(false);
    tipo->layout()->setContentsMargins(0, 0, 0, 0);
    ano->setFixedWidth(34);
    numero->setFixedWidth(76);

    tela::Grade(p, QMargins(4, 2, 4, 2))
        .linha({rotuloTipo, {tipo, 1}})
        .linha(empresa)
        .linha({rotuloSolicitacao, tela::linha({ano, numero}, true)})
        .linha({rotuloData, tela::linha({data}, true)})
        .estica(1);
    Corpo->addWidget(p);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::criaPaginas()
{
    paginas = tela::cria<QTabWidget>(this, "PageControl1");
    // Tab then never stops on the page headers and runs through the fields only.
    paginas->tabBar()->setFocusPolicy(Qt::NoFocus);
    geral = tela::cria<QWidget>(paginas, "TabSheet1");
    // The attachments of the request live on their own tab.
    paginaAnexos = tela::cria<QWidget>(paginas, "Anexos");
    paginas->addTab(geral, QStringLiteral("Geral"));
    paginas->addTab(paginaAnexos, QStringLiteral("Anexos"));
    criaGeral(geral);
    // Created once with the window; FormShow tells it which request to open by year and number,
    // and FormClose calls its GravaPendente.
    AnexosDaSolicitacao = new AnexosSolicitacao(this, paginaAnexos);
    Corpo->addWidget(paginas, 1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::criaGeral(QWidget *p)
{
    DataSource *ds = dsSolicitacaoCompra;
    almoxarifado = tela::linhaCodigo(p, ds, {"Label5", "Almoxarifado"}, {"DBEdit13", "CODIGO_ALMOXARIFADO"},
                                     "B_Almoxarifado", {"DBTxtAlmoxarifado", "NOME_ALMOXARIFADO"});
    material = tela::linhaCodigo(p, ds, {"Label6", "Material"}, {"DBEdit2", "CODIGO_MATERIAL"}, "SpeedButton6",
                                 {"DBTxtMaterial", "MATERIAL"});
    QLabel *rotuloFamilia = tela::rotulo(p, {"Label7", "Família"});
    familia = tela::nome(p, ds, {"DBText2", "FAMILIA"});
    QLabel *rotuloGrupo = tela::rotulo(p, {"Label8", "Grupo"});
    grupo = tela::nome(p, ds, {"DBText3", "GRUPO"});
    QLabel *rotuloMarca = tela::rotulo(p, {"Label9", "Marca"});
    marca = tela::campo<DBEdit>(p, "DBEdit5", ds, "MARCA");
    QLabel *rotuloQuantidade = tela::rotulo(p, {"Label10", "Qtde"});
    quantidade = tela::numero(p, ds, {"DBEdit3", "QUANTIDADE"});
    unidade = tela::nome(p, ds, {"DBTxtQuantidade", "UNIDADE_MEDIDA"});
    QLabel *rotuloPrevisao = tela::rotulo(p, {"Label11", "Prev. Entrega"});
    previsaoEntrega = tela::data(p, ds, {"AdrockDBDateTimeEdit2", "PREVISAO_ENTREGA"});
    solicitante = tela::linhaCodigo(p, ds, {"Label12", "Solicitante"}, {"DBEdit11", "CODIGO_FUNCIONARIO"}, "b_usuario",
                                    {"DBTxtSolicitante", "NOME_FUNCIONARIO"});
    // The name has no field, unlike those of the other code rows. Its text is set by hand in
    // PreparaExibicao and VerificaOrdemServico, and has to be cleared by hand wherever the code is
    // dropped.
    ordemServico = tela::linhaCodigo(p, ds, {"lblOrdemServico", "Ordem Serviço"},
                                     {"edtOrdemServico", "SEQUENCIAL_ORDEM_SERVICO"}, "btnOrdemServico",
                                     {"txtOrdemServico", nullptr});
    prioridade = tela::campo<DBCheckBox>(p, "DBCheckBox1", ds, "PRIORIDADE");
    QLabel *rotuloObservacao = tela::rotulo(p, {"Label13", "Observação"}, Qt::AlignRight | Qt::AlignTop);
    observacao = tela::memo(p, ds, {"DBMemo1", "OBSERVACAO"}, QSize(681, 74), 1024);
    QLabel *rotuloUsoInterno = tela::rotulo(p, {"Label16", "Uso Interno"}, Qt::AlignRight | Qt::AlignTop);
    usoInterno = tela::memo(p, ds, {"DBMemo2", "USO_INTERNO"}, QSize(681, 59), 250);

    rotuloGrupo->setContentsMargins(8, 0, 0, 0);
    marca->setMaxLength(60);
    prioridade->setText(QStringLiteral("Prioridade Compra?"));
    prioridade->setValueChecked(QStringLiteral("1"));
    prioridade->setValueUnchecked(QStringLiteral("0"));

    // The group and the stock panel must exist before the grid below places them.
    criaClassificacao(p);
    painelEstoque = new PainelEstoque(p);

    tela::Grade g(p, QMargins(2, 4, 2, 2));
    g.layout()->setVerticalSpacing(3);
    g.layout()->setHorizontalSpacing(4);
    g.linha(almoxarifado)
        .linha(material)
        .linha({rotuloFamilia, tela::linha({{familia, 1}, rotuloGrupo, {grupo, 1}})})
        .linha({rotuloMarca, marca})
        .linha({rotuloQuantidade, tela::linha({quantidade, {unidade, 1}})})
        .linha({rotuloPrevisao, tela::linha({previsaoEntrega}, true)})
        .linha(solicitante)
        .linha(ordemServico)
        .linha({nullptr, prioridade})
        .linha({rotuloObservacao, {observacao, 2}})
        .linha({rotuloUsoInterno, {usoInterno, 2}})
        .linha({{classificacao, 3}})
        .estica(1);
    // The stock panel stands right of the fields, from the warehouse to the service order.
    g.layout()->addWidget(painelEstoque, 0, 2, 8, 1, Qt::AlignTop | Qt::AlignRight);
    // The twelve lines above fill rows 0 to 11, so row 12 is the empty one that takes the spare
    // height. A line added above moves this number up, and also the panel's span of 8 rows when it
    // comes before the service order.
    g.layout()->setRowStretch(12, 1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::criaClassificacao(QWidget *pagina)
{
    // Kept as a member because the group is shown and hidden as a whole, and its visibility
    // decides whether the account is checked.
    QGroupBox *g = classificacao = tela::cria<QGroupBox>(pagina, "GroupBox1");
    DataSource *ds = dsSolicitacaoCompra;
    // "Empenho" is only the first caption; AjustaClassificacao replaces it with "Conta Contábil"
    // under the unified chart of accounts.
    conta = tela::linhaCodigo(g, ds, {"Label15", "Empenho"}, {"DBEdit14", "CODIGO_EMPENHO"}, "SpeedButton5",
                              {"DBText1", "DESCRICAO_EMPENHO"});
    objetoCusto = tela::linhaCodigo(g, ds, {"Label14", "Objeto Custo"}, {"DBEdit12", "CODIGO_OBJETO_CUSTO_ORCAMENTO"},
                                    "SpeedButton4", {"DBText4", "DESC_OBJETO_CUSTO_ORCAMENTO"});
    g->setTitle(QStringLiteral("Classificação Consumo"));
    g->setFixedHeight(AlturaClassificacao);
    tela::tituloNegrito(g);
    tela::Grade(g, QMargins(6, 2, 6, 4)).linha(conta).linha(objetoCusto).estica(1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::ordemDeTabulacao()
{
    // The type is chosen with the mouse; Tab starts at the company.
    const QList<QWidget *> ordem{empresa.codigo,     ano,         numero,      data,       almoxarifado.codigo,
                                 material.codigo,    marca,       quantidade,  previsaoEntrega, solicitante.codigo,
                                 ordemServico.codigo, prioridade, observacao,  usoInterno, conta.codigo,
                                 objetoCusto.codigo};
    // Each call puts one editor right after the one before it, so the pairs must be linked from
    // first to last: company to year, then year to number, and so on.
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));
}

void TF_Detalhe_Solicitacao_Compra_Usuario::ligaEventos()
{
    tela::aoClicar(empresa.pesquisa, this, &T::b_EmpresaClick);
    tela::aoClicar(almoxarifado.pesquisa, this, &T::B_AlmoxarifadoClick);
    tela::aoClicar(material.pesquisa, this, &T::SpeedButton6Click);
    tela::aoClicar(solicitante.pesquisa, this, &T::b_usuarioClick);
    tela::aoClicar(ordemServico.pesquisa, this, &T::btnOrdemServicoClick);
    tela::aoClicar(conta.pesquisa, this, &T::SpeedButton5Click);
    tela::aoClicar(objetoCusto.pesquisa, this, &T::SpeedButton4Click);
    tela::aoClicar(painelEstoque->B_SolicitacoesPendentes, this, &T::B_SolicitacoesPendentesClick);
    // Typing a material code: one look at the material after a pause, never one per key.
    guard::connect(painelEstoque->tmPreviaMaterial, &QTimer::timeout, this, [this] { PreviaMaterial(); });
    // textEdited comes only from typing, not from text set by the program. Starting a timer that
    // already runs restarts it, so the timeout counts from the last key.
    connect(material.codigo, &QLineEdit::textEdited, painelEstoque->tmPreviaMaterial, qOverload<>(&QTimer::start));
    guard::connect(tipo, &DBRadioGroup::clicked, this, [this] { AdrockDBRadioGroup1Click(tipo); });
    // The cost object follows what the account says of it, whoever asked the account.
    consultas.Q_ContaContabil->afterOpen = [this](db::Query &) { LiberaObjetoCusto(); };
    tela::aoSair(empresa.codigo, this, &T::DBEdit1Exit);
    tela::aoSair(conta.codigo, this, &T::DBEdit14Exit);
    tela::aoSair(objetoCusto.codigo, this, &T::DBEdit12Exit);
    // Connects the exit checks of the warehouse, material, requester and service order. They are
    // set there and not here because the viewing mode removes them and a later showing puts them
    // back.
    DesligaEdicao(false);

    // What is no code is refused by the field's own message before it reaches the record.
    exigeCodigo(empresa.codigo, [this] { return CamposSolicitacao::empresaSemPermissao(registro()); });
    exigeCodigo(almoxarifado.codigo, [] { return CamposSolicitacao::almoxarifadoInexistente(); });
    exigeCodigo(material.codigo, [this] { return MaterialSolicitacao::inexistente(Contexto()); });
    exigeCodigo(solicitante.codigo, [this] { return CamposSolicitacao::funcionarioInexistente(registro()); });
    exigeCodigo(ordemServico.codigo, [this] {
        // The description is bound to no field, so without this the name of the former order would
        // stay beside the refused code.
        ordemServico.nome->clear();
        return CamposSolicitacao::ordemServicoInexistente();
    });
    exigeCodigo(conta.codigo, [this] { return ContaContabil::contaInexistente(registro(), Contexto()); });
    exigeCodigo(objetoCusto.codigo, [this] { return ContaContabil::objetoCustoInexistente(registro()); });
    exigeQuantidade();
}

// Installs the format check of a code editor. The message is built by a function called only at
// the refusal, so it reflects the record and the settings of that moment. The function is copied
// into the handler, which outlives this call.
void TF_Detalhe_Solicitacao_Compra_Usuario::exigeCodigo(DBEdit *editor, const std::function<Recusa()> &inexistente)
{
    editor->onCheck = [this, editor, inexistente] {
        const CodigoDigitado codigo(editor->text());
        // An empty editor passes, so a code can be cleared. Anything else must be a valid code and
        // also fit the column.
        if (codigo.vazio() || (codigo.valido() && codigo.cabeNoCampo()))
            return;
        RecusaNoEditor(inexistente());
    };
}

void TF_Detalhe_Solicitacao_Compra_Usuario::exigeQuantidade()
{
    // The column holds 11 digits before the decimal separator and 4 after it.
    quantidade->onCheck = [this] {
        // An empty quantity passes here; only text that is present is measured against the limits,
        // so 12 digits before the separator are refused.
        if (quantidade->text().isEmpty() || QuantidadeDigitada(quantidade->text(), 11, 4, nullptr))
            return;
        RecusaNoEditor(CamposSolicitacao::quantidadeInvalida());
    };
}

// Turns the exit checks of four editors off or on and remembers which. Turning them off also
// disables "new" and "save"; turning them on does not enable these again, which PreparaExibicao
// does itself.
void TF_Detalhe_Solicitacao_Compra_Usuario::DesligaEdicao(bool desliga)
{
    m_edicaoDesligada = desliga;
    if (desliga) {
        B_Novo->setEnabled(false);
        B_Grava->setEnabled(false);
        // Otherwise leaving a field of a request that is only being viewed would still run its
        // check and could hold the user there with a refusal.
        for (DBEdit *e : {almoxarifado.codigo, material.codigo, solicitante.codigo, ordemServico.codigo})
            e->onExit = nullptr;
        return;
    }
    tela::aoSair(almoxarifado.codigo, this, &T::DBEdit13Exit);
    tela::aoSair(material.codigo, this, &T::DBEdit2Exit);
    tela::aoSair(solicitante.codigo, this, &T::DBEdit11Exit);
    tela::aoSair(ordemServico.codigo, this, &T::edtOrdemServicoExit);
}

// ---- The request, its context and its refusals ----

Registro TF_Detalhe_Solicitacao_Compra_Usuario::registro() const { return Registro(*MainTable); }

// Also false while no request is attached, so callers can ask without testing MainTable first.
bool TF_Detalhe_Solicitacao_Compra_Usuario::Inserindo() const
{
    return MainTable && MainTable->state() == db::Query::State::Insert;
}

bool TF_Detalhe_Solicitacao_Compra_Usuario::EmEdicao() const
{
    return MainTable && MainTable->state() == db::Query::State::Edit;
}

// isHidden tells whether the group itself was hidden. isVisible would also be false while the
// window is not on screen yet, as during FormShow, or while the attachments tab is in front, and
// the account would then go unchecked.
bool TF_Detalhe_Solicitacao_Compra_Usuario::ClassificacaoVisivel() const { return !classificacao->isHidden(); }

// Built anew for each rule call, because the type can change the visibility of the group and the
// showing flag changes during FormShow. It carries a pointer to the window's own queries, so it
// must not be kept longer than the window.
ContextoSolicitacao TF_Detalhe_Solicitacao_Compra_Usuario::Contexto()
{
    ContextoSolicitacao c;
    c.planoContasUnificado = plano_contas_unificado;
    c.utilizaBaixa = Utiliza_Baixa_Solicit_Compra;
    c.classificacaoVisivel = ClassificacaoVisivel();
    c.exibindo = m_exibindo;
    c.consultas = &consultas;
    return c;
}

// Finds the control to focus for the field a refusal names. Gives null when the refusal names no
// field or no editor of this data source is bound to it; letter case does not count.
QWidget *TF_Detalhe_Solicitacao_Compra_Usuario::editorDe(const QString &campo) const
{
    if (campo.isEmpty())
        return nullptr;
    for (QWidget *w : findChildren<QWidget *>()) {
        const DataControl *c = dynamic_cast<DataControl *>(w);
        // Labels can be bound to a field as well, but they only show it, so they are passed over
        // in the search for an editor.
        if (c && !qobject_cast<QLabel *>(w) && c->dataSource() == dsSolicitacaoCompra
            && c->dataField().compare(campo, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

// Tells the user and moves the focus to the field when it has an editor that can take it. It
// returns normally, so the caller goes on; a check that must stop uses RecusaNoEditor.
void TF_Detalhe_Solicitacao_Compra_Usuario::Avisa(const Recusa &recusa)
{
    UiServices::instance().message(recusa.mensagem, recusa.tipo, this);
    QWidget *foco = editorDe(recusa.campo);
    if (foco && podeFocar(foco))
        foco->setFocus(Qt::OtherFocusReason);
}

// Never returns: the exception leaves the calling check at once, so code after a refusal runs only
// for accepted values. In VerificaMaterial, for example, the stock panel is not updated for a
// refused material.
void TF_Detalhe_Solicitacao_Compra_Usuario::RecusaNoEditor(const Recusa &recusa)
{
    Avisa(recusa);
    throw Abort();
}

// Changes only the background in a copy of the control's own palette, leaving its other colours
// alone. It does not lock or unlock anything; callers do that separately.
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
    // Contexto() passes this flag on, so the rules can tell a check made while showing from one
    // made while editing. The local Fim clears it on every way out, also when a check throws.
    m_exibindo = true;
    struct Fim {
        bool &exibindo;
        ~Fim() { exibindo = false; }
    } fim{m_exibindo};

    // From here the order is the rule: first everything is opened, then state, type and origin
    // close parts of it, and the locks come last. With AplicaTravas before AjustaPorOrigem, a
    // batch would enable the quantity of a request already in a purchase process.
    PreparaExibicao();
    AjustaPorEstado();
    // The request date may be typed only where the configuration allows it.
    const bool dataLivre = ValorConfiguracao(QStringLiteral("DATA_SOLICITACAO_COMPRA")).toInt() != 0;
    // Read-only and not disabled, so the date can still take the focus; AjustaPorEstado makes it
    // the first field of an existing request.
    data->setReadOnly(!dataLivre);
    Cor(data, dataLivre ? corJanela() : Prata);
    AjustaClassificacao();
    AjustaOrdemServicoPorTipo();
    AnexosDaSolicitacao->Abre(registro().valor("ANO_SOLICITACAO"), registro().valor("NUMERO_SOLICITACAO"));
    AjustaPorOrigem();
    AplicaTravas();

    // The checks of the fields the request already holds name them; a refusal ends the
    // showing, with the screen locked as its mode says.
    try {
        // A new request can already hold a company and a requester when it opens, so both are
        // checked before the user types anything.
        if (Inserindo()) {
            VerificaEmpresa();
            VerificaSolicitante();
        }
        if (vOrigem == QLatin1String("L")) {
            // Each field is paired with its check, and they run in this order. A null field is
            // skipped, and the first check that throws ends the list; the company only warns, so
            // it does not stop the ones after it.
            const std::pair<const char *, void (T::*)()> verificacoes[] = {
                {"CODIGO_FUNCIONARIO", &T::VerificaSolicitante}, {"CODIGO_MATERIAL", &T::VerificaMaterial},
                {"CODIGO_ALMOXARIFADO", &T::VerificaAlmoxarifado}, {"CODIGO_EMPRESA", &T::VerificaEmpresa},
                {"CODIGO_EMPENHO", &T::VerificaConta},           {"CODIGO_OBJETO_CUSTO_ORCAMENTO", &T::VerificaObjetoCusto}};
            for (const auto &[campo, verifica] : verificacoes)
                if (!registro().nulo(campo))
                    (this->*verifica)();
        }
        // The base class shows the window only after the checks, so a refusal above keeps this
        // call from running.
        TF_DetailGrid2::FormShow(Sender);
    } catch (...) {
        if (_modoOperacao == tmVisualizacao)
            DesligaVisualizacao();
        throw;
    }
    if (_modoOperacao == tmVisualizacao)
        DesligaVisualizacao();
}

// Undoes whatever an earlier showing left behind, since the same window can be shown again for
// another request. It also loads the settings that the following steps read.
void TF_Detalhe_Solicitacao_Compra_Usuario::PreparaExibicao()
{
    // First of all, because later steps read the type from its bound control and so depend on the
    // record being attached.
    dsSolicitacaoCompra->setDataSet(MainTable);
    paginas->setCurrentWidget(geral);
    plano_contas_unificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Utiliza_Baixa_Solicit_Compra = ValorConfiguracao(QStringLiteral("Utiliza_Baixa_Solicit_Compra")).toInt();
    // The last showing was in viewing mode and removed four exit checks; they are connected again
    // before this request is edited.
    if (m_edicaoDesligada)
        DesligaEdicao(false);
    m_travada = false;
    m_aprovada = false;
    m_emProcesso = false;

    HabilitaControles(cabecalho, true);
    HabilitaControles(paginas, true);
    for (QWidget *w : std::initializer_list<QWidget *>{material.pesquisa, empresa.codigo, empresa.pesquisa, B_Grava,
                                                       material.codigo, quantidade})
        w->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{empresa.codigo, material.codigo, quantidade})
        Cor(w, corJanela());
    // MostraClassificacao may hide it again later in the showing, once the type and the chart of
    // accounts are known.
    classificacao->show();
    // Year and number come from the numbering of the request: never typed.
    ano->setReadOnly(true);
    numero->setReadOnly(true);
    // A new request is numbered by its batch: "new" is offered only inside a batch.
    const bool novo = vOrigem == QLatin1String("L");
    B_Novo->setEnabled(novo);
    Novo1->setEnabled(novo);
    // Comes after the pages were enabled as a whole, which would otherwise open the account again
    // for a user who may not change it.
    HabilitaEmpenho();
    AtualizaPainelEstoque(PainelEstoque::ValorNumerico(registro().valor("CODIGO_MATERIAL")));
    // A null order reads as 0, and both leave the description empty instead of showing text that
    // belongs to no order.
    const double ordem = registro().valor("SEQUENCIAL_ORDEM_SERVICO").toDouble();
    ordemServico.nome->setText(ordem != 0 ? registro().valor("DESCRICAO_ORDEM_SERVICO").toString() : QString());
}

// A new request keeps its type open and starts there. Any other has its type fixed and starts at
// the date, and only one in edit state is also examined for a purchase process, data replication
// and approval. The flags set here are applied later by AplicaTravas.
void TF_Detalhe_Solicitacao_Compra_Usuario::AjustaPorEstado()
{
    if (Inserindo()) {
        FirstTabField = tipo;
        return;
    }
    // If this opens Q_ContaContabil, its afterOpen handler also sets the cost object editor for
    // the account the request already has.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(registro().valor("CODIGO_EMPENHO").toDouble());
    // The type of an existing request does not change.
    tipo->setEnabled(false);
    FirstTabField = data;
    if (!EmEdicao())
        return;
    // A null process number reads as 0 and counts as not being in a process.
    m_emProcesso = registro().valor("NUMERO_PROCESSO").toDouble() != 0;
    if (ValorConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1) {
        empresa.codigo->setEnabled(false);
        empresa.pesquisa->setEnabled(false);
        Cor(empresa.codigo, corMenu());
    }
    m_aprovada = registro().valor("APROVADO").toString() == Sim;
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AjustaClassificacao()
{
    conta.rotulo->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    MostraClassificacao();
}

// Fits the group and the window height to the chart of accounts and the type. Without the unified
// chart the group always shows, at 660. With it, direct application shows the group at 685, while
// stock, or no type chosen, hides it at 685 - 79 = 606. Runs at showing and again when the type
// changes.
void TF_Detalhe_Solicitacao_Compra_Usuario::MostraClassificacao()
{
    if (plano_contas_unificado != 1) {
        classificacao->show();
        resize(width(), AlturaEmpenho);
    } else if (tipo->itemIndex() == 1) {
        classificacao->show();
        resize(width(), AlturaUnificado);
    } else {
        classificacao->hide();
        resize(width(), AlturaUnificado - AlturaClassificacao);
    }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AjustaOrdemServicoPorTipo()
{
    // A stock request has no service order; one of direct application may have one.
    const int indice = tipo->itemIndex();
    // With no type chosen the index is -1, and the service order stays as it is.
    if (indice != 0 && indice != 1)
        return;
    const bool aplicacaoDireta = indice == 1;
    ordemServico.codigo->setEnabled(aplicacaoDireta);
    ordemServico.pesquisa->setEnabled(aplicacaoDireta);
    Cor(ordemServico.codigo, aplicacaoDireta ? corJanela() : corBotao());
    // The field can be written only while the record is being inserted or edited. This write
    // happens during the showing too, which is why FormClose cancels the edit of a locked request.
    if (!aplicacaoDireta && (Inserindo() || EmEdicao())) {
        registro().define("SEQUENCIAL_ORDEM_SERVICO", {});
        ordemServico.nome->clear();
    }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AjustaPorOrigem()
{
    if (vOrigem != QLatin1String("L"))
        return;
    // The batch fixes most of the request.
    quantidade->setEnabled(true);
    marca->setEnabled(true);
    // In a batch, material and delivery date are open only while the request is being inserted;
    // afterwards quantity and brand can still be changed.
    const bool inserindo = Inserindo();
    for (QWidget *w : std::initializer_list<QWidget *>{material.codigo, material.pesquisa, previsaoEntrega})
        w->setEnabled(inserindo);
    for (QWidget *w : std::initializer_list<QWidget *>{empresa.codigo, empresa.pesquisa, solicitante.codigo,
                                                       solicitante.pesquisa, almoxarifado.codigo, almoxarifado.pesquisa,
                                                       ordemServico.codigo, ordemServico.pesquisa, data, tipo, prioridade,
                                                       usoInterno})
        w->setEnabled(false);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AplicaTravas()
{
    // A request in a purchase process keeps material and quantity, whoever opened it.
    if (m_emProcesso) {
        for (QWidget *w : std::initializer_list<QWidget *>{material.codigo, quantidade, material.pesquisa})
            w->setEnabled(false);
        Cor(material.codigo, corMenu());
        Cor(quantidade, corMenu());
    }
    // An approved request is looked at, never changed ("new" would save it first).
    if (m_aprovada) {
        HabilitaControles(cabecalho, false);
        HabilitaControles(paginas, false);
        B_Grava->setEnabled(false);
        B_Novo->setEnabled(false);
        // Tells FormClose to drop the pending edit instead of letting the base class deal with it.
        m_travada = true;
    }
}

// Runs after the checks of FormShow, also when one of them refused. Cancelling at this point
// discards what the showing and its checks wrote into the record, so viewing leaves no edit open.
void TF_Detalhe_Solicitacao_Compra_Usuario::DesligaVisualizacao()
{
    HabilitaControles(cabecalho, false);
    HabilitaControles(paginas, false);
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
    // After the cancel, so the base class finds no edit pending on a locked request. The
    // attachments follow it and are not reached if it throws.
    TF_DetailGrid2::FormClose(Sender, Action);
    AnexosDaSolicitacao->GravaPendente();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_NovoClick(QObject *Sender)
{
    // The button's state is the rule for the whole action, so a call that does not come from a
    // click on it obeys the same locks.
    if (!B_Novo->isEnabled())
        return;
    TF_DetailGrid2::B_NovoClick(Sender);
    // A new request starts on the general page, even when the attachments were in front.
    paginas->setCurrentWidget(geral);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_GravaClick(QObject *Sender)
{
    // Approved and viewed requests have this button disabled, and the test keeps them from being
    // saved by another route.
    if (!B_Grava->isEnabled())
        return;
    TF_DetailGrid2::B_GravaClick(Sender);
}

// ---- Field checks ----

void TF_Detalhe_Solicitacao_Compra_Usuario::MudaTipo()
{
    // A refused type stops here, before the screen or any other field follows it.
    if (auto recusa = CamposSolicitacao::tipo(registro()))
        RecusaNoEditor(*recusa);
    // Must come before the account check, because the visibility set here decides whether the
    // account is checked and is also passed to the rules. Under the unified chart, a change to
    // stock hides the group and skips that check.
    MostraClassificacao();
    if (ClassificacaoVisivel())
        VerificaConta();
    VerificaMaterial();
    // The account is read only after both checks, so a change they make to it counts. With the
    // group showing and no account, the cost object is cleared as well; with the group hidden it
    // is left alone.
    if (registro().nulo("CODIGO_EMPENHO") && ClassificacaoVisivel())
        registro().define("CODIGO_OBJETO_CUSTO_ORCAMENTO", {});
    // Last, so a refusal by one of the checks leaves the service order untouched.
    AjustaOrdemServicoPorTipo();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::VerificaEmpresa()
{
    // A company without permission stays in the request; the user is told and taken back to it.
    if (auto aviso = CamposSolicitacao::empresa(registro()))
        Avisa(*aviso);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::VerificaAlmoxarifado()
{
    if (auto recusa = CamposSolicitacao::almoxarifado(registro()))
        RecusaNoEditor(*recusa);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::VerificaMaterial()
{
    // What was typed is checked now: a look at it still waiting is dropped.
    painelEstoque->tmPreviaMaterial->stop();
    // On this way out the stock panel is not refreshed and the delivery date is not worked out.
    if (MaterialSolicitacao::semMaterial(registro()))
        return;
    if (auto recusa = MaterialSolicitacao::verifica(registro(), Contexto()))
        RecusaNoEditor(*recusa);
    // Only an accepted material gets here, so the panel follows the record and replaces any
    // preview shown while typing.
    AtualizaPainelEstoque(registro().valor("CODIGO_MATERIAL").toDouble());
    if (Inserindo())
        PrevisaoEntrega();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::VerificaSolicitante()
{
    if (auto recusa = CamposSolicitacao::solicitante(registro()))
        RecusaNoEditor(*recusa);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::VerificaOrdemServico()
{
    // An order that is not open stays in the request; the user is told and taken back to it.
    QString descricao;
    const std::optional<Recusa> aviso = CamposSolicitacao::ordemServico(registro(), descricao);
    // Written with or without a warning, because the code stays in the request and its name has to
    // match it.
    ordemServico.nome->setText(descricao);
    if (aviso)
        Avisa(*aviso);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::VerificaConta()
{
    if (auto recusa = ContaContabil::verificaConta(registro(), Contexto()))
        RecusaNoEditor(*recusa);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::VerificaObjetoCusto()
{
    if (auto recusa = ContaContabil::verificaObjetoCusto(registro(), Contexto()))
        RecusaNoEditor(*recusa);
}

// ---- Stock panel ----

PainelEstoque::Solicitacao TF_Detalhe_Solicitacao_Compra_Usuario::SolicitacaoDoPainel() const
{
    // registro() dereferences MainTable, so a request must be attached; PreviaMaterial tests that
    // before it asks for these values.
    const Registro r = registro();
    return {PainelEstoque::ValorNumerico(r.valor("CODIGO_ALMOXARIFADO")), r.valor("CODIGO_EMPRESA"), r.valor("DATA"),
            r.valor("ANO_SOLICITACAO"), r.valor("NUMERO_SOLICITACAO")};
}

void TF_Detalhe_Solicitacao_Compra_Usuario::AtualizaPainelEstoque(double CodigoMaterial)
{
    painelEstoque->atualiza(CodigoMaterial, SolicitacaoDoPainel());
}

double TF_Detalhe_Solicitacao_Compra_Usuario::MaterialDoPainel() const { return painelEstoque->material(); }

void TF_Detalhe_Solicitacao_Compra_Usuario::PreviaMaterial()
{
    // Only while the material field is the one being typed in.
    if (m_edicaoDesligada || !MainTable || focusWidget() != material.codigo)
        return;
    // Taken from the editor and not from the record, which does not have the code yet while it is
    // being typed.
    const CodigoDigitado codigo(material.codigo->text());
    if (!codigo.valido() || !codigo.cabeNoCampo())
        return; // nothing that could be a material: nothing asked
    // Writes nothing to the record; the real check comes with VerificaMaterial when the field is
    // left.
    painelEstoque->mostraPrevia(codigo.valor(), SolicitacaoDoPainel());
}

void TF_Detalhe_Solicitacao_Compra_Usuario::MostraSolicitacoesPendentes()
{
    painelEstoque->mostraPendentes(SolicitacaoDoPainel());
}

// ---- Lookups ----

bool TF_Detalhe_Solicitacao_Compra_Usuario::Foca(const tela::LinhaCodigo &linha)
{
    // The field left is checked first; its refusal keeps the focus there.
    if (focusWidget() != linha.codigo)
        linha.codigo->setFocus(Qt::OtherFocusReason);
    // False when the field left refused its content and kept the focus. The lookup is then given
    // up, so no search opens over a wrong value.
    return focusWidget() == linha.codigo;
}

// Common path of all lookups: focus, search, then the check. `verifica` is the same check that
// typing uses, so a chosen code has to meet the same rules; `focaAntes` is false where the focus
// was already moved or need not be.
void TF_Detalhe_Solicitacao_Compra_Usuario::Pesquisa(const tela::LinhaCodigo &linha, bool focaAntes, const QString &sql,
                                                     int campoPadrao, const ParametrosPesquisa &parametros,
                                                     const std::function<void()> &verifica)
{
    if (focaAntes && !Foca(linha))
        return;
    PesquisaCodigo{sql, campoPadrao, 3, parametros}.escolhe(dsSolicitacaoCompra, linha.codigo->dataField(), verifica);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PesquisaEmpresa()
{
    Pesquisa(empresa, true, SqlDetalheSolicitacao::pesquisaEmpresa(), 2, {}, [this] { VerificaEmpresa(); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PesquisaAlmoxarifado()
{
    // The focus is not moved first here. The company is read from the record at the click, so the
    // list follows the company the request has at that moment.
    Pesquisa(almoxarifado, false, SqlDetalheSolicitacao::pesquisaAlmoxarifado(), 2,
             {{QStringLiteral("CODIGO_EMPRESA"), registro().valor("CODIGO_EMPRESA")}}, [this] { VerificaAlmoxarifado(); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PesquisaMaterial()
{
    const bool modoBaixa = Utiliza_Baixa_Solicit_Compra == 1;
    ParametrosPesquisa parametros;
    if (modoBaixa) {
        // The materials stocked in the request's warehouse; none while it has none.
        const CodigoDigitado almoxarifado = registro().codigo("CODIGO_ALMOXARIFADO");
        // `almoxarifado` is the local code here, not the row of controls with the same name. A
        // missing or invalid code is bound as null, which equals no warehouse in SQL.
        parametros << qMakePair(QStringLiteral("codigo_almoxarifado"),
                                almoxarifado.valido() ? QVariant(almoxarifado.texto()) : QVariant());
    }
    Pesquisa(material, true, SqlMaterial::pesquisaMateriais(modoBaixa, registro().estoque()), 2, parametros,
             [this] { VerificaMaterial(); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PesquisaSolicitante()
{
    Pesquisa(solicitante, true, SqlDetalheSolicitacao::pesquisaFuncionario(), 2, {}, [this] { VerificaSolicitante(); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PesquisaOrdemServico()
{
    Pesquisa(ordemServico, true, SqlDetalheSolicitacao::pesquisaOrdemServico(), 3, {},
             [this] { VerificaOrdemServico(); });
}

// ---- Consumption classification ----

void TF_Detalhe_Solicitacao_Compra_Usuario::HabilitaEmpenho()
{
    // The answer has three cases: permission enables editor, button and caption; a user who is no
    // employee gets editor and button disabled but the caption untouched; any other answer
    // disables all three.
    const ContaContabil::AlteracaoConta alteracao = ContaContabil::alteracaoConta();
    const bool permitida = alteracao == ContaContabil::AlteracaoConta::Permitida;
    conta.codigo->setEnabled(permitida);
    conta.pesquisa->setEnabled(permitida);
    // A user who is no employee keeps the caption as it was.
    if (alteracao != ContaContabil::AlteracaoConta::SemFuncionario)
        conta.rotulo->setEnabled(permitida);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::verifica_conta_contabil(double codigo_empenho)
{
    ContaContabil::verificaContaContabil(registro(), Contexto(), codigo_empenho);
}

// Runs each time Q_ContaContabil opens, whichever rule or lookup opened it. MainTable is tested
// before the record is read, because the query may open with no request attached; the cost object
// is then locked. The editor becomes read-only while the search button is disabled.
void TF_Detalhe_Solicitacao_Compra_Usuario::LiberaObjetoCusto()
{
    // An approved request keeps its cost object.
    const bool livre = ContaContabil::objetoCustoDa(*consultas.Q_ContaContabil) == ContaContabil::ObjetoCusto::AEscolher
        && MainTable && registro().valor("APROVADO").toString() != Sim;
    objetoCusto.pesquisa->setEnabled(livre);
    objetoCusto.codigo->setReadOnly(!livre);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PesquisaConta()
{
    // A refusal ends the lookup before any search, which under the unified chart needs the
    // material's family and group as parameters.
    if (auto recusa = ContaContabil::materialAntesDaPesquisa(registro()))
        RecusaNoEditor(*recusa);
    const bool unificado = plano_contas_unificado == 1;
    ParametrosPesquisa parametros;
    if (unificado) {
        const ContaContabil::FamiliaGrupo doMaterial = ContaContabil::familiaGrupo(registro().codigo("CODIGO_MATERIAL"));
        parametros = {{QStringLiteral("CODIGO_EMPRESA"), registro().valor("CODIGO_EMPRESA")},
                      {QStringLiteral("CODIGO_FAMILIA"), doMaterial.familia},
                      {QStringLiteral("CODIGO_GRUPO"), doMaterial.grupo}};
    }
    Pesquisa(conta, true, SqlContaContabil::pesquisaConta(unificado), 2, parametros, [this] { VerificaConta(); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PesquisaObjetoCusto()
{
    // Done here and not in Pesquisa, which gets false below: leaving the account field runs its
    // check, and that can change the account query read further down.
    if (!Foca(objetoCusto))
        return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil(registro().valor("CODIGO_EMPENHO").toDouble());
    // An account that allows several cost objects offers only those.
    db::Query &contaContabil = *consultas.Q_ContaContabil;
    // The query may hold no row, so that is tested before its field is read. A possui_objeto_custo
    // of 2 limits the list to the account's cost objects, while 0 or 1 searches all those of the
    // user.
    const bool daConta = unificado && !contaContabil.isEmpty()
        && contaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asFloat() > 1;
    // The user name goes to both statements; the account is added only for the one that filters by
    // it.
    ParametrosPesquisa parametros{{QStringLiteral("username"), UsuarioBanco()}};
    if (daConta)
        parametros << qMakePair(QStringLiteral("codigo_conta_contabil"),
                                contaContabil.fieldByName(QStringLiteral("codigo_conta_contabil")).value());
    Pesquisa(objetoCusto, false, SqlContaContabil::pesquisaObjetoCusto(daConta), 2, parametros,
             [this] { VerificaObjetoCusto(); });
}

void TF_Detalhe_Solicitacao_Compra_Usuario::PrevisaoEntrega()
{
    if (!Inserindo())
        return;
    // When the rule answers true the date editor is closed, and otherwise it is open for typing.
    // Existing requests never get here, so their editor keeps the state the showing gave it.
    previsaoEntrega->setEnabled(!ContaContabil::previsaoPeloPrazo(registro(), Contexto()));
}

// Creates a request from values the caller already has and lets the user complete it in this
// window. The window keeps a pointer to MTable, so the table must live as long as the window uses
// it.
void TF_Detalhe_Solicitacao_Compra_Usuario::CriaSolicitacao(db::Query &MTable, double CodigoMaterial, double Quantidade,
                                                            double CodigoObjetoCusto, double CodigoSolicitante)
{
    MainTable = &MTable;
    if (!MTable.active())
        MTable.open();
    // The editors show the new request while it is filled.
    dsSolicitacaoCompra->setDataSet(MainTable);
    try {
        // The new record has to exist before the values are written into it, and the window runs
        // only once it is filled.
        Novo();
        CamposSolicitacao::criada(registro(), Contexto(), {CodigoMaterial, Quantidade, CodigoObjetoCusto, CodigoSolicitante});
        exec();
    } catch (...) {
        // Both ways out call CancelaEdicao, so a failure while filling or showing is cleaned up
        // the same way before the caller gets the exception.
        CancelaEdicao();
        throw;
    }
    CancelaEdicao();
}
