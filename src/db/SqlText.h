#pragma once
#include <QString>
#include <QStringList>

namespace db {

// A statement with named parameters (:name, case-insensitive, the same name meaning
// the same value wherever it stands) rewritten with positional ones ($1, $2, ...).
// String literals, quoted identifiers, comments, dollar-quoted bodies and '::' casts
// are left untouched.
struct ParsedSql {
    QString text;          // the statement with $n in place of the names
    QStringList names;     // the parameter names in order of first appearance ($1 is names[0])
};

ParsedSql parseNamedParameters(const QString &sql);

// True when the statement holds nothing but white space and comments.
bool isBlankStatement(const QString &sql);

// Quotes an identifier the SQL way: inside double quotes, an inner double quote doubled.
QString quoteIdentifier(const QString &name);

// Quotes a text as an SQL string literal: inside single quotes, an inner single quote
// doubled. Read as written only with standard_conforming_strings on, where a backslash
// is an ordinary character: the module's statements always run so (Database.cpp).
QString quoteLiteral(const QString &text);

// True for a plain identifier, optionally schema-qualified (letters, digits, '_', '$',
// not starting with a digit; at most two dots).
bool isPlainIdentifier(const QString &name);

} // namespace db
