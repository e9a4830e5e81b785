/*
 * Lists the purchase requests of a company and period, batches and single requests alike, and
 * opens the right screen to add, change or delete one. FormShow sets the company, the last 30 days
 * and the write-off switch, then runs B_LocalizaClick, which fills the parameters of MainTable and
 * leaves AbreLista to choose the statement and open it. The new, change and delete buttons hand
 * the current row to the batch detail or to a request screen, then search again. The handlers on
 * MainTable fill a new batch and, when a changed one is posted, refresh its counters and copy its
 * header into its requests. utiliza_baixa is shared by the search, the counters, the colours and
 * the batch detail, so it has to be read before the first search.
 */
#include "U_SolicitacaoCompraLote.h"

#include "EstilosGrade.h"
#include "SituacaoSolicitacao.h"
#include "SqlSolicitacaoCompra.h"
#include "SqlSolicitacaoLote.h"
#include "U_Detalhe_Solicitacao_Compra_Usuario.h"
#include "U_SolicitacaoCompraLoteDetalhe.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/UpdateSql.h"
#include "db/Values.h"
#include "framework/Ambiente.h"
#include "framework/U_QUIRA.h"
#include "framework/Abort.h"
#include "framework/Construcao.h"
#include "framework/DBControls.h"
#include "framework/DBGrid.h"
#include "framework/DataSetModel.h"
#include "framework/DataSource.h"
#include "framework/UiServices.h"

#include <QCheckBox>
#include <QHash>
#include <QPointer>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <memory>

using namespace SituacaoSolicitacao;

namespace {
// Prefix of the component name of each grid column. criaGrade builds the names with it, and
// FormShow and retranslateUi find the columns by the same join, so the three must keep to one
// spelling.
const QString Visao = QStringLiteral("cxGridPrincipalDBBandedTableView1");

// Rows of the list read at a time: more than a screen holds.
constexpr int PacoteLista = 200;

// The list's statements (SqlSolicitacaoLote), built once per module: the search swaps
// one for the other by comparing their lines.
struct ConsultasDaLista {
    // Chosen when the period query answers "extenso"; the list is then read in steps, and
    // restoOrdenado can stand in for the remainder.
    QStringList porPassos = SqlSolicitacaoLote::lista();
    QStringList ordenada = SqlSolicitacaoLote::listaOrdenada();
    // Never opened as the list itself: AbreLista passes it to setRestSql, inside the same criteria
    // as the list's statement.
    QStringList restoOrdenado = SqlSolicitacaoLote::listaOrdenada(true);
    // Answers one field, "extenso", for a company and two dates.
    QStringList periodo = SqlSolicitacaoLote::periodoExtenso();
};
const ConsultasDaLista &consultasDaLista()
{
    // Built at the first call and kept. AbreLista finds the list's statement in MainTable by
    // comparing lines, so the text placed there must come from this same object.
    static const ConsultasDaLista c;
    return c;
}

// The fields whose change in a batch header is copied into every request of the batch.
const char *const CamposPropagados[] = {"CODIGO_FUNCIONARIO",       "CODIGO_ALMOXARIFADO", "PRIORIDADE",
                                        "SEQUENCIAL_ORDEM_SERVICO", "TIPO",                "USO_INTERNO"};

// The counters of a batch, as Q_SolicitacaoRelacionada gives them and the list shows them.
const char *const Contadores[] = {"quantidade_solicitacao", "aguardando_aprovacao", "aprovadas", "reprovadas",
                                  "em_compras",             "compradas",            "baixadas"};
} // namespace

// The steps depend on each other: criaConsultas binds the company box that criaParametros made,
// criaGrade uses MainTable's data source, and ligaEventos connects the widgets of both.
TF_SolicitacaoCompraLote::TF_SolicitacaoCompraLote(QWidget *parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_SolicitacaoCompraLote"));
    resize(1104, 469);
    // Tool bar of the base: no filter, no print, no main search.
    for (QToolButton *b : {B_Filtro, B_Print}) {
        b->hide();
        b->setEnabled(false);
    }
    B_Pesquisa_Principal->setEnabled(false);

    criaParametros();
    criaConsultas();
    criaGrade();
    ligaEventos();
    // The batch detail screen lives as long as the list.
    F_SolicitacaoCompraLoteDetalhe = new TF_SolicitacaoCompraLoteDetalhe(this);
    // Runs last because it writes on labels, bands and columns that the steps above create.
    retranslateUi();
}

