#pragma once
#include "C_DetailGrid5.h"

// The older detail screen base, of the request entry screen. It differs from
// TF_DetailGrid5 in: Novo and Grava are called through dispatch (a derived screen may
// replace them), Grava runs the focused edit box's exit first, only a data-bound edit
// box's exit is run by ExecutaOnExit, the close question does not run it, the
// deletion always asks (in fixed Portuguese texts), looking at a record enables the
// save and new commands afterwards, and there is no title-click ordering.
class TF_DetailGrid2 : public TF_DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget *parent = nullptr);

    // Deletes the current record without showing the screen, after the question
    // "Deseja excluir registro?".
    void ExcluiRegistro(db::Query &MTable);
    void ConsultaRegistro(db::Query &MTable) override;
    void Grava() override;

    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;

protected:
    QString IDS_1() const override { return QStringLiteral("Dados alterados. Deseja gravar o registro?"); }
    void retranslateUi() override;
};
