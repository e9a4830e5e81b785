#pragma once
#include "ConsultasSolicitacao.h"
#include "ContextoSolicitacao.h"
#include "PesquisaCodigo.h"
#include "PainelEstoque.h"
#include "Recusa.h"

#include "framework/C_DetailGrid2.h"
#include "framework/Construcao.h"
#include "framework/U_QUIRA.h"

class AnexosSolicitacao;
class DataSource;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBRadioGroup;
class QGroupBox;
class QLabel;
class QTabWidget;
class Registro;
namespace db { class Query; }

// "Detalhe Solicitação de Compra": one purchase request, typed or changed. The request
// is the current row of a query its caller owns and hands over through the openings of
// TF_DetailGrid2: the batch detail's requests (vOrigem "L": new, change, delete) or the
// batch list's request made outside a batch (vOrigem "P": change, delete). Every code
// field is checked and named when the focus leaves it, by the rules of the request's
// fields (CamposSolicitacao, MaterialSolicitacao, ContaContabil); the caller's query
// numbers and validates the request when it is saved (ValidacaoSolicitacao), in the
// context this screen gives (Contexto()), and this screen shows its refusal.
//
// The captions of this screen are Portuguese in every language; its messages follow
// the module's language.
class TF_Detalhe_Solicitacao_Compra_Usuario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Detalhe_Solicitacao_Compra_Usuario(QWidget *parent = nullptr);
    ~TF_Detalhe_Solicitacao_Compra_Usuario() override;

    DataSource *dsSolicitacaoCompra;

    // Header (Panel1): type, company, year and number, date.
    QFrame *cabecalho;
    DBRadioGroup *tipo;
    tela::LinhaCodigo empresa;
    DBEdit *ano;
    DBEdit *numero;
    DBDateEdit *data;

    // Pages (PageControl1): "Geral" and the attachments (Anexos).
    QTabWidget *paginas;
    QWidget *geral;
    QWidget *paginaAnexos;
    AnexosSolicitacao *AnexosDaSolicitacao;

    // "Geral": warehouse, material and its family and group, brand, quantity and unit,
    // delivery forecast, requester, service order, priority, remarks, internal use.
    tela::LinhaCodigo almoxarifado;
    tela::LinhaCodigo material;
    QLabel *familia;
    QLabel *grupo;
    DBEdit *marca;
    DBEdit *quantidade;
    QLabel *unidade;
    DBDateEdit *previsaoEntrega;
    tela::LinhaCodigo solicitante;
    tela::LinhaCodigo ordemServico;
    DBCheckBox *prioridade;
    DBMemo *observacao;
    DBMemo *usoInterno;
    // "Classificação Consumo" (GroupBox1): the account (or commitment) and the cost object.
    QGroupBox *classificacao;
    tela::LinhaCodigo conta;
    tela::LinhaCodigo objetoCusto;
    // The material's stock, consumption and pending quantities (GrupoEstoque).
    PainelEstoque *painelEstoque;

    // The queries the request's rules leave open (Q_ContaContabil, ...).
    ConsultasSolicitacao consultas;

    // Who opened the screen: "P" the batch list (the default), "L" a batch.
    QString vOrigem;
    // Configuration switches, read at every showing.
    int plano_contas_unificado = 0;
    int Utiliza_Baixa_Solicit_Compra = 0;

    void setModoOperacao(tModoOperacao pModo) { _modoOperacao = pModo; }
    tModoOperacao modoOperacao() const { return _modoOperacao; }

    // What the rules of the request shown read beside its record: the switches, whether
    // the classification group is shown, whether the showing is running, the queries.
    ContextoSolicitacao Contexto();
    // A refusal of a rule: its message, the focus on the editor of its field (when it can
    // take it), the action ended (Abort).
    [[noreturn]] void RecusaNoEditor(const Recusa &recusa);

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
    // The material whose figures the panel shows.
    double MaterialDoPainel() const;

    // The checks of the fields, run when the focus leaves their editors, by the
    // lookups and by the showing; a refusal ends the action (Abort).
    void VerificaEmpresa();
    void VerificaAlmoxarifado();
    void VerificaMaterial();
    void VerificaSolicitante();
    void VerificaOrdemServico();
    void VerificaConta();
    void VerificaObjetoCusto();
    // The type chosen: checked against the material; the classification group, the
    // account, the material and the service order follow it.
    void MudaTipo();
    // The lookups of the code fields: the value chosen goes into the request and its
    // check runs.
    void PesquisaEmpresa();
    void PesquisaAlmoxarifado();
    void PesquisaMaterial();
    void PesquisaSolicitante();
    void PesquisaOrdemServico();
    void PesquisaConta();
    void PesquisaObjetoCusto();
    // The pending requests of the material the panel shows.
    void MostraSolicitacoesPendentes();

    // Handlers
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void AdrockDBRadioGroup1Click(QObject *) { MudaTipo(); }
    virtual void DBEdit1Exit(QObject *) { VerificaEmpresa(); }
    virtual void DBEdit13Exit(QObject *) { VerificaAlmoxarifado(); }
    virtual void DBEdit2Exit(QObject *) { VerificaMaterial(); }
    virtual void DBEdit11Exit(QObject *) { VerificaSolicitante(); }
    virtual void edtOrdemServicoExit(QObject *) { VerificaOrdemServico(); }
    virtual void DBEdit14Exit(QObject *) { VerificaConta(); }
    virtual void DBEdit12Exit(QObject *) { VerificaObjetoCusto(); }
    virtual void b_EmpresaClick(QObject *) { PesquisaEmpresa(); }
    virtual void B_AlmoxarifadoClick(QObject *) { PesquisaAlmoxarifado(); }
    virtual void SpeedButton6Click(QObject *) { PesquisaMaterial(); }
    virtual void b_usuarioClick(QObject *) { PesquisaSolicitante(); }
    virtual void btnOrdemServicoClick(QObject *) { PesquisaOrdemServico(); }
    virtual void SpeedButton5Click(QObject *) { PesquisaConta(); }
    virtual void SpeedButton4Click(QObject *) { PesquisaObjetoCusto(); }
    virtual void B_SolicitacoesPendentesClick(QObject *) { MostraSolicitacoesPendentes(); }