void TF_SolicitacaoCompraLote::criaParametros()
{
    QFrame *p = PnlParametros = tela::cria<QFrame>(this, "PnlParametros");
    p->setFixedHeight(93);
    lblEmpresa = tela::cria<QLabel>(p, "lblEmpresa");
    DBComboBoxEmpresa = tela::cria<DBLookupComboBox>(p, "DBComboBoxEmpresa");
    lblPeriodo = tela::cria<QLabel>(p, "lblPeriodo");
    edtDataInicial = tela::cria<DBDateEdit>(p, "edtDataInicial");
    edtDataFinal = tela::cria<DBDateEdit>(p, "edtDataFinal");
    Label1 = tela::cria<QLabel>(p, "Label1");
    // Each situation's box in the situation's colour; a click searches again.
    auto caixa = [p](const char *nome, Situacao s, bool marcada) {
        auto *c = tela::cria<QCheckBox>(p, nome);
        c->setChecked(marcada);
        tela::corTexto(c, corSituacao(s));
        return c;
    };
    // The starting ticks decide the first search: awaiting approval, approved and in purchasing
    // are on, the other three off. FormShow does not reset them, so a later showing keeps what the
    // user ticked.
    chkAguardaAprovacao = caixa("chkAguardaAprovacao", AguardandoAprovacao, true);
    chkAprovadas = caixa("chkAprovadas", Aprovada, true);
    chkNaoAprovadas = caixa("chkNaoAprovadas", Reprovada, false);
    chkEmCompras = caixa("chkEmCompras", EmCompra, true);
    chkCompradas = caixa("chkCompradas", Comprada, false);
    chkIncompletas = caixa("chkIncompletas", Incompleta, false);

    DBComboBoxEmpresa->setFixedWidth(408);
    lblEmpresa->setBuddy(DBComboBoxEmpresa);
    lblPeriodo->setBuddy(edtDataInicial);
    tela::Grade(p, QMargins(8, 4, 8, 4))
        .linha({lblEmpresa, {lblPeriodo, 2}})
        .linha({DBComboBoxEmpresa, edtDataInicial, edtDataFinal})
        .linha({Label1})
        .linha({{tela::linha({chkAguardaAprovacao, chkAprovadas, chkNaoAprovadas, chkEmCompras, chkCompradas,
                              chkIncompletas},
                             true),
                 4}})
        .estica(3);
    Corpo->addWidget(p);
}

