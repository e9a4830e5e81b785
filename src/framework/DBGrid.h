#pragma once
#include "DataSource.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class DataSetModel;
class DBGrid;
class GridColumnModel;
class GridHeader;
class GridFooter;
namespace db { class Query; }

// How a cell, a header or the footer is drawn. An invalid colour means "as the
// grid would draw it"; fontFamily empty / pointSize 0 mean the grid's font.
struct CellStyle {
    QColor background;
    QColor foreground;
    bool bold = false;
    bool italic = false;
    QString fontFamily;
    qreal pointSize = 0;
    bool selected = false; // for drawing hooks: the cell's row is the selected one
};

// The grid's style sheet.
// Invalid colours are the palette's (base and text for cells, button for headers).
struct GridStyles {
    CellStyle content;           // data cells
    QColor evenRowBackground;    // rows 0, 2, 4... when valid
    CellStyle header;            // column headers
    CellStyle bandHeader;        // band headers (a band may have its own)
    CellStyle footer;
    // The selected row, active or not. Invalid colours: the palette's highlight
    // colours; selectionKeepsTextColour: the row keeps each cell's own text colour.
    QColor selectionBackground;
    QColor selectionForeground;
    bool selectionKeepsTextColour = false;
};

// A column of a DBGrid, bound to a field by name. Its objectName is the column's
// component name (view name + column name); `name` is the column's own name.
class GridColumn : public QObject {
    Q_OBJECT
public:
    enum class Summary { None, Count, Sum, Min, Max, Average };

    QString fieldName() const { return m_fieldName; }
    void setFieldName(const QString &name);
    QString caption() const; // the field's display label when none was given
    void setCaption(const QString &caption);
    int width() const { return m_width; }
    void setWidth(int pixels);
    bool isVisible() const { return m_visible; }
    void setVisible(bool on);
    // Cell alignment (0: by the field's type, numbers right) and header alignment.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment a);
    Qt::Alignment headerAlignment() const { return m_headerAlignment; }
    void setHeaderAlignment(Qt::Alignment a);
    // Display format: a number mask or a date format (see db/Values.h); empty: the
    // field's own display format.
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);
    int band() const { return m_band; } // -1: none
    void setBand(int band);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }
    // A check box instead of the text: ticked when the field holds `checked`; a click
    // (or the space bar) writes `checked` or `unchecked` and emits DBGrid::checkToggled.
    void setCheckBox(const QVariant &checked, const QVariant &unchecked);
    bool isCheckBox() const { return m_checked.isValid(); }
    QVariant checkedValue() const { return m_checked; }
    QVariant uncheckedValue() const { return m_unchecked; }
    // Text shown over several lines (memo fields).
    bool isMultiLine() const { return m_multiLine; }
    void setMultiLine(bool on);
    // Footer summary over every row, shown through a format ("Total:,0").
    void setFooter(Summary kind, const QString &format = {});
    Summary footerKind() const { return m_footer; }
    QString footerFormat() const { return m_footerFormat; }
    QString footerText() const;

    int index() const; // position among the grid's columns
    DBGrid *grid() const;

private:
    friend class DBGrid;
    explicit GridColumn(DBGrid *grid, const QString &fieldName);
    void changed(bool layout = false);
    QString m_fieldName;
    QString m_caption;
    int m_width = -1;
    bool m_visible = true;
    Qt::Alignment m_alignment;
    Qt::Alignment m_headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString m_format;
    int m_band = -1;
    bool m_readOnly = false;
    bool m_multiLine = false;
    QVariant m_checked, m_unchecked;
    Summary m_footer = Summary::None;
    QString m_footerFormat;
};

