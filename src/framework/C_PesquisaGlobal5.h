#pragma once
#include "db/Query.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>

class DBGrid;
class DataSource;
class QAction;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

// How a lookup shows itself: only the list, or the list with the search row.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// Values of the named parameters of a lookup's SQL (the record's company, the
// user's name...): bound, never written into the text; they stay bound through
// every search and sort of the opening.
using ParametrosPesquisa = QList<QPair<QString, QVariant>>;

// The condition that follows the column expression of a search, and the value bound
// to its parameter (the value never goes into the SQL text).
struct TPredicado {
    QString condicao; // e.g. "LIKE :VALOR_PESQUISA ESCAPE ''"
    QString valor;    // e.g. "%ABC%"
};

// What the module's lookup dialogs share: the tool strip (OK, Cancela, Tabela), the
// search row Panel1 with the search box, the read-only grid DBGrid1 over the query
// Query (alias Data_Base), the popup menus and their keys, and reopening the query
// with a new text that falls back to the previous one when the server refuses it.
class TF_PesquisaPadrao : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *MarcadorWhere = "/* Clausula WHERE */";
    static constexpr const char *MarcadorOrderBy = "/* Clausula ORDER BY */";

    db::Query *Query;

    // Read by TF_PesquisaGlobal only; the other dialogs take them as arguments of Open.
    int ResultField = 1;   // 1-based column to return
    bool WordSearch = false;
    QWidget *TableForm = nullptr; // no operation of the dialogs uses it

    QFrame *ToolBar1;
    QToolButton *B_OK;
    QToolButton *B_Cancela;
    QToolButton *B_Tabela; // always hidden
    QFrame *Panel1;
    QLineEdit *Word_Search;
    DataSource *DataSource1;
    DBGrid *DBGrid1;
    QMenu *PopupMenu1;
    QAction *Pesquisar1;
    QAction *OK1;
    QAction *Cancela1;
    QMenu *PopupMenu2;
    QAction *Localizar1;

    // The last line of the text holding the marker, or -1.
    static int ultimaLinhaCom(const QStringList &linhas, const QString &marcador);

    ~TF_PesquisaPadrao() override;

protected:
    TF_PesquisaPadrao(QWidget *parent, const QString &name);

    // The search of the dialog (its search button, F3, Enter in the search row).
    virtual void Pesquisa() = 0;
    // A click on a column title, with the column's field name.
    virtual void DBGrid1TitleClick(const QString &fieldName) { Q_UNUSED(fieldName); }
    virtual void DBGrid1DblClick() { B_OKClick(); }
    // Runs after every opening of the query (columns to hide, widths...).
    virtual void aposAbrir() {}
    virtual void retranslateUi();

    void B_OKClick();
    void B_CancelaClick();
    // Enter in the search row: search, then the grid takes the focus.
    void Localizar1Click();

    // A speed button of the tool strip, placed before B_Tabela.
    QToolButton *novoBotao(const QString &name, int standardIcon);
    // Another widget of the search row where Enter searches (as in the search box).
    void enterPesquisa(QWidget *w);
    void abreQuery();
    // Replaces the query's text, binds its parameters and opens it; when that fails,
    // the previous text and parameter values come back (reopened) and the failure goes on.
    void reabre(const QStringList &linhas, const std::function<void()> &parametros = {});
    // The value of a column (1-based) of the current row; null when there is no row.
    QVariant valorColuna(int coluna);

    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

    QHBoxLayout *m_barra;
    QHBoxLayout *m_linha; // the search row's layout
    bool m_palavra = false; // word-search dialog: showing focuses the search box

private:
    QList<QPointer<QWidget>> m_enterPesquisa;
};

// The search by column, operator and value of TF_PesquisaGlobal5, TF_PesquisaGlobal2
// and TF_PesquisaGlobal5Report: the caller's SELECT wrapped as a derived table followed
// by the marker lines, the condition written after the WHERE marker and the sort after
// the ORDER BY marker.
class TF_PesquisaPorColuna : public TF_PesquisaPadrao {
    Q_OBJECT
public:
    static constexpr const char *ParametroValor = "VALOR_PESQUISA";

    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;

