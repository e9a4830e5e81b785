#pragma once
#include "Database.h"

#include <QTimeZone>
#include <QVariant>
#include <postgres_ext.h>

// Values as the server writes them in its text form (ISO dates, bytea in hex or escape
// form), read into the module's types.
namespace db {

// The module's type of a column of the given PostgreSQL type.
FieldType typeOfOid(Oid oid);

// A non-null value of len bytes in the server's text form, as a value of type t. A date
// or timestamp is the wall-clock time it reads in `zone`, the system's
// (QTimeZone::systemTimeZone(), taken once per opening: it reads the zone's settings).
QVariant parseServerValue(FieldType t, const char *s, int len, const QTimeZone &zone);

} // namespace db
