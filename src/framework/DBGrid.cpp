/*
 * Shows a query in a table view and keeps the view's current row and the query's current record
 * together. A move in the view goes through currentChanged() to the query; a move of the query
 * arrives from the DataSource through followDataSet() and syncFromDataSet(). While m_syncing is
 * above zero neither direction answers the other; m_applying and m_inGeometries likewise mute the
 * echoes of the grid's own layout work. Column settings live in GridColumn objects, whose setters
 * end in columnChanged(). Footer texts are computed on demand and cached until the data or a
 * column changes.
 */
#include "DBGrid.h"

#include "Abort.h"
#include "DBGridParts.h"
#include "DataSource.h"
#include "Keyboard.h"
#include "db/Query.h"
#include "db/Values.h"
#include "framework/Localizer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <cmath>

// ---- GridColumn ----

GridColumn::GridColumn(DBGrid *grid, const QString &fieldName) : QObject(grid), m_fieldName(fieldName) {}

// The cast relies on the constructor having made the grid the parent, so a column must not be
// given another one.
DBGrid *GridColumn::grid() const { return static_cast<DBGrid *>(parent()); }
// The position in m_columns is also the model column and the header's logical section; it is -1
// for a column no longer in the list.
int GridColumn::index() const { return int(grid()->m_columns.indexOf(const_cast<GridColumn *>(this))); }
void GridColumn::changed(bool layout) { grid()->columnChanged(this, layout); }

QString GridColumn::caption() const
{
    // The column's own caption wins, then the field's label while the query is open, then the bare
    // field name.
    if (!m_caption.isEmpty())
        return m_caption;
    if (db::Query *q = grid()->dataSet(); q && q->active())
        if (db::Field *f = q->findField(m_fieldName))
            return f->displayLabel();
    return m_fieldName;
}

// Another field means other data under the column, so this setter asks for a model reset; the
// others just refresh the layout and the drawing.
void GridColumn::setFieldName(const QString &name) { m_fieldName = name; changed(true); }
void GridColumn::setCaption(const QString &caption) { m_caption = caption; changed(); }
// A negative width leaves the section at the size it has, because applyColumnLayout() applies
// widths from 0 up.
void GridColumn::setWidth(int pixels) { m_width = pixels; changed(); }
void GridColumn::setVisible(bool on) { m_visible = on; changed(); }
void GridColumn::setAlignment(Qt::Alignment a) { m_alignment = a; changed(); }
void GridColumn::setHeaderAlignment(Qt::Alignment a) { m_headerAlignment = a; changed(); }
void GridColumn::setDisplayFormat(const QString &format) { m_format = format; changed(); }
void GridColumn::setBand(int band) { m_band = band; changed(); }
void GridColumn::setMultiLine(bool on) { m_multiLine = on; changed(); }

void GridColumn::setCheckBox(const QVariant &checked, const QVariant &unchecked)
{
    // Both values are stored before the one changed() call, so no repaint sees half of the pair.
    m_checked = checked;
    m_unchecked = unchecked;
    changed();
}

void GridColumn::setFooter(Summary kind, const QString &format)
{
    m_footer = kind;
    m_footerFormat = format;
    changed();
}

QString GridColumn::footerText() const
{
    DBGrid *g = grid();
    // An empty text is cached as well, so a column without a footer is not computed again at each
    // paint. The column's address serves just as a key.
    auto it = g->m_footerCache.constFind(this);
    if (it != g->m_footerCache.constEnd())
        return it.value();
    const QString text = g->computeFooter(this);
    g->m_footerCache.insert(this, text);
    return text;
}

// ---- DBGrid ----

