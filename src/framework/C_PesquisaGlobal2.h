#pragma once
#include "C_PesquisaGlobal5.h"

class QToolButton;

// The older form of the module's lookup: the search button sits in the search row,
// a search never accepts by itself, the ROWID column is shown like any other, and
// the operator list starts with "Contendo".
class TF_PesquisaGlobal2 : public TF_PesquisaPorColuna {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    // Creates the dialog (owned by `owner`) as the module-wide instance.
    static TF_PesquisaGlobal2 *create(QWidget *owner = nullptr);

    QToolButton *B_Pesquisa;

    // As TF_PesquisaGlobal5::Open, without a first sort.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void B_PesquisaClick();

protected:
    void Pesquisa() override { B_PesquisaClick(); }
    bool aceitaLinhaUnica() const override { return false; }
    void showEvent(QShowEvent *e) override;
    void retranslateUi() override;
};

// The module-wide instance (null before start-up and after LibExit).
TF_PesquisaGlobal2 *F_PesquisaGlobal2();
