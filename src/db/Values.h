#pragma once
#include "Database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// Conversions between database values and the module's text and day-count forms.
namespace db {

// Date-times as day counts: whole days since 30/12/1899, the time of day as the fraction.
double toDayCount(const QDateTime &dt);
QDateTime fromDayCount(double days);

// The module's short date format.
inline constexpr const char *ShortDateFormat = "dd/MM/yyyy";

// The text form of a value as the module shows and compares it: numbers with up to 15
// significant digits and no spurious decimals, the decimal separator a comma; dates in
// the short date format (with the time when there is one); null as an empty text.
QString textOf(const QVariant &v);

// The text form of a value as the server reads it (decimal point, ISO dates).
QString sqlTextOf(const QVariant &v);

// A number typed by a user or read from a text: a comma or a point as the decimal
// separator, spaces around ignored. Returns false when the text is not a number.
bool parseNumber(const QString &text, double *out);

// A date typed in the short date format (dd/mm/yyyy, optionally followed by hh:mm[:ss]).
QDateTime parseDateTime(const QString &text);

// Formats a number with a display mask, the way grids and reports show amounts:
// the digits part "###,##0.00" or ",0" (thousands separator ".", decimal separator ","),
// literal text around it kept ("Total:,0" gives "Total:1.234"), and optional sections
// after ';' for negative numbers and zero (" ,0.00;- ,0.00": the negative section shows
// the absolute value).
QString formatNumber(double v, const QString &mask);

// A value as a grid, label or report shows it: numbers through a mask, dates through
// a Qt date format ("dd/MM/yyyy"); without a format the text form; blobs as text.
QString formatValue(const QVariant &v, FieldType type, const QString &format);

} // namespace db
