#include "ServerText.h"

#include "PgTypes.h"

#include <QDateTime>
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

static QDateTime parseServerDateTime(const char *s, int len)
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
        return QDateTime(d, QTime(0, 0));
    int ms = 0;
    if (len > 20 && s[19] == '.') {
        int digits = 0;
        for (int i = 20; i < len && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
            if (digits < 3)
                ms = ms * 10 + (s[i] - '0');
        for (; digits < 3; ++digits)
            ms *= 10;
    }
    return QDateTime(d, QTime(num(11, 2), num(14, 2), num(17, 2), ms));
}

QVariant parseServerValue(FieldType t, const char *s, int len)
{
    switch (t) {
    case FieldType::Boolean: return QVariant(len > 0 && s[0] == 't');
    case FieldType::Integer: return QVariant(QByteArray::fromRawData(s, len).toInt());
    case FieldType::Float: return QVariant(QByteArray::fromRawData(s, len).toDouble());
    case FieldType::Date:
    case FieldType::DateTime: return QVariant(parseServerDateTime(s, len));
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

} // namespace db
