#pragma once
#include "framework/C_DetailGrid2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_QUIRA.h"
#include "framework/UiServices.h"

#include <functional>

class AnexosSolicitacao;
class CodigoDigitado;
class DataControl;
class DataSource;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBRadioGroup;
class DBText;
class QGroupBox;
class QLabel;
class QTabWidget;
class QTimer;
namespace db { class Query; }

// "Detalhe Solicitação de Compra": one purchase request, typed or changed. The request
// is the current row of a query its caller owns and hands over through the openings of
// TF_DetailGrid2: the batch detail's requests (vOrigem "L": new, change, delete) or the
// batch list's request made outside a batch (vOrigem "P": change, delete). Every code
// field is checked and named when the focus leaves it; the caller's query numbers and
// validates the request when it is saved.
//
// The captions of this screen are Portuguese in every language; its messages follow
// the module's language.
class TF_Detalhe_Solicitacao_Compra_Usuario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Detalhe_Solicitacao_Compra_Usuario(QWidget *parent = nullptr);
    ~TF_Detalhe_Solicitacao_Compra_Usuario() override;

    DataSource *dsSolicitacaoCompra;

    // Header: type, company, year and number, date
    QFrame *Panel1;
    QLabel *Label1;
    DBRadioGroup *AdrockDBRadioGroup1;
    QLabel *Label2;
    DBEdit *DBEdit1;
    QToolButton *b_Empresa;
    DBText *DBTxtEmpresa;
    QLabel *Label3;
    DBEdit *DBEdit8;
    DBEdit *DBEdit7;
    QLabel *Label4;
    DBDateEdit *AdrockDBDateTimeEdit1;

    // Pages "Geral" and "Anexos"
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QWidget *Anexos;
    // The request's attachments, on the tab "Anexos".
    AnexosSolicitacao *AnexosDaSolicitacao;
    QLabel *Label5;
    DBEdit *DBEdit13;
    QToolButton *B_Almoxarifado;
    DBText *DBTxtAlmoxarifado;
    QLabel *Label6;
    DBEdit *DBEdit2;
    QToolButton *SpeedButton6;
    DBText *DBTxtMaterial;
    QLabel *Label7;
    DBText *DBText2;
    QLabel *Label8;
    DBText *DBText3;
    QLabel *Label9;
    DBEdit *DBEdit5;
    QLabel *Label10;
    DBEdit *DBEdit3;
    DBText *DBTxtQuantidade;
    QLabel *Label11;
    DBDateEdit *AdrockDBDateTimeEdit2;
    QLabel *Label12;
    DBEdit *DBEdit11;
    QToolButton *b_usuario;
    DBText *DBTxtSolicitante;
    QLabel *lblOrdemServico;
    DBEdit *edtOrdemServico;
    QToolButton *btnOrdemServico;
    QLabel *txtOrdemServico;
    DBCheckBox *DBCheckBox1;
    QLabel *Label13;
    DBMemo *DBMemo1;
    QLabel *Label16;
    DBMemo *DBMemo2;
    // "Classificação Consumo"
    QGroupBox *GroupBox1;
    QLabel *Label15;
    DBEdit *DBEdit14;
    QToolButton *SpeedButton5;
    DBText *DBText1;
    QLabel *Label14;
    DBEdit *DBEdit12;
    QToolButton *SpeedButton4;
    DBText *DBText4;

    // Stock panel: stock, consumption and pending quantities of the material
    QFrame *GrupoEstoque;
    QLabel *pnlTituloEstoque;
    QLabel *pnlTituloConsumo;
    QLabel *pnlTituloPendentes;
    QLabel *lblEstoqueAtual, *lblEstoqueMinimo, *lblEstoqueMaximo;
    QLabel *lblConsumoAtual, *lblConsumoAnterior, *lblConsumoMedio;
    QLabel *lblSolicitacoesPendentes, *lblOrdensPendentes, *lblPrecoUltimaCompra;
    QLabel *stEstoqueInicial, *stEstoqueMinimo, *stEstoqueMaximo;
    QLabel *stConsumoAtual, *stConsumoAnterior, *stConsumoTrimestral;
    QLabel *stSolicitacoesPendentes, *stOrdensPendentes, *stPrecoUltimaCompra;
    QToolButton *B_SolicitacoesPendentes;
    // The name of the material whose code is being typed, while the panel shows its
    // figures before the material is checked.
    QLabel *stMaterialPrevia;

    // Queries of the classification and of the material's names
    db::Query *Q_ContaContabil;
    db::Query *Q_Verifica_conta_contabil;
    db::Query *Q_Checagem;
    db::Query *Q_Checagem2;
    db::Query *Q_Checagem3;
    db::Query *Q_Lead_Time;
    db::Query *Q_Pesquisa_Material;
    // The connected user's permission to request the material.
    db::Query *q_validacao;
    // The name and panel figures of the material being typed.
    db::Query *Q_PreviaMaterial;
    // The pause in typing a material code after which the panel shows that material
    // (restarted at every key; its interval may be changed).
    QTimer *tmPreviaMaterial;

    // Who opened the screen: "P" the batch list (the default), "L" a batch.
    QString vOrigem;
    // Configuration switches, read at every showing.
    int plano_contas_unificado = 0;
    int Utiliza_Baixa_Solicit_Compra = 0;

    void setModoOperacao(tModoOperacao pModo);
    tModoOperacao modoOperacao() const { return _modoOperacao; }

    // Opens Q_ContaContabil for the account and fixes, frees or clears the cost object.
    void verifica_conta_contabil(double codigo_empenho);
    // A new request on MTable, filled with the arguments, and the screen shown for it.
    void CriaSolicitacao(db::Query &MTable, double CodigoMaterial, double Quantidade, double CodigoObjetoCusto,
                         double CodigoSolicitante);
    // Enables the account editor for a user who may change it.
    void HabilitaEmpenho();
    // Whether the classification group is shown (whatever tab is on top).
    bool ClassificacaoVisivel() const;

    // The stock panel for a material (0 or less: every figure "0.00"), for the
    // request's warehouse, company, date, year and number; the pending-requests
    // button shown when something is pending.
    void AtualizaPainelEstoque(double CodigoMaterial);
    // A column value as a number, null being 0.
    static double ValorNumerico(const QVariant &Valor);
    // The material whose figures the panel shows.
    double MaterialDoPainel() const { return m_materialPainel; }

    // Handlers
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void AdrockDBRadioGroup1Click(QObject *Sender);
    virtual void DBEdit1Exit(QObject *Sender);
    virtual void DBEdit13Exit(QObject *Sender);
    virtual void DBEdit2Exit(QObject *Sender);
    virtual void DBEdit11Exit(QObject *Sender);
    virtual void edtOrdemServicoExit(QObject *Sender);
    virtual void DBEdit14Exit(QObject *Sender);
    virtual void DBEdit12Exit(QObject *Sender);
    virtual void b_EmpresaClick(QObject *Sender);
    virtual void B_AlmoxarifadoClick(QObject *Sender);
    virtual void SpeedButton6Click(QObject *Sender);
    virtual void b_usuarioClick(QObject *Sender);
    virtual void btnOrdemServicoClick(QObject *Sender);
    virtual void SpeedButton5Click(QObject *Sender);
    virtual void SpeedButton4Click(QObject *Sender);
    virtual void B_SolicitacoesPendentesClick(QObject *Sender);

