#pragma once
// The PostgreSQL type identifiers (pg_type.oid) the data layer reads and binds: fixed in
// every PostgreSQL version (they are part of the catalogue's bootstrap data).
#include <libpq-fe.h>

namespace db::pgtype {
constexpr Oid Unknown = 0; // the server infers the type from the statement
constexpr Oid Bool = 16;
constexpr Oid Bytea = 17;
constexpr Oid Int8 = 20;
constexpr Oid Int2 = 21;
constexpr Oid Int4 = 23;
constexpr Oid Float4 = 700;
constexpr Oid Float8 = 701;
constexpr Oid Date = 1082;
constexpr Oid Timestamp = 1114;
constexpr Oid TimestampTz = 1184;
constexpr Oid Numeric = 1700;
} // namespace db::pgtype
