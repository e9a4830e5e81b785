#pragma once
#include "C_Global_Form5.h"
#include "DBGrid.h"
#include "db/Query.h"

#include <QPointer>
#include <array>
#include <functional>

class GridColumn;
class QAction;
class QFrame;
class QMenu;
class QToolButton;
class QVBoxLayout;
namespace db { class Query; }

// The state one control had before the read-only treatment took it away.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;    // the control's class: a speed button, a menu entry or a data grid
    bool Enabled = false;  // speed buttons and menu entries
    bool ReadOnly = false; // data grids
    std::function<void(QObject *)> OnShow; // entry 0 only: the screen's show handler while it is detached
    std::function<void(QObject *)> OnEnter;
    std::function<void(QObject *)> OnExit;
    std::function<void(QObject *, int &, Qt::KeyboardModifiers)> OnKeyDown;
};
// Entry 0 holds the show handler, entries 1 to 512 the recorded controls.
using TSavedObjects = std::array<TSavedObject, 513>;

// What the detail screens share: a screen for one record of a query that another
// screen owns. The owner hands its query over (by reference) to one of the openings
// NovoRegistro, AlteraRegistro, ExcluiRegistro, ConsultaRegistro; the screen works on
// that query itself and saves with post, apply and commit in one transaction.
//
// A derived screen supplies only its controls: it binds them through a data source of
// its own that it points at MainTable in its show handler, tells a new record from a
// change by MainTable's state (insert / edit), and sets FirstTabField. Defaults of a
// new row come from the owner query's after-insert handler, whole-row checks from its
// before-post handler (a refusal shows its message and throws Abort), field checks
// from the editors' exit handlers. The owner's query has cached updates and an update
// object with its insert, modify and delete statements.
class TF_DetailGridBase : public ScreenForm {
    Q_OBJECT
public:
    ~TF_DetailGridBase() override;

    // Components
    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QFrame *ToolBar1;
    QFrame *Bevel_Panel;
    QToolButton *B_Novo;
    QToolButton *B_Grava;
    QToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Novo1, *Grava1, *N1, *Sair1;
    // Menu for a derived screen's child list (setControlPopupMenu on that list); no
    // handlers here.
    QMenu *PopupMenu2;
    QAction *Adiciona1, *Modifica1, *Exclui1;

    // The owner's query of the current opening (not owned by the screen).
    QPointer<db::Query> MainTable;
    // The control focused when the screen is shown.
    QPointer<QWidget> FirstTabField;
    // Called after the updates were applied and before the commit: false after a
    // save, true after a deletion. Does nothing by default.
    std::function<void(bool)> OnCommit;
    // Does nothing by default; the bases never call it.
    std::function<void()> OnCancel;
    // The connected user's prohibitions, read anew by every opening for a new record
    // or a change. Only NO_Update is acted on here.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Openings; each returns when the screen has closed.
    void NovoRegistro(db::Query &MTable);
    void AlteraRegistro(db::Query &MTable);
    virtual void ConsultaRegistro(db::Query &MTable) = 0;

    virtual void Novo();   // a new row in MainTable
    void Altera();         // MainTable into edit state
    virtual void Grava();  // post, apply, commit; on failure rollback and back to edit state
    void Cancela();        // every pending change of MainTable discarded
    // Runs the focused editor's exit handler once, as if the focus had left it.
    void ExecutaOnExit();

    // Handlers
    void FormShow(QObject *Sender) override;
    void FormActivate(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void B_NovoClick(QObject *Sender) = 0;
    virtual void B_GravaClick(QObject *Sender) = 0;
    virtual void B_SairClick(QObject *Sender);
    virtual void Novo1Click(QObject *Sender);
    virtual void Grava1Click(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);

protected:
    enum class Variante { DetailGrid5, DetailGrid2 };
    TF_DetailGridBase(QWidget *parent, Variante variante);

    // The texts of the base's components, in the translation context of the variant.
    struct Textos {
        QString titulo, novo, dicaNovo, grava, dicaGrava, sair, dicaSair, adiciona, modifica, exclui;
    };
    void aplicaTextos(const Textos &t);
    // The question about unsaved changes.
    virtual QString IDS_1() const = 0;

    void LeProibicoes();
    // Deletes MainTable's current row (set to MTable) and applies it in one transaction.
    void ExcluiRegistroAtual(db::Query &MTable);
    // Shows MTable's record with saving and "new" off; afterwards they are enabled
    // (`reativa`) or given back the state they had.
    void ConsultaSemGravar(db::Query &MTable, bool reativa);
    // A pending insert or edit state of MainTable is cancelled.
    void CancelaEdicao();
    // The focused data-aware control writes what was typed into its field.
    void EscreveControleFocado();
    bool editando() const;

    // Where a derived screen puts its controls, under the tool bar.
    QVBoxLayout *Corpo;
    form5::BarraFerramentas m_barra;
    const Variante m_variante;

private:
    // Undoes an earlier read-only treatment: the show handler and every recorded
    // control get back what they had.
    void DesfazSomenteLeitura();
    void AplicaSomenteLeitura();
    // Runs `muda` (a post or a deletion) and applies the table's cached updates in one
    // transaction (joining one already open), OnCommit(exclusao) before the commit; the
    // cache is emptied once the work is committed. On failure the transaction is
    // rolled back and `falhou` runs before the exception goes on.
    void Aplica(db::Query &tabela, const std::function<void()> &muda, bool exclusao,
                const std::function<void()> &falhou);
    void abreModal(const std::function<void()> &prepara);

    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
};

// The detail screen base of the batch detail: Novo and Grava are its own, and its
// screen orders a data grid by a title click.
class TF_DetailGrid5 : public TF_DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);

    QFrame *Template_Separator1;
    QFrame *Template_Separator2;

    // Deletes the current record without showing the screen: asks IDS_0 (Yes / No)
    // when Pergunta is true, otherwise takes Retorno as the answer (6: Yes).
    void ExcluiRegistro(db::Query &MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(db::Query &MTable) override;
    void Novo() final;
    void Grava() final;

    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    // For a data grid's title click: its query ordered by the column.
    virtual void CliqueTitulo(GridColumn *Column);

    QString IDS_0() const { return tr("Deseja excluir registro?"); }

protected:
    QString IDS_1() const override { return tr("Dados alterados. Deseja gravar o registro?"); }
    void retranslateUi() override;
};
