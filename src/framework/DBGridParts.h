/*
 * Feeds a DBGrid's painting and editing from the grid's own private state. The model, delegate,
 * header and footer each keep a pointer to the grid and read its columns, bands and styles when
 * they need them, so a change there shows at the next repaint. The one derived copy is the model's
 * map from grid columns to source columns, which remap() must rebuild whenever the list of columns
 * or the query's fields change. For display, a source signal passes through the proxy to the view,
 * and the delegate then asks the grid for the cell's style. An edit runs the other way: the query
 * moves to the row, the data source enters edit state, and only then is the field written.
 */
#pragma once
// The parts DBGrid is drawn with, used by DBGrid.cpp only: the model that maps the
// grid's columns onto the query's, the cell delegate, the two-row header (bands over
// captions) and the footer of summaries.
#include "Abort.h"
#include "Construcao.h"
#include "DBGrid.h"
#include "DataSetModel.h"
#include "db/Query.h"
#include "db/Values.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <limits>

namespace dbgrid {

// Applies only what the style sets on top of the given font. A false bold or italic leaves the
// font as it came, so a style can add these but not take them away.
inline QFont styledFont(QFont f, const CellStyle &s)
{
    if (!s.fontFamily.isEmpty())
        tela::defineFamilia(f, s.fontFamily);
    if (s.pointSize > 0)
        f.setPointSizeF(s.pointSize);
    if (s.bold)
        f.setBold(true);
    if (s.italic)
        f.setItalic(true);
    return f;
}

// A header cell drawn flat in the given style, or by the widget style when the
// style sets no background.
inline void paintHeaderCell(QPainter *p, QWidget *w, const QRect &r, const QString &text, Qt::Alignment align,
                            const CellStyle &s)
{
    // Pen and font are restored at the end because callers draw several cells with one painter.
    p->save();
    const QFont font = styledFont(w->font(), s);
    if (s.background.isValid()) {
        p->fillRect(r, s.background);
        p->setPen(w->palette().color(QPalette::Mid));
        // Only the right and bottom edges are drawn; the neighbouring cells supply the others, so
        // no line is doubled.
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->setFont(font);
        p->setPen(s.foreground.isValid() ? s.foreground : w->palette().color(QPalette::ButtonText));
        // The text keeps 4 pixels free at each side: a cell 100 wide leaves 92 for the caption.
        p->drawText(r.adjusted(4, 0, -4, 0), int(align) | Qt::TextSingleLine, text);
    } else {
        QStyleOptionHeader opt;
        opt.initFrom(w);
        opt.rect = r;
        opt.text = text;
        opt.textAlignment = align;
        opt.position = QStyleOptionHeader::Middle;
        // The option carries font metrics but no font, so the font itself must also be set on the
        // painter below.
        opt.fontMetrics = QFontMetrics(font);
        if (s.foreground.isValid())
            opt.palette.setColor(QPalette::ButtonText, s.foreground);
        p->setFont(font);
        w->style()->drawControl(QStyle::CE_Header, &opt, p, w);
    }
    p->restore();
}

} // namespace dbgrid

// ---- The model the view paints from: the grid's columns over the query's rows ----

