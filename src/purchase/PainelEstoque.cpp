/*
 * Builds a fixed-size panel of labels and fills it from one of two queries that take the same six
 * parameters. Both paths, the local query of atualiza and the member query of mostraPrevia, end in
 * one routine that writes the nine figures. Both also record the material in m_material, which
 * mostraPendentes reads later, so the list of pending requests follows what is on display. The
 * preview name stays hidden until a preview finds a row, and atualiza hides it again.
 */
#include "PainelEstoque.h"

#include "SqlMaterial.h"
#include "U_SolicitacoesPendentes.h"

#include "db/Query.h"
#include "db/Values.h"
#include "framework/Construcao.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

// The figures and how they are shown.
const QString Formato = QStringLiteral("###,##0.00");
const QString Zero = QStringLiteral("0.00");
// How long typing a material code pauses before the panel shows that material.
constexpr int Pausa = 400;

// Binds the parameters that both statements share, so one added here has to exist in both.
void parametros(db::Query &q, double material, const PainelEstoque::Solicitacao &s)
{
    q.paramByName(QStringLiteral("codigo_material")).setAsFloat(material);
    q.paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(s.almoxarifado);
    q.paramByName(QStringLiteral("data_solicitacao")).setValue(s.data);
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(s.empresa);
    q.paramByName(QStringLiteral("ano_solicitacao")).setValue(s.ano);
    q.paramByName(QStringLiteral("numero_solicitacao")).setValue(s.numero);
}

} // namespace

PainelEstoque::PainelEstoque(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GrupoEstoque"));
    setFixedSize(372, 181);
    setFrameShape(QFrame::StyledPanel);
    QFont arial = font();
    tela::defineFamilia(arial, QStringLiteral("Arial"));
    setFont(arial);
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;

    pnlTituloEstoque = tela::faixa(this, {"pnlTituloEstoque", "Estoque"});
    pnlTituloConsumo = tela::faixa(this, {"pnlTituloConsumo", "Consumo"});
    pnlTituloPendentes = tela::faixa(this, {"pnlTituloPendentes", "Solicitações e Compras Pendentes"});
    lblEstoqueAtual = tela::rotulo(this, {"lblEstoqueAtual", "Atual"}, esquerda);
    lblEstoqueMinimo = tela::rotulo(this, {"lblEstoqueMinimo", "Mínimo"}, esquerda);
    lblEstoqueMaximo = tela::rotulo(this, {"lblEstoqueMaximo", "Máximo"}, esquerda);
    lblConsumoAtual = tela::rotulo(this, {"lblConsumoAtual", "Mês atual"}, esquerda);
    lblConsumoAnterior = tela::rotulo(this, {"lblConsumoAnterior", "Mês anterior"}, esquerda);
    lblConsumoMedio = tela::rotulo(this, {"lblConsumoMedio", "Consumo Médio"}, esquerda);
    lblSolicitacoesPendentes = tela::rotulo(this, {"lblSolicitacoesPendentes", "Solicitações Pendentes"}, esquerda);
    lblOrdensPendentes = tela::rotulo(this, {"lblOrdensPendentes", "Ordens Pendentes"}, esquerda);
    lblPrecoUltimaCompra = tela::rotulo(this, {"lblPrecoUltimaCompra", "Preço da última compra"}, esquerda);
    stEstoqueInicial = tela::figura(this, "stEstoqueInicial");
    stEstoqueMinimo = tela::figura(this, "stEstoqueMinimo");
    stEstoqueMaximo = tela::figura(this, "stEstoqueMaximo");
    stConsumoAtual = tela::figura(this, "stConsumoAtual");
    stConsumoAnterior = tela::figura(this, "stConsumoAnterior");
    stConsumoTrimestral = tela::figura(this, "stConsumoTrimestral");
    stSolicitacoesPendentes = tela::figura(this, "stSolicitacoesPendentes");
    stOrdensPendentes = tela::figura(this, "stOrdensPendentes");
    stPrecoUltimaCompra = tela::figura(this, "stPrecoUltimaCompra");
    B_SolicitacoesPendentes = tela::botao(this, "B_SolicitacoesPendentes", QStyle::SP_FileDialogInfoView);
    stMaterialPrevia = tela::nome(this, nullptr, {"stMaterialPrevia", nullptr});
    // An explicit minimum width takes precedence over the label's size hint, so a long material
    // name does not demand its full width from the grid.
    stMaterialPrevia->setMinimumWidth(1);
    Q_PreviaMaterial = tela::cria<db::Query>(this, "Q_PreviaMaterial");
    Q_PreviaMaterial->setSql(SqlMaterial::previaMaterial());
    tmPreviaMaterial = tela::cria<QTimer>(this, "tmPreviaMaterial");
    // Starting the timer again while it runs begins the wait anew, so continuous typing gives one
    // timeout, after the last key.
    tmPreviaMaterial->setSingleShot(true);
    tmPreviaMaterial->setInterval(Pausa);

    // The spans of each row add up to four columns, for example 2 + 1 + 1 for the pending requests
    // with their button; a new row has to keep that sum.
    tela::Grade(this, QMargins(4, 4, 4, 4))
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
    // No material yet: zeros, no pending requests and no name.
    mostraFiguras(nullptr);
    stMaterialPrevia->hide();
}