DBGrid::DBGrid(QWidget *parent) : QTableView(parent), m_data(new DataSetModel(this))
{
    m_model = new GridColumnModel(this, m_data);
    m_header = new GridHeader(this);
    m_footer = new GridFooter(this);
    m_footer->hide();
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing or the edit key opens an editor; a double click is no trigger and is reported through
    // cellDoubleClicked.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    m_header->setSectionsClickable(true);
    m_header->setSectionsMovable(false);
    m_header->setHighlightSections(false);

    connect(m_header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < m_columns.size())
            emit titleClicked(m_columns.at(section)->fieldName());
    });
    connect(m_header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Hiding a section reports the size 0. Stored as the width, it would bring the column back
        // with no width when shown again.
        if (m_applying || section < 0 || section >= m_columns.size() || m_header->isSectionHidden(section))
            return;
        // Written straight to the member: setWidth() would run the whole layout again for a size
        // the header already has.
        m_columns.at(section)->m_width = size;
        m_footer->update();
    });
    // A reset gives the header fresh sections and loses the current cell, so widths and hidden
    // columns are put back before the row is selected again.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnLayout();
        invalidateFooter();
        syncFromDataSet();
    });
    // Between the two signals of a row change, the view's rows and the query's records may
    // disagree, so synchronising is held off. It is a counter because such stretches can nest;
    // syncing resumes at 0.
    auto rowsChanging = [this] { ++m_syncing; };
    auto rowsChanged = [this] {
        --m_syncing;
        invalidateFooter();
        syncFromDataSet();
    };
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, rowsChanging);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, rowsChanging);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { invalidateFooter(); });
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSource(DataSource *source)
{
    // The old source's signals are cut first, or its record changes would go on driving this grid.
    for (const auto &c : m_links)
        disconnect(c);
    m_links.clear();
    m_source = source;
    if (source)
        m_links << connect(source, &DataSource::recordChanged, this, &DBGrid::followDataSet);
    // Runs for a null source too, which takes the old query away from the model.
    followDataSet();
}

void DBGrid::release()
{
    // Unlike setDataSource(nullptr), this goes straight to the model's release() and does not try
    // to sync the current row.
    for (const auto &c : m_links)
        disconnect(c);
    m_links.clear();
    m_source = nullptr;
    m_data->release();
}

// The query is the one the model holds, not the source's, so rows and values come from the same
// query even before followDataSet() has run.
db::Query *DBGrid::dataSet() const { return m_data->dataSet(); }

void DBGrid::followDataSet()
{
    db::Query *q = m_source ? m_source->dataSet() : nullptr;
    // A plain record move keeps the same query and must not reload the model; it just needs the
    // sync below.
    if (m_data->dataSet() != q)
        m_data->setDataSet(q);
    syncFromDataSet();
}

// ---- Bands ----

int DBGrid::addBand(const QString &caption)
{
    // The band starts without a style of its own and uses the general band header style. It may
    // change the header's height, so the geometry is computed again.
    m_bands.push_back(Band{caption, {}, false});
    m_header->updateGeometry();
    updateGeometries();
    m_header->viewport()->update();
    return int(m_bands.size()) - 1;
}

QString DBGrid::bandCaption(int band) const
{
    return band >= 0 && band < bandCount() ? m_bands[size_t(band)].caption : QString();
}

void DBGrid::setBandCaption(int band, const QString &caption)
{
    if (band < 0 || band >= bandCount())
        return;
    m_bands[size_t(band)].caption = caption;
    m_header->viewport()->update();
}

void DBGrid::setBandStyle(int band, const CellStyle &style)
{
    if (band < 0 || band >= bandCount())
        return;
    m_bands[size_t(band)].style = style;
    // The flag, not the content, decides: even a default CellStyle set here replaces the general
    // one.
    m_bands[size_t(band)].ownStyle = true;
    m_header->viewport()->update();
}

CellStyle DBGrid::bandStyle(int band) const
{
    if (band >= 0 && band < bandCount() && m_bands[size_t(band)].ownStyle)
        return m_bands[size_t(band)].style;
    return m_styles.bandHeader;
}

// ---- Columns ----

GridColumn *DBGrid::addColumn(const QString &fieldName, const QString &caption, int width, const QString &name)
{
    // The first explicit column ends the automatic mode, and the generated columns go with it.
    if (m_autoColumns) {
        m_autoColumns = false;
        qDeleteAll(m_columns);
        m_columns.clear();
    }
    auto *c = new GridColumn(this, fieldName);
    // The members are set directly so that the grid resets once, below, rather than once for each
    // setter.
    c->m_caption = caption;
    c->m_width = width;
    // A new column joins the band added last, so bands are added before their columns; without
    // bands this gives -1.
    c->m_band = bandCount() - 1;
    if (!name.isEmpty())
        c->setObjectName(name);
    m_columns << c;
    m_model->resetColumns();
    return c;
}

