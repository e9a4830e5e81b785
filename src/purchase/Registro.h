#pragma once
#include "CodigoDigitado.h"

#include <QString>
#include <QVariant>

namespace db { class Query; }

// The current record of a query as the rules and screens read and write it, by
// field name.
class Registro {
public:
    explicit Registro(db::Query &query) : m_query(query) {}

    db::Query &query() const { return m_query; }
    // A field's value; null for a column the query does not have.
    QVariant valor(const char *campo) const;
    bool nulo(const char *campo) const { return valor(campo).isNull(); }
    // A field's text, as its editor shows it (empty for null).
    QString texto(const char *campo) const;
    // A field as a code its editor holds.
    CodigoDigitado codigo(const char *campo) const { return CodigoDigitado(texto(campo)); }
    // Writes a field when the value changes what it holds (an empty text is null), the
    // record put into edit state first; a column the query does not have is left alone.
    void define(const char *campo, const QVariant &valor) const;

    bool inserindo() const;
    bool emEdicao() const;
    // A request of stock (type 1), not of direct application.
    bool estoque() const { return texto("TIPO") == QLatin1String("1"); }

private:
    db::Query &m_query;
};
