/*
 * Paints a window of m_rows consecutive records starting at m_top and keeps one real panel of
 * widgets on the dataset's current record. A change of source, record, size or row count ends in
 * follow(), which works out m_top, the scroll bar and the panel's place from the dataset. Clicks,
 * the wheel and the scroll bar go the other way: they ask the dataset to move through moveTo(),
 * and the window is then fitted to the record it really stands on. paintEvent() fills the other
 * slots with values read by record number.
 */
#include "DBCtrlGrid.h"

#include "Abort.h"
#include "DBControls.h"
#include "DataSource.h"
#include "db/Query.h"
#include "db/Values.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QWheelEvent>

DBCtrlGrid::DBCtrlGrid(QWidget *parent)
    : QFrame(parent), m_panel(new QWidget(this)), m_scroll(new QScrollBar(Qt::Vertical, this))
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    m_panel->setObjectName(QStringLiteral("Panel"));
    m_panel->hide();
    m_scroll->setObjectName(QStringLiteral("ScrollBar"));
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // follow() sets the bar's range and value itself, which also emits valueChanged; m_following
    // keeps that from coming back as a scroll by the user.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int top) {
        if (!m_following)
            scrollTo(top);
    });
}

DBCtrlGrid::~DBCtrlGrid() = default;

void DBCtrlGrid::setDataSource(DataSource *source)
{
    m_links.solta();
    m_source = source;
    // A new current record can shift the window and the panel, so it needs the full follow(); a
    // changed field alters just what is drawn, so a repaint will do.
    if (source)
        m_links << connect(source, &DataSource::recordChanged, this, [this] { follow(); })
                << connect(source, &DataSource::fieldChanged, this, [this] { update(); });
    m_top = 0;
    follow();
}

void DBCtrlGrid::setRowCount(int rows)
{
    // At least one row: with 0, follow() would compute m_top = cur + 1 and put the live panel in
    // slot -1.
    m_rows = qMax(1, rows);
    updateGeometry();
    follow();
}

void DBCtrlGrid::setPanelHeight(int pixels)
{
    m_panelHeight = qMax(1, pixels);
    updateGeometry();
    follow();
}

db::Query *DBCtrlGrid::dataSet() const { return m_source ? m_source->dataSet() : nullptr; }

int DBCtrlGrid::recordCount() const
{
    db::Query *q = dataSet();
    // A missing or closed dataset counts as 0 records, so callers may take a count above 0 as
    // proof that dataSet() is not null.
    return q && q->active() ? q->recordCount() : 0;
}

QRect DBCtrlGrid::panelRect(int slot) const
{
    const QRect c = contentsRect();
    // The slot is not clamped: at a height of 29, slot 2 starts 58 pixels below the top of the
    // contents. The strip at the right is left to the scroll bar.
    return {c.left(), c.top() + slot * m_panelHeight, c.width() - m_scroll->sizeHint().width(), m_panelHeight};
}

int DBCtrlGrid::recordAt(const QPoint &pos) const
{
    // A slot past the last record gives -1: with 3 rows, m_top 0 and 2 records, a point in the
    // third slot hits nothing.
    for (int slot = 0; slot < m_rows; ++slot)
        if (panelRect(slot).contains(pos))
            return m_top + slot < recordCount() ? m_top + slot : -1;
    return -1;
}

QSize DBCtrlGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {m_panel->sizeHint().width() + m_scroll->sizeHint().width() + frame, m_rows * m_panelHeight + frame};
}

void DBCtrlGrid::follow()
{
    if (m_following)
        return;
    m_following = true;
    db::Query *q = dataSet();
    const int n = recordCount();
    const int cur = n > 0 ? q->recNo() : -1;
    // The window moves just far enough to show the record: with 3 rows and m_top 0, record 5 gives
    // m_top 3, so 3, 4 and 5 are shown.
    if (cur >= 0 && cur < m_top)
        m_top = cur;
    else if (cur >= m_top + m_rows)
        m_top = cur - m_rows + 1;
    // The last window is a full one: 10 records in 3 rows give 7. When records disappear, the
    // bound pulls m_top back with them.
    const int maxTop = qMax(0, n - m_rows);
    m_top = qBound(0, m_top, maxTop);
    // The range goes before the value, because the bar clips a value to the range it has at that
    // moment.
    m_scroll->setRange(0, maxTop);
    m_scroll->setPageStep(m_rows);
    m_scroll->setValue(m_top);
    m_scroll->setEnabled(maxTop > 0);
    if (cur >= 0 && cur < n) {
        m_panel->setGeometry(panelRect(cur - m_top));
        m_panel->show();
    } else {
        m_panel->hide();
    }
    update();
    m_following = false;
}

bool DBCtrlGrid::moveTo(int record)
{
    db::Query *q = dataSet();
    if (!q || !q->active() || record < 0 || record >= q->recordCount())
        return false;
    // Already there: nothing is committed, so a value being typed on this record stays pending.
    if (q->recNo() == record)
        return true;
    // The value being typed belongs to the record being left.
    if (!guard::run([this] { commitFocusedControl(m_source); }))
        return false;
    return guard::run([&] { q->moveTo(record); });
}

