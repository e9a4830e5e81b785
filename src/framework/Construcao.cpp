#include "Construcao.h"

#include "DBControls.h"

#include <QTextDocument>

namespace tela {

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

namespace {
template <class Box>
Box *caixa(std::initializer_list<Celula> celulas, bool fim, int espaco)
{
    auto *b = new Box;
    b->setContentsMargins(0, 0, 0, 0);
    if (espaco >= 0)
        b->setSpacing(espaco);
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

Grade &Grade::estica(int coluna)
{
    m_grade->setColumnStretch(coluna, 1);
    return *this;
}

void defineFamilia(QFont &fonte, const QString &familia) { fonte.setFamily(QString(familia.constData(), familia.size())); }

} // namespace tela
