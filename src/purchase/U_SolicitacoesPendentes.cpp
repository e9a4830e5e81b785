/*
 * Builds a read-only grid over one parameterised query and fills it on request. The constructor
 * wires query, data source and grid together but opens nothing, so the list stays empty until
 * atualiza_Grid binds the parameters and opens the query. Each opening then runs the after-open
 * handler, which formats the quantity field. The column table drives both the creation of the
 * columns and their captions.
 */
#include "U_SolicitacoesPendentes.h"

#include "SqlMaterial.h"

#include "db/Query.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"

#include <QFrame>
#include <QToolButton>

namespace {
const QString FormatoQuantidade = QStringLiteral("###,##0.00");
// The grid's columns, in their order, with their widths.
struct Coluna {
    const char *campo;
    int largura;
};
// retranslateUi pairs its captions with these entries by index, so a column added, removed or
// moved here needs the same change there; with a caption too few, its loop would read past the end
// of the caption array.
constexpr Coluna Colunas[] = {{"CODIGO_EMPRESA", 94}, {"DATA", 110}, {"ANO_SOLICITACAO", 143},
                              {"NUMERO_SOLICITACAO", 145}, {"QUANTIDADE", 161}};
} // namespace

TF_SolicitacoesPendentes::TF_SolicitacoesPendentes(QWidget *parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_SolicitacoesPendentes"));
    resize(690, 402);
    // Only the close button stays on the tool bar.
    for (QWidget *w : std::initializer_list<QWidget *>{Divisor1, B_Localiza, b_detalhe, b_imprime, b_grafico})
        w->hide();

    Q_SolicitacoesPendentes = new db::Query(this, QStringLiteral("Data_Base"));
    Q_SolicitacoesPendentes->setObjectName(QStringLiteral("Q_SolicitacoesPendentes"));
    Q_SolicitacoesPendentes->setSql(SqlMaterial::solicitacoesPendentes());
    Q_SolicitacoesPendentes->afterOpen = [this](db::Query &q) { Q_SolicitacoesPendentesAfterOpen(q); };
    DS_SolicitacoesPendentes = new DataSource(this, Q_SolicitacoesPendentes);
    DS_SolicitacoesPendentes->setObjectName(QStringLiteral("DS_SolicitacoesPendentes"));

    cxGrid1 = new DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->setDataSource(DS_SolicitacoesPendentes);
    for (const Coluna &c : Colunas) {
        GridColumn *coluna = cxGrid1->addColumn(QLatin1String(c.campo), QString(), c.largura,
                                                QStringLiteral("cxGrid1DBTableView1") + QLatin1String(c.campo));
        coluna->setHeaderAlignment(Qt::AlignCenter);
    }
    // Looked up by name, so QUANTIDADE has to stay in Colunas and the loop above has to run first.
    GridColumn *quantidade = cxGrid1->column(QStringLiteral("QUANTIDADE"));
    quantidade->setDisplayFormat(FormatoQuantidade);
    quantidade->setFooter(GridColumn::Summary::Sum, QStringLiteral(" ,0.00;- ,0.00"));
    cxGrid1->setFooterVisible(true);

    Corpo->setContentsMargins(0, 0, 0, 0);
    Corpo->addWidget(cxGrid1, 1);
    // Has to come after the columns are added, because it sets the caption of each one through the
    // grid.
    retranslateUi();
}

TF_SolicitacoesPendentes::~TF_SolicitacoesPendentes() = default;

void TF_SolicitacoesPendentes::retranslateUi()
{
    TF_Consult_Form5::retranslateUi();
    setWindowTitle(tr("Solicitações Pendentes"));
    const QString titulos[] = {tr("Empresa"), tr("Data"), tr("Ano"), tr("Número"), tr("Quantidade")};
    for (int i = 0; i < int(std::size(Colunas)); ++i)
        cxGrid1->column(QLatin1String(Colunas[i].campo))->setCaption(titulos[i]);
}

// Binds all six parameters on every call, so nothing from an earlier material or request carries
// over. A p_data_base of 15 March 14:30 is bound as 15 March 00:00, and an invalid one clears the
// parameter instead of keeping the previous date.
void TF_SolicitacoesPendentes::atualiza_Grid(double p_codigo_material, double p_codigo_empresa,
                                             double p_codigo_almoxarifado, const QDateTime &p_data_base,
                                             double p_ano_solicitacao, double p_numero_solicitacao)
{
    db::Query &q = *Q_SolicitacoesPendentes;
    // Closed first so that the open below runs the query again with the new values.
    q.close();
    q.paramByName(QStringLiteral("p_codigo_material")).setAsFloat(p_codigo_material);
    q.paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(p_codigo_empresa);
    q.paramByName(QStringLiteral("p_codigo_almoxarifado")).setAsFloat(p_codigo_almoxarifado);
    // The day of the date: requests up to its end count.
    if (p_data_base.isValid())
        q.paramByName(QStringLiteral("p_data_base")).setAsDateTime(QDateTime(p_data_base.date(), QTime(0, 0)));
    else
        q.paramByName(QStringLiteral("p_data_base")).clear();
    q.paramByName(QStringLiteral("p_ano_solicitacao")).setAsFloat(p_ano_solicitacao);
    q.paramByName(QStringLiteral("p_numero_solicitacao")).setAsFloat(p_numero_solicitacao);
    q.open();
}

void TF_SolicitacoesPendentes::Q_SolicitacoesPendentesAfterOpen(db::Query &DataSet)
{
    // The format is skipped when the result has no such field.
    if (db::Field *f = DataSet.findField(QStringLiteral("quantidade")))
        f->setDisplayFormat(FormatoQuantidade);
}
