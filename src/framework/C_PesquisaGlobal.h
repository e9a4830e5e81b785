#pragma once
#include "C_PesquisaGlobal5.h"

class QLabel;
class QRadioButton;
class QToolButton;

// The oldest form of the module's lookup. The caller prepares Query (alias Data_Base),
// ResultField and WordSearch; with word search on, the query has a text parameter
// named WordSearch that the search fills with a pattern of the typed text. Keeps every
// column of the row accepted last in Results.
class TF_PesquisaGlobal : public TF_PesquisaPadrao {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    // Creates the dialog (owned by `owner`) as the module-wide instance.
    static TF_PesquisaGlobal *create(QWidget *owner = nullptr);

    QLabel *Label1;
    QRadioButton *RadioConteudo;
    QRadioButton *RadioIniciado;
    QRadioButton *RadioFinalizado;
    QToolButton *B_Pesquisa;

    // The values of every column of the row accepted last, in column order.
    QVariantList Results;

    // Shows the prepared query modally; returns column ResultField of the row accepted,
    // or null when the user cancels. The query is closed either way.
    QVariant Open();
    // A column (1-based) of the row accepted last.
    QVariant GetResults(int index) const;

    void B_PesquisaClick();

protected:
    void Pesquisa() override { B_PesquisaClick(); }
    // Sorts by the column, the direction toggling on each click.
    void DBGrid1TitleClick(const QString &fieldName) override;
    void retranslateUi() override;

private:
    void defineParametro(const QString &texto);
};

// The module-wide instance (null before start-up and after LibExit).
TF_PesquisaGlobal *F_PesquisaGlobal();
