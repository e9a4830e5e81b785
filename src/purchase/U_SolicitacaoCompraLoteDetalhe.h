#pragma once
#include "framework/U_QUIRA.h"
#include "framework/C_DetailGrid5.h"

#include <QHash>
#include <memory>

class DataSource;
class FechamentoLote;
class RelatorioFechamento;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DBRadioGroup;
class DBText;
class QGroupBox;
class TF_Detalhe_Solicitacao_Compra_Usuario;
class QLabel;
struct CellStyle;
namespace db { class Query; class UpdateSql; }

// "Detalhe Solicitação de Compra ": one batch of purchase requests. The upper half edits
// the batch header, which is the current row of the batch list's own query (handed over
// by NovoRegistro / AlteraRegistro, so saving it runs the list's checks and update
// statements); the lower half lists the batch's requests (Q_SolicitacaoCompra) and adds,
// changes and deletes them through the request entry screen.
class TF_SolicitacaoCompraLoteDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_SolicitacaoCompraLoteDetalhe(QWidget *parent = nullptr);
    ~TF_SolicitacaoCompraLoteDetalhe() override;

    // Header, bound through dsMainTable
    DataSource *dsMainTable;
    QLabel *lblLote;
    DBText *txtLote;
    QLabel *lblEmpresa;
    DBText *txtEmpresa;
    QLabel *lblData;
    DBDateEdit *edtData;
    QLabel *lblDescricao;
    DBEdit *edtDescricao;
    QLabel *lblTipoSolicitacao;
    DBRadioGroup *rdgTipoSolicitacao;
    QLabel *lblAlmoxarifado;
    DBEdit *dbedtAlmoxarifado;
    QToolButton *btnPesqAlmoxarifado;
    DBText *lblDescAlmoxarifado;
    QLabel *lblSolicitante;
    DBEdit *dbedtSolicitante;
    QToolButton *btnPesquisaSolicitante;
    DBText *cxdblblNome_solicitante;
    QLabel *lblOrdemServico;
    DBEdit *dbedtOrdemSErvico;
    QToolButton *btnPesquisaOrdemServico;
    DBCheckBox *dbchkPrioridadeCompra;
    QLabel *lblUsoInterno;
    DBMemo *dbmmUsoInterno;
    QGroupBox *gbSituacao;
    DBText *cxdblblSituacaoFechamento;
    QLabel *lblUsuarioFechamento;
    DBText *cxdblblUsuarioFechamento;
    QLabel *lblDataFechamento;
    DBText *cxdblblDataFechamento;
    // Tool bar addition: closing and reopening the batch.
    QFrame *Separador_FecharReabrir;
    QToolButton *btnFecharReabrir;
    // The closing report stored in a closed batch, shown inside the module.
    QToolButton *btnRelatorioFechamento;
    // The closing report (its query Q_Relatorio within).
    RelatorioFechamento *Relatorio;

    // Requests
    db::Query *Q_SolicitacaoCompra;
    db::UpdateSql *UPD_SolicitacaoCompra;
    DataSource *DS_SolicitacaoCompra;
    db::Query *Q_Funcionario;
    DBGrid *cxGridSolicitacao;
    QToolButton *btnAdicionarSolicitacao;
    QToolButton *btnModificaSolicitacao;
    QToolButton *btnExcluiSolicitacao;
    // Legend of the situations
    QLabel *lblAguardandoAprovacao;
    QLabel *lblAprovadas;
    QLabel *lblReprovadas;
    QLabel *lblEmCompra;
    QLabel *lblCompradas;
    QLabel *lblBaixadas;

    // The request entry screen, from this screen's showing to its closing.
    QPointer<TF_Detalhe_Solicitacao_Compra_Usuario> F_Detalhe_Solicitacao_Compra_Usuario;

    void setModoOperacao(tModoOperacao pModo);
    tModoOperacao modoOperacao() const { return _modoOperacao; }
    void setUtilizaBaixa(int value);
    int utilizaBaixa() const { return v_utiliza_baixa; }

    // Handlers
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void dbedtAlmoxarifadoExit(QObject *Sender);
    virtual void dbedtSolicitanteExit(QObject *Sender);
    virtual void dbedtOrdemSErvicoExit(QObject *Sender);
    virtual void btnPesqAlmoxarifadoClick(QObject *Sender);
    virtual void btnPesquisaSolicitanteClick(QObject *Sender);
    virtual void btnPesquisaOrdemServicoClick(QObject *Sender);
    virtual void btnAdicionarSolicitacaoClick(QObject *Sender);
    virtual void btnModificaSolicitacaoClick(QObject *Sender);
    virtual void btnExcluiSolicitacaoClick(QObject *Sender);
    virtual void Q_SolicitacaoCompraAfterOpen(db::Query &DataSet);
    // A new request of the batch: numbered, dated and filled from the batch's header.
    virtual void Q_SolicitacaoCompraAfterInsert(db::Query &DataSet);
    // A request of the batch being saved: validated and completed (ValidacaoSolicitacao).
    virtual void Q_SolicitacaoCompraBeforePost(db::Query &DataSet);
    void cxGridSolicitacaoCustomDrawCell(int row, const QString &fieldName, CellStyle &style);
    // Closes the batch (closing user, server time and report, one transaction), or
    // reopens it while every request still awaits approval.
    virtual void btnFecharReabrirClick(QObject *Sender);
    virtual void btnRelatorioFechamentoClick(QObject *Sender);

    // Whether a material is blocked (its latest block-history entry, or its situation).
    void Material_Bloqueado(double codigo_material, bool &vResultado);

    // The batch's requests as this screen last listed them: key and row version in
    // their text form (empty when the list is not open).
    QHash<QString, QString> SolicitacoesVistas() const;
    // The request list read again from the database.
    void ReabreSolicitacoes();

    // The request entry screen's operations on a request of this batch.
    enum class OperacaoSolicitacao { Novo, Altera, Exclui };

