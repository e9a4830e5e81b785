#pragma once
#include <QFont>
#include <QBoxLayout>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <initializer_list>
#include <type_traits>

class DataControl;
class DataSource;
class DBDateEdit;
class DBEdit;
class DBMemo;

// Building a screen declaratively: one line per named child, layouts that read like
// the screen. A screen's constructor is then a few short parts (header, grid,
// queries, wiring), each a list of the components the screen is made of.
//
//   auto *p = tela::cria<QFrame>(this, "PanelCabecalho");
//   lblLote = tela::rotulo(p, "lblLote");
//   txtLote = tela::campo<DBText>(p, "txtLote", dsMainTable, "ID_SOLICITACAO_LOTE");
//   tela::Grade(p).linha({lblLote, txtLote}).linha({lblData, {edtData, 3}});
namespace tela {

// A child of `dono` named `nome`: a widget (its parent is the owner) or any other
// object (owned by it). A label shows its text as plain text: what the database or a
// file says is never read as markup.
template <class T>
T *cria(QObject *dono, const char *nome)
{
    T *o;
    if constexpr (std::is_base_of_v<QWidget, T>)
        o = new T(qobject_cast<QWidget *>(dono));
    else
        o = new T(dono);
    o->setObjectName(QLatin1String(nome));
    if constexpr (std::is_base_of_v<QLabel, T>)
        o->setTextFormat(Qt::PlainText);
    return o;
}

// A tool tip that shows `texto` as it stands (a tool tip that looks like markup is
// otherwise read as markup).
QString dicaSimples(const QString &texto);

// A data-aware control named `nome`, bound to the field `dado` of `fonte`.
template <class T>
T *campo(QWidget *pai, const char *nome, DataSource *fonte, const char *dado)
{
    T *c = cria<T>(pai, nome);
    c->setDataSource(fonte);
    c->setDataField(QLatin1String(dado));
    return c;
}

// A caption, right-aligned by default, as the editors' captions of a form.
QLabel *rotulo(QWidget *pai, const char *nome, Qt::Alignment alinhamento = Qt::AlignRight | Qt::AlignVCenter);
// A flat icon button that never takes the focus from the editor being typed in.
QToolButton *botao(QWidget *pai, const char *nome, QStyle::StandardPixmap icone, int tamanhoIcone = 16);
// The search button of a code editor: F3 in the editor clicks it.
QToolButton *botaoPesquisa(QWidget *pai, const char *nome, DataControl *editor);

// Text colours and weights the screens use.
inline const QColor AzulMarinho(0, 0, 128);
void corTexto(QWidget *w, const QColor &cor);
void negrito(QWidget *w, bool on = true);
// Bold navy text: the values a screen shows, not the ones typed.
void destaque(QWidget *w);

// The parts of a form in the house style, each made in one call. `Parte` names a
// component and what it shows: a caption's text, or the field a control is bound to.
struct Parte {
    const char *nome;
    const char *mostra;
};
// A caption with its text, right-aligned unless told.
QLabel *rotulo(QWidget *pai, Parte rotulo, Qt::Alignment alinhamento = Qt::AlignRight | Qt::AlignVCenter);
// A value the screen shows beside its editors (a name, a unit), in bold navy; a label
// of the screen when no field is given.
QLabel *nome(QWidget *pai, DataSource *fonte, Parte nome);
// An editor of a number (a code, a quantity: 80 px) and one of a date (90 px,
// dd/mm/yyyy).
DBEdit *numero(QWidget *pai, DataSource *fonte, Parte numero);
DBDateEdit *data(QWidget *pai, DataSource *fonte, Parte data);
// A memo of free text: at most `limite` characters, as wide as the form leaves room
// for up to the width of `tamanho` (never under 400 px), as high as `tamanho`, in the
// typeface of typed documents (Times New Roman).
DBMemo *memo(QWidget *pai, DataSource *fonte, Parte memo, QSize tamanho, int limite);
// The title bar of a panel: a bold white caption on navy, centred.
QLabel *faixa(QWidget *pai, Parte faixa);
// A figure a panel shows: right-aligned and bold.
QLabel *figura(QWidget *pai, const char *nome);
// A group box whose caption is bold while what it holds keeps its own weight (call it
// once the group's contents are made).
void tituloNegrito(QGroupBox *grupo);

// One row of a form for a code: its caption, the code editor, the search button (F3 in
// the editor clicks it) and the name the code stands for.
struct LinhaCodigo {
    QLabel *rotulo = nullptr;
    DBEdit *codigo = nullptr;
    QToolButton *pesquisa = nullptr;
    QLabel *nome = nullptr;
};
LinhaCodigo linhaCodigo(QWidget *pai, DataSource *fonte, Parte rotulo, Parte codigo, const char *pesquisa, Parte nome);

// One cell of a layout row: a widget, a nested layout, or a gap (nullptr), spanning
// `colunas` columns of a grid (1 when not given), or stretching by `colunas` in a box
// (not at all when not given; a gap stretches by 1).
struct Celula {
    Celula(QWidget *w) : widget(w) {}
    Celula(QLayout *l) : layout(l) {}
    Celula(QWidget *w, int colunas) : widget(w), extensao(colunas), dada(true) {}
    Celula(QLayout *l, int colunas) : layout(l), extensao(colunas), dada(true) {}
    Celula(std::nullptr_t) {}
    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    int extensao = 1;
    bool dada = false; // the span or stretch was given
    int estiramento() const { return dada ? extensao : 0; }
};

// A grid layout filled row by row, left to right.
class Grade {
public:
    // The panel's grid, with the style's margins or with `margens`.
    explicit Grade(QWidget *painel);
    Grade(QWidget *painel, const QMargins &margens);
    explicit Grade(QGridLayout *grade) : m_grade(grade) {}
    Grade &linha(std::initializer_list<Celula> celulas);
    // A code's row: the caption, then code, search button and name (the name stretching).
    Grade &linha(const LinhaCodigo &linha);
    // The column that takes the spare width.
    Grade &estica(int coluna);
    QGridLayout *layout() const { return m_grade; }

private:
    QGridLayout *m_grade;
    int m_linha = 0;
};

// A row (or column) of items; the cells' `colunas` are their stretch factors, and
// `fim` adds a stretch after the last one.
QHBoxLayout *linha(std::initializer_list<Celula> celulas, bool fim = false, int espaco = -1);
QVBoxLayout *coluna(std::initializer_list<Celula> celulas, bool fim = false, int espaco = -1);

} // namespace tela

