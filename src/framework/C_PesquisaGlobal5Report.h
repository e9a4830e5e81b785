#pragma once
#include "C_PesquisaGlobal5.h"

#include <optional>

class QCheckBox;
class QFrame;
class QPushButton;
class QStyledItemDelegate;
class QToolButton;

// The parameters of an opening of TF_PesquisaGlobal5Report; the values given here
// are the ones the dialog resets them to.
struct TParametrosPesquisa {
    QString Sql;                          // the caller's SELECT
    QVariant ResultField = 1;             // multiple selection: 0-based column returned per ticked row
    QVariant DefaultField = 2;            // 1-based column preselected in the column list
    QVariant DefaultOperator = 3;         // 1-based operator preselected
    QString nomeCampoAtivo;               // column of the active flag (1 active, 0 inactive); empty: none
    pgStyle Style = pgWordSearch;         // not read: the search row is always offered
    bool utilizaMultiplasSelecao = false; // rows can be ticked (the SQL's first column is SEL)
    bool EscondeCheckAtivoInativo = false;
};

// A lookup driven by a parameter record, with an active/inactive filter and optional
// multiple selection (ticks kept in the query's cached rows, never written).
class TF_PesquisaGlobal5Report : public TF_PesquisaPorColuna {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);

    // Creates the dialog (owned by `owner`) as the module-wide instance.
    static TF_PesquisaGlobal5Report *create(QWidget *owner = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    QToolButton *B_Localiza;
    QFrame *pnlAtivo;
    QCheckBox *chkAtivos;
    QCheckBox *chkInativos;
    QFrame *pnlMultiplasSelecao;
    QPushButton *btnSelecionarTodos;
    QPushButton *btnDesmarcarTodos;
    QPushButton *btnInverterSelecao;

    // Shows the rows of parametrosPesquisa.Sql modally. On OK: with multiple selection,
    // column ResultField of every ticked row (every column when the result has a
    // single row); otherwise every column of the current row; as texts. Nothing when
    // cancelled. The parameters are reset either way.
    std::optional<QStringList> Open();

    void B_LocalizaClick();
    void btnSelecionarTodosClick() { marcaTodos(Marca::Todos); }
    void btnDesmarcarTodosClick() { marcaTodos(Marca::Nenhum); }
    void btnInverterSelecaoClick() { marcaTodos(Marca::Inverte); }
    // Ticks or unticks one row (the tick column).
    void marcaLinha(int row, bool marcada);

protected:
    void Pesquisa() override { B_LocalizaClick(); }
    void DBGrid1TitleClick(const QString &fieldName) override { Q_UNUSED(fieldName); }
    void DBGrid1DblClick() override;
    void aposAbrir() override;
    void showEvent(QShowEvent *e) override;
    void retranslateUi() override;

private:
    enum class Marca { Todos, Nenhum, Inverte };
    void marcaTodos(Marca m);
    bool linhaMarcada(int row) const;
    QStringList colunasDaLinha(int row) const;
    QStringList resultado() const;

    friend class MarcaDelegate;
    QStringList m_base;        // the wrapped SELECT without condition
    QString m_nomeAtivo;       // the active flag's field as the query names it
    bool m_ativoImplicito = false;
    bool m_multipla = false;
    bool m_melhoresLarguras = false;
    QStyledItemDelegate *m_marca;
};

// The module-wide instance (null before start-up and after LibExit).
TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report();
