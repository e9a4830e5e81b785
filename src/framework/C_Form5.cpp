/*
 * Sets up a resizable window that can be closed by a button, a context menu item or the Escape
 * key. The item's handler clicks the button instead of closing by itself, so the routes meet in
 * B_SairClick.
 */
#include "C_Form5.h"

#include "Abort.h"
#include "Keyboard.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setWindowFlag(Qt::WindowSystemMenuHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::black);
        setPalette(p);
    }
    setKeyPreview(true);

    B_Sair = form5::criaBotao(m_barra, QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton, 65);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = form5::criaItem(this, PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    // Adding the item to the window as well lets Escape work while the menu is closed.
    addAction(Sair1);
    setPopupMenu(PopupMenu3);

    guard::connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
    guard::connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });

    // Runs last, because it writes to the button and the menu item created above.
    retranslateUi();
}

TF_Single_Form5::~TF_Single_Form5() = default;

void TF_Single_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::FormKeyPress(QObject *, QChar &Key)
{
    // Enter is swallowed only when handleEnter reports it handled; otherwise the key passes on
    // unchanged.
    if (Key == QChar(13) && keyboard::handleEnter(focusWidget()))
        Key = QChar();
}

void TF_Single_Form5::B_SairClick(QObject *) { close(); }

void TF_Single_Form5::Sair1Click(QObject *) { clica(B_Sair); }