    // The condition for an operator ("Contendo", "Iniciado", "Finalizado", "=", "<",
    // "<=", ">", ">=", "<>") and the value bound to it; the value is trimmed first.
    static TPredicado Predicado(const QString &operador, const QString &valor);

protected:
    TF_PesquisaPorColuna(QWidget *parent, const QString &name, const QStringList &operadores);

    // The operator lists: "Iniciado" first (TF_PesquisaGlobal5, TF_PesquisaGlobal5Report)
    // or "Contendo" first (TF_PesquisaGlobal2).
    static QStringList operadoresIniciado();
    static QStringList operadoresContendo();

    // The caller's SQL wrapped as a derived table and followed by the two markers.
    static QStringList envolve(const QString &sql, const QString &inicio, const QString &fim);
    // The text with the search condition after its WHERE marker (the previous
    // condition removed; the sort after the ORDER BY marker kept).
    QStringList comCondicao(QStringList linhas, TPredicado *predicado) const;
    // Searches: the current text with the condition, reopened; one row found is
    // accepted when the dialog does so.
    void pesquisaPorColuna(QStringList linhas, const QStringList &extras = {});
    virtual bool aceitaLinhaUnica() const { return true; }

    // Open of TF_PesquisaGlobal5 and TF_PesquisaGlobal2: opens the text, prepares the
    // search row for the style, shows the dialog modally and returns column
    // ResultField of the accepted row (null on cancel). The query is closed at the end.
    QVariant abrePesquisa(const QStringList &linhas, int ResultField, int DefaultField, int DefaultOperator,
                          pgStyle Style, const ParametrosPesquisa &Parametros = {});
    // Shows or hides what belongs to the word search besides the search row.
    virtual void mostraPesquisa(bool palavra) { Q_UNUSED(palavra); }
    // Fields left out of the column list.
    virtual QStringList colunasForaDaLista() const { return {}; }

    // Fills the column list with the query's fields (minus those named in `fora`,
    // any letter case).
    void preencheColunas(const QStringList &fora = {});
    void removeColuna(const QString &fieldName);

    // Sort by a title click: the ORDER BY marker and everything after it replaced.
    void DBGrid1TitleClick(const QString &fieldName) override;

    // B_Localiza of TF_PesquisaGlobal5 and TF_PesquisaGlobal5Report: in the tool strip,
    // enabled exactly when the search box holds a text.
    QToolButton *novoLocaliza();

    void retranslateUi() override;

private:
    QStringList m_operadores;
    QToolButton *m_localiza = nullptr;
};

// The module's lookup: takes an SQL text, lets the user narrow it by column, operator
// and value, and returns one column of the chosen row.
class TF_PesquisaGlobal5 : public TF_PesquisaPorColuna {
    Q_OBJECT
public:
    // Rows read at a time from the server.
    static constexpr int LinhasPorPacote = 200;
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);

    // Creates the dialog (owned by `owner`) as the module-wide instance.
    static TF_PesquisaGlobal5 *create(QWidget *owner = nullptr);

    QToolButton *B_Localiza;

    // Shows the rows of SQL modally. Returns column ResultField (1-based) of the row
    // accepted, or null when the user cancels. DefaultField and DefaultOperator are
    // 1-based positions in the column and operator lists; OrderField a column for
    // the first sort (empty: none); Parametros the values of the SQL's parameters.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField, const ParametrosPesquisa &Parametros = {});

    void B_LocalizaClick();

protected:
    void Pesquisa() override { B_LocalizaClick(); }
    void aposAbrir() override;
    void mostraPesquisa(bool palavra) override;
    QStringList colunasForaDaLista() const override { return {QStringLiteral("ROWID")}; }
};

// The module-wide lookup dialog (null before start-up and after LibExit).
TF_PesquisaGlobal5 *F_PesquisaGlobal5();
