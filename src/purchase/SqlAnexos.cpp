/*
 * Holds the SQL for a request's attachments and the two calls that move file content in and out.
 * lista() supplies the key and row version that altera() and exclui() expect back as the :OLD_
 * parameters, so a change is made from a row that was read first. grava() fills insere() and
 * returns the new key, while leConteudo() runs conteudo() on the database it is given. Content
 * travels only through those last two paths, never with the list.
 */
#include "SqlAnexos.h"

#include "db/Query.h"
#include "framework/U_QUIRA.h"

namespace SqlAnexos {

QStringList lista()
{
    // The content stays in the database until a document is viewed.
    return {QStringLiteral("SELECT a.id_solicitacao_compra_anexos,"),
            QStringLiteral("       a.ano_solicitacao,"),
            QStringLiteral("       a.numero_solicitacao,"),
            QStringLiteral("       a.nome_arquivo,"),
            QStringLiteral("       a.observacao,"),
            QStringLiteral("       a.enviar_fornecedor,"),
            QStringLiteral("       a.usuario,"),
            QStringLiteral("       a.data,"),
            QStringLiteral("       a.versao_registro"),
            QStringLiteral("  FROM quira_mat.solicitacao_compra_anexos a"),
            QStringLiteral(" WHERE a.ano_solicitacao    = :ano_solicitacao"),
            QStringLiteral("   AND a.numero_solicitacao = :numero_solicitacao"),
            QStringLiteral(" ORDER BY a.id_solicitacao_compra_anexos")};
}

// The row version in the WHERE clause is an optimistic lock: if the row was changed or deleted
// since it was read, no row matches and nothing is updated. RETURNING gives the version as it
// stands after the update, which the next change to the same row must send as
// :OLD_VERSAO_REGISTRO.
QStringList altera()
{
    return {QStringLiteral("update quira_mat.solicitacao_compra_anexos"),
            QStringLiteral("set"),
            QStringLiteral("  OBSERVACAO = :OBSERVACAO,"),
            QStringLiteral("  ENVIAR_FORNECEDOR = :ENVIAR_FORNECEDOR"),
            QStringLiteral("where"),
            QStringLiteral("  ID_SOLICITACAO_COMPRA_ANEXOS = "),
            QStringLiteral(":OLD_ID_SOLICITACAO_COMPRA_ANEXOS"),
            QStringLiteral("  AND VERSAO_REGISTRO = :OLD_VERSAO_REGISTRO"),
            QStringLiteral("RETURNING VERSAO_REGISTRO")};
}

// Zero deleted rows means that the key is gone or its version has moved on.
QStringList exclui()
{
    return {QStringLiteral("delete from quira_mat.solicitacao_compra_anexos"),
            QStringLiteral("where"),
            QStringLiteral("  ID_SOLICITACAO_COMPRA_ANEXOS = "),
            QStringLiteral(":OLD_ID_SOLICITACAO_COMPRA_ANEXOS"),
            QStringLiteral("  AND VERSAO_REGISTRO = :OLD_VERSAO_REGISTRO")};
}

// OBSERVACAO and VERSAO_REGISTRO are not in the column list, so the database decides their first
// values. The version has to be read, for instance through lista(), before altera() or exclui()
// can match the new row.
QStringList insere()
{
    return {QStringLiteral("insert into QUIRA_MAT.SOLICITACAO_COMPRA_ANEXOS "),
            QStringLiteral("(id_solicitacao_compra_anexos,"),
            QStringLiteral(" ano_solicitacao, "),
            QStringLiteral(" numero_solicitacao, "),
            QStringLiteral(" nome_arquivo, "),
            QStringLiteral(" anexo, "),
            QStringLiteral(" enviar_fornecedor, "),
            QStringLiteral(" usuario, "),
            QStringLiteral(" data) "),
            QStringLiteral("values "),
            QStringLiteral("(:id_solicitacao_compra_anexos,"),
            QStringLiteral(" :ano_solicitacao, "),
            QStringLiteral(" :numero_solicitacao, "),
            QStringLiteral(" :nome_arquivo, "),
            QStringLiteral(" :anexo, "),
            QStringLiteral(" :enviar_fornecedor, "),
            QStringLiteral(" :usuario, "),
            QStringLiteral(" :data) ")};
}

// The parameter is positional, unlike the named ones above, because leConteudo() passes its values
// as an ordered list.
QString conteudo()
{
    return QStringLiteral("SELECT a.anexo FROM quira_mat.solicitacao_compra_anexos a"
                          " WHERE a.id_solicitacao_compra_anexos = $1");
}

double grava(const QVariant &ano, const QVariant &numero, const QString &nomeArquivo, const QByteArray &conteudo)
{
    db::Query q;
    q.setSql(insere());
    // The key is drawn before the insert, so it can be both stored and returned without asking the
    // database for it afterwards.
    const double id = ProximoSequencial(QStringLiteral("QUIRA_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS"));
    q.paramByName(QStringLiteral("id_solicitacao_compra_anexos")).setAsFloat(id);
    q.paramByName(QStringLiteral("ano_solicitacao")).setAsFloat(ano.toDouble());
    q.paramByName(QStringLiteral("numero_solicitacao")).setAsFloat(numero.toDouble());
    q.paramByName(QStringLiteral("anexo")).setAsBlob(conteudo);
    q.paramByName(QStringLiteral("enviar_fornecedor")).setAsFloat(1);
    q.paramByName(QStringLiteral("nome_arquivo")).setAsString(nomeArquivo);
    q.paramByName(QStringLiteral("usuario")).setAsString(UsuarioBanco());
    // The clock time is dropped: a file stored at 14:20 by the server's clock is dated 00:00 of
    // that day.
    q.paramByName(QStringLiteral("data")).setAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
    q.execSql();
    return id;
}

db::Result leConteudo(db::Database &database, const QVariant &id)
{
    // The key is bound as Float, the same type with which grava() stored it.
    return database.execBinary(conteudo(), {{id, db::FieldType::Float}});
}

} // namespace SqlAnexos