// A proxy of the query's table model: the same rows, and as columns the grid's
// columns, each showing the source column of its field (or nothing when the query
// has no such field).
class GridColumnModel : public QAbstractProxyModel {
public:
    GridColumnModel(DBGrid *grid, DataSetModel *source) : QAbstractProxyModel(grid), m_grid(grid), m_source(source)
    {
        // QAbstractProxyModel does not relay row, reset or data signals by itself, so the
        // connections that follow do it. Each begin call needs its matching end call.
        setSourceModel(source);
        // Rows are the source's one for one; a reset also rebuilds the column map.
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(source, &QAbstractItemModel::modelReset, this, [this] {
            // The order matters: the map is built from the grid's columns, so these are rebuilt
            // first, and both steps stay inside the reset so that the view does not read cells
            // through an old map.
            m_grid->rebuildAutoColumns();
            remap();
            endResetModel();
        });
        // Announced before the source changes, since rowCount() reads the source live. The row
        // numbers pass through unchanged.
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first, last); });
        connect(source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) { beginRemoveRows({}, first, last); });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
        // A changed source cell may show in several columns, or in none: the whole rows.
        connect(source, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &tl, const QModelIndex &br) {
            // Without columns there is no last cell to name. With 5 columns, a change in source
            // rows 2 to 3 is announced as (2, 0) to (3, 4).
            if (columnCount() > 0 && tl.isValid() && br.isValid())
                emit dataChanged(index(tl.row(), 0), index(br.row(), columnCount() - 1));
        });
    }

    // The grid's columns changed: the view starts again from them.
    void resetColumns()
    {
        beginResetModel();
        m_grid->rebuildAutoColumns();
        remap();
        endResetModel();
    }

    // Holds one entry per grid column, in the grid's order. Columns bound to the third and the
    // first source column give {2, 0}; a negative entry marks a field the query does not have.
    void remap()
    {
        m_map.clear();
        for (const GridColumn *c : std::as_const(m_grid->m_columns))
            m_map.push_back(m_source->columnOf(c->fieldName()));
    }

    // Gives -1 for a column outside the map as well as for one without a field. An invalid index
    // has column -1, so callers may ask before they check the index.
    int sourceColumn(int column) const { return column >= 0 && column < int(m_map.size()) ? m_map[size_t(column)] : -1; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return {};
        return createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex &) const override { return {}; }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_source->rowCount(); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        // Counts the grid's list, not the map. If the list is longer until the next remap(),
        // sourceColumn() treats the extra columns as having no field.
        return parent.isValid() ? 0 : int(m_grid->m_columns.size());
    }
    QModelIndex mapToSource(const QModelIndex &proxy) const override
    {
        const int src = proxy.isValid() ? sourceColumn(proxy.column()) : -1;
        return src < 0 ? QModelIndex() : m_source->index(proxy.row(), src);
    }
    // The first grid column that shows the source column.
    QModelIndex mapFromSource(const QModelIndex &source) const override
    {
        if (!source.isValid())
            return {};
        // With the map {2, 0, 2}, source column 2 leads to grid column 0, and source column 1,
        // which no grid column shows, gives an invalid index.
        for (size_t c = 0; c < m_map.size(); ++c)
            if (m_map[c] == source.column())
                return index(source.row(), int(c));
        return {};
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int src = sourceColumn(index.column());
        db::Query *q = m_source->dataSet();
        // This test must come before the column is fetched below, because at() requires a position
        // within the list.
        if (!index.isValid() || src < 0 || !q)
            return {};
        const GridColumn *c = m_grid->m_columns.at(index.column());
        if (c->isCheckBox()) {
            // A check box column shows the box only.
            if (role == Qt::CheckStateRole)
                return ticked(c, q->valueAt(index.row(), src)) ? Qt::Checked : Qt::Unchecked;
            // Text returned here would be drawn beside the box. The remaining roles, such as the
            // raw value and the alignment, go on to the switch.
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                return {};
        }
        switch (role) {
        case Qt::DisplayRole: {
            const db::Field &f = q->field(src);
            const QVariant v = q->valueAt(index.row(), src);
            // A format on the column takes precedence over the field's own.
            return c->displayFormat().isEmpty() ? f.formatValue(v)
                                                : db::formatValue(v, f.dataType(), c->displayFormat());
        }
        // The editor starts from the value without the column's display format, unlike the text
        // shown in the cell.
        case Qt::EditRole: return db::textOf(q->valueAt(index.row(), src));
        case DataSetModel::RawValueRole: return q->valueAt(index.row(), src);
        case Qt::TextAlignmentRole:
            if (c->alignment())
                return int(c->alignment());
            // The column has no alignment of its own, so the source model decides.
            return m_source->data(m_source->index(index.row(), src), role);
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractProxyModel::headerData(section, orientation, role);
        const GridColumn *c = m_grid->m_columns.at(section);
        if (role == Qt::DisplayRole)
            return c->caption();
        if (role == Qt::TextAlignmentRole)
            return int(c->headerAlignment());
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // A read-only column, or one without a field, can still be selected. A check box column is
        // made checkable instead of editable, so no text editor opens over the box.
        Qt::ItemFlags f = index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
        if (index.isValid() && !m_grid->m_readOnly && !m_grid->m_columns.at(index.column())->isReadOnly()
            && sourceColumn(index.column()) >= 0)
            f |= m_grid->m_columns.at(index.column())->isCheckBox() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
        return f;
    }

    static bool ticked(const GridColumn *c, const QVariant &v)
    {
        // A null is not ticked, whatever the checked value is. Comparing as text keeps the
        // variants' types from deciding the match.
        return !v.isNull() && db::textOf(v) == db::textOf(c->checkedValue());
    }

    // Editing in the grid writes through the data source, like any data control.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        const int src = sourceColumn(index.column());
        db::Query *q = m_source->dataSet();
        // The grid holds its data source in a QPointer, so this is null once the source has been
        // destroyed, and the edit is then refused.
        DataSource *ds = m_grid->m_source;
        if (src < 0 || !q || !ds)
            return false;
        const GridColumn *c = m_grid->m_columns.at(index.column());
        // A check box writes its ticked or unticked value; any other cell what was typed.
        if (role != (c->isCheckBox() ? Qt::CheckStateRole : Qt::EditRole))
            return false;
        // The view passes a check state for a box. With S and N as checked and unchecked values,
        // Qt::Checked (2) writes S, while 0 or 1 writes N.
        const QVariant novo = !c->isCheckBox()                ? value
                              : value.toInt() == Qt::Checked ? c->checkedValue()
                                                             : c->uncheckedValue();
        return guard::run([&] {
            // Editing acts on the current record, so the query must stand on the cell's row first.
            // A move is made only when it is on another row.
            if (q->recNo() != index.row())
                q->moveTo(index.row());
            // Throwing leaves the block before the field is written or checkToggled is emitted.
            if (!ds->edit())
                throw Abort();
            q->field(src).setValue(novo);
            // Emitted after the write, so a handler runs with the new value already set on the
            // field.
            if (c->isCheckBox())
                emit m_grid->checkToggled(index.row(), c->fieldName());
        });
    }