GridColumn *DBGrid::column(const QString &fieldName) const
{
    // With two columns on one field the first is returned; columnNamed() can tell them apart by
    // object name.
    for (GridColumn *c : m_columns)
        if (c->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

GridColumn *DBGrid::columnNamed(const QString &objectName) const
{
    for (GridColumn *c : m_columns)
        if (c->objectName() == objectName)
            return c;
    return nullptr;
}

QList<GridColumn *> DBGrid::columns() const { return m_columns; }

void DBGrid::clearColumns()
{
    qDeleteAll(m_columns);
    m_columns.clear();
    // Set before the reset, because rebuildAutoColumns() does nothing while the flag is false.
    m_autoColumns = true;
    m_model->resetColumns();
}

// Without columns of its own the grid shows every field of the query as it opens,
// keeping the settings of the columns whose fields remain; a closed query keeps the
// columns it had.
void DBGrid::rebuildAutoColumns()
{
    if (!m_autoColumns)
        return;
    db::Query *q = dataSet();
    if (!q || !q->active())
        return;
    const QStringList names = q->fieldNames();
    QList<GridColumn *> kept;
    // column() still searches the old list. With columns A and B and a query that now returns B
    // and C, B keeps its object, C gets a new one and A is dropped. If a name comes twice, the
    // second finds its column already kept and gets a new one.
    for (const QString &n : names) {
        GridColumn *c = column(n);
        if (c && kept.contains(c))
            c = nullptr;
        kept << (c ? c : new GridColumn(this, n));
    }
    // deleteLater() keeps the dropped columns alive until control returns to the event loop, so
    // pointers in use further up the call stack stay valid.
    for (GridColumn *c : std::as_const(m_columns))
        if (!kept.contains(c))
            c->deleteLater();
    m_columns = kept;
}

void DBGrid::columnChanged(GridColumn *, bool layout)
{
    // The modelReset handler already does the layout, the footer and the sync, so nothing more is
    // needed on this path.
    if (layout) {
        m_model->resetColumns();
        return;
    }
    applyColumnLayout();
    // Without columns the last section would be -1, which is no range to announce.
    if (m_model->columnCount() > 0) {
        emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
        m_header->viewport()->update();
    }
    invalidateFooter();
    viewport()->update();
}

void DBGrid::applyColumnLayout()
{
    // Hiding and resizing emit sectionResized; the flag keeps its handler from writing these sizes
    // back into the columns.
    m_applying = true;
    for (int i = 0; i < m_columns.size(); ++i) {
        const GridColumn *c = m_columns.at(i);
        setColumnHidden(i, !c->isVisible());
        if (c->isVisible() && c->width() >= 0 && columnWidth(i) != c->width())
            setColumnWidth(i, c->width());
    }
    m_applying = false;
}

QString DBGrid::fieldNameOf(int viewColumn) const
{
    // value() returns null for an index out of range, so -1 gives an empty name.
    const GridColumn *c = m_columns.value(viewColumn);
    return c ? c->fieldName() : QString();
}

// ---- Current cell ----

int DBGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

GridColumn *DBGrid::currentColumn() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? m_columns.value(i.column()) : nullptr;
}

QString DBGrid::currentFieldName() const
{
    const GridColumn *c = currentColumn();
    return c ? c->fieldName() : QString();
}

void DBGrid::setCurrentColumn(const QString &fieldName)
{
    const GridColumn *c = column(fieldName);
    const int row = currentRow();
    if (!c || row < 0)
        return;
    // NoUpdate moves the current cell sideways and leaves the row selection alone; as the row is
    // the same, currentChanged() does not touch the query.
    selectionModel()->setCurrentIndex(m_model->index(row, c->index()), QItemSelectionModel::NoUpdate);
}

int DBGrid::firstVisibleColumn() const
{
    // Walks the sections in the order shown on screen but returns the logical index, which
    // m_columns and the model use. If all are hidden it returns 0.
    for (int v = 0; v < m_header->count(); ++v) {
        const int logical = m_header->logicalIndex(v);
        if (!m_header->isSectionHidden(logical))
            return logical;
    }
    return 0;
}

void DBGrid::moveToNextColumn() { keyboard::moveToNextColumn(this); }

void DBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // A move within the same row is no change of record, and one made while m_syncing is raised
    // came from the grid itself.
    if (m_syncing || !current.isValid() || (previous.isValid() && previous.row() == current.row()))
        return;
    db::Query *q = dataSet();
    if (!q || !q->active() || q->recNo() == current.row())
        return;
    // Raised so that the record change caused by this move does not start a sync in the middle of
    // it. It must be lowered again before the check below, as syncFromDataSet() returns while it
    // is above zero.
    ++m_syncing;
    guard::run([&] { q->moveTo(current.row()); });
    --m_syncing;
    // A move the query refused (a post that failed, say) leaves the grid on its record.
    if (q->recNo() != current.row())
        syncFromDataSet();
}

