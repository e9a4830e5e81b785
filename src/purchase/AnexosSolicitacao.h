#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "db/Database.h"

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
// stored whole in the database (QUIRA_MAT.SOLICITACAO_COMPRA_ANEXOS) by the request's
// year and number. The list shows names and descriptions only; a document's content
// is read from the database when it is viewed, into a new file of the module's private
// temporary folder, under its plain file name.
//
// A document or image opens with the desktop's viewer; any other type (a program, a
// script, a launcher, no extension...) is never opened: it is offered to be saved.
// Files larger than tamanhoMaximo() are refused before anything is read.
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

    // The largest file that may be attached, in bytes (200 MB unless the module's
    // settings say otherwise).
    static qint64 tamanhoMaximo();
    static void setTamanhoMaximo(qint64 bytes);
    // Whether a file of this name is a document or an image that the desktop's viewer
    // may open: only types that hold no program.
    static bool abreComVisualizador(const QString &nomeArquivo);

    // Statements
    static QStringList sqlLista();
    static QStringList sqlInsere();
    static QString sqlConteudo();

private:
    void criaComponentes(QWidget *pagina);
    // The content of the file chosen; nothing when it does not exist. A file that
    // cannot be attached (no regular file, unreadable, too large) is refused with a
    // message.
    std::optional<QByteArray> LeArquivo(const QString &caminho);
    void Insere(const QString &caminho, const QByteArray &conteudo);
    // The list's pending changes written and committed; a failure undoes them.
    void GravaAlteracoes();
    // The content of the current attachment, read from the database (Result::rawValue
    // of row 0, column 0; no row when another user deleted it).
    db::Result Conteudo();
    // Saves an attachment that is not opened where the user chooses.
    void Salva(const QString &nome, const QByteArray &conteudo);
    [[noreturn]] void Recusa(const QString &mensagem);

    TF_DetailGridBase *m_tela;
};
