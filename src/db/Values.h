#pragma once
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

// Formats a number with a display mask such as "###,##0.00" or ",0" (thousands
// separator ".", decimal separator ","), the way the grids and reports show amounts.
QString formatNumber(double v, const QString &mask);

} // namespace db
