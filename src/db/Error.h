#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// The one error type of the data layer: a database failure or a misuse of a dataset.
// message() is the whole text as the server (or the layer) gave it; that raw text is what
// the error dialog hands to the database's message translation.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message, const QString &sqlState = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState) {}
    QString message() const { return m_message; }
    QString sqlState() const { return m_sqlState; }

private:
    QString m_message;
    QString m_sqlState;
};

// A failure whose message is written for the user, in the user's language (a save
// refused because another user changed the row, a row locked too long...): shown as
// it stands, its technical cause kept apart.
class UserError : public Error {
public:
    UserError(const QString &userMessage, const QString &technical = {}, const QString &sqlState = {})
        : Error(userMessage, sqlState), m_technical(technical.isEmpty() ? userMessage : technical) {}
    QString technical() const { return m_technical; }

private:
    QString m_technical;
};

// The messages of the data layer's user errors, in the user's language.
namespace mensagens {
// A save or deletion found the row changed or deleted by another user since it was read.
QString registroAlterado();
// A row stayed locked by another session longer than the lock timeout.
QString registroBloqueado();
// A statement ran longer than the statement timeout.
QString tempoEsgotado();
// The connection to the database was lost.
QString conexaoPerdida();
// A save inside a transaction the module did not start.
QString transacaoExterna();
// The server undid the transaction instead of committing it.
QString transacaoDesfeita();
// A text or value written into a number field that is no number.
QString numeroInvalido(const QString &valor);
// A text typed as a date that is no date.
QString dataInvalida(const QString &valor);
// A number too large for its column.
QString numeroGrandeDemais(const QString &valor);
// A text holding the null character, which the database cannot store.
QString caractereNulo();
// A save on a session whose transactions are read only (the host's setting).
QString sessaoSomenteLeitura();
} // namespace mensagens

} // namespace db
