#pragma once
#include "db/Database.h"

#include <QString>
#include <QVariant>

// Display formats of grid columns and footers.
namespace gridformat {

// A number through a display mask: the digits part as db::formatNumber reads it
// ("###,##0.00", ",0"), with literal text around it kept ("Total:,0" gives
// "Total:1.234"), and an optional second section after ';' for negative numbers
// (" ,0.00;- ,0.00": the negative section shows the absolute value).
QString formatNumber(double v, const QString &mask);

// A value as a grid cell shows it: numbers through a mask, dates and date-times
// through a date format ("dd/MM/yyyy"); without a format, the module's text form
// (db::textOf); blobs as text; null as an empty text.
QString formatValue(const QVariant &v, db::FieldType type, const QString &format);

} // namespace gridformat
