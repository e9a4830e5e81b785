#include "U_SolicitacaoCompraLote.h"

#include "EstilosGrade.h"
#include "SituacaoSolicitacao.h"
#include "SqlSolicitacaoCompra.h"
#include "SqlSolicitacaoLote.h"
#include "U_SolicitacaoCompraLoteDetalhe.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/UpdateSql.h"
#include "db/Values.h"
#include "framework/Ambiente.h"
#include "framework/U_QUIRA.h"
#include "framework/Abort.h"
#include "framework/DBControls.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"
#include "framework/UiServices.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SituacaoSolicitacao;

namespace {
const QString Visao = QStringLiteral("cxGridPrincipalDBBandedTableView1");

// The fields whose change in a batch header is copied into every request of the batch.
const char *const CamposPropagados[] = {"CODIGO_FUNCIONARIO",       "CODIGO_ALMOXARIFADO", "PRIORIDADE",
                                        "SEQUENCIAL_ORDEM_SERVICO", "TIPO",                "USO_INTERNO"};

// The counters of a batch, as Q_SolicitacaoRelacionada gives them and the list shows them.
const char *const Contadores[] = {"quantidade_solicitacao", "aguardando_aprovacao", "aprovadas", "reprovadas",
                                  "em_compras",             "compradas",            "baixadas"};

void pintaTexto(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::ButtonText, cor);
    w->setPalette(p);
}
} // namespace