double PainelEstoque::ValorNumerico(const QVariant &Valor) { return Valor.isNull() ? 0 : Valor.toDouble(); }

// Without a query the fixed text is written, while an empty result or a null column goes through
// ValorNumerico as 0 and is formatted. The labels and the button must already exist, which is why
// the constructor calls this after creating them.
void PainelEstoque::mostraFiguras(db::Query *painel)
{
    const std::pair<QLabel *, const char *> figuras[] = {
        {stEstoqueInicial, "estoque_atual"},          {stEstoqueMinimo, "estoque_minimo"},
        {stEstoqueMaximo, "estoque_maximo"},          {stConsumoAtual, "consumo_mes_atual"},
        {stConsumoAnterior, "consumo_mes_anterior"},  {stConsumoTrimestral, "consumo_medio_trimestral"},
        {stSolicitacoesPendentes, "qtde_solicitacao_pendente"}, {stOrdensPendentes, "oc_pendente"},
        {stPrecoUltimaCompra, "preco_ultima_compra"}};
    for (const auto &[figura, coluna] : figuras) {
        if (!painel) {
            figura->setText(Zero);
            continue;
        }
        const QVariant v = painel->isEmpty() ? QVariant() : painel->fieldByName(QLatin1String(coluna)).value();
        figura->setText(db::formatNumber(ValorNumerico(v), Formato));
    }
    const QString pendentes = stSolicitacoesPendentes->text();
    // The quantity is tested as shown text, in both spellings, because the formatted number may
    // carry a decimal comma while Zero has a point. A quantity of 3 gives another text and shows
    // the button.
    B_SolicitacoesPendentes->setVisible(pendentes != QLatin1String("0,00") && pendentes != QLatin1String("0.00"));
}

void PainelEstoque::atualiza(double material, const Solicitacao &solicitacao)
{
    stMaterialPrevia->hide();
    // Stored before the test below, so material() returns the 0 or negative code passed in when
    // the panel shows zeros.
    m_material = material;
    if (material <= 0) {
        mostraFiguras(nullptr);
        return;
    }
    db::Query painel;
    painel.setSql(SqlMaterial::painelEstoque());
    parametros(painel, material, solicitacao);
    painel.open();
    // The figures are copied into the labels as text, so the local query can end with this call.
    mostraFiguras(&painel);
}

void PainelEstoque::mostraPrevia(double material, const Solicitacao &solicitacao)
{
    db::Query &q = *Q_PreviaMaterial;
    // The query is kept between previews, so the previous material's result is closed before new
    // parameters are bound.
    q.close();
    parametros(q, material, solicitacao);
    q.open();
    if (q.isEmpty()) {
        // No material the user may request: the panel shows none.
        atualiza(0, solicitacao);
        return;
    }
    m_material = material;
    mostraFiguras(&q);
    stMaterialPrevia->setText(q.fieldByName(QStringLiteral("MATERIAL")).asString());
    stMaterialPrevia->setToolTip(tela::dicaSimples(stMaterialPrevia->text()));
    stMaterialPrevia->show();
}

void PainelEstoque::mostraPendentes(const Solicitacao &solicitacao)
{
    // The requests of the material the panel shows: the request's, or the one being typed.
    auto pendentes = std::make_unique<TF_SolicitacoesPendentes>(window());
    // Null company, year and number reach the dialog as 0, and a null date as an invalid
    // QDateTime.
    pendentes->atualiza_Grid(m_material, ValorNumerico(solicitacao.empresa), solicitacao.almoxarifado,
                             solicitacao.data.toDateTime(), ValorNumerico(solicitacao.ano),
                             ValorNumerico(solicitacao.numero));
    // exec blocks until the dialog closes; the unique_ptr then deletes it, ahead of its parent
    // window.
    pendentes->exec();
}
