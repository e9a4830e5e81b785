/*
 * Relays a query's signals to the controls bound to it and puts the query into edit state for
 * them. setDataSet drops the old query's connections, makes the new ones and announces the change,
 * while release drops them silently. field, editing and edit all accept a missing query, and a
 * destroyed one counts as missing because the QPointer clears itself.
 */
#include "DataSource.h"

DataSource::DataSource(QObject *parent, db::Query *dataSet) : QObject(parent) { setDataSet(dataSet); }

void DataSource::setDataSet(db::Query *q)
{
    for (const auto &c : m_links)
        disconnect(c);
    m_links.clear();
    m_dataSet = q;
    if (q) {
        m_links << connect(q, &db::Query::dataReset, this, &DataSource::recordChanged)
                << connect(q, &db::Query::currentChanged, this, [this](int) { emit recordChanged(); })
                << connect(q, &db::Query::rowChanged, this, [this](int row) {
                       // Changes on rows other than the current one stop here, so controls don't
                       // reload for them.
                       if (m_dataSet && row == m_dataSet->recNo())
                           emit recordChanged();
                   })
                << connect(q, &db::Query::fieldChanged, this, [this](int row, int col) {
                       if (m_dataSet && row == m_dataSet->recNo())
                           emit fieldChanged(col);
                   })
                << connect(q, &db::Query::stateChanged, this, [this] {
                       emit stateChanged();
                       emit recordChanged();
                   })
                << connect(q, &QObject::destroyed, this, [this] { emit recordChanged(); });
    }
    emit recordChanged();
}

void DataSource::release()
{
    for (const auto &c : m_links)
        disconnect(c);
    m_links.clear();
    m_dataSet = nullptr;
}

db::Field *DataSource::field(const QString &name) const
{
    if (!m_dataSet || !m_dataSet->active())
        return nullptr;
    return m_dataSet->findField(name);
}

bool DataSource::editing() const
{
    return m_dataSet && (m_dataSet->state() == db::Query::State::Edit || m_dataSet->state() == db::Query::State::Insert);
}

bool DataSource::edit()
{
    if (!m_dataSet || !m_dataSet->active())
        return false;
    // Tested before autoEdit: a record already in edit or insert state takes values even with
    // autoEdit off.
    if (editing())
        return true;
    if (!m_autoEdit)
        return false;
    m_dataSet->edit();
    // Asks the query again, so the answer is true only if edit() really changed its state.
    return editing();
}