protected:
    // Opens the request entry screen TF_Detalhe_Solicitacao_Compra_Usuario on
    // Q_SolicitacaoCompra with its vOrigem "L": NovoRegistro for a new request,
    // AlteraRegistro for a change (in this screen's operating mode; only looking at it
    // in a closed batch), ExcluiRegistro for a deletion.
    virtual void AbreDetalheSolicitacao(OperacaoSolicitacao Operacao, db::Query &Tabela);
    // The entry screen of this showing (made now if the showing made none).
    TF_Detalhe_Solicitacao_Compra_Usuario *EntradaSolicitacao();

    void retranslateUi() override;

private:
    // The parts of the screen, top to bottom, and the handlers bound to them.
    void criaCabecalho();
    void criaSolicitacoes();
    void criaLegenda();
    void ligaEventos();
    // "F" when the batch is closed (closing user or time set), "A" while it is open.
    QString SituacaoLote() const;
    // Enables the header editors and the request buttons for an open or closed batch.
    void AjustaControlesSituacao();
    // Every request listed awaits approval ("P", no approval time).
    bool TodasAguardandoAprovacao() const;
    // The header saved (a new batch is inserted) and back in edit state, before any work
    // on its requests.
    void GravaCabecalho();
    // Requests are neither added to nor removed from a closed batch: the warning, silence.
    void RecusaLoteFechado(const QString &mensagem);
    // The batch's company, as a number of the record.
    double EmpresaLote() const;
    // A header check's refusal: the warning, the focus back to the editor, silence.
    [[noreturn]] void RecusaCabecalho(const QString &mensagem, QWidget *editor);
    // A header code's check: the NOME of the code in `tabela` (within `filtro`) goes
    // into the field `nome`, emptied with the code; a code of none is refused with
    // `mensagem` on `editor`. A code 0 is left as it is.
    void NomeDoCodigo(const char *campo, const char *nome, const QString &tabela, const QString &filtro,
                      const QString &mensagem, QWidget *editor);
    // The lookup of a code editor: the value chosen goes into its field, then its exit runs.
    void Pesquisa(const QString &sql, const QString &campo, const std::function<void()> &saida);
    // The view-only mode takes saving, "new" and the header checks away; they come
    // back when the screen is shown again in the insert-and-change mode.
    void DesligaEdicao(bool desliga);

    tModoOperacao _modoOperacao = tmInsertUpdate;
    int v_utiliza_baixa = 0;
    bool m_edicaoDesligada = false;
    // The account column is captioned for a unified chart of accounts (read at each showing).
    bool m_planoUnificado = false;
    std::unique_ptr<FechamentoLote> m_fechamento;
};