void DBCtrlGrid::scrollTo(int top)
{
    const int n = recordCount();
    // The window is placed first, then the current record is brought to its nearest edge. With 3
    // rows and record 2 current, scrolling to top 5 selects record 5; from record 7, scrolling to
    // top 2 selects record 4.
    m_top = qBound(0, top, qMax(0, n - m_rows));
    if (db::Query *q = dataSet(); q && n > 0) {
        const int cur = q->recNo();
        if (cur < m_top)
            moveTo(m_top);
        else if (cur >= m_top + m_rows)
            moveTo(m_top + m_rows - 1);
    }
    // Also needed when the move was refused: the current record is then outside the window, and
    // this scrolls back to it.
    follow();
}

void DBCtrlGrid::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    const QRect c = contentsRect();
    const int w = m_scroll->sizeHint().width();
    // QRect::right() is left + width - 1, hence the + 1 that makes the bar end on the last pixel
    // column.
    m_scroll->setGeometry(c.right() - w + 1, c.top(), w, c.height());
    follow();
}

void DBCtrlGrid::mousePressEvent(QMouseEvent *e)
{
    const int record = recordAt(e->position().toPoint());
    if (record < 0 || e->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(e);
        return;
    }
    if (!moveTo(record))
        return;
    // The control under the mouse in the panel that now stands there.
    if (QWidget *w = m_panel->childAt(m_panel->mapFrom(this, e->position().toPoint()))) {
        // The child hit may be a part that takes no focus, so the search climbs to the first
        // parent that does. It stops at the panel, which never gets the focus here.
        QWidget *focus = w;
        while (focus != m_panel && focus->focusPolicy() == Qt::NoFocus)
            focus = focus->parentWidget();
        if (focus != m_panel)
            focus->setFocus(Qt::MouseFocusReason);
    }
    e->accept();
}

void DBCtrlGrid::wheelEvent(QWheelEvent *e)
{
    // One notch of the wheel is 120 units, positive when turned away from the user, so +120 lowers
    // m_top by one.
    const int steps = e->angleDelta().y() / 120;
    if (steps != 0)
        scrollTo(m_top - steps);
    e->accept();
}

void DBCtrlGrid::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    db::Query *q = dataSet();
    const int n = recordCount();
    const int cur = n > 0 ? q->recNo() : -1;
    for (int slot = 0; slot < m_rows; ++slot) {
        const QRect r = panelRect(slot);
        const int record = m_top + slot;
        // The current record is skipped because the live panel covers its slot. The separator
        // below is drawn for empty slots too.
        if (record < n && record != cur)
            paintRecord(p, record, r);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

// The controls of the live panel, drawn with another record's values.
void DBCtrlGrid::paintRecord(QPainter &p, int record, const QRect &rect)
{
    db::Query *q = dataSet();
    for (QWidget *w : m_panel->findChildren<QWidget *>()) {
        auto *c = dynamic_cast<DataControl *>(w);
        // Controls on another source are left out: their field index would pick an unrelated
        // column of this dataset.
        db::Field *f = c && c->dataSource() == m_source ? c->field() : nullptr;
        if (!f || !w->isVisibleTo(m_panel))
            continue;
        const QVariant value = q->valueAt(record, f->index());
        // mapTo() adds up the offsets of nested containers, so a control inside a group box lands
        // in the right place.
        const QRect r(rect.topLeft() + w->mapTo(m_panel, QPoint(0, 0)), w->size());
        QStyle *s = w->style();
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.rect = r;
            // The option is copied from the live control, whose focus and hover must not show up
            // on the other records.
            opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            opt.currentText = dynamic_cast<DBComboBox *>(w) ? static_cast<DBComboBox *>(w)->captionOf(value)
                                                            : db::textOf(value);
            s->drawComplexControl(QStyle::CC_ComboBox, &opt, &p, combo);
            s->drawControl(QStyle::CE_ComboBoxLabel, &opt, &p, combo);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            QStyleOptionFrame opt;
            opt.initFrom(edit);
            opt.rect = r;
            opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            // initFrom() copies just the general widget state; the sunken frame, read-only flag
            // and line width have to be filled in by hand.
            opt.state |= QStyle::State_Sunken;
            if (edit->isReadOnly())
                opt.state |= QStyle::State_ReadOnly;
            opt.lineWidth = s->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
            opt.midLineWidth = 0;
            s->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, edit);
            const QRect texto = s->subElementRect(QStyle::SE_LineEditContents, &opt, edit).adjusted(2, 0, -2, 0);
            p.setPen(edit->palette().color(QPalette::Text));
            p.setFont(edit->font());
            p.drawText(texto, Qt::AlignVCenter | Qt::AlignLeft,
                       edit->fontMetrics().elidedText(db::textOf(value), Qt::ElideRight, texto.width()));
        } else {
            p.setPen(w->palette().color(QPalette::WindowText));
            p.setFont(w->font());
            p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, db::textOf(value));
        }
    }
}