// A data grid over the rows of a data source's query. Columns are chosen and found
// by field name; without columns of its own the grid shows every field of the query
// in its order, rebuilt at each opening (a column keeps its settings while its field
// remains). The grid's current row is the query's current record, both ways. Cells
// are painted straight from the query's rows.
//
// Bands: with at least one band the header has two rows, the band captions over
// the captions of their columns. Each column belongs to a band; columns are added
// band after band.
//
// Keys: Enter moves the current column one to the right, from the last visible one
// back to the first, and emits enterPressed. A double click on a data cell emits
// cellDoubleClicked. A click on a column title emits titleClicked with the column's
// field name.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    // Called for every data cell painted: the style holds the grid's colours for it
    // and the hook may change them. Selection colours are applied after the hook.
    using DrawCellHook = std::function<void(int row, const QString &fieldName, CellStyle &style)>;

    explicit DBGrid(QWidget *parent = nullptr);
    ~DBGrid() override;

    void setDataSource(DataSource *source);
    // Lets go of the data source and its dataset without a word (its window's tear-down).
    void release();
    DataSource *dataSource() const { return m_source; }
    db::Query *dataSet() const;
    DataSetModel *dataModel() const { return m_data; }

    // Bands
    int addBand(const QString &caption);
    int bandCount() const { return int(m_bands.size()); }
    QString bandCaption(int band) const;
    void setBandCaption(int band, const QString &caption);
    // A band's own header style (background, text, font); by default the grid's.
    void setBandStyle(int band, const CellStyle &style);
    CellStyle bandStyle(int band) const;

    // Columns. addColumn puts the column into the last band added (when any); the
    // column's objectName is `name` when given.
    GridColumn *addColumn(const QString &fieldName, const QString &caption = {}, int width = -1,
                          const QString &name = {});
    GridColumn *column(const QString &fieldName) const;   // by field name, any letter case
    GridColumn *columnNamed(const QString &objectName) const;
    QList<GridColumn *> columns() const;
    void clearColumns(); // back to every field of the query

    // Current cell
    int currentRow() const;
    GridColumn *currentColumn() const;
    QString currentFieldName() const;
    void setCurrentColumn(const QString &fieldName);
    // Enter: the next visible column, wrapping to the first.
    void moveToNextColumn();

    // Values of any row, for drawing hooks: the raw value and the text its column
    // shows (the field's display text when the grid has no column for it).
    QVariant value(int row, const QString &fieldName) const;
    QString displayText(int row, const QString &fieldName) const;

    // Drawing
    DrawCellHook onDrawCell;
    void setStyles(const GridStyles &styles);
    const GridStyles &styles() const { return m_styles; }
    // The style a data cell is drawn with (hook and selection included).
    CellStyle cellStyle(int row, const QString &fieldName) const;

    // Sort indicator on a column title (the grid never sorts by itself).
    void setSortIndicator(const QString &fieldName, Qt::SortOrder order);
    void clearSortIndicator();
    QString sortField() const { return m_sortField; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // Editing in the grid (off: cells are only shown).
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool on);
    // A cell being typed in writes what it holds into its field and closes.
    void commitEditor();

    // Footer with the columns' summaries.
    bool isFooterVisible() const { return m_footerVisible; }
    void setFooterVisible(bool on);
    QString footerText(const QString &fieldName) const;

    // The text over an empty grid ("GridNoDataInfoText" of the localizer).
    bool isNoDataTextShown() const { return m_noDataText; }
    void setNoDataTextShown(bool on);
    static QString noDataText();

signals:
    void titleClicked(const QString &fieldName);
    void cellDoubleClicked(int row, const QString &fieldName);
    void enterPressed(int row);
    // A check box column's value was written into the row (which is in edit state).
    void checkToggled(int row, const QString &fieldName);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateGeometries() override;

private:
    friend class GridColumn;
    friend class GridColumnModel;
    friend class GridHeader;
    friend class GridFooter;
    friend class GridDelegate;
    struct Band {
        QString caption;
        CellStyle style;
        bool ownStyle = false;
    };
    void columnChanged(GridColumn *c, bool layout);
    void applyColumnLayout();
    void rebuildAutoColumns();
    void followDataSet();
    void syncFromDataSet();
    QString fieldNameOf(int viewColumn) const;
    CellStyle styleFor(int row, const QString &fieldName, bool selected) const;
    QString computeFooter(const GridColumn *c) const;
    int footerHeight() const;
    int firstVisibleColumn() const;
    void invalidateFooter();
    void reportHookFailure(std::exception_ptr failure) const;

    QPointer<DataSource> m_source;
    DataSetModel *m_data;
    GridColumnModel *m_model;
    GridHeader *m_header;
    GridFooter *m_footer;
    std::vector<Band> m_bands;
    QList<GridColumn *> m_columns;
    bool m_autoColumns = true;
    GridStyles m_styles;
    QString m_sortField;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_readOnly = false;
    bool m_footerVisible = false;
    bool m_noDataText = true;
    int m_syncing = 0;
    bool m_applying = false;
    bool m_inGeometries = false;
    mutable bool m_hookFailed = false;
    mutable QHash<const GridColumn *, QString> m_footerCache;
    QList<QMetaObject::Connection> m_links;
};
