#pragma once
#include "Ligacoes.h"

#include <QFrame>
#include <QPointer>

class DataSource;
class QScrollBar;
namespace db { class Query; }

// A control grid: the records of a data source in panels of equal height, one under
// another, `rowCount` of them at a time, with a scroll bar. The panel of the current
// record is the live one, `panel()`, where the screen puts its data-aware controls;
// every other panel shows its own record's values where those controls stand, drawn
// the way the controls draw them. A click on another panel makes its record the
// current one (the pending value of the focused control is written first) and gives
// the focus to the control clicked. The scroll bar and the mouse wheel move the
// current record so that it stays in view.
class DBCtrlGrid : public QFrame {
    Q_OBJECT
public:
    explicit DBCtrlGrid(QWidget *parent = nullptr);
    ~DBCtrlGrid() override;

    void setDataSource(DataSource *source);
    DataSource *dataSource() const { return m_source; }

    // Panels shown at a time, and their height in pixels.
    void setRowCount(int rows);
    int rowCount() const { return m_rows; }
    void setPanelHeight(int pixels);
    int panelHeight() const { return m_panelHeight; }

    // The live panel, on the current record.
    QWidget *panel() const { return m_panel; }
    // The record in the first panel shown.
    int topRow() const { return m_top; }
    // The record shown at a point of the grid; -1 when none.
    int recordAt(const QPoint &pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    db::Query *dataSet() const;
    int recordCount() const;
    // Scrolls so that the current record is shown and puts the live panel on it.
    void follow();
    // The first record shown, from the scroll bar: the current record moves into view.
    void scrollTo(int top);
    // Makes a record the current one; false when the dataset refused to move.
    bool moveTo(int record);
    QRect panelRect(int slot) const;
    void paintRecord(QPainter &painter, int record, const QRect &rect);

    QPointer<DataSource> m_source;
    QWidget *m_panel;
    QScrollBar *m_scroll;
    int m_rows = 3;
    int m_panelHeight = 29;
    int m_top = 0;
    bool m_following = false;
    Ligacoes m_links;
};
