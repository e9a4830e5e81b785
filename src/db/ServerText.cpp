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
    const char *p = s;
    const char *const end = s + len;
    const bool negative = p < end && *p == '-';
    p += negative;
    // The digits before and after the point, as one integer (past 15 of them it may wrap,
    // and the value is refused below).
    quint64 digits = 0;
    const char *const whole = p;
    while (p < end && unsigned(*p - '0') < 10)
        digits = digits * 10 + unsigned(*p++ - '0');
    int count = int(p - whole);
    int decimals = 0;
    if (p < end && *p == '.') {
        const char *const fraction = ++p;
        while (p < end && unsigned(*p - '0') < 10)
            digits = digits * 10 + unsigned(*p++ - '0');
        decimals = int(p - fraction);
        count += decimals;
    }
    if (p != end || count == 0 || count > 15)
        return false;
    const double v = double(digits) / powers[decimals];
    *out = negative && digits != 0 ? -v : v;
    return true;
}

static double parseNumber(const char *s, int len)
{
    double v = 0;
    if (!parseShortDecimal(s, len, &v))
        v = QByteArray::fromRawData(s, len).toDouble();
    return v;
}

static QByteArray parseBytea(const char *s, int len)
{
    if (len >= 2 && s[0] == '\\' && s[1] == 'x')
        return QByteArray::fromHex(QByteArray::fromRawData(s + 2, len - 2));
    size_t n = 0;
    unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(s), &n);
    QByteArray b(reinterpret_cast<const char *>(raw), qsizetype(n));
    PQfreemem(raw);
    return b;
}

QVariant parseServerValue(FieldType t, const char *s, int len, const QTimeZone &zone)
{
    switch (t) {
    case FieldType::Boolean: return QVariant(len > 0 && s[0] == 't');
    case FieldType::Integer: return QVariant(int(parseNumber(s, len)));
    case FieldType::Float: return QVariant(parseNumber(s, len));
    case FieldType::Date:
    case FieldType::DateTime: return QVariant(parseServerDateTime(s, len, zone));
    case FieldType::Blob: return QVariant(parseBytea(s, len));
    default: return QVariant(QString::fromUtf8(s, len));
    }
}

// The zone to read in for the system's `zone`: when `zone` has had one offset for all time
// and no summer time (UTC and the Etc zones, which servers and containers run in), Qt's zone
// of that fixed offset, whose rules are the same and which Qt applies without searching the
// zone's file (0.05 us a timestamp against 0.3 us here); otherwise `zone` itself.
static QTimeZone readingZone(const QTimeZone &zone)
{
    if (zone.hasDaylightTime())
        return zone;
    const QDateTime first(QDate(1, 1, 1), QTime(0, 0), Qt::UTC), last(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC);
    const int offset = zone.offsetFromUtc(first);
    if (zone.offsetFromUtc(last) != offset)
        return zone;
    for (const QTimeZone::OffsetData &t : zone.transitions(first, last))
        if (t.offsetFromUtc != offset || t.daylightTimeOffset != 0)
            return zone;
    return offset == 0 ? QTimeZone::utc() : QTimeZone(offset);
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
            m_reading = readingZone(zone);
            m_days.clear(); // made again, empty, at the next day read
            ++m_generation;
        }
        m_tz = tz;
        m_read.start();
    }
    *generation = m_generation;
    return m_reading;
}

QVariant DayMemo::value(quint64 generation, FieldType t, const char *s, int len, const QTimeZone &zone)
{
    const bool midnight = len == 10 || (len == 19 && std::memcmp(s + 10, " 00:00:00", 9) == 0);
    if (!midnight || generation == 0 || generation != m_generation)
        return parseServerValue(t, s, len, zone);
    // yyyy-mm-dd, each digit checked.
    const auto digit = [s](int i) { return unsigned(s[i] - '0'); };
    bool digits = s[4] == '-' && s[7] == '-';
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        digits = digits && digit(i) < 10;
    if (!digits)
        return parseServerValue(t, s, len, zone);
    const int year = int(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3));
    const int month = int(digit(5) * 10 + digit(6));
    const int dayOfMonth = int(digit(8) * 10 + digit(9));
    const int day = year * 10000 + month * 100 + dayOfMonth;
    if (m_days.empty())
        m_days.resize(Slots);
    // Days in order take slots in order (31 to a month, 372 to a year), 5 years of them
    // before one comes back to the same slot.
    Day &slot = m_days[size_t(year * 372 + month * 31 + dayOfMonth) % Slots];
    if (slot.key != day) {
        slot.key = day;
        slot.value = parseServerDateTime(s, len, zone);
    }
    return QVariant(slot.value);
}

} // namespace db