void TF_SolicitacaoCompraLote::criaConsultas()
{
    Q_Empresa = tela::cria<db::Query>(this, "Q_Empresa");
    Q_Empresa->setSql(SqlSolicitacaoLote::empresas());
    DS_Empresa = tela::cria<DataSource>(this, "DS_Empresa");
    DS_Empresa->setDataSet(Q_Empresa);
    DBComboBoxEmpresa->setListSource(DS_Empresa);
    DBComboBoxEmpresa->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBComboBoxEmpresa->setListField(QStringLiteral("RAZAO_SOCIAL"));

    // AbreLista later replaces these lines where it finds them. If MainTable started with any
    // other text, the search would find nothing to replace and would open that text unchanged.
    MainTable->setSql(consultasDaLista().ordenada);
    // The list shows from its first packet whatever the period; the grid reads the rest
    // on (DataSetModel::setReadAhead).
    MainTable->setPacketRecords(PacoteLista);
    // These statements save batch rows. A request made outside a batch is saved through
    // Q_SolicitacaoCompraPadrao, which has update statements of its own below.
    UPD_MainTable->insertSql = SqlSolicitacaoLote::insereLote();
    UPD_MainTable->modifySql = SqlSolicitacaoLote::alteraLote();
    UPD_MainTable->deleteSql = SqlSolicitacaoLote::excluiLote();

    Q_SolicitacaoRelacionada = tela::cria<db::Query>(this, "Q_SolicitacaoRelacionada");
    Q_SolicitacaoRelacionada->setSql(SqlSolicitacaoLote::solicitacaoRelacionada());

    Q_SolicitacaoCompraPadrao = tela::cria<db::Query>(this, "Q_SolicitacaoCompraPadrao");
    Q_SolicitacaoCompraPadrao->setSql(SqlSolicitacaoCompra::solicitacaoAvulsa());
    Q_SolicitacaoCompraPadrao->setCachedUpdates(true);
    UPD_SolicitacaoCompraPadrao = tela::cria<db::UpdateSql>(this, "UPD_SolicitacaoCompraPadrao");
    UPD_SolicitacaoCompraPadrao->insertSql = SqlSolicitacaoCompra::insere(SqlSolicitacaoCompra::Origem::Omite);
    UPD_SolicitacaoCompraPadrao->modifySql = SqlSolicitacaoCompra::altera();
    UPD_SolicitacaoCompraPadrao->deleteSql = SqlSolicitacaoCompra::exclui();
    Q_SolicitacaoCompraPadrao->setUpdateObject(UPD_SolicitacaoCompraPadrao);
}

void TF_SolicitacaoCompraLote::criaGrade()
{
    cxGridPrincipal = tela::cria<QWidget>(this, "cxGridPrincipal");
    DBGrid *v = cxGridPrincipalDBBandedTableView1 = tela::cria<DBGrid>(cxGridPrincipal, "cxGridPrincipalDBBandedTableView1");
    v->setReadOnly(true);
    v->setDataSource(DS_MainTable);
    v->dataModel()->setReadAhead(true);
    cxGridPrincipal->setLayout(tela::coluna({v}));
    Corpo->addWidget(cxGridPrincipal, 1);
    cxGridBandTV = v;

    // Columns band by band: component name, field, width (hidden when none).
    struct Coluna {
        // nome ends the component name and campo is the field shown; they can differ, as with
        // ORIGEM, which shows DESC_ORIGEM, and DATAAPROVACAO, which shows DATA_APROVACAO. Captions
        // go by nome, cell values by campo.
        const char *nome, *campo;
        int largura;
    };
    // The order of the bands matters: retranslateUi captions them by index, 0 for the request, 1
    // closing, 2 approval, 3 the related counters. A band added in the middle shifts those
    // numbers.
    const std::initializer_list<Coluna> bandas[] = {
        {{"CODIGO_EMPRESA", "CODIGO_EMPRESA", 56}, {"CHAVE_SOLICITACAO", "CHAVE_SOLICITACAO", 103},
         {"ANO_SOLICITACAO", "ANO_SOLICITACAO", 52}, {"NUMERO_SOLICITACAO", "NUMERO_SOLICITACAO", 72},
         {"DATA_SOLICITACAO", "DATA_SOLICITACAO", 88}, {"DESCRICAO", "DESCRICAO", 171}, {"ORIGEM", "DESC_ORIGEM", 65},
         {"TIPO", "DESC_TIPO", 57}, {"MATERIAIS", "MATERIAIS", 398},
         // Hidden: what the colours are computed from.
         {"APROVADO", "APROVADO", -1}, {"NUMERO_PROCESSO", "NUMERO_PROCESSO", -1},
         {"ORDEM_COMPRA", "ORDEM_COMPRA", -1}, {"DATA_BAIXA", "DATA_BAIXA", -1}},
        {{"DATA_FECHAMENTO", "DATA_FECHAMENTO", 150}, {"USUARIO_FECHAMENTO", "USUARIO_FECHAMENTO", 194}},
        {{"DATAAPROVACAO", "DATA_APROVACAO", 150}, {"USUARIOAPROVACAO", "USUARIO_APROVACAO", 212}},
        {{"QUANTIDADE_SOLICITACAO", "QUANTIDADE_SOLICITACAO", 79}, {"AGUARDANDO_APROVACAO", "AGUARDANDO_APROVACAO", 99},
         {"APROVADAS", "APROVADAS", 79}, {"REPROVADAS", "REPROVADAS", 90}, {"EM_COMPRAS", "EM_COMPRAS", 88},
         {"COMPRADAS", "COMPRADAS", 85}, {"BAIXADAS", "BAIXADAS", 79}}};
    for (const auto &banda : bandas) {
        const int b = v->addBand({});
        // The first band keeps the default header; the other three get the grey one.
        if (b > 0)
            v->setBandStyle(b, EstilosGrade::CabecalhoBandaCinza());
        for (const Coluna &c : banda) {
            GridColumn *col = v->addColumn(QLatin1String(c.campo), {}, c.largura, Visao + QLatin1String(c.nome));
            col->setReadOnly(true);
            // A width of -1 hides the column but keeps it in the grid, where the drawing handler
            // still reads its value. Removing the four hidden columns would take away what the row
            // colours are worked out from.
            col->setVisible(c.largura > 0);
        }
    }
    v->column(QStringLiteral("DATA_SOLICITACAO"))->setDisplayFormat(QString::fromLatin1(db::ShortDateFormat));
    v->column(QStringLiteral("MATERIAIS"))->setMultiLine(true);
    v->setStyles(EstilosGrade::ListaLotes());
}

