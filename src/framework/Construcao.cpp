/*
 * Makes the widgets of a screen and arranges them in layouts. The small makers create a named
 * child and the larger ones build on them, adding binding, font, colour or size, and return the
 * widget for the screen to keep. Lists of cells then become boxes or grid rows; a box is made
 * without a parent and belongs to whatever layout or widget it is later put into.
 */
#include "Construcao.h"

#include "DBControls.h"

#include <QTextDocument>

namespace tela {

// Escapes the text and wraps it as rich text that does not break lines. An empty text stays empty,
// so that no blank tip pops up.
QString dicaSimples(const QString &texto)
{
    return texto.isEmpty() ? QString() : Qt::convertFromPlainText(texto, Qt::WhiteSpaceNoWrap);
}

QLabel *rotulo(QWidget *pai, const char *nome, Qt::Alignment alinhamento)
{
    auto *l = cria<QLabel>(pai, nome);
    l->setAlignment(alinhamento);
    return l;
}

QToolButton *botao(QWidget *pai, const char *nome, QStyle::StandardPixmap icone, int tamanhoIcone)
{
    auto *b = cria<QToolButton>(pai, nome);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(b->style()->standardIcon(icone));
    b->setIconSize(QSize(tamanhoIcone, tamanhoIcone));
    return b;
}

QToolButton *botaoPesquisa(QWidget *pai, const char *nome, DataControl *editor)
{
    QToolButton *b = botao(pai, nome, QStyle::SP_FileDialogContentsView);
    editor->setSearchButton(b);
    return b;
}

void corTexto(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::ButtonText, cor);
    w->setPalette(p);
}

void negrito(QWidget *w, bool on)
{
    QFont f = w->font();
    f.setBold(on);
    w->setFont(f);
}

void destaque(QWidget *w)
{
    negrito(w);
    corTexto(w, AzulMarinho);
}

QLabel *rotulo(QWidget *pai, Parte r, Qt::Alignment alinhamento)
{
    QLabel *l = rotulo(pai, r.nome, alinhamento);
    l->setText(QString::fromUtf8(r.mostra));
    return l;
}

QLabel *nome(QWidget *pai, DataSource *fonte, Parte n)
{
    // A null field name makes a plain, left-aligned label that the screen fills itself; otherwise
    // the text follows the field.
    QLabel *l = n.mostra ? campo<DBText>(pai, n.nome, fonte, n.mostra) : rotulo(pai, n.nome, Qt::AlignLeft | Qt::AlignVCenter);
    destaque(l);
    return l;
}

DBEdit *numero(QWidget *pai, DataSource *fonte, Parte n)
{
    auto *e = campo<DBEdit>(pai, n.nome, fonte, n.mostra);
    e->setFixedWidth(80);
    return e;
}

DBDateEdit *data(QWidget *pai, DataSource *fonte, Parte d)
{
    auto *e = campo<DBDateEdit>(pai, d.nome, fonte, d.mostra);
    e->setFixedWidth(90);
    return e;
}

DBMemo *memo(QWidget *pai, DataSource *fonte, Parte m, QSize tamanho, int limite)
{
    auto *e = campo<DBMemo>(pai, m.nome, fonte, m.mostra);
    QFont times = e->font();
    defineFamilia(times, QStringLiteral("Times New Roman"));
    e->setFont(times);
    e->setFixedHeight(tamanho.height());
    e->setMaximumWidth(tamanho.width());
    // The lower limit never exceeds the upper one: a width of 600 lets the memo range from 400 to
    // 600, while 300 fixes it at 300.
    e->setMinimumWidth(qMin(400, tamanho.width()));
    e->setMaxLength(limite);
    return e;
}

QLabel *faixa(QWidget *pai, Parte f)
{
    QLabel *l = rotulo(pai, f, Qt::AlignCenter);
    // A label does not paint its background by default, so the navy set below would not show
    // without this.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, AzulMarinho);
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    negrito(l);
    return l;
}

QLabel *figura(QWidget *pai, const char *nome)
{
    QLabel *l = rotulo(pai, nome);
    negrito(l);
    return l;
}

void tituloNegrito(QGroupBox *grupo)
{
    negrito(grupo);
    // The bold font set on the group passes down to its children. Those without a weight of their
    // own are set back to normal here, and their own children inherit from them; a child added
    // later would come out bold.
    for (QWidget *w : grupo->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!(w->font().resolveMask() & QFont::WeightResolved))
            negrito(w, false);
}

LinhaCodigo linhaCodigo(QWidget *pai, DataSource *fonte, Parte r, Parte c, const char *pesquisa, Parte n)
{
    LinhaCodigo l;
    l.rotulo = rotulo(pai, r);
    l.codigo = numero(pai, fonte, c);
    // Needs the editor already made, since the button is registered with it.
    l.pesquisa = botaoPesquisa(pai, pesquisa, l.codigo);
    l.nome = nome(pai, fonte, n);
    return l;
}

namespace {
template <class Box>
Box *caixa(std::initializer_list<Celula> celulas, bool fim, int espaco)
{
    auto *b = new Box;
    b->setContentsMargins(0, 0, 0, 0);
    if (espaco >= 0)
        b->setSpacing(espaco);
    // A cell whose widget and layout are both null becomes a gap, so a null widget pointer leaves
    // a stretch and does not fail.
    for (const Celula &c : celulas) {
        if (c.widget)
            b->addWidget(c.widget, c.estiramento());
        else if (c.layout)
            b->addLayout(c.layout, c.estiramento());
        else
            b->addStretch(c.extensao);
    }
    if (fim)
        b->addStretch(1);
    return b;
}
} // namespace

QHBoxLayout *linha(std::initializer_list<Celula> celulas, bool fim, int espaco)
{
    return caixa<QHBoxLayout>(celulas, fim, espaco);
}

QVBoxLayout *coluna(std::initializer_list<Celula> celulas, bool fim, int espaco)
{
    return caixa<QVBoxLayout>(celulas, fim, espaco);
}

Grade::Grade(QWidget *painel) : m_grade(new QGridLayout(painel)) {}

Grade::Grade(QWidget *painel, const QMargins &margens) : m_grade(new QGridLayout(painel))
{
    m_grade->setContentsMargins(margens);
}

Grade &Grade::linha(std::initializer_list<Celula> celulas)
{
    int col = 0;
    // Each cell starts where the last one ended: a caption and an editor spanning 3 take column 0
    // and columns 1 to 3. A gap adds nothing but still moves the position on.
    for (const Celula &c : celulas) {
        if (c.widget)
            m_grade->addWidget(c.widget, m_linha, col, 1, c.extensao);
        else if (c.layout)
            m_grade->addLayout(c.layout, m_linha, col, 1, c.extensao);
        col += c.extensao;
    }
    ++m_linha;
    return *this;
}

Grade &Grade::linha(const LinhaCodigo &l)
{
    // The three parts share one grid column through a nested box. The tela:: prefix is needed
    // because plain linha would find the member function.
    return linha({l.rotulo, tela::linha({l.codigo, l.pesquisa, {l.nome, 1}})});
}

Grade &Grade::estica(int coluna)
{
    m_grade->setColumnStretch(coluna, 1);
    return *this;
}

void defineFamilia(QFont &fonte, const QString &familia) { fonte.setFamily(QString(familia.constData(), familia.size())); }

} // namespace tela