#include "Abort.h"
#include "DBControls.h"

#include <QAbstractButton>
#include <QAction>

namespace tela {

// Binds a handler of the screen (`Handler(QObject *Sender)`) to a button's click, a
// menu entry's trigger or an editor's exit, run through the handler guard with the
// component as its sender.
template <class T, class B>
void aoClicar(B *botao, T *tela, void (T::*handler)(QObject *))
{
    static_assert(std::is_base_of_v<QAbstractButton, B>);
    guard::connect(botao, &QAbstractButton::clicked, tela, [=] { (tela->*handler)(botao); });
}
template <class T>
void aoAcionar(QAction *item, T *tela, void (T::*handler)(QObject *), QObject *sender = nullptr)
{
    QObject *s = sender ? sender : item;
    guard::connect(item, &QAction::triggered, tela, [=] { (tela->*handler)(s); });
}
template <class T>
void aoSair(DataControl *editor, T *tela, void (T::*handler)(QObject *))
{
    QWidget *w = editor->widget();
    editor->onExit = [=] { (tela->*handler)(w); };
}

// Sets a font family as a text of its own: Qt's font cache keeps families for the
// whole process, and a literal's text lives in this library, which a host may unload.
void defineFamilia(QFont &fonte, const QString &familia);

} // namespace tela
