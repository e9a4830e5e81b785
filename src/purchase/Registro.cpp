/*
 * Reads and writes a query's current record by field name, tolerating absent columns.
 */
#include "Registro.h"

#include "db/Query.h"
#include "db/Values.h"

QVariant Registro::valor(const char *campo) const
{
    const db::Field *f = m_query.findField(QLatin1String(campo));
    return f ? f->value() : QVariant();
}

QString Registro::texto(const char *campo) const { return db::textOf(valor(campo)); }

void Registro::define(const char *campo, const QVariant &v) const
{
    db::Field *f = m_query.findField(QLatin1String(campo));
    if (!f)
        return;
    const bool vazio = v.isNull() || db::textOf(v).isEmpty();
    // Nullness is compared besides text because null and an empty string both read as "". Writing
    // 5 over "5" returns here, leaving the record out of edit state.
    if (f->isNull() == vazio && f->asString() == db::textOf(v))
        return;
    if (!inserindo() && !emEdicao())
        m_query.edit();
    f->setValue(v);
}

bool Registro::inserindo() const { return m_query.state() == db::Query::State::Insert; }

bool Registro::emEdicao() const { return m_query.state() == db::Query::State::Edit; }
