/*
 * Presents a query as a flat, read-only table for Qt's item views. Values are read from the query
 * on demand; only the column count is kept here. The query's signals are turned into the model's
 * begin/end calls, and rows arrive in blocks through fetchMore(), either when a view asks or, with
 * read-ahead on, one block after another from the event loop.
 */
#include "DataSetModel.h"

#include "Abort.h"

#include <QTimer>

DataSetModel::DataSetModel(QObject *parent, db::Query *dataSet) : QAbstractTableModel(parent) { setDataSet(dataSet); }

void DataSetModel::setDataSet(db::Query *q)
{
    // The reset spans the whole switch, so views drop their indexes before the old query is let go
    // and read the new one only once m_columns matches it.
    beginResetModel();
    for (const auto &c : m_links)
        disconnect(c);
    m_links.clear();
    m_dataSet = q;
    if (q) {
        // The query announces each change before it makes it; the model keeps Qt's
        // contract by beginning the change there and ending it when the query is done.
        // While the query's controls are disabled the model shows no rows.
        m_links << connect(q, &db::Query::aboutToReset, this, [this] { beginResetModel(); })
                << connect(q, &db::Query::dataReset, this, [this] {
                       // The column count changes only inside a reset, the one moment when views
                       // accept a new table shape without column signals.
                       m_columns = m_dataSet->active() ? m_dataSet->fieldCount() : 0;
                       endResetModel();
                       readAhead();
                   })
                << connect(q, &db::Query::rowChanged, this, [this](int row) {
                       // rowCount() is 0 while controls are disabled, so this test also silences
                       // changes to rows that views do not see.
                       if (row >= 0 && row < rowCount() && m_columns > 0)
                           emit dataChanged(index(row, 0), index(row, m_columns - 1));
                   })
                << connect(q, &db::Query::fieldChanged, this, [this](int row, int col) {
                       if (row >= 0 && row < rowCount() && col < m_columns)
                           emit dataChanged(index(row, col), index(row, col));
                   })
                << connect(q, &db::Query::rowAboutToBeInserted, this, [this](int row) {
                       // With controls disabled the row count stays 0, so announcing an insertion
                       // would contradict it. The flag must read the same here and in rowInserted,
                       // or begin and end no longer pair up.
                       if (!m_dataSet->controlsDisabled())
                           beginInsertRows({}, row, row);
                   })
                << connect(q, &db::Query::rowInserted, this, [this] {
                       if (!m_dataSet->controlsDisabled())
                           endInsertRows();
                   })
                << connect(q, &db::Query::rowAboutToBeRemoved, this, [this](int row) {
                       if (!m_dataSet->controlsDisabled())
                           beginRemoveRows({}, row, row);
                   })
                << connect(q, &db::Query::rowRemoved, this, [this] {
                       if (!m_dataSet->controlsDisabled())
                           endRemoveRows();
                   })
                << connect(q, &db::Query::rowsAboutToBeFetched, this, [this](int first, int last) {
                       // Both ends are inclusive: first 100 and last 149 announce 50 new rows.
                       if (!m_dataSet->controlsDisabled())
                           beginInsertRows({}, first, last);
                   })
                << connect(q, &db::Query::rowsFetched, this, [this] {
                       if (!m_dataSet->controlsDisabled())
                           endInsertRows();
                       // Each block that arrives asks for the next, until canFetchMore() says no.
                       readAhead();
                   })
                << connect(q, &QObject::destroyed, this, &DataSetModel::reset);
    }
    m_columns = (m_dataSet && m_dataSet->active()) ? m_dataSet->fieldCount() : 0;
    endResetModel();
}

// Lets go of the query without a model reset: attached views are not told, though both counts are
// 0 from here on.
void DataSetModel::release()
{
    for (const auto &c : m_links)
        disconnect(c);
    m_links.clear();
    m_dataSet = nullptr;
    m_columns = 0;
}

void DataSetModel::reset()
{
    beginResetModel();
    m_columns = (m_dataSet && m_dataSet->active()) ? m_dataSet->fieldCount() : 0;
    endResetModel();
}

// Gives -1 for an unknown name as well as for a missing or closed dataset, so check it before
// building an index.
int DataSetModel::columnOf(const QString &fieldName) const
{
    if (!m_dataSet || !m_dataSet->active())
        return -1;
    db::Field *f = m_dataSet->findField(fieldName);
    return f ? f->index() : -1;
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_dataSet || !m_dataSet->active() || m_dataSet->controlsDisabled())
        return 0;
    return m_dataSet->recordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_dataSet || index.column() >= m_columns)
        return {};
    // The raw value serves editing and RawValueRole; only the display role passes it through the
    // field's formatting.
    const QVariant v = m_dataSet->valueAt(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: return m_dataSet->field(index.column()).formatValue(v);
    case Qt::EditRole:
    case RawValueRole: return v;
    case Qt::TextAlignmentRole: {
        const auto t = m_dataSet->field(index.column()).dataType();
        if (t == db::FieldType::Float || t == db::FieldType::Integer)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default: return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles get Qt's defaults, such as row numbers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_dataSet || section >= m_columns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_dataSet->field(section).displayLabel();
}

bool DataSetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_dataSet && m_dataSet->canFetchMore() && !m_dataSet->controlsDisabled();
}

void DataSetModel::fetchMore(const QModelIndex &parent)
{
    // Asked by a view while it paints or scrolls: a failure reaches the user as a message.
    if (canFetchMore(parent))
        guard::run([this] { m_dataSet->fetchMore(); });
}

void DataSetModel::setReadAhead(bool on)
{
    m_readAhead = on;
    readAhead();
}

void DataSetModel::readAhead()
{
    // One request at a time: several calls before the timer fires still lead to a single fetch.
    if (!m_readAhead || m_readAheadQueued || !canFetchMore())
        return;
    m_readAheadQueued = true;
    // The zero timer lets pending events run between blocks, and having the model as context
    // cancels the call if the model is destroyed.
    QTimer::singleShot(0, this, [this] {
        // Cleared before fetching, because the rowsFetched handler calls readAhead(), which would
        // give up while the flag is set.
        m_readAheadQueued = false;
        // Read-ahead may have been switched off while the call was waiting.
        if (m_readAhead)
            fetchMore();
    });
}
