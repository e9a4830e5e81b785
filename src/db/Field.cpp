/*
 * Converts values on their way into and out of a dataset's current record and into a statement's
 * parameters. A Field holds no value of its own: it reads through its Query by column index and
 * writes through coerce(), which brings the value to the column's type or throws before the record
 * is touched. The Query accepts the write only in edit or insert mode. A Param does keep its
 * value, with a type chosen from the QVariant's own type for binding.
 */
#include "Query.h"

#include "Error.h"
#include "Values.h"

#include <cmath>

namespace db {

namespace {

// A number written into a numeric field: a finite number that fits the column
// (precision digits, scale of them after the point; 0: no limit), otherwise a
// message for the user.
double numeroDoCampo(const QVariant &v, const QString &fieldName, int precision, int scale)
{
    double d = 0;
    bool ok = false;
    if (v.typeId() == QMetaType::QString)
        ok = parseNumber(v.toString(), &d);
    else
        d = v.toDouble(&ok);
    // NaN has to be stopped here: a comparison with NaN is false, so it would slip through the
    // size check below.
    if (!ok || !std::isfinite(d))
        throw UserError(mensagens::numeroInvalido(textOf(v)),
                        QStringLiteral("'%1' is not a valid number for field '%2'").arg(v.toString(), fieldName));
    // numeric(5,2) leaves 5 - 2 = 3 digits before the point, so the limit is 10^3: 999.99 passes,
    // 1000 and -1000 are refused. Surplus digits after the point are not checked.
    if (precision > 0 && std::fabs(d) >= std::pow(10.0, precision - scale))
        throw UserError(mensagens::numeroGrandeDemais(textOf(v)),
                        QStringLiteral("%1 does not fit numeric(%2,%3) of field '%4'")
                            .arg(v.toString()).arg(precision).arg(scale).arg(fieldName));
    return d;
}

// A value brought to the type of the field it is written into.
QVariant coerce(const QVariant &v, FieldType t, const QString &fieldName, int precision, int scale)
{
    // A null of whatever type becomes the one untyped null, which reaches the server as SQL NULL.
    if (v.isNull() || !v.isValid())
        return {};
    // An empty text is no value; for a number, blanks are none either.
    if (v.typeId() == QMetaType::QString
        && (v.toString().isEmpty() || ((t == FieldType::Float || t == FieldType::Integer) && v.toString().trimmed().isEmpty())))
        return {};
    switch (t) {
    case FieldType::Float: return numeroDoCampo(v, fieldName, precision, scale);
    case FieldType::Integer: {
        // Ten digits let 3000000000 through the first check, and the int limit below then refuses
        // it; 2.5 is refused because trunc gives 2. The cast to int is defined only within that
        // range.
        const double d = numeroDoCampo(v, fieldName, 10, 0);
        if (d != std::trunc(d) || std::fabs(d) > 2147483647.0)
            throw UserError(mensagens::numeroInvalido(textOf(v)),
                            QStringLiteral("'%1' is not a valid integer for field '%2'").arg(v.toString(), fieldName));
        return int(d);
    }
    case FieldType::Date:
    case FieldType::DateTime: {
        // A double is taken as a day count and a plain date as its midnight. An int is not a day
        // count here: QVariant has no date for it, so it ends in the error below.
        QDateTime dt;
        if (v.typeId() == QMetaType::QString)
            dt = parseDateTime(v.toString());
        else if (v.typeId() == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else if (v.typeId() == QMetaType::Double)
            dt = fromDayCount(v.toDouble());
        else
            dt = v.toDateTime();
        if (!dt.isValid())
            throw Error(QStringLiteral("'%1' is not a valid date and time").arg(v.toString()));
        return dt;
    }
    case FieldType::Boolean: return v.toBool();
    case FieldType::Blob: return v.toByteArray();
    case FieldType::String:
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QDateTime)
            return textOf(v);
        return v.toString();
    default: return v;
    }
}

} // namespace

// ---- Param ----

void Param::setValue(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: set(v.toDouble(), FieldType::Float); break;
    case QMetaType::Int: case QMetaType::Short: set(v.toInt(), FieldType::Integer); break;
    // Integers wider than int travel as Float; a double holds whole numbers exactly up to 2^53.
    case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong: set(v.toDouble(), FieldType::Float); break;
    case QMetaType::QDateTime: set(v, FieldType::DateTime); break;
    case QMetaType::QDate: set(QDateTime(v.toDate(), QTime(0, 0)), FieldType::DateTime); break;
    case QMetaType::Bool: set(v, FieldType::Boolean); break;
    case QMetaType::QByteArray: set(v, FieldType::Blob); break;
    case QMetaType::QString: set(v, FieldType::String); break;
    // Other types, an invalid QVariant among them, clear the value but leave the parameter's type
    // as it was.
    default: m_value = QVariant(); break;
    }
}

// ---- Field ----

QVariant Field::value() const { return m_query->currentValue(m_index); }
QVariant Field::oldValue() const { return m_query->originalValue(m_index); }
bool Field::isNull() const { return value().isNull(); }
QString Field::asString() const { return textOf(value()); }
double Field::asFloat() const { return value().toDouble(); }
int Field::asInteger() const
{
    const QVariant v = value();
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return v.typeId() == QMetaType::Double ? int(v.toDouble()) : v.toInt();
}
QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString)
        return parseDateTime(v.toString());
    return v.toDateTime();
}
bool Field::asBoolean() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString)
        return v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v.toString() == QLatin1String("1");
    return v.toBool();
}
QByteArray Field::asBytes() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
}

void Field::setValue(const QVariant &v)
{
    m_query->setCurrentValue(m_index, coerce(v, m_type, m_name, m_precision, m_scale));
}
void Field::setAsString(const QString &text) { setValue(text); }

bool Field::modified() const
{
    if (m_query->state() != Query::State::Edit && m_query->state() != Query::State::Insert)
        return false;
    // edit() and insertRow() start these flags at false, and setCurrentValue() raises them for
    // blob columns.
    const Query::Row::Values *buffer = m_query->m_buffer.values.get();
    if (buffer && size_t(m_index) < buffer->blobChanged.size() && buffer->blobChanged[size_t(m_index)])
        return true;
    return false;
}

QString Field::formatValue(const QVariant &v) const { return db::formatValue(v, m_type, m_format); }

} // namespace db