void TF_SolicitacaoCompraLote::ligaEventos()
{
    using T = TF_SolicitacaoCompraLote;
    tela::aoClicar(B_Novo, this, &T::B_NovoClick);
    for (QCheckBox *c : {chkAguardaAprovacao, chkAprovadas, chkNaoAprovadas, chkEmCompras, chkCompradas, chkIncompletas})
        tela::aoClicar(c, this, &T::B_LocalizaClick);
    // The hooks sit on the query, not on a button, so they also run for rows that the batch detail
    // inserts or posts, since it is handed this same MainTable.
    MainTable->afterInsert = [this](db::Query &q) { MainTableAfterInsert(q); };
    MainTable->beforePost = [this](db::Query &q) { MainTableBeforePost(q); };
    DBGrid *v = cxGridPrincipalDBBandedTableView1;
    v->onDrawCell = [this](int row, const QString &fieldName, CellStyle &style) {
        cxGridPrincipalDBBandedTableView1CustomDrawCell(row, fieldName, style);
    };
    guard::connect(v, &DBGrid::cellDoubleClicked, this, [this, v] { cxGridPrincipalDBBandedTableView1CellDblClick(v); });
    guard::connect(DBComboBoxEmpresa, &DBLookupComboBox::closeUp, this,
                   [this] { DBComboBoxEmpresaCloseUp(DBComboBoxEmpresa); });
    // Leaving a date editor fills it when blank but does not search. A changed date reaches the
    // list at the next full search, such as a click on a situation box.
    tela::aoSair(edtDataInicial, this, &T::edtDataInicialExit);
    tela::aoSair(edtDataFinal, this, &T::edtDataFinalExit);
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
    // The first item is the component name without its prefix, not the field name. A name with no
    // column is passed over silently, so a renamed column would merely lose its caption.
    for (const auto &t : titulos)
        if (GridColumn *c = v->columnNamed(Visao + QLatin1String(t.first)))
            c->setCaption(t.second);
}

// ---- Showing and searching ----

void TF_SolicitacaoCompraLote::FormShow(QObject *Sender)
{
    TF_EntryGrid5::FormShow(Sender);

    // Closed and opened again so that each showing reads the companies afresh, before the current
    // one is selected in the box.
    Q_Empresa->close();
    Q_Empresa->open();
    DBComboBoxEmpresa->setKeyValue(EmpresaAtual());

    // The period ends today by the server's date and starts 30 days earlier: on 31 March it runs
    // from 1 March to 31 March. Both editors are set again at each showing.
    const QDate hoje = DataServidor().date();
    edtDataFinal->setDate(hoje);
    edtDataInicial->setDate(hoje.addDays(-30));

    // Must come before the search at the end, which passes the switch as a parameter. The
    // write-off counter column shows for the value 1 and no other.
    utiliza_baixa = ValorConfiguracao(QStringLiteral("Utiliza_Baixa_Solicit_Compra"));
    cxGridPrincipalDBBandedTableView1->columnNamed(Visao + QLatin1String("BAIXADAS"))
        ->setVisible(utiliza_baixa.toInt() == 1);

    B_LocalizaClick(Sender);
}

