/*
 * Adds the query-screen buttons to the plain screen's toolbar and sets their texts. Only
 * B_Localiza is connected here; CliqueTitulo waits for a derived screen to call it from its grid.
 */
#include "C_Consult_Form5.h"

#include "Abort.h"
#include "DBGrid.h"

#include <QFrame>
#include <QToolButton>

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    Divisor1 = form5::criaSeparador(m_barra, QStringLiteral("Divisor1"), 8, true);
    B_Localiza = form5::criaBotao(m_barra, QStringLiteral("B_Localiza"), QStyle::SP_FileDialogContentsView, 65);
    b_detalhe = form5::criaBotao(m_barra, QStringLiteral("b_detalhe"), QStyle::SP_FileDialogDetailedView, 65);
    b_imprime = form5::criaBotao(m_barra, QStringLiteral("b_imprime"), QStyle::SP_DialogSaveButton, 65);
    b_grafico = form5::criaBotao(m_barra, QStringLiteral("b_grafico"), QStyle::SP_FileDialogInfoView, 65);
    // Created and given texts like the others, so a derived screen that wants it only has to show
    // and bind it.
    b_grafico->hide();

    guard::connect(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });

    // Runs after the buttons exist, because it uses them all. Called from a constructor, it
    // reaches this class's version, not a derived override.
    retranslateUi();
}

void TF_Consult_Form5::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    // Set after the base's texts so that this hint prevails.
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
    b_grafico->setToolTip(tr("Exibir o gráfico da consulta"));
}

void TF_Consult_Form5::B_LocalizaClick(QObject *) { RetiraFoco(); }

void TF_Consult_Form5::CliqueTitulo(GridColumn *Column) { form5::ordenaPelaColuna(Column); }
