#pragma once
#include "framework/C_Consult_Form5.h"

#include <QDateTime>

class DataSource;
class DBGrid;
namespace db { class Query; }

// "Solicitações Pendentes": the purchase requests still open for one material
// (requested, approved or awaiting approval, not taken up by a purchase item), with
// company, date, year, number and the quantity still pending, and their sum in the
// footer. Read only; the request entry screen opens it from its stock panel for the
// request being typed, so that the user sees what is already requested.
class TF_SolicitacoesPendentes : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_SolicitacoesPendentes(QWidget *parent = nullptr);
    ~TF_SolicitacoesPendentes() override;

    DBGrid *cxGrid1;
    db::Query *Q_SolicitacoesPendentes;
    DataSource *DS_SolicitacoesPendentes;

    // The requests of the material, company (0: every one) and warehouse (0: every
    // one) pending on the day of p_data_base; the request p_ano_solicitacao /
    // p_numero_solicitacao is the one being typed.
    void atualiza_Grid(double p_codigo_material, double p_codigo_empresa, double p_codigo_almoxarifado,
                       const QDateTime &p_data_base, double p_ano_solicitacao, double p_numero_solicitacao);
    void Q_SolicitacoesPendentesAfterOpen(db::Query &DataSet);

protected:
    void retranslateUi() override;
};