void TF_SolicitacaoCompraLote::B_LocalizaClick(QObject *Sender)
{
    TF_EntryGrid5::B_LocalizaClick(Sender);
    // The list is closed while its parameters change; AbreLista opens it again once they are all
    // set.
    MainTable->close();
    DefineEmpresaDaPesquisa();
    // A switch with no value or with text that is no number counts as 0.
    MainTable->paramByName(QStringLiteral("UTILIZA_BAIXA")).setAsInteger(utiliza_baixa.toInt());
    auto data = [this](const char *nome, const QDate &d) {
        // An empty editor is no date: the search finds nothing.
        db::Param &p = MainTable->paramByName(QLatin1String(nome));
        // Both ends of the period go in as midnight of their day, without a time of day from the
        // editors.
        p.setAsDate(QDateTime(d, QTime(0, 0)));
        if (!d.isValid())
            p.clear();
    };
    data("DATA_INICIAL", edtDataInicial->date());
    data("DATA_FINAL", edtDataFinal->date());
    // Each box becomes a parameter of "S" or "N". With the starting ticks, aguardando, aprovada
    // and em_compra are "S", and nao_aprovada, comprada and incompleta are "N".
    const std::pair<const char *, QCheckBox *> chaves[] = {
        {"aguardando", chkAguardaAprovacao}, {"aprovada", chkAprovadas}, {"nao_aprovada", chkNaoAprovadas},
        {"em_compra", chkEmCompras},         {"comprada", chkCompradas}, {"incompleta", chkIncompletas}};
    for (const auto &c : chaves)
        MainTable->paramByName(QLatin1String(c.first))
            .setAsString(c.second->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    AbreLista();
}

void TF_SolicitacaoCompraLote::AbreLista()
{
    const ConsultasDaLista &c = consultasDaLista();
    // A query of its own asks how the period should be read. It copies the company and dates from
    // MainTable, so the callers have to set those before calling AbreLista, and a cleared value is
    // copied as cleared.
    db::Query periodo;
    periodo.setSql(c.periodo);
    for (const char *nome : {"codigo_empresa", "data_inicial", "data_final"})
        periodo.paramByName(QLatin1String(nome)) = MainTable->paramByName(QLatin1String(nome));
    periodo.open();
    // The list's statement is swapped where it stands: a filter wraps it in its
    // criteria, which a new search keeps. The walk's rest, asked for whole (Ctrl+End), is
    // read sorted by the server, wrapped the same way, unless a sort of the user's (an
    // ORDER BY after the list) orders the list otherwise.
    const bool extenso = periodo.fieldByName(QStringLiteral("extenso")).asBoolean();
    // A long period takes the statement read in steps; any other takes the one the server sorts
    // whole.
    const QStringList &escolhida = extenso ? c.porPassos : c.ordenada;
    // resto stays empty unless the swap below fills it, and is set in either case, so a rest
    // statement left by an earlier search does not outlive it.
    QStringList sql = MainTable->sql(), resto;
    // Either statement may be standing, depending on what the previous search chose, so both are
    // looked for. When the choice has not changed, the text is replaced by itself.
    for (const QStringList *anterior : {&c.porPassos, &c.ordenada}) {
        // Finds the statement as an unbroken run of whole lines, so a filter has to put its
        // criteria around those lines and not alter them.
        const auto onde = std::search(sql.cbegin(), sql.cend(), anterior->cbegin(), anterior->cend());
        if (onde != sql.cend()) {
            const int i = int(onde - sql.cbegin());
            const QStringList antes = sql.mid(0, i), depois = sql.mid(i + anterior->size());
            // Looks just at the lines after the list, so an ORDER BY inside the statement itself
            // is not taken for the user's. Leading blanks and letter case do not matter.
            const bool ordenadaPeloUsuario = std::any_of(depois.cbegin(), depois.cend(), [](const QString &linha) {
                return linha.trimmed().startsWith(QLatin1String("ORDER BY"), Qt::CaseInsensitive);
            });
            sql = antes + escolhida + depois;
            if (extenso && !ordenadaPeloUsuario)
                resto = antes + c.restoOrdenado + depois;
            break;
        }
    }
    // The parameter values were set before this swap and must still apply after it, so both list
    // statements have to use the same parameter names.
    MainTable->setSql(sql);
    MainTable->setRestSql(resto);
    MainTable->open();
}

void TF_SolicitacaoCompraLote::DBComboBoxEmpresaCloseUp(QObject *)
{
    // Only the company changes: the rest stays as the last search set it.
    MainTable->close();
    // Goes after the close and before AbreLista, which copies the company from MainTable to
    // measure the period. Dates typed since the last search are not picked up here.
    DefineEmpresaDaPesquisa();
    AbreLista();
}

QVariant TF_SolicitacaoCompraLote::EmpresaEscolhida() const
{
    // No value, rather than 0, when there is no company to choose: DefineEmpresaDaPesquisa turns
    // that into a null parameter, while MainTableAfterInsert falls back to the current company.
    if (!Q_Empresa->active() || Q_Empresa->isEmpty())
        return {};
    // Reads the row the company query stands on, not the text of the box, so the box and the query
    // have to move together.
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

// A blank date becomes the server's today as the focus leaves, so a cleared editor does not linger
// as a search that finds nothing.
void TF_SolicitacaoCompraLote::edtDataInicialExit(QObject *) { PreencheDataVazia(edtDataInicial); }
void TF_SolicitacaoCompraLote::edtDataFinalExit(QObject *) { PreencheDataVazia(edtDataFinal); }

void TF_SolicitacaoCompraLote::MainTableAfterOpen(db::Query &DataSet)
{
    // The base's work comes first, then the single request is opened for the row the fresh list
    // stands on.
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    AbreSolicitacaoPadrao();
}

void TF_SolicitacaoCompraLote::AbreSolicitacaoPadrao()
{
    Q_SolicitacaoCompraPadrao->close();
    db::Field *id = MainTable->findField(QStringLiteral("id_solicitacao_compra"));
    // A row with no request id, or a list without that field, asks for id 0 instead of keeping the
    // request of an earlier row.
    Q_SolicitacaoCompraPadrao->paramByName(QStringLiteral("id_solicitacao_compra"))
        .setAsFloat(id && !id->isNull() ? id->asFloat() : 0);
    Q_SolicitacaoCompraPadrao->open();
}

// ---- Batches and requests ----

bool TF_SolicitacaoCompraLote::LinhaEhLote() const
{
    // "L" is the mark that MainTableAfterInsert puts on a new batch. Any other origin is handled
    // as a request made outside a batch.
    return MainTable->fieldByName(QStringLiteral("origem")).asString() == QLatin1String("L");
}

void TF_SolicitacaoCompraLote::B_NovoClick(QObject *Sender)
{
    // The batch is inserted in the list's own query, where MainTableAfterInsert gives it its
    // starting values. The search that follows puts the list back under its criteria.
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
    // The kind of row decides both the screen and the query it works on: a single request is read
    // again into Q_SolicitacaoCompraPadrao, while a batch is changed directly in MainTable.
    if (!LinhaEhLote()) {
        OperaSolicitacaoPadrao(OperacaoSolicitacao::Altera);
    } else {
        // Handed over before the opening, so the batch detail already works with the switch this
        // list read when it was shown.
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
    // Searches again even when the request turned out to be gone, which is how the row leaves the
    // list.
    B_LocalizaClick(Sender);
}

void TF_SolicitacaoCompraLote::OperaSolicitacaoPadrao(OperacaoSolicitacao Operacao)
{
    // The request was last opened for the row current when the list opened. The user may have
    // moved since, so it is read again for the row current now; otherwise the wrong request would
    // be opened.
    AbreSolicitacaoPadrao();
    AbreDetalheSolicitacao(Operacao, *Q_SolicitacaoCompraPadrao);
}

void TF_SolicitacaoCompraLote::AbreDetalheSolicitacao(OperacaoSolicitacao Operacao, db::Query &Tabela)
{
    if (Tabela.isEmpty()) {
        // Another user removed it since the list was read.
        UiServices::instance().message(tr("A solicitação não existe mais. A lista será atualizada."),
                                       UiServices::Kind::Warning, this);
        // Returning is enough here: the change and delete handlers search again afterwards, and
        // that is the update the message announces.
        return;
    }
    // A fresh entry screen for each opening, released whatever happens.
    const std::unique_ptr<TF_Detalhe_Solicitacao_Compra_Usuario> entrada =
        std::make_unique<TF_Detalhe_Solicitacao_Compra_Usuario>(this);
    // Set before the opening, because the screen arranges its controls by origin while it is being
    // shown.
    entrada->vOrigem = QStringLiteral("P");
    // The screen is destroyed when this method returns, so the opening call has to last for as
    // long as the user works in it.
    if (Operacao == OperacaoSolicitacao::Altera)
        entrada->AlteraRegistro(Tabela);
    else
        entrada->ExcluiRegistro(Tabela);
}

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
        // A database user with no employee on record leaves the requester unset, and the insert
        // goes on.
        if (!q.isEmpty())
            DataSet.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))
                .setValue(q.fieldByName(QStringLiteral("codigo_funcionario")).value());
    }
    // The key is given at insert, so the batch has it before it is first saved.
    DataSet.fieldByName(QStringLiteral("ID_SOLICITACAO_LOTE"))
        .setAsFloat(ProximoSequencial(QStringLiteral("QUIRA_MAT.SQ_SOLICITACAO_LOTE")));

    // The company chosen in the list wins. No choice converts to 0, and 0 gives way to the user's
    // current company, so the batch does not start under company 0.
    double empresa = EmpresaEscolhida().toDouble();
    if (empresa == 0)
        empresa = EmpresaAtual().toDouble();
    DataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    const QVariant nome = BuscaValor(QStringLiteral("QUIRA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
    // Fills the description beside the code: for company 3 it is "3 - " followed by its
    // RAZAO_SOCIAL.
    DataSet.fieldByName(QStringLiteral("DESCRICAO_EMPRESA"))
        .setAsString(db::textOf(empresa) + QStringLiteral(" - ") + db::textOf(nome));

    // Read once, so the request date and the creation date of a new batch are exactly equal.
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
    // Applies to new and changed batches alike. Abort ends the post, so nothing below runs and the
    // row stays unsaved.
    if (DataSet.fieldByName(QStringLiteral("descricao")).asString().isEmpty()) {
        UiServices::instance().message(tr("ATENÇÃO! Não foi informada a descrição da Solicitação."),
                                       UiServices::Kind::Warning, this);
        throw Abort();
    }
    // A new batch stops here: refreshing the counters and copying the header concern a batch that
    // was already saved.
    if (DataSet.state() != db::Query::State::Edit)
        return;

    const double lote = DataSet.fieldByName(QStringLiteral("ID_SOLICITACAO_LOTE")).asFloat();
    Q_SolicitacaoRelacionada->close();
    Q_SolicitacaoRelacionada->paramByName(QStringLiteral("ID_SOLICITACAO_LOTE")).setAsFloat(lote);
    Q_SolicitacaoRelacionada->paramByName(QStringLiteral("UTILIZA_BAIXA")).setAsInteger(utiliza_baixa.toInt());
    Q_SolicitacaoRelacionada->open();
    // The counters are counted again in the database and written into the row being posted, under
    // the same field names, so it does not keep the figures of the last search. With no answer
    // they stay as they were.
    if (!Q_SolicitacaoRelacionada->isEmpty())
        for (const char *nome : Contadores)
            DataSet.fieldByName(QLatin1String(nome))
                .setValue(Q_SolicitacaoRelacionada->fieldByName(QLatin1String(nome)).value());
    Q_SolicitacaoRelacionada->close();

    // A changed header goes to every request of the batch, inside the save's transaction.
    bool mudou = false;
    // Compares the text of each value before and after the edit. One difference is enough to send
    // the whole header; changing the description alone copies nothing.
    for (const char *nome : CamposPropagados) {
        const db::Field &f = DataSet.fieldByName(QLatin1String(nome));
        if (db::textOf(f.value()) != db::textOf(f.oldValue()))
            mudou = true;
    }
    if (!mudou)
        return;
    // Copying the header must not overwrite unseen what another user did meanwhile to
    // the batch's requests: they are locked and must be those the batch detail listed.
    db::Query atuais;
    atuais.setSql(SqlSolicitacaoLote::versoesSolicitacoesDoLote());
    atuais.paramByName(QStringLiteral("id_solicitacao_lote")).setAsFloat(lote);
    atuais.open();
    // Maps each request id to the version of its record, the form in which the batch detail keeps
    // what it listed.
    QHash<QString, QString> encontradas;
    for (; !atuais.eof(); atuais.next())
        encontradas.insert(atuais.fieldByName(QStringLiteral("id_solicitacao_compra")).asString(),
                           atuais.fieldByName(QStringLiteral("versao_registro")).asString());
    // The maps differ when a request was added, removed or changed. If the detail listed 10 and 11
    // at version A and 11 is now at version B, the save is refused with the message for a changed
    // record, and nothing is copied.
    if (F_SolicitacaoCompraLoteDetalhe->SolicitacoesVistas() != encontradas)
        throw db::UserError(db::mensagens::registroAlterado(),
                            QStringLiteral("The requests of batch %1 changed since they were listed").arg(db::textOf(lote)));
    db::Query propaga;
    // Each parameter takes the header field of the same name, so a parameter added to this
    // statement must be named after a field of MainTable.
    propaga.setSql(SqlSolicitacaoLote::propagaCabecalho());
    // Each value in its text form, the way the server reads it; an empty text is null.
    for (db::Param &p : propaga.params())
        p.setAsString(db::sqlTextOf(DataSet.fieldByName(p.name()).value()));
    propaga.execSql();
    // Once saved, the batch detail lists the requests as they now are.
    DataSet.database()->whenCommitted([detalhe = QPointer<TF_SolicitacaoCompraLoteDetalhe>(F_SolicitacaoCompraLoteDetalhe)] {
        // Runs after the commit, when the detail screen may already be gone or its query closed;
        // the guarded pointer and this test cover both. Without the new listing,
        // SolicitacoesVistas would still describe the requests as they were before the copy.
        if (detalhe && detalhe->Q_SolicitacaoCompra->active())
            detalhe->ReabreSolicitacoes();
    });
}

// ---- Colours ----

void TF_SolicitacaoCompraLote::cxGridPrincipalDBBandedTableView1CustomDrawCell(int row, const QString &,
                                                                               CellStyle &style)
{
    // While a row is being inserted or changed, the whole list keeps its default colours.
    if (MainTable->state() == db::Query::State::Edit || MainTable->state() == db::Query::State::Insert)
        return;
    const DBGrid *v = cxGridPrincipalDBBandedTableView1;
    // The four values come from the hidden columns of the row being drawn, not from MainTable's
    // current row, which is usually another one.
    const Codigos c = Codigos::de(v->value(row, QStringLiteral("aprovado")), v->value(row, QStringLiteral("numero_processo")),
                                  v->value(row, QStringLiteral("ordem_compra")), v->value(row, QStringLiteral("data_baixa")));
    // The situation colours the text alone; the background stays as the grid's styles set it.
    style.foreground = corDe(c, int(utiliza_baixa.toDouble()));
}

// Gives callers the screen as a plain QDialog, so they need not know its class; the owner becomes
// its parent.
QDialog *createSolicitacaoCompraLote(QWidget *owner) { return new TF_SolicitacaoCompraLote(owner); }
