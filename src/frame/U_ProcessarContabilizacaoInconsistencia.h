#pragma once
#include "framework/C_Form5.h"

#include <QString>

class DataSource;
class DBGrid;
class QToolButton;
class ReportDocument;
namespace db { class Query; }

// The accounting inconsistencies recorded by the database, listed for the user to
// read and print. Lives only while the error dialog handles an accounting failure.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QFrame *Divisor1;
    QToolButton *B_Imprime;
    DBGrid *cxGrid1;
    db::Query *Q_Inconsistencia;
    DataSource *DS_Inconsistencia;
    ReportDocument *Relatorio;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Creation (run by the constructor, after the base's creation).
    void FormCreate();
    void B_ImprimeClick();
    void RelatorioBeforePrint();

protected:
    void retranslateUi() override;

private:
    void buildRelatorio();
};
