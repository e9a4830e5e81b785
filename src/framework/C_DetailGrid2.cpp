/*
 * Gives the detail screen its texts, deletion question and save sequence, leaving the database
 * work to the base. Both save buttons go through Grava, whose exceptions skip the steps after it.
 */
#include "C_DetailGrid2.h"

#include "UiServices.h"


TF_DetailGrid2::TF_DetailGrid2(QWidget *parent) : TF_DetailGridBase(parent, Variante::DetailGrid2) { retranslateUi(); }

void TF_DetailGrid2::retranslateUi()
{
    aplicaTextos({tr("F_DetailGrid2"), tr("&Novo"), tr("Grava e insere um novo registro"), tr("&Grava"),
                  tr("Grava e fecha a tela"), tr("&Sair"), tr("Fechar a tela"), tr("&Adiciona"), tr("&Modifica"),
                  tr("&Exclui")});
}

void TF_DetailGrid2::ExcluiRegistro(db::Query &MTable)
{
    if (UiServices::instance().confirm(QStringLiteral("Deseja excluir registro?"), UiServices::Buttons::YesNo,
                                       UiServices::Kind::Confirmation, this)
        != UiServices::mrYes)
        return;
    ExcluiRegistroAtual(MTable);
}

void TF_DetailGrid2::ConsultaRegistro(db::Query &MTable) { ConsultaSemGravar(MTable, true); }

void TF_DetailGrid2::Grava()
{
    // The edit box's exit handler may change the record, so it runs before the post.
    ExecutaOnExit();
    TF_DetailGridBase::Grava();
}

void TF_DetailGrid2::B_NovoClick(QObject *Sender)
{
    // A failed save throws, so no new row is inserted over the unsaved one.
    Grava();
    Novo();
    // The derived screen prepares itself for the new row.
    if (OnShow)
        OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(QObject *)
{
    Grava();
    close();
}
