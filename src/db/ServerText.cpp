#include "ServerText.h"

#include "PgTypes.h"

#include <QDateTime>
#include <cstring>
#include <libpq-fe.h>

namespace db {

FieldType typeOfOid(Oid oid)
{
    using namespace pgtype;
    switch (oid) {
    case Bool: return FieldType::Boolean;
    case Int2: case Int4: return FieldType::Integer;
    case Int8: case Float4: case Float8: case Numeric: return FieldType::Float;
    case Date: return FieldType::Date;
    case Timestamp: case TimestampTz: return FieldType::DateTime;
    case Bytea: return FieldType::Blob;
    default: return FieldType::String;
    }
}

// The wall-clock time d t of the system's zone. Through the zone's own rules, which Qt
// reads once, rather than as Qt::LocalTime, whose every construction and every later
// conversion asks the C library for the offset, and glibc checks /etc/localtime again on
// each call when TZ is unset (2.8 us a value against 0.4 us, measured). The value is the
// same instant with the same date and time; only its spec says Qt::TimeZone.
static QDateTime localDateTime(QDate d, QTime t, const QTimeZone &zone)
{
    return zone.isValid() ? QDateTime(d, t, zone) : QDateTime(d, t);
}

static QDateTime parseServerDateTime(const char *s, int len, const QTimeZone &zone)
{
    // "yyyy-MM-dd[ HH:mm:ss[.ffffff]][+tz]", as the server writes it in ISO style.
    auto num = [&](int from, int n) {
        int v = 0;
        for (int i = from; i < from + n && i < len; ++i)
            v = v * 10 + (s[i] - '0');
        return v;
    };
    if (len < 10)
        return {};
    const QDate d(num(0, 4), num(5, 2), num(8, 2));
    if (len < 19)
        return localDateTime(d, QTime(0, 0), zone);
    int ms = 0;
    if (len > 20 && s[19] == '.') {
        int digits = 0;
        for (int i = 20; i < len && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
            if (digits < 3)
                ms = ms * 10 + (s[i] - '0');
        for (; digits < 3; ++digits)
            ms *= 10;
    }
    return localDateTime(d, QTime(num(11, 2), num(14, 2), num(17, 2), ms), zone);
}

// An integer or a decimal as the server writes it ("-12", "1234.5600"), when it has at
// most 15 digits: the digits as an integer below 2^53 divided by a power of ten, both exact,
// give the correctly rounded double, the same that a full conversion gives. Anything else
// (more digits, exponents, NaN, infinities) returns false.
static bool parseShortDecimal(const char *s, int len, double *out)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    int i = 0;
    const bool negative = len > 0 && s[0] == '-';
    if (negative)
        ++i;
    qint64 digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < len; ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9' || ++count > 15)
            return false;
        digits = digits * 10 + (c - '0');
        if (point)
            ++decimals;
    }
    if (count == 0)
        return false;
    const double v = double(digits) / powers[decimals];
    *out = negative && digits != 0 ? -v : v;
    return true;
}

static QVariant parseNumber(FieldType t, const char *s, int len)
{
    double v = 0;
    if (!parseShortDecimal(s, len, &v))
        return t == FieldType::Integer ? QVariant(QByteArray::fromRawData(s, len).toInt())
                                       : QVariant(QByteArray::fromRawData(s, len).toDouble());
    return t == FieldType::Integer ? QVariant(int(v)) : QVariant(v);
}

QVariant parseServerValue(FieldType t, const char *s, int len, const QTimeZone &zone)
{
    switch (t) {
    case FieldType::Boolean: return QVariant(len > 0 && s[0] == 't');
    case FieldType::Integer:
    case FieldType::Float: return parseNumber(t, s, len);
    case FieldType::Date:
    case FieldType::DateTime: return QVariant(parseServerDateTime(s, len, zone));
    case FieldType::Blob:
        if (len >= 2 && s[0] == '\\' && s[1] == 'x')
            return QVariant(QByteArray::fromHex(QByteArray::fromRawData(s + 2, len - 2)));
        {
            size_t n = 0;
            unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(s), &n);
            QByteArray b(reinterpret_cast<const char *>(raw), qsizetype(n));
            PQfreemem(raw);
            return QVariant(b);
        }
    default: return QVariant(QString::fromUtf8(s, len));
    }
}

QTimeZone DayMemo::systemZone(quint64 *generation)
{
    const QByteArray tz = qgetenv("TZ"); // under Qt's lock of the environment, as qputenv writes it
    if (!m_zone.isValid() || tz != m_tz || !m_read.isValid() || m_read.hasExpired(1000)) {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        if (!zone.isValid()) {
            *generation = 0;
            return zone;
        }
        if (m_generation == 0 || !(zone == m_zone)) {
            m_zone = zone;
            m_days.clear();
            ++m_generation;
        }
        m_tz = tz;
        m_read.start();
    }
    *generation = m_generation;
    return m_zone;
}

QVariant DayMemo::value(quint64 generation, FieldType t, const char *s, int len, const QTimeZone &zone)
{
    const bool midnight = len == 10 || (len == 19 && std::memcmp(s + 10, " 00:00:00", 9) == 0);
    if (!midnight || generation == 0 || generation != m_generation)
        return parseServerValue(t, s, len, zone);
    int day = 0;
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            if (s[i] != '-')
                return parseServerValue(t, s, len, zone);
        } else if (s[i] < '0' || s[i] > '9') {
            return parseServerValue(t, s, len, zone);
        } else {
            day = day * 10 + (s[i] - '0');
        }
    }
    const auto found = m_days.constFind(day);
    if (found != m_days.constEnd())
        return *found;
    if (m_days.size() >= MaxDays)
        m_days.clear();
    return *m_days.insert(day, parseServerValue(t, s, len, zone));
}

} // namespace db
