#pragma once
#include "C_Global_Form5.h"

class QMenu;
class QAction;
class QToolButton;

// The plain screen: the tool strip with its close button, Esc to close and Enter
// moving to the next control.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

    // Enter (character 13): on a control that is neither a data grid nor a memo the
    // key is swallowed and the focus goes to the next control; a data grid moves to
    // its next column and a memo makes a new line.
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void B_SairClick(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);

protected:
    void retranslateUi() override;
};
