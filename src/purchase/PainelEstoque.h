#pragma once
#include <QFrame>
#include <QVariant>

class QLabel;
class QTimer;
class QToolButton;
namespace db { class Query; }

// The stock panel of the request entry screen ("GrupoEstoque", 372 x 181 px, Arial):
// a material's stock (current, minimum, maximum), its consumption (this month, last
// month, the quarter's average) and what is pending for it (requests, purchase orders,
// the latest price), for the request's warehouse, company and date, and the button
// that lists the pending requests, shown when some are. While a material code is
// being typed it shows, after a pause, the name and figures of the material typed.
// Nothing in it can be edited.
class PainelEstoque : public QFrame {
    Q_OBJECT
public:
    explicit PainelEstoque(QWidget *parent);

    // What the figures are about besides the material: the request's warehouse (0: the
    // material's default), company, date, year and number.
    struct Solicitacao {
        double almoxarifado = 0;
        QVariant empresa, data, ano, numero;
    };

    // The figures of a material for the request (0 or less: every figure "0.00").
    void atualiza(double material, const Solicitacao &solicitacao);
    // The material typed, after the pause: its name and figures when the user may
    // request it; no material otherwise.
    void mostraPrevia(double material, const Solicitacao &solicitacao);
    // The pending requests of the material shown (TF_SolicitacoesPendentes, modal).
    void mostraPendentes(const Solicitacao &solicitacao);
    // The material whose figures are shown.
    double material() const { return m_material; }
    // A column value as a number, null being 0.
    static double ValorNumerico(const QVariant &Valor);

    // Title bars, captions, figures
    QLabel *pnlTituloEstoque, *pnlTituloConsumo, *pnlTituloPendentes;
    QLabel *lblEstoqueAtual, *lblEstoqueMinimo, *lblEstoqueMaximo;
    QLabel *lblConsumoAtual, *lblConsumoAnterior, *lblConsumoMedio;
    QLabel *lblSolicitacoesPendentes, *lblOrdensPendentes, *lblPrecoUltimaCompra;
    QLabel *stEstoqueInicial, *stEstoqueMinimo, *stEstoqueMaximo;
    QLabel *stConsumoAtual, *stConsumoAnterior, *stConsumoTrimestral;
    QLabel *stSolicitacoesPendentes, *stOrdensPendentes, *stPrecoUltimaCompra;
    QToolButton *B_SolicitacoesPendentes;
    // The name of the material whose code is being typed, while its figures show.
    QLabel *stMaterialPrevia;
    // The name and figures of the material being typed.
    db::Query *Q_PreviaMaterial;
    // The pause in typing a material code after which the panel shows that material
    // (restarted at every key; its interval may be changed).
    QTimer *tmPreviaMaterial;

private:
    // The nine figures from the current row of `painel` (zeros without a row; "0.00"
    // without a query).
    void mostraFiguras(db::Query *painel);

    double m_material = 0;
};
