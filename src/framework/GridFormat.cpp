/*
 * Turns numbers, dates and other values into display text. formatValue picks the route by field
 * type, then by the type the variant holds; numbers go to formatNumber, which splits the mask into
 * sections, chooses one by sign and has formatSection wrap the formatted digits in the section's
 * literal text.
 */
#include "GridFormat.h"

#include "db/Values.h"

#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace gridformat {

namespace {

bool isDigitMark(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') || c == QLatin1Char('.');
}

// The sections of a mask, split at ';' outside quotes.
QStringList sections(const QString &mask)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            // Quotes stay in the section because formatSection parses them again; there they are
            // dropped and their content is taken as literal.
            cur += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Added even when empty, so the list has at least one entry and formatNumber can read the
    // first unchecked.
    out << cur;
    return out;
}

// One section: literal text before and after the digits part.
QString formatSection(double v, const QString &section)
{
    QString prefix, digits, suffix;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (digits.isEmpty() ? prefix : suffix) += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (isDigitMark(c) && suffix.isEmpty()) {
            // Only the first run of marks is the digits part. Once a suffix has begun, later marks
            // are plain text: ",0 (0)" gives digits ",0" and suffix " (0)".
            digits += c;
        } else {
            (digits.isEmpty() ? prefix : suffix) += c;
        }
    }
    if (digits.isEmpty())
        return prefix + suffix;
    return prefix + db::formatNumber(v, digits) + suffix;
}

} // namespace

QString formatNumber(double v, const QString &mask)
{
    const QStringList parts = sections(mask);
    // With " ,0.00;- ,0.00", -5 is formatted as 5 through "- ,0.00", the minus coming from the
    // mask. With no second section, or an empty one, the first gets the signed value.
    if (v < 0 && parts.size() >= 2 && !parts.at(1).isEmpty())
        return formatSection(std::fabs(v), parts.at(1));
    if (v == 0 && parts.size() >= 3 && !parts.at(2).isEmpty())
        return formatSection(0, parts.at(2));
    return formatSection(v, parts.at(0));
}

QString formatValue(const QVariant &v, db::FieldType type, const QString &format)
{
    if (v.isNull() || !v.isValid())
        return {};
    // Comes before the format is looked at, so a blob ignores it.
    if (type == db::FieldType::Blob)
        return QString::fromUtf8(v.toByteArray());
    if (format.isEmpty())
        return db::textOf(v);
    switch (type) {
    case db::FieldType::Float:
    case db::FieldType::Integer: return formatNumber(v.toDouble(), format);
    case db::FieldType::Date:
    case db::FieldType::DateTime: return v.toDateTime().toString(format);
    default: break;
    }
    // For the remaining field types the variant's own type decides whether the format is a number
    // mask or a date format.
    const int id = v.typeId();
    if (id == QMetaType::Double || id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
        || id == QMetaType::ULongLong)
        return formatNumber(v.toDouble(), format);
    if (id == QMetaType::QDateTime || id == QMetaType::QDate)
        return v.toDateTime().toString(format);
    return db::textOf(v);
}

} // namespace gridformat
