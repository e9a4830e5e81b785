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

} // namespace db