TF_SolicitacaoCompraLote::TF_SolicitacaoCompraLote(QWidget *parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_SolicitacaoCompraLote"));
    resize(1104, 469);

    // Tool bar of the base: no filter, no print, no main search.
    guard::connect(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    B_Filtro->hide();
    B_Filtro->setEnabled(false);
    B_Print->hide();
    B_Print->setEnabled(false);
    B_Pesquisa_Principal->setEnabled(false);

    // Search fields
    PnlParametros = new QFrame(this);
    PnlParametros->setObjectName(QStringLiteral("PnlParametros"));
    PnlParametros->setFixedHeight(93);
    auto *grade = new QGridLayout(PnlParametros);
    grade->setContentsMargins(8, 4, 8, 4);

    lblEmpresa = new QLabel(PnlParametros);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    DBComboBoxEmpresa = new DBLookupComboBox(PnlParametros);
    DBComboBoxEmpresa->setObjectName(QStringLiteral("DBComboBoxEmpresa"));
    DBComboBoxEmpresa->setFixedWidth(408);
    lblEmpresa->setBuddy(DBComboBoxEmpresa);

    lblPeriodo = new QLabel(PnlParametros);
    lblPeriodo->setObjectName(QStringLiteral("lblPeriodo"));
    edtDataInicial = new DBDateEdit(PnlParametros);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new DBDateEdit(PnlParametros);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    lblPeriodo->setBuddy(edtDataInicial);

    Label1 = new QLabel(PnlParametros);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto caixa = [this](const char *nome, Situacao s, bool marcada) {
        auto *c = new QCheckBox(PnlParametros);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(marcada);
        pintaTexto(c, corSituacao(s));
        guard::connect(c, &QCheckBox::clicked, this, [this, c] { B_LocalizaClick(c); });
        return c;
    };
    chkAguardaAprovacao = caixa("chkAguardaAprovacao", AguardandoAprovacao, true);
    chkAprovadas = caixa("chkAprovadas", Aprovada, true);
    chkNaoAprovadas = caixa("chkNaoAprovadas", Reprovada, false);
    chkEmCompras = caixa("chkEmCompras", EmCompra, true);
    chkCompradas = caixa("chkCompradas", Comprada, false);
    chkIncompletas = caixa("chkIncompletas", Incompleta, false);

    grade->addWidget(lblEmpresa, 0, 0);
    grade->addWidget(DBComboBoxEmpresa, 1, 0);
    grade->addWidget(lblPeriodo, 0, 1, 1, 2);
    grade->addWidget(edtDataInicial, 1, 1);
    grade->addWidget(edtDataFinal, 1, 2);
    grade->addWidget(Label1, 2, 0);
    auto *situacoes = new QHBoxLayout;
    for (QCheckBox *c : {chkAguardaAprovacao, chkAprovadas, chkNaoAprovadas, chkEmCompras, chkCompradas, chkIncompletas})
        situacoes->addWidget(c);
    situacoes->addStretch(1);
    grade->addLayout(situacoes, 3, 0, 1, 4);
    grade->setColumnStretch(3, 1);
    Corpo->addWidget(PnlParametros);

    // Queries
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(SqlSolicitacaoLote::empresas());
    DS_Empresa = new DataSource(this, Q_Empresa);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    DBComboBoxEmpresa->setListSource(DS_Empresa);
    DBComboBoxEmpresa->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBComboBoxEmpresa->setListField(QStringLiteral("RAZAO_SOCIAL"));

    MainTable->setSql(SqlSolicitacaoLote::lista());
    UPD_MainTable->insertSql = SqlSolicitacaoLote::insereLote();
    UPD_MainTable->modifySql = SqlSolicitacaoLote::alteraLote();
    UPD_MainTable->deleteSql = SqlSolicitacaoLote::excluiLote();
    MainTable->afterInsert = [this](db::Query &q) { MainTableAfterInsert(q); };
    MainTable->beforePost = [this](db::Query &q) { MainTableBeforePost(q); };

    Q_SolicitacaoRelacionada = new db::Query(this);
    Q_SolicitacaoRelacionada->setObjectName(QStringLiteral("Q_SolicitacaoRelacionada"));
    Q_SolicitacaoRelacionada->setSql(SqlSolicitacaoLote::solicitacaoRelacionada());

    Q_SolicitacaoCompraPadrao = new db::Query(this);
    Q_SolicitacaoCompraPadrao->setObjectName(QStringLiteral("Q_SolicitacaoCompraPadrao"));
    Q_SolicitacaoCompraPadrao->setSql(SqlSolicitacaoCompra::solicitacaoAvulsa());
    Q_SolicitacaoCompraPadrao->setCachedUpdates(true);
    UPD_SolicitacaoCompraPadrao = new db::UpdateSql(this);
    UPD_SolicitacaoCompraPadrao->setObjectName(QStringLiteral("UPD_SolicitacaoCompraPadrao"));
    UPD_SolicitacaoCompraPadrao->insertSql = SqlSolicitacaoCompra::insere(SqlSolicitacaoCompra::Origem::Omite);
    UPD_SolicitacaoCompraPadrao->modifySql = SqlSolicitacaoCompra::altera();
    UPD_SolicitacaoCompraPadrao->deleteSql = SqlSolicitacaoCompra::exclui();
    Q_SolicitacaoCompraPadrao->setUpdateObject(UPD_SolicitacaoCompraPadrao);

    // The list
    cxGridPrincipal = new QWidget(this);
    cxGridPrincipal->setObjectName(QStringLiteral("cxGridPrincipal"));
    auto *caixaGrade = new QVBoxLayout(cxGridPrincipal);
    caixaGrade->setContentsMargins(0, 0, 0, 0);
    cxGridPrincipalDBBandedTableView1 = new DBGrid(cxGridPrincipal);
    DBGrid *v = cxGridPrincipalDBBandedTableView1;
    v->setObjectName(Visao);
    v->setReadOnly(true);
    v->setDataSource(DS_MainTable);
    caixaGrade->addWidget(v);
    Corpo->addWidget(cxGridPrincipal, 1);
    cxGridBandTV = v;

    auto coluna = [v](const char *nome, const char *campo, int largura) {
        GridColumn *c = v->addColumn(QLatin1String(campo), {}, largura, Visao + QLatin1String(nome));
        c->setReadOnly(true);
        return c;
    };
    v->addBand({});
    coluna("CODIGO_EMPRESA", "CODIGO_EMPRESA", 56);
    coluna("CHAVE_SOLICITACAO", "CHAVE_SOLICITACAO", 103);
    coluna("ANO_SOLICITACAO", "ANO_SOLICITACAO", 52);
    coluna("NUMERO_SOLICITACAO", "NUMERO_SOLICITACAO", 72);
    coluna("DATA_SOLICITACAO", "DATA_SOLICITACAO", 88)->setDisplayFormat(QString::fromLatin1(db::ShortDateFormat));
    coluna("DESCRICAO", "DESCRICAO", 171);
    coluna("ORIGEM", "DESC_ORIGEM", 65);
    coluna("TIPO", "DESC_TIPO", 57);
    coluna("MATERIAIS", "MATERIAIS", 398)->setMultiLine(true);
    for (const char *oculta : {"APROVADO", "NUMERO_PROCESSO", "ORDEM_COMPRA", "DATA_BAIXA"})
        coluna(oculta, oculta, -1)->setVisible(false);
    v->addBand({});
    coluna("DATA_FECHAMENTO", "DATA_FECHAMENTO", 150);
    coluna("USUARIO_FECHAMENTO", "USUARIO_FECHAMENTO", 194);
    v->addBand({});
    coluna("DATAAPROVACAO", "DATA_APROVACAO", 150);
    coluna("USUARIOAPROVACAO", "USUARIO_APROVACAO", 212);
    v->addBand({});
    coluna("QUANTIDADE_SOLICITACAO", "QUANTIDADE_SOLICITACAO", 79);
    coluna("AGUARDANDO_APROVACAO", "AGUARDANDO_APROVACAO", 99);
    coluna("APROVADAS", "APROVADAS", 79);
    coluna("REPROVADAS", "REPROVADAS", 90);
    coluna("EM_COMPRAS", "EM_COMPRAS", 88);
    coluna("COMPRADAS", "COMPRADAS", 85);
    coluna("BAIXADAS", "BAIXADAS", 79);
    for (int banda = 1; banda < 4; ++banda)
        v->setBandStyle(banda, EstilosGrade::CabecalhoBandaCinza());
    v->setStyles(EstilosGrade::ListaLotes());
    v->onDrawCell = [this](int row, const QString &fieldName, CellStyle &style) {
        cxGridPrincipalDBBandedTableView1CustomDrawCell(row, fieldName, style);
    };
    guard::connect(v, &DBGrid::cellDoubleClicked, this, [this, v] { cxGridPrincipalDBBandedTableView1CellDblClick(v); });

    // The search fields' own events
    guard::connect(DBComboBoxEmpresa, &DBLookupComboBox::closeUp, this,
                   [this] { DBComboBoxEmpresaCloseUp(DBComboBoxEmpresa); });
    edtDataInicial->onExit = [this] { edtDataInicialExit(edtDataInicial); };
    edtDataFinal->onExit = [this] { edtDataFinalExit(edtDataFinal); };

    // The batch detail screen lives as long as the list.
    F_SolicitacaoCompraLoteDetalhe = new TF_SolicitacaoCompraLoteDetalhe(this);

    retranslateUi();
}

TF_SolicitacaoCompraLote::~TF_SolicitacaoCompraLote()
{
    // FormDestroy: the batch detail goes first; the base then closes the list.
    delete F_SolicitacaoCompraLoteDetalhe;
    F_SolicitacaoCompraLoteDetalhe = nullptr;
    MainTable->afterInsert = nullptr;
    MainTable->beforePost = nullptr;
}

void TF_SolicitacaoCompraLote::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Solicitação de Compra"));
    lblEmpresa->setText(tr("Empresa"));
    lblPeriodo->setText(tr("Período"));
    Label1->setText(tr("Situação"));
    chkAguardaAprovacao->setText(tr("Aguardando Aprovação"));
    chkAprovadas->setText(tr("Aprovadas"));
    chkNaoAprovadas->setText(tr("Não Aprovadas"));
    chkEmCompras->setText(tr("Em Compras"));
    chkCompradas->setText(tr("Compradas"));
    chkIncompletas->setText(tr("Incompletas"));

    DBGrid *v = cxGridPrincipalDBBandedTableView1;
    v->setBandCaption(0, tr("Solicitação Compra"));
    v->setBandCaption(1, tr("Fechamento"));
    v->setBandCaption(2, tr("Aprovação"));
    v->setBandCaption(3, tr("Solicitações Relacionadas"));
    const std::pair<const char *, QString> titulos[] = {
        {"CODIGO_EMPRESA", tr("Empresa")},
        {"CHAVE_SOLICITACAO", tr("Chave")},
        {"ANO_SOLICITACAO", tr("Ano")},
        {"NUMERO_SOLICITACAO", tr("Nº Solicitação")},
        {"DATA_SOLICITACAO", tr("Data")},
        {"DESCRICAO", tr("Descrição")},
        {"ORIGEM", tr("Origem")},
        {"TIPO", tr("Tipo")},
        {"MATERIAIS", tr("Material")},
        {"DATA_FECHAMENTO", tr("Data")},
        {"USUARIO_FECHAMENTO", tr("Usuário")},
        {"DATAAPROVACAO", tr("Data")},
        {"USUARIOAPROVACAO", tr("Usuário")},
        {"QUANTIDADE_SOLICITACAO", tr("Qtde")},
        {"AGUARDANDO_APROVACAO", tr("Ag. Aprovação")},
        {"APROVADAS", tr("Aprovadas")},
        {"REPROVADAS", tr("Reprovadas")},
        {"EM_COMPRAS", tr("Em Compra")},
        {"COMPRADAS", tr("Compradas")},
        {"BAIXADAS", tr("Baixadas")}};
    for (const auto &t : titulos)
        if (GridColumn *c = v->columnNamed(Visao + QLatin1String(t.first)))
            c->setCaption(t.second);
}