// The grid's current row follows the query's current record.
void DBGrid::syncFromDataSet()
{
    if (m_syncing)
        return;
    db::Query *q = dataSet();
    const int rows = m_model->rowCount();
    if (!q || !q->active() || rows == 0 || m_model->columnCount() == 0)
        return;
    const int row = q->recNo();
    // A record number outside the model's rows leaves the current cell where it is.
    if (row < 0 || row >= rows)
        return;
    const QModelIndex cur = currentIndex();
    // The right current cell is not enough: if the selection was lost, the row still has to be
    // selected again.
    if (cur.isValid() && cur.row() == row && selectionModel()->isRowSelected(row, {}))
        return;
    // The column is kept, so walking through the records does not jump sideways.
    const int column = cur.isValid() ? cur.column() : firstVisibleColumn();
    ++m_syncing;
    const QModelIndex target = m_model->index(row, column);
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(target);
    --m_syncing;
}

// ---- Values and drawing ----

QVariant DBGrid::value(int row, const QString &fieldName) const
{
    db::Query *q = dataSet();
    db::Field *f = q && q->active() ? q->findField(fieldName) : nullptr;
    return f ? q->valueAt(row, f->index()) : QVariant();
}

QString DBGrid::displayText(int row, const QString &fieldName) const
{
    db::Query *q = dataSet();
    db::Field *f = q && q->active() ? q->findField(fieldName) : nullptr;
    if (!f)
        return {};
    const QVariant v = q->valueAt(row, f->index());
    const GridColumn *c = column(fieldName);
    // The column's format takes precedence over the one the field carries.
    if (c && !c->displayFormat().isEmpty())
        return db::formatValue(v, f->dataType(), c->displayFormat());
    return f->formatValue(v);
}

void DBGrid::setStyles(const GridStyles &styles)
{
    m_styles = styles;
    // The header's and footer's heights depend on their fonts, so geometry is computed again
    // before the repaint.
    m_header->setFont(dbgrid::styledFont(font(), styles.header));
    m_header->updateGeometry();
    updateGeometries();
    m_header->viewport()->update();
    m_footer->update();
    viewport()->update();
}

CellStyle DBGrid::cellStyle(int row, const QString &fieldName) const
{
    return styleFor(row, fieldName, row >= 0 && selectionModel()->isRowSelected(row, {}));
}

CellStyle DBGrid::styleFor(int row, const QString &fieldName, bool selected) const
{
    // The colours are laid in order: content style, palette for what it leaves unset, even rows,
    // the hook, and the selection on top. So a selected row loses the hook's background, but keeps
    // its text colour when selectionKeepsTextColour is set.
    CellStyle s = m_styles.content;
    if (!s.background.isValid())
        s.background = palette().color(QPalette::Base);
    if (!s.foreground.isValid())
        s.foreground = palette().color(QPalette::Text);
    // Rows count from 0, so the first, third and fifth rows shown take the even background.
    if (row % 2 == 0 && m_styles.evenRowBackground.isValid())
        s.background = m_styles.evenRowBackground;
    // Set before the hook runs, so that it can tell a selected row.
    s.selected = selected;
    if (onDrawCell && !m_hookFailed) {
        // An Abort ends the hook quietly; another exception also turns it off. In both cases the
        // colours it had already set stay in s.
        try {
            onDrawCell(row, fieldName, s);
        } catch (const Abort &) {
        } catch (const std::exception &) {
            reportHookFailure(std::current_exception());
        }
    }
    if (selected) {
        s.background = m_styles.selectionBackground.isValid() ? m_styles.selectionBackground
                                                              : palette().color(QPalette::Highlight);
        if (!m_styles.selectionKeepsTextColour)
            s.foreground = m_styles.selectionForeground.isValid() ? m_styles.selectionForeground
                                                                  : palette().color(QPalette::HighlightedText);
    }
    return s;
}

