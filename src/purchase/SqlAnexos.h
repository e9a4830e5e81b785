#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "db/Database.h"

// The attachments of a request in the database (QUIRA_MAT.SOLICITACAO_COMPRA_ANEXOS),
// by the request's year and number: the statements of the list (whose rows carry no
// content) and of its changes, and the two statements of their own: storing a file
// and reading one attachment's content.
namespace SqlAnexos {

// Q_Anexos: the attachments of :ano_solicitacao / :numero_solicitacao, without their
// content, by key.
QStringList lista();
// UPD_Anexos: only the description and the send flag ever change, and only on the row
// the user saw (its row version); a deletion likewise.
QStringList altera();
QStringList exclui();
// The insert of a new attachment, every column a parameter of its name.
QStringList insere();
// The content of the attachment $1.
QString conteudo();

// Stores a file as a new attachment of the request (sent to the supplier, by the
// connected user, dated the server's day); its key.
double grava(const QVariant &ano, const QVariant &numero, const QString &nomeArquivo, const QByteArray &conteudo);
// The content of an attachment (Result::rawValue of row 0, column 0; no row when
// another user deleted it).
db::Result leConteudo(db::Database &database, const QVariant &id);

} // namespace SqlAnexos