protected:
    void retranslateUi() override;

private:
    // The parts of the screen, top to bottom, and what binds them.
    void criaCabecalho();
    void criaPaginas();
    void criaGeral(QWidget *pagina);
    void criaClassificacao(QWidget *pagina);
    void ordemDeTabulacao();
    void ligaEventos();
    // A code editor refuses, before writing, what is no code, with the refusal its
    // field's check gives for a code that does not exist.
    void exigeCodigo(DBEdit *editor, const std::function<Recusa()> &inexistente);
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
    // The cost object can be typed and looked up when the account (Q_ContaContabil, as
    // its last opening left it) leaves it to be chosen, on a request not approved.
    void LiberaObjetoCusto();
    // The delivery forecast of a new request from the material's lead time; its editor
    // locked when the lead time gives it.
    void PrevisaoEntrega();
    // While a material code is typed: after a pause, the panel shows the name and
    // figures of the material typed (when the user may request it); the check on
    // leaving the field still decides.
    void PreviaMaterial();

    // The request being shown.
    Registro registro() const;
    bool Inserindo() const;
    bool EmEdicao() const;
    // A refusal that lets the action go on: its message and the focus.
    void Avisa(const Recusa &recusa);
    // The editor of a field of the request.
    QWidget *editorDe(const QString &campo) const;
    // The focus to the code editor of a row; false when the field left refuses it.
    bool Foca(const tela::LinhaCodigo &linha);
    // A lookup of a code field: the focus to its editor first (a refusal of the field
    // left ends it), then the dialog.
    void Pesquisa(const tela::LinhaCodigo &linha, bool focaAntes, const QString &sql, int campoPadrao,
                  const ParametrosPesquisa &parametros, const std::function<void()> &verifica);
    // What the stock panel's figures are about besides the material.
    PainelEstoque::Solicitacao SolicitacaoDoPainel() const;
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
};
