#pragma once
#include "framework/C_EntryGrid5.h"

#include <QVariant>

class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
class QCheckBox;
class QLabel;
class TF_SolicitacaoCompraLoteDetalhe;
struct CellStyle;
namespace db { class Query; class UpdateSql; }

// "Solicitação de Compra": the batches of purchase requests of one company and period,
// together with the requests made outside any batch, each with its situation counts and
// the colour of its situation. Creates, changes and deletes batches through the batch
// detail screen, which it owns and which edits this list's own current row: the after-
// insert defaults, the before-post checks and the update statements of MainTable are
// the batch's.
class TF_SolicitacaoCompraLote : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_SolicitacaoCompraLote(QWidget *parent = nullptr);

    // Search fields
    QFrame *PnlParametros;
    QLabel *lblEmpresa;
    DBLookupComboBox *DBComboBoxEmpresa;
    QLabel *lblPeriodo;
    DBDateEdit *edtDataInicial;
    DBDateEdit *edtDataFinal;
    QLabel *Label1;
    QCheckBox *chkAguardaAprovacao;
    QCheckBox *chkAprovadas;
    QCheckBox *chkNaoAprovadas;
    QCheckBox *chkEmCompras;
    QCheckBox *chkCompradas;
    QCheckBox *chkIncompletas;
    // The list: the grid and its banded view
    QWidget *cxGridPrincipal;
    DBGrid *cxGridPrincipalDBBandedTableView1;

    // Queries
    db::Query *Q_Empresa;
    DataSource *DS_Empresa;
    db::Query *Q_SolicitacaoRelacionada;
    db::Query *Q_SolicitacaoCompraPadrao;
    db::UpdateSql *UPD_SolicitacaoCompraPadrao;

    // Write-off mode (configuration Utiliza_Baixa_Solicit_Compra), read at each showing.
    QVariant utiliza_baixa;
    // The batch detail screen, created with this screen and released with it.
    TF_SolicitacaoCompraLoteDetalhe *F_SolicitacaoCompraLoteDetalhe;

    // Handlers
    void FormShow(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    void MainTableAfterOpen(db::Query &DataSet) override;
    virtual void B_NovoClick(QObject *Sender);
    virtual void DBComboBoxEmpresaCloseUp(QObject *Sender);
    virtual void edtDataInicialExit(QObject *Sender);
    virtual void edtDataFinalExit(QObject *Sender);
    virtual void MainTableAfterInsert(db::Query &DataSet);
    virtual void MainTableBeforePost(db::Query &DataSet);
    void cxGridPrincipalDBBandedTableView1CustomDrawCell(int row, const QString &fieldName, CellStyle &style);
    virtual void cxGridPrincipalDBBandedTableView1CellDblClick(QObject *Sender);

    // The request entry screen's operations on a request made outside a batch.
    enum class OperacaoSolicitacao { Altera, Exclui };

protected:
    // Opens the request entry screen TF_Detalhe_Solicitacao_Compra_Usuario, with its
    // vOrigem "P", to change (AlteraRegistro) or delete (ExcluiRegistro) the request on
    // which Q_SolicitacaoCompraPadrao stands, and releases it afterwards, also when the
    // opening fails.
    virtual void AbreDetalheSolicitacao(OperacaoSolicitacao Operacao, db::Query &Tabela);

    void retranslateUi() override;

private:
    // The parts of the screen, top to bottom, and the handlers bound to them.
    void criaParametros();
    void criaConsultas();
    void criaGrade();
    void ligaEventos();
    // Q_SolicitacaoCompraPadrao reopened on the current row's request (0 on a batch row).
    void AbreSolicitacaoPadrao();
    // The current row's request opened through the entry screen, then a new search.
    void OperaSolicitacaoPadrao(OperacaoSolicitacao Operacao);
    // The company on which Q_Empresa stands (the one chosen in the combo); null when the
    // user may work with none.
    QVariant EmpresaEscolhida() const;
    // The search's company parameter from it.
    void DefineEmpresaDaPesquisa();
    // Opens the list with the statement its period wants (SqlSolicitacaoLote::periodoExtenso).
    void AbreLista();
    // An empty date editor gets the server's date.
    static void PreencheDataVazia(DBDateEdit *editor);
    // The current row is a batch (origin "L").
    bool LinhaEhLote() const;
};

// The screen that every opener of the module shows (owned by `owner`).
QDialog *createSolicitacaoCompraLote(QWidget *owner);