// A drawing hook that fails is reported once, after the painting; the grid goes on
// with its own colours until its data changes.
void DBGrid::reportHookFailure(std::exception_ptr failure) const
{
    m_hookFailed = true;
    // Queued, since a message shown in the middle of painting could cause more painting. The
    // exception_ptr keeps the exception alive until then, and if the grid is destroyed first the
    // call is dropped.
    QMetaObject::invokeMethod(
        const_cast<DBGrid *>(this),
        [failure] {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception &e) {
                guard::report(e);
            }
        },
        Qt::QueuedConnection);
}

// ---- Sorting indicator, read-only, footer, empty grid ----

void DBGrid::setSortIndicator(const QString &fieldName, Qt::SortOrder order)
{
    m_sortField = fieldName;
    m_sortOrder = order;
    m_header->viewport()->update();
}

void DBGrid::clearSortIndicator()
{
    m_sortField.clear();
    m_header->viewport()->update();
}

void DBGrid::setReadOnly(bool on)
{
    // Just the ways of opening an editor change; one that is already open stays open.
    m_readOnly = on;
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

void DBGrid::commitEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The open editor is recognised as the focused widget inside the viewport; with the focus
    // elsewhere nothing is written.
    QWidget *editor = QApplication::focusWidget();
    if (!editor || !viewport()->isAncestorOf(editor))
        return;
    // The value is written before the editor closes, because closing alone would discard it.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DBGrid::setFooterVisible(bool on)
{
    m_footerVisible = on;
    // updateGeometries() sets the bottom margin just while the footer is shown, so the room is
    // given back here.
    if (!on)
        setViewportMargins(viewportMargins().left(), viewportMargins().top(), viewportMargins().right(), 0);
    updateGeometries();
}

QString DBGrid::footerText(const QString &fieldName) const
{
    const GridColumn *c = column(fieldName);
    return c ? c->footerText() : QString();
}

void DBGrid::invalidateFooter()
{
    m_footerCache.clear();
    // Also turns a failed drawing hook on again, as this runs whenever the data or a column
    // changes.
    m_hookFailed = false;
    if (m_footerVisible)
        m_footer->update();
}

QString DBGrid::computeFooter(const GridColumn *c) const
{
    using S = GridColumn::Summary;
    if (c->footerKind() == S::None)
        return {};
    db::Query *q = dataSet();
    const int rows = m_model->rowCount();
    double result = 0;
    if (c->footerKind() == S::Count) {
        // Counts the model's rows, empty values included, while the other kinds skip nulls: 2,
        // null and 4 give a count of 3, a sum of 6 and an average of 3.
        result = rows;
    } else {
        db::Field *f = q && q->active() ? q->findField(c->fieldName()) : nullptr;
        int n = 0;
        double sum = 0, lo = 0, hi = 0;
        // Reads each row of the model, which is why footerText() caches the result. With a closed
        // query or an unknown field the loop does not run and n stays 0.
        for (int r = 0; f && r < rows; ++r) {
            const QVariant v = q->valueAt(r, f->index());
            if (v.isNull())
                continue;
            const double d = v.toDouble();
            sum += d;
            // The first value seeds both limits; starting from 0 would give a minimum of 0 for 5
            // and 8.
            lo = n ? qMin(lo, d) : d;
            hi = n ? qMax(hi, d) : d;
            ++n;
        }
        switch (c->footerKind()) {
        case S::Sum: result = sum; break;
        case S::Min: result = lo; break;
        case S::Max: result = hi; break;
        case S::Average: result = n ? sum / n : 0; break;
        default: break;
        }
        // With no values, a sum is shown as 0, but a minimum, maximum or average has no meaning
        // and stays blank.
        if (n == 0 && c->footerKind() != S::Sum)
            return {};
    }
    return c->footerFormat().isEmpty() ? db::textOf(result) : db::formatNumber(result, c->footerFormat());
}

int DBGrid::footerHeight() const { return QFontMetrics(dbgrid::styledFont(font(), m_styles.footer)).height() + 8; }

void DBGrid::setNoDataTextShown(bool on)
{
    m_noDataText = on;
    viewport()->update();
}

QString DBGrid::noDataText()
{
    const QString builtIn = tr("<Sem dados para exibir>");
    const Localizer *l = Localizer::instance();
    // Without a Localizer the built-in text is used.
    return l ? l->text(QStringLiteral("GridNoDataInfoText"), builtIn) : builtIn;
}

// ---- Events ----

void DBGrid::keyPressEvent(QKeyEvent *e)
{
    if (keyboard::isEnter(e)) {
        moveToNextColumn();
        // The row is read after the cursor has moved, so listeners get the row where it now
        // stands.
        emit enterPressed(currentRow());
        e->accept();
        return;
    }
    // Ctrl+End goes to the last row of the whole list: of a list read in packets the rest
    // is read first (when that fails, the message is shown and the cursor stays).
    if (e->key() == Qt::Key_End && (e->modifiers() & Qt::ControlModifier)) {
        db::Query *q = dataSet();
        // When the reading succeeds, the key goes on to the table view, which jumps to what is by
        // now the last row.
        if (q && q->active() && q->canFetchMore() && !guard::run([q] { q->last(); })) {
            e->accept();
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The cell is looked up before the base handler runs, since its listeners may scroll or change
    // the view.
    const QModelIndex index = indexAt(e->position().toPoint());
    QTableView::mouseDoubleClickEvent(e);
    if (index.isValid())
        emit cellDoubleClicked(index.row(), fieldNameOf(index.column()));
}

void DBGrid::paintEvent(QPaintEvent *e)
{
    QTableView::paintEvent(e);
    if (!m_noDataText || m_model->rowCount() > 0)
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    // The vertical header is hidden but still knows the default row height; the text is centred
    // over the space of the first two rows.
    const int h = verticalHeader()->defaultSectionSize();
    p.drawText(QRect(0, 0, viewport()->width(), h * 2), Qt::AlignCenter, noDataText());
}

void DBGrid::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    m_footer->update();
}

// The empty grid's text follows the language.
void DBGrid::changeEvent(QEvent *e)
{
    QTableView::changeEvent(e);
    // The text is fetched at each paint, so a repaint is enough to change its language.
    if (e->type() == QEvent::LanguageChange)
        viewport()->update();
}

void DBGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Footer cells stand under their columns and must follow a sideways scroll; a vertical one
    // leaves the totals as they are.
    if (dx && m_footerVisible)
        m_footer->update();
}

// The footer takes the bottom of the view: the viewport gives it room, and the
// vertical scroll range is computed for the smaller viewport.
void DBGrid::updateGeometries()
{
    // Changing the viewport margins resizes the viewport, which leads back here; the flag stops
    // the recursion.
    if (m_inGeometries)
        return;
    m_inGeometries = true;
    QTableView::updateGeometries();
    if (m_footerVisible) {
        const int h = footerHeight();
        const QMargins m = viewportMargins();
        if (m.bottom() != h)
            setViewportMargins(m.left(), m.top(), m.right(), h);
        // Read after the margin was set, so this is already the smaller viewport.
        const QRect vg = viewport()->geometry();
        if (!verticalHeader()->isHidden())
            verticalHeader()->setGeometry(vg.left() - verticalHeader()->width(), vg.top(), verticalHeader()->width(),
                                          vg.height());
        // QRect::bottom() is the last pixel row of the viewport, so the footer starts one below
        // it.
        m_footer->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), h);
        m_footer->show();
        m_footer->raise();
        const int viewportHeight = vg.height();
        QScrollBar *bar = verticalScrollBar();
        if (verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
            int fit = 0;
            // Counts from the last row upwards how many rows fit whole. For 100 rows of 20 pixels
            // in a viewport of 210, 10 fit, so the range is 0 to 90 and the page step is 10.
            for (int used = 0, r = m_model->rowCount() - 1; r >= 0; --r) {
                if (isRowHidden(r))
                    continue;
                used += rowHeight(r);
                if (used > viewportHeight)
                    break;
                ++fit;
            }
            // In a viewport lower than one row nothing fits; counting 1 keeps the maximum at the
            // last row's index.
            fit = qMax(fit, 1);
            bar->setRange(0, qMax(0, m_model->rowCount() - fit));
            bar->setPageStep(fit);
        } else {
            // Here the bar counts pixels: 2000 pixels of rows in a viewport of 210 give a maximum
            // of 1790.
            bar->setRange(0, qMax(0, verticalHeader()->length() - viewportHeight));
            bar->setPageStep(viewportHeight);
        }
    } else {
        m_footer->hide();
    }
    m_inGeometries = false;
}
