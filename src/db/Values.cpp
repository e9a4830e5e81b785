/*
 * Turns database values into text and day counts, and typed text back into numbers and dates. One
 * routine makes both text forms, and a flag chooses between the form shown to users (decimal
 * comma, day first) and the one sent to the server (decimal point, ISO dates). Display formatting
 * starts from the field's type, falls back on the value's own type, and passes numbers to a mask
 * that is split into sections, then into literal text and digits. The functions keep no state
 * between calls, and text that cannot be read is reported by a false result or an invalid date.
 */
#include "Values.h"

#include <QRegularExpression>
#include <cmath>

#include <QLocale>
#include <QTimeZone>
#include <QStringList>
#include <cmath>

namespace db {

static const QDate DayZero(1899, 12, 30);

// 01/01/1900 06:00 gives 2.25. Before day zero the fraction still counts forward from midnight:
// 29/12/1899 18:00 is -1 + 0.75 = -0.25. An invalid date gives 0, the same as day zero itself.
double toDayCount(const QDateTime &dt)
{
    if (!dt.isValid())
        return 0;
    const double days = DayZero.daysTo(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return days + frac;
}

QDateTime fromDayCount(double days)
{
    // Rounding down, not towards zero, keeps the time of day positive: -0.25 splits into day -1
    // and 0.75, which is 18:00 on 29/12/1899.
    const double whole = std::floor(days);
    const qint64 ms = std::llround((days - whole) * 86400000.0);
    // The time is added rather than set, because rounding can give a full 86400000 ms, which then
    // rolls over to the next midnight.
    return QDateTime(DayZero.addDays(qint64(whole)), QTime(0, 0)).addMSecs(ms);
}

static QString numberText(double v, QChar decimal)
{
    // Must come before the whole-number test: infinity equals its own truncation, and neither it
    // nor NaN has an integer form.
    if (std::isnan(v) || std::isinf(v))
        return QString::number(v);
    // A whole number below 10^15 (the ERP's codes, keys, years and quantities), as its
    // digits: what 15 significant digits give, without the shortest-digits search.
    if (v == std::trunc(v) && std::fabs(v) < 1e15 && !(v == 0 && std::signbit(v)))
        return QString::number(qint64(v));
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 comes out as 0.3.
    QString s = QString::number(v, 'g', 15);
    // For example 0.00001 comes as "1e-05", is rewritten as "0.000010000000000" and trimmed to
    // "0.00001".
    if (s.contains(QLatin1Char('e'))) {
        // Large or tiny numbers: write them out in full, as a person would type them.
        s = QString::number(v, 'f', 15);
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
    }
    if (decimal != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), decimal);
    return s;
}

static QString dateText(const QDateTime &dt, bool iso)
{
    if (!dt.isValid())
        return {};
    if (iso) {
        // yyyy-MM-dd HH:mm:ss.zzz, written out: parsing the format costs more than the value.
        const QDate d = dt.date();
        const QTime t = dt.time();
        // The template below has room for four year digits only.
        if (d.year() < 1 || d.year() > 9999)
            return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        char text[] = "0000-00-00 00:00:00.000";
        // Writes the digits from right to left and pads with zeros: 7 in a width of 2 becomes
        // "07".
        const auto put = [&text](int at, int value, int width) {
            for (int i = width - 1; i >= 0; --i, value /= 10)
                text[at + i] = char('0' + value % 10);
        };
        put(0, d.year(), 4);
        put(5, d.month(), 2);
        put(8, d.day(), 2);
        put(11, t.hour(), 2);
        put(14, t.minute(), 2);
        put(17, t.second(), 2);
        put(20, t.msec(), 3);
        return QString::fromLatin1(text, 23);
    }
    // A timestamp at exactly midnight therefore reads like a plain date; the ISO form above keeps
    // its time.
    if (dt.time() == QTime(0, 0))
        return dt.toString(QString::fromLatin1(ShortDateFormat));
    return dt.toString(QString::fromLatin1(ShortDateFormat) + QStringLiteral(" HH:mm:ss"));
}

static QString textOfImpl(const QVariant &v, bool sql)
{
    // Null and an empty text give the same result in both forms, so a caller that must tell them
    // apart has to test for null itself.
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(v.toDouble(), sql ? QLatin1Char('.') : QLatin1Char(','));
    case QMetaType::QDateTime:
        return dateText(v.toDateTime(), sql);
    case QMetaType::QDate:
        return dateText(QDateTime(v.toDate(), QTime(0, 0)), sql);
    case QMetaType::Bool:
        return sql ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                   : (v.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

QString textOf(const QVariant &v) { return textOfImpl(v, false); }
QString sqlTextOf(const QVariant &v) { return textOfImpl(v, true); }

// Writes to out only on success, and out may be null when just the check is wanted. With a single
// separator allowed, "1.234,50" is refused and "1.234" is read as 1.234, not as the 1234 that
// formatNumber shows that way.
bool parseNumber(const QString &text, double *out)
{
    // Digits with an optional sign, one decimal separator and an exponent; never
    // "nan", "inf", hexadecimal or group separators, and never a number a double
    // cannot hold.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+[.,]?\\d*|[.,]\\d+)([eE][+-]?\\d{1,4})?$"));
    QString t = text.trimmed();
    if (!numero.match(t).hasMatch())
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // The pattern lets "1e999" through; it is refused here because it does not fit a double.
    if (!ok || !std::isfinite(v))
        return false;
    if (out)
        *out = v;
    return true;
}

QDateTime parseDateTime(const QString &text)
{
    const QString t = text.simplified();
    static const char *formats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy",
                                    "d/M/yyyy", "dd/MM/yy"};
    for (const char *f : formats) {
        QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid()) {
            // Two-digit years are read as 19yy, and those before 1950 move up a century:
            // "05/03/24" becomes 2024, "05/03/75" stays 1975. A year typed with four digits is
            // left alone, so 1930 remains 1930.
            if (dt.date().year() < 1950 && QString::fromLatin1(f).endsWith(QLatin1String("yy"))
                && !QString::fromLatin1(f).endsWith(QLatin1String("yyyy")))
                dt = dt.addYears(100);
            return dt;
        }
    }
    return {};
}

// The digits part of a mask ("###,##0.00", ",0"): decimals after the last '.',
// grouping when there is a ','.
static QString formatDigits(double v, const QString &mask)
{
    // Decimals: the digits after the last '.' of the mask; grouping: a ',' in the mask.
    int decimals = 0;
    // '#' and '0' count alike: both "0.00" and "#.##" give two fixed decimals.
    const int dot = mask.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        decimals = int(mask.size() - dot - 1);
    const bool group = mask.contains(QLatin1Char(','));
    QString s = QString::number(std::fabs(v), 'f', decimals);
    QString intPart = s, frac;
    const int p = s.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        intPart = s.left(p);
        frac = s.mid(p + 1);
    }
    if (group) {
        // Going from right to left, an insertion does not shift the places still to come: 1234567
        // becomes "1234.567", then "1.234.567".
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
            intPart.insert(i, QLatin1Char('.'));
    }
    QString out = intPart;
    if (!frac.isEmpty())
        out += QLatin1Char(',') + frac;
    // Tested after rounding, so that -0.004 with two decimals shows "0,00" without a minus sign.
    const bool zero = QString::number(std::fabs(v), 'f', decimals).toDouble() == 0.0;
    if (v < 0 && !zero)
        out.prepend(QLatin1Char('-'));
    return out;
}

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
            // The quotes stay in the section, since formatSection needs them to recognise literal
            // text.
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
    // Added even when empty, so the list has at least one section and formatNumber can take the
    // first one of an empty mask.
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
            // Digit marks count until other text follows them; later ones are literal. Text before
            // the digits that contains a mark must be quoted: "'No. '0" shows 7 as "No. 7".
            digits += c;
        } else {
            (digits.isEmpty() ? prefix : suffix) += c;
        }
    }
    // A section without digit marks shows only its text, not the number.
    if (digits.isEmpty())
        return prefix + suffix;
    return prefix + formatDigits(v, digits) + suffix;
}

} // namespace

