#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

// The module's error dialog: one instance for the whole module, created at start-up.
// Translate is the application's exception handler: an accounting-consistency failure
// of the database ("CTB_ONLINE" in its text) lists the recorded inconsistencies; any
// other failure shows the database's message for it, keeping the raw text to be
// copied on request.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);
    ~TF_Erro() override;

    QLabel *Image1;                  // background artwork, the whole dialog
    QLabel *Image2;                  // icon
    QPlainTextEdit *Memo1;           // the message for the user
    QToolButton *SpeedButton1;       // "&OK"
    QMenu *PopupMenu1;               // context menu of Memo1
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;
    QString sMensagemTecnica;        // raw text of the last exception shown

    // The application's exception handler.
    void Translate(const std::exception &E);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    // The raw text of an exception: the server's own message for a database error.
    static QString messageOf(const std::exception &E);
    // The marker of an accounting-consistency failure (letter case matters).
    static bool isAccountingFailure(const QString &message);

protected:
    void changeEvent(QEvent *event) override;

private:
    // A failure to show: the raw text, and the user's text when the failure came with one.
    struct Falha {
        QString tecnica;
        QString paraUsuario;
    };
    void retranslateUi();
    void Mostra(const Falha &falha);
    void TranslateMensagem(const Falha &falha);
    // Lists the recorded inconsistencies; false when none was recorded.
    bool TranslateInconsistencia();
    // The database's message for a raw text; the raw text itself when the database
    // cannot be asked (connection lost, the translation failing).
    QString mensagemDoBanco(const QString &message);
    // Failures that arrived while the dialog was showing another, shown after it.
    QList<Falha> m_pendentes;
    bool m_mostrando = false;
};

// Makes the dialog's Translate the application's exception handler (guard::report).
// While the dialog is gone, failures go to standard error.
void installErrorHandler(TF_Erro *dialog);
