// The rows a report prints: a query's rows or rows given by code, and the printed
// text of their values.
#include "Report.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/Values.h"

// Null prints as empty text whatever the format. The format applies to numbers and dates only;
// strings and other types ignore it and take their default text.
QString ReportData::formatValue(const QVariant &v, const QString &format)
{
    if (v.isNull())
        return {};
    if (!format.isEmpty()) {
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return db::formatNumber(v.toDouble(), format);
        case QMetaType::QDateTime:
            return v.toDateTime().toString(format);
        case QMetaType::QDate:
            return v.toDate().toString(format);
        default:
            break;
        }
    }
    return db::textOf(v);
}

QString ReportData::text(const QString &field, const QString &format) const
{
    return formatValue(value(field), format);
}

int QueryReportData::rowCount() const { return m_query->active() ? m_query->recordCount() : 0; }

void QueryReportData::setRow(int row)
{
    // Row numbers count from 0, as recNo() does. A query already on the row is left alone.
    if (row != m_query->recNo())
        m_query->moveTo(row);
}

// Remembers each field found, so the lookup by name in the query runs once per spelling. The
// pointers belong to the query, which is why begin() and end() empty the list.
db::Field &QueryReportData::field(const QString &name) const
{
    for (const auto &[n, f] : m_fields)
        if (n == name)
            return *f;
    db::Field &f = m_query->fieldByName(name);
    m_fields.emplace_back(name, &f);
    return f;
}

QVariant QueryReportData::value(const QString &name) const { return field(name).value(); }

QString QueryReportData::text(const QString &name, const QString &format) const
{
    db::Field &f = field(name);
    // Without a format the field's own display text is used; with one, the raw value is formatted
    // instead.
    return format.isEmpty() ? f.displayText() : formatValue(f.value(), format);
}

// Must be paired with end(), which restores the row saved here and enables the controls again.
void QueryReportData::begin()
{
    m_fields.clear();
    m_saved = m_query->recNo();
    m_query->disableControls();
}

void QueryReportData::end()
{
    m_fields.clear();
    // The query may have been closed or have shrunk: a saved row 7 with 5 rows left is not
    // restored. The move comes before enableControls(), so it happens while the controls are still
    // disabled.
    if (m_query->active() && m_saved >= 0 && m_saved < m_query->recordCount())
        m_query->moveTo(m_saved);
    m_query->enableControls();
}

QVariant TableReportData::value(const QString &field) const
{
    // The column is looked up before the row is checked, so an unknown name throws even with no
    // current row. A known column gives null when the row is out of range or shorter than the
    // column list.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(field, Qt::CaseInsensitive) == 0) {
            if (m_row < 0 || m_row >= int(m_rows.size()))
                return {};
            const QVariantList &r = m_rows.at(size_t(m_row));
            return i < r.size() ? r.at(i) : QVariant();
        }
    }
    throw db::Error(QStringLiteral("Field '%1' not found").arg(field));
}
