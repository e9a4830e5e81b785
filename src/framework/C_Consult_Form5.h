#pragma once
#include "C_Form5.h"

class GridColumn;
class QFrame;
class QToolButton;

// The consultation screen: the plain screen with the buttons of a query screen and
// ordering of its grid by a title click.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);

    QFrame *Divisor1;
    QToolButton *B_Localiza;
    QToolButton *b_detalhe; // bound by the derived screen
    QToolButton *b_imprime; // bound by the derived screen
    QToolButton *b_grafico; // bound by the derived screen; hidden

    // Takes the focus away from the focused control, which writes its value.
    virtual void B_LocalizaClick(QObject *Sender);
    // For a data grid's title click: its query ordered by the column.
    virtual void CliqueTitulo(GridColumn *Column);

protected:
    void retranslateUi() override;
};