private:
    DBGrid *m_grid;
    DataSetModel *m_source;
    std::vector<int> m_map;
};

// ---- Cells: the grid's styles, the drawing hook, the selection colours ----

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DBGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills in text, check state and font from the model, so it must run before
        // the grid's style is laid over them.
        QStyledItemDelegate::initStyleOption(option, index);
        const bool selected = option->state & QStyle::State_Selected;
        const CellStyle s = m_grid->styleFor(index.row(), m_grid->fieldNameOf(index.column()), selected);
        // The selected state is remembered for styleFor() and then removed; otherwise the widget
        // style would paint its own highlight in place of the colours chosen there.
        option->state &= ~QStyle::State_Selected;
        option->backgroundBrush = s.background;
        option->palette.setColor(QPalette::Text, s.foreground);
        option->font = dbgrid::styledFont(option->font, s);
        // The metrics must follow the font, or the text would be measured and shortened by the old
        // one.
        option->fontMetrics = QFontMetrics(option->font);
        const GridColumn *c = m_grid->m_columns.value(index.column());
        if (c && c->isMultiLine())
            option->features |= QStyleOptionViewItem::WrapText;
    }

private:
    DBGrid *m_grid;
};

// ---- Header: band captions over column captions ----

class GridHeader : public QHeaderView {
public:
    explicit GridHeader(DBGrid *grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {}

    // Height of the band row, 0 without bands. It follows the grid's common band style even where
    // a band has its own, so the bands share one height: a font 16 high gives 24. Painting and
    // mouse handling split the header at this value.
    int bandHeight() const
    {
        if (m_grid->m_bands.empty())
            return 0;
        return QFontMetrics(dbgrid::styledFont(font(), m_grid->m_styles.bandHeader)).height() + 8;
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        // Room for the band row is added on top: a hint of 22 with bands of 24 becomes 46.
        s.setHeight(s.height() + bandHeight());
        return s;
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        QRect r = rect;
        // The caption keeps only the part below the bands; in a header 46 high with bands of 24
        // that is the lower 22.
        r.setTop(rect.top() + bandHeight());
        const GridColumn *c = m_grid->m_columns.value(logicalIndex);
        const CellStyle &hs = m_grid->m_styles.header;
        // One attribute set in the header style is enough for the grid's own drawing; with none,
        // the section is left to QHeaderView.
        if (hs.background.isValid() || hs.foreground.isValid() || hs.bold || hs.italic || !hs.fontFamily.isEmpty()
            || hs.pointSize > 0)
            dbgrid::paintHeaderCell(painter, const_cast<GridHeader *>(this), r, c ? c->caption() : QString(),
                            c ? c->headerAlignment() : Qt::AlignCenter, hs);
        else {
            // The style's header drawing changes the painter's clipping.
            painter->save();
            QHeaderView::paintSection(painter, r, logicalIndex);
            painter->restore();
        }
        // The arrow comes last so that it lies over the caption. The name is compared without
        // regard to case, as in the grid's column lookup.
        if (c && !m_grid->m_sortField.isEmpty() && c->fieldName().compare(m_grid->m_sortField, Qt::CaseInsensitive) == 0)
            paintSortArrow(painter, r);
    }

    void paintEvent(QPaintEvent *e) override
    {
        // The captions are painted first through paintSection(), which leaves the strip above them
        // for the bands.
        QHeaderView::paintEvent(e);
        const int bh = bandHeight();
        if (!bh)
            return;
        QPainter p(viewport());
        // Each band spans its visible columns; a column of no band has an empty cell.
        struct Span { int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min(); };
        // Spans start inverted, so the first visible column sets both ends, and a band without one
        // stays inverted and is skipped below. Columns at 0 (80 wide) and 80 (50 wide) give a span
        // from 0 to 130.
        std::vector<Span> spans(m_grid->m_bands.size());
        for (int i = 0; i < count(); ++i) {
            if (isSectionHidden(i))
                continue;
            // Positions include the scrolling and may be negative, so a caption stays centred on
            // its whole band and not on the part in view.
            const int x = sectionViewportPosition(i), w = sectionSize(i);
            const GridColumn *c = m_grid->m_columns.value(i);
            const int band = c ? c->band() : -1;
            if (band < 0 || band >= int(spans.size())) {
                dbgrid::paintHeaderCell(&p, this, QRect(x, 0, w, bh), QString(), Qt::AlignCenter, m_grid->m_styles.bandHeader);
                continue;
            }
            spans[size_t(band)].left = qMin(spans[size_t(band)].left, x);
            spans[size_t(band)].right = qMax(spans[size_t(band)].right, x + w);
        }
        for (size_t b = 0; b < spans.size(); ++b) {
            if (spans[b].right <= spans[b].left)
                continue;
            dbgrid::paintHeaderCell(&p, this, QRect(spans[b].left, 0, spans[b].right - spans[b].left, bh),
                            m_grid->m_bands[b].caption, Qt::AlignCenter, m_grid->bandStyle(int(b)));
        }
    }

    // Clicks on the band row are no title clicks.
    void mousePressEvent(QMouseEvent *e) override
    {
        // Keeping the press from the base class also stops a section resize from starting in the
        // band row. Without bands the limit is 0 and the whole header reacts.
        if (e->position().y() < bandHeight())
            return;
        QHeaderView::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        if (e->position().y() < bandHeight())
            return;
        QHeaderView::mouseDoubleClickEvent(e);
    }

private:
    void paintSortArrow(QPainter *p, const QRect &r) const
    {
        // The centre lies 8 pixels in from the right edge and the arrow reaches 4 to each side:
        // with the edge at 99 it spans 87 to 95. It points up for ascending order.
        const int s = 4, cx = r.right() - 8, cy = r.center().y();
        QPolygon tri;
        if (m_grid->m_sortOrder == Qt::AscendingOrder)
            tri << QPoint(cx - s, cy + s / 2) << QPoint(cx + s, cy + s / 2) << QPoint(cx, cy - s / 2);
        else
            tri << QPoint(cx - s, cy - s / 2) << QPoint(cx + s, cy - s / 2) << QPoint(cx, cy + s / 2);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(palette().color(QPalette::ButtonText));
        p->drawPolygon(tri);
        p->restore();
    }

    DBGrid *m_grid;
};

// ---- Footer: each column's summary under it ----

class GridFooter : public QWidget {
public:
    explicit GridFooter(DBGrid *grid) : QWidget(grid), m_grid(grid) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const CellStyle &s = m_grid->m_styles.footer;
        p.fillRect(rect(), s.background.isValid() ? s.background : palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(rect().topLeft(), rect().topRight());
        p.setFont(dbgrid::styledFont(font(), s));
        p.setPen(s.foreground.isValid() ? s.foreground : palette().color(QPalette::ButtonText));
        for (int i = 0; i < m_grid->m_columns.size(); ++i) {
            const GridColumn *c = m_grid->m_columns.at(i);
            if (m_grid->isColumnHidden(i) || c->footerKind() == GridColumn::Summary::None)
                continue;
            // The position is relative to the table's viewport, so the footer's left edge has to
            // line up with that viewport for the sums to stand under their columns.
            const QRect r(m_grid->columnViewportPosition(i), 0, m_grid->columnWidth(i), height());
            // Only the horizontal part of the column's alignment is used, as the text is centred
            // vertically here. A column without an alignment gets its summary at the right.
            const Qt::Alignment h = c->alignment() ? (c->alignment() & Qt::AlignHorizontal_Mask) : Qt::AlignRight;
            p.drawText(r.adjusted(3, 0, -3, 0), int(h | Qt::AlignVCenter) | Qt::TextSingleLine, c->footerText());
        }
    }

private:
    DBGrid *m_grid;
};