QString formatNumber(double v, const QString &mask)
{
    const QStringList parts = sections(mask);
    // The sign has to come from the mask: -1234.5 with ",0.00;(,0.00)" gives "(1.234,50)". An
    // empty negative section falls back to the first one, which adds the minus itself.
    if (v < 0 && parts.size() >= 2 && !parts.at(1).isEmpty())
        return formatSection(std::fabs(v), parts.at(1));
    if (v == 0 && parts.size() >= 3 && !parts.at(2).isEmpty())
        return formatSection(0, parts.at(2));
    return formatSection(v, parts.at(0));
}

QString formatValue(const QVariant &v, FieldType type, const QString &format)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (type == FieldType::Blob)
        return QString::fromUtf8(v.toByteArray());
    if (format.isEmpty())
        return textOf(v);
    switch (type) {
    case FieldType::Float:
    case FieldType::Integer: return formatNumber(v.toDouble(), format);
    case FieldType::Date:
    case FieldType::DateTime: return v.toDateTime().toString(format);
    default: break;
    }
    // The field's type did not settle it, so the value's own type decides: a number held by a
    // field of another type still gets the mask.
    const int id = v.typeId();
    if (id == QMetaType::Double || id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
        || id == QMetaType::ULongLong)
        return formatNumber(v.toDouble(), format);
    if (id == QMetaType::QDateTime || id == QMetaType::QDate)
        return v.toDateTime().toString(format);
    return textOf(v);
}

} // namespace db