// ---- Showing and searching ----

void TF_SolicitacaoCompraLote::FormShow(QObject *Sender)
{
    TF_EntryGrid5::FormShow(Sender);

    Q_Empresa->close();
    Q_Empresa->open();
    DBComboBoxEmpresa->setKeyValue(EmpresaAtual());

    const QDate hoje = DataServidor().date();
    edtDataFinal->setDate(hoje);
    edtDataInicial->setDate(hoje.addDays(-30));

    utiliza_baixa = ValorConfiguracao(QStringLiteral("Utiliza_Baixa_Solicit_Compra"));
    cxGridPrincipalDBBandedTableView1->columnNamed(Visao + QLatin1String("BAIXADAS"))
        ->setVisible(utiliza_baixa.toInt() == 1);

    B_LocalizaClick(Sender);
}

void TF_SolicitacaoCompraLote::B_LocalizaClick(QObject *Sender)
{
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable->close();
    DefineEmpresaDaPesquisa();
    MainTable->paramByName(QStringLiteral("UTILIZA_BAIXA")).setAsInteger(utiliza_baixa.toInt());
    auto data = [this](const char *nome, const QDate &d) {
        // An empty editor is no date: the search finds nothing.
        db::Param &p = MainTable->paramByName(QLatin1String(nome));
        p.setAsDate(QDateTime(d, QTime(0, 0)));
        if (!d.isValid())
            p.clear();
    };
    data("DATA_INICIAL", edtDataInicial->date());
    data("DATA_FINAL", edtDataFinal->date());
    const std::pair<const char *, QCheckBox *> chaves[] = {
        {"aguardando", chkAguardaAprovacao}, {"aprovada", chkAprovadas}, {"nao_aprovada", chkNaoAprovadas},
        {"em_compra", chkEmCompras},         {"comprada", chkCompradas}, {"incompleta", chkIncompletas}};
    for (const auto &c : chaves)
        MainTable->paramByName(QLatin1String(c.first))
            .setAsString(c.second->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    MainTable->open();
}

void TF_SolicitacaoCompraLote::DBComboBoxEmpresaCloseUp(QObject *)
{
    // Only the company changes: the rest stays as the last search set it.
    MainTable->close();
    DefineEmpresaDaPesquisa();
    MainTable->open();
}

QVariant TF_SolicitacaoCompraLote::EmpresaEscolhida() const
{
    if (!Q_Empresa->active() || Q_Empresa->isEmpty())
        return {};
    return Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

void TF_SolicitacaoCompraLote::DefineEmpresaDaPesquisa()
{
    // No permitted company at all: no company (0 would be every company), and the list is empty.
    db::Param &p = MainTable->paramByName(QStringLiteral("codigo_empresa"));
    const QVariant empresa = EmpresaEscolhida();
    p.setAsFloat(empresa.toDouble());
    if (empresa.isNull())
        p.clear();
}

void TF_SolicitacaoCompraLote::PreencheDataVazia(DBDateEdit *editor)
{
    if (!editor->date().isValid())
        editor->setDate(DataServidor().date());
}

void TF_SolicitacaoCompraLote::edtDataInicialExit(QObject *) { PreencheDataVazia(edtDataInicial); }
void TF_SolicitacaoCompraLote::edtDataFinalExit(QObject *) { PreencheDataVazia(edtDataFinal); }

void TF_SolicitacaoCompraLote::MainTableAfterOpen(db::Query &DataSet)
{
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    AbreSolicitacaoPadrao();
}

void TF_SolicitacaoCompraLote::AbreSolicitacaoPadrao()
{
    Q_SolicitacaoCompraPadrao->close();
    db::Field *id = MainTable->findField(QStringLiteral("id_solicitacao_compra"));
    Q_SolicitacaoCompraPadrao->paramByName(QStringLiteral("id_solicitacao_compra"))
        .setAsFloat(id && !id->isNull() ? id->asFloat() : 0);
    Q_SolicitacaoCompraPadrao->open();
}

// ---- Batches and requests ----

bool TF_SolicitacaoCompraLote::LinhaEhLote() const
{
    return MainTable->fieldByName(QStringLiteral("origem")).asString() == QLatin1String("L");
}

void TF_SolicitacaoCompraLote::B_NovoClick(QObject *Sender)
{
    F_SolicitacaoCompraLoteDetalhe->NovoRegistro(*MainTable);
    B_LocalizaClick(Sender);
}

void TF_SolicitacaoCompraLote::B_AlteraClick(QObject *Sender)
{
    TF_EntryGrid5::B_AlteraClick(Sender);
    // An empty list has nothing to change (the button is disabled; a menu or a double
    // click may still ask).
    if (!MainTable->active() || MainTable->isEmpty())
        return;
    if (!LinhaEhLote()) {
        OperaSolicitacaoPadrao(OperacaoSolicitacao::Altera);
    } else {
        F_SolicitacaoCompraLoteDetalhe->setUtilizaBaixa(utiliza_baixa.toInt());
        F_SolicitacaoCompraLoteDetalhe->AlteraRegistro(*MainTable);
    }
    B_LocalizaClick(Sender);
}

void TF_SolicitacaoCompraLote::B_ExcluiClick(QObject *Sender)
{
    TF_EntryGrid5::B_ExcluiClick(Sender);
    if (!MainTable->active() || MainTable->isEmpty())
        return;
    if (!LinhaEhLote())
        OperaSolicitacaoPadrao(OperacaoSolicitacao::Exclui);
    else
        F_SolicitacaoCompraLoteDetalhe->ExcluiRegistro(*MainTable, true, 0);
    B_LocalizaClick(Sender);
}

void TF_SolicitacaoCompraLote::OperaSolicitacaoPadrao(OperacaoSolicitacao Operacao)
{
    AbreSolicitacaoPadrao();
    AbreDetalheSolicitacao(Operacao, *Q_SolicitacaoCompraPadrao);
}

void TF_SolicitacaoCompraLote::AbreDetalheSolicitacao(OperacaoSolicitacao, db::Query &) {}

void TF_SolicitacaoCompraLote::cxGridPrincipalDBBandedTableView1CellDblClick(QObject *Sender)
{
    B_AlteraClick(Sender);
}

// ---- The batch row ----

void TF_SolicitacaoCompraLote::MainTableAfterInsert(db::Query &DataSet)
{
    {
        db::Query q;
        q.setSql(SqlSolicitacaoLote::funcionarioDoUsuario());
        q.paramByName(QStringLiteral("username")).setAsString(UsuarioBanco());
        q.open();
        if (!q.isEmpty())
            DataSet.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))
                .setValue(q.fieldByName(QStringLiteral("codigo_funcionario")).value());
    }
    DataSet.fieldByName(QStringLiteral("ID_SOLICITACAO_LOTE"))
        .setAsFloat(ProximoSequencial(QStringLiteral("QUIRA_MAT.SQ_SOLICITACAO_LOTE")));

    double empresa = EmpresaEscolhida().toDouble();
    if (empresa == 0)
        empresa = EmpresaAtual().toDouble();
    DataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    const QVariant nome = BuscaValor(QStringLiteral("QUIRA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
    DataSet.fieldByName(QStringLiteral("DESCRICAO_EMPRESA"))
        .setAsString(db::textOf(empresa) + QStringLiteral(" - ") + db::textOf(nome));

    const QDateTime agora = Ambiente::agora();
    DataSet.fieldByName(QStringLiteral("DATA_SOLICITACAO")).setAsDateTime(agora);
    DataSet.fieldByName(QStringLiteral("DATA_CRIACAO")).setAsDateTime(agora);
    DataSet.fieldByName(QStringLiteral("USUARIO_CRIACAO")).setAsString(UsuarioBanco());
    DataSet.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("L"));
    DataSet.fieldByName(QStringLiteral("TIPO")).setAsFloat(1);
    DataSet.fieldByName(QStringLiteral("PRIORIDADE")).setAsFloat(0);
}

void TF_SolicitacaoCompraLote::MainTableBeforePost(db::Query &DataSet)
{
    if (DataSet.fieldByName(QStringLiteral("descricao")).asString().isEmpty()) {
        UiServices::instance().message(tr("ATENÇÃO! Não foi informada a descrição da Solicitação."),
                                       UiServices::Kind::Warning, this);
        throw Abort();
    }
    if (DataSet.state() != db::Query::State::Edit)
        return;

    const double lote = DataSet.fieldByName(QStringLiteral("ID_SOLICITACAO_LOTE")).asFloat();
    Q_SolicitacaoRelacionada->close();
    Q_SolicitacaoRelacionada->paramByName(QStringLiteral("ID_SOLICITACAO_LOTE")).setAsFloat(lote);
    Q_SolicitacaoRelacionada->paramByName(QStringLiteral("UTILIZA_BAIXA")).setAsInteger(utiliza_baixa.toInt());
    Q_SolicitacaoRelacionada->open();
    if (!Q_SolicitacaoRelacionada->isEmpty())
        for (const char *nome : Contadores)
            DataSet.fieldByName(QLatin1String(nome))
                .setValue(Q_SolicitacaoRelacionada->fieldByName(QLatin1String(nome)).value());
    Q_SolicitacaoRelacionada->close();

    // A changed header goes to every request of the batch, inside the save's transaction.
    bool mudou = false;
    for (const char *nome : CamposPropagados) {
        const db::Field &f = DataSet.fieldByName(QLatin1String(nome));
        if (db::textOf(f.value()) != db::textOf(f.oldValue()))
            mudou = true;
    }
    if (!mudou)
        return;
    db::Query propaga;
    propaga.setSql(SqlSolicitacaoLote::propagaCabecalho());
    // Each value in its text form, the way the server reads it; an empty text is null.
    for (db::Param &p : propaga.params())
        p.setAsString(db::sqlTextOf(DataSet.fieldByName(p.name()).value()));
    propaga.execSql();
}

// ---- Colours ----

void TF_SolicitacaoCompraLote::cxGridPrincipalDBBandedTableView1CustomDrawCell(int row, const QString &,
                                                                               CellStyle &style)
{
    if (MainTable->state() == db::Query::State::Edit || MainTable->state() == db::Query::State::Insert)
        return;
    const DBGrid *v = cxGridPrincipalDBBandedTableView1;
    const Codigos c = Codigos::de(v->value(row, QStringLiteral("aprovado")), v->value(row, QStringLiteral("numero_processo")),
                                  v->value(row, QStringLiteral("ordem_compra")), v->value(row, QStringLiteral("data_baixa")));
    style.foreground = corDe(c, int(utiliza_baixa.toDouble()));
}

QDialog *createSolicitacaoCompraLote(QWidget *owner) { return new TF_SolicitacaoCompraLote(owner); }