protected:
    void retranslateUi() override;
    // The type check: a direct-application material (other than a service) cannot be
    // requested for stock; the type goes back to "Aplicação Direta" and the change is
    // refused.
    void ValidaTipoSolicitacao();
    // Steps of the material check that follow from choosing a material: the group's
    // default account and the delivery forecast from the lead time.
    void ContaPadraoDoMaterial(const QVariant &familia, const QVariant &grupo);
    void PrevisaoEntrega();
    // While a material code is typed: after a pause, the panel shows the name and
    // figures of the material typed (when the user may request it); the check on
    // leaving the field still decides.
    void PreviaMaterial();

private:
    // The parts of the screen, top to bottom, and what binds them.
    void criaCabecalho();
    void criaPaginas();
    void criaGeral(QWidget *pagina);
    void criaClassificacao(QWidget *pagina);
    void criaPainelEstoque(QWidget *pagina);
    void criaConsultas();
    void ordemDeTabulacao();
    void ligaEventos();
    // A code editor refuses, before writing, what is no code: `recusa` gives the
    // field's own message.
    void exigeCodigo(DBEdit *editor, const std::function<void()> &recusa);
    // The quantity editor refuses what is no quantity.
    void exigeQuantidade();

    // Showing: the switches, the controls by state, origin and type, then the locks.
    void PreparaExibicao();
    void AjustaPorEstado();
    void AjustaPorOrigem();
    void AjustaClassificacao();
    // The classification group shown for the chart of accounts and type, and the
    // window's height with it.
    void MostraClassificacao();
    void AjustaOrdemServicoPorTipo();
    // Locks that win over what the showing enabled: a purchase process keeps material
    // and quantity, an approval keeps everything.
    void AplicaTravas();
    // The view-only mode: every editor locked, nothing saved, the record out of edit state.
    void DesligaVisualizacao();
    // The view-only mode takes saving, "new" and the checks of warehouse, material,
    // requester and service order away for the opening; they come back when the screen
    // is shown in the insert-and-change mode.
    void DesligaEdicao(bool desliga);

    // The request's fields.
    QVariant Valor(const QString &campo) const;
    bool Nulo(const QString &campo) const;
    // Writes a field of the request when its value changes (putting it into edit state).
    void DefineCampo(const QString &campo, const QVariant &valor);
    bool Inserindo() const;
    bool EmEdicao() const;
    // Whether the type radio group stands on "Estoque" (item 0).
    bool TipoEstoque() const;
    // A refusal: the message of the kind given, the focus on `foco`, the action ended.
    [[noreturn]] void Recusa(const QString &mensagem, UiServices::Kind tipo, QWidget *foco);
    void Avisa(const QString &mensagem, UiServices::Kind tipo, QWidget *foco);
    // A lookup: the focus to the editor first (a refusal of the field left ends it),
    // then the dialog; the value chosen goes into `campo` and the editor's check runs.
    void Pesquisa(DBEdit *editor, bool focaAntes, const QString &sql, int campoPadrao, const QString &campo,
                  const ParametrosPesquisa &parametros, const std::function<void()> &verifica);
    // The panel's nine figures from the current row of `painel` (zeros without a row).
    void MostraFiguras(db::Query *painel);
    // Binds the panel statement's parameters for a material and the request.
    void ParametrosPainel(db::Query &q, double CodigoMaterial);
    // Opens Q_Pesquisa_Material for the record's material.
    void AbrePesquisaMaterial();
    // Refuses the material of Q_Pesquisa_Material when its group is inactive, naming
    // family and group.
    void RecusaSeGrupoDesativado();
    // System colours of the editors.
    static void Cor(QWidget *w, const QColor &cor);

    tModoOperacao _modoOperacao = tmInsertUpdate;
    bool m_edicaoDesligada = false;
    // The request cannot be saved in this opening (approved, or view only).
    bool m_travada = false;
    bool m_aprovada = false;
    bool m_emProcesso = false;
    // The checks of the showing are running.
    bool m_exibindo = false;
    double m_materialPainel = 0;
};
