#pragma once
#include "ArquivoAnexo.h"
#include "Recusa.h"
#include "SqlAnexos.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class DataSource;
class DBGrid;
class QAction;
class QFrame;
class QToolButton;
class QWidget;
class TF_DetailGridBase;
namespace db {
class Query;
class UpdateSql;
} // namespace db

// The "Anexos" tab of the request entry screen: the documents attached to the request,
// stored whole in the database by the request's year and number (SqlAnexos). The list
// shows names and descriptions only; a document's content is read from the database
// when it is viewed, into a new file of the module's private temporary folder, under
// its plain file name.
//
// A document or image opens with the desktop's viewer; any other type (a program, a
// script, a launcher, no extension...) is never opened: it is offered to be saved.
// The files themselves are ArquivoAnexo's: a file larger than its limit is refused
// before anything is read.
//
// The list's changes (description, "Envia p/ Fornecedor", deletion) are written and
// committed as soon as each is posted; the grid never inserts a row: a file is added
// only by B_AdicionaAnexo, with a statement of its own.
class AnexosSolicitacao : public QObject {
    Q_OBJECT
public:
    // Builds the tab's content in `pagina`; the components belong to the entry
    // screen (`dono`), whose request (MainTable) the attachments belong to.
    AnexosSolicitacao(TF_DetailGridBase *dono, QWidget *pagina);

    QFrame *pnlCteCad;
    QToolButton *B_AdicionaAnexo;
    QToolButton *B_ExcluiAnexo;
    QToolButton *B_VisualizaAnexo;
    DBGrid *cxGrid5;
    DataSource *DS_Anexos;
    db::Query *Q_Anexos;
    db::UpdateSql *UPD_Anexos;
    QAction *Visualiza1;

    // The list of the request's attachments, read anew.
    void Abre(const QVariant &ano, const QVariant &numero);
    // A description typed and not yet posted is posted (and written), as the screen closes.
    void GravaPendente();

    // Handlers
    void B_AdicionaAnexoClick(QObject *Sender);
    void B_ExcluiAnexoClick(QObject *Sender);
    void B_VisualizaAnexoClick(QObject *Sender);
    void Q_AnexosAfterPost(db::Query &DataSet);
    void Q_AnexosAfterDelete(db::Query &DataSet);

    // What the module and the benchmarks ask of the attachments by this screen's name.
    static qint64 tamanhoMaximo() { return ArquivoAnexo::tamanhoMaximo(); }
    static void setTamanhoMaximo(qint64 bytes) { ArquivoAnexo::setTamanhoMaximo(bytes); }
    static QStringList sqlInsere() { return SqlAnexos::insere(); }
    static QString sqlConteudo() { return SqlAnexos::conteudo(); }

private:
    void criaComponentes(QWidget *pagina);
    // The list's pending changes written and committed; a failure undoes them.
    void GravaAlteracoes();
    // Saves an attachment that is not opened where the user chooses.
    void Salva(const QString &nome, const QByteArray &conteudo);
    // A refusal: its message, the action ended (Abort).
    [[noreturn]] void RecusaAcao(const Recusa &recusa);
    // The current attachment's key; null when the list has no row with one.
    QVariant AnexoAtual() const;

    TF_DetailGridBase *m_tela;
};
