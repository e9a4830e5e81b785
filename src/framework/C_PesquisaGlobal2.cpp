/*
 * Runs a modal lookup over a caller's SELECT, with a search button inside the search row. Open
 * wraps the SELECT and hands it to abrePesquisa; the button, F3 and Enter in the search box then
 * meet in B_PesquisaClick, which reruns the current text with a new condition. Result reading,
 * sorting and closing come from the base classes.
 */
#include "C_PesquisaGlobal2.h"

#include "Abort.h"
#include "Instancia.h"

#include <QPointer>
#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : TF_PesquisaPorColuna(parent, QStringLiteral("F_PesquisaGlobal2"), operadoresContendo())
{
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    QFont f = B_Pesquisa->font();
    f.setBold(true);
    B_Pesquisa->setFont(f);
    // The base constructor has already filled the row, so the button goes between the search box
    // and the case radio buttons.
    m_linha->insertWidget(m_linha->indexOf(Word_Search) + 1, B_Pesquisa);
    guard::connect(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    retranslateUi();
}

TF_PesquisaGlobal2 *TF_PesquisaGlobal2::create(QWidget *owner) { return Instancia<TF_PesquisaGlobal2>::cria(owner); }

void TF_PesquisaGlobal2::retranslateUi()
{
    TF_PesquisaPorColuna::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    return abrePesquisa(envolve(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(") T")), ResultField,
                        DefaultField, DefaultOperator, Style);
}

// Passing the current text keeps a sort chosen by title click, while comCondicao replaces the
// previous condition.
void TF_PesquisaGlobal2::B_PesquisaClick() { pesquisaPorColuna(Query->sql()); }

void TF_PesquisaGlobal2::showEvent(QShowEvent *e)
{
    // Opens centred on the screen.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    TF_PesquisaPorColuna::showEvent(e);
}

TF_PesquisaGlobal2 *F_PesquisaGlobal2() { return Instancia<TF_PesquisaGlobal2>::atual(); }
