#pragma once
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QWidget;
namespace db { class Field; class Query; }

// The banded report engine of the module: pages laid out in millimetres and painted
// with QPainter. The same painting code feeds the printer, the print preview and PDF
// files.
//
//   ReportDocument rep;                                  // A4 portrait by default
//   rep.setMargins({6.35, 6.35, 6.35, 19.05});
//   ReportBand *h = rep.pageHeader(); h->height = 20;
//   h->addLabel("Título", {0, 0, rep.bandWidth(), 6}, reportFont(14, true), Qt::AlignRight);
//   ReportBand *d = rep.detail(); d->height = 4.5;
//   d->addField("CODIGO", {0, 0, 15, 4}, reportFont(8), Qt::AlignRight);
//   d->addMemo("DESCRICAO", {60, 0, 140, 4}, reportFont(8));   // stretches the band
//   rep.pageFooter()->addSystemValue(ReportText::Source::PageNumber, ...);
//   rep.setDataSet(&query);                              // one detail band per row
//   rep.writePdf(path); / rep.pdfData(); / rep.print(); / rep.preview(parent);
//
// Coordinates of items are millimetres from the top-left corner of their band; a band
// is as wide as the page between its margins.

// The report typeface: Arial where it is installed, else the closest sans-serif face
// the machine has (Liberation Sans, Arimo, Helvetica, ..., DejaVu Sans).
QString reportSansFamily();
QFont reportFont(double pointSize, bool bold = false, bool italic = false);

// Millimetres from screen pixels (96 per inch), for layouts given in pixels.
constexpr double mmFromPixels(double px) { return px * 25.4 / 96.0; }

class ReportDocument;

// The rows a report prints, one detail band per row.
class ReportData {
public:
    virtual ~ReportData() = default;
    virtual int rowCount() const = 0;
    // Makes a row the current one; items and band handlers read the current row.
    virtual void setRow(int row) = 0;
    // A value of the current row (the field name in any letter case).
    virtual QVariant value(const QString &field) const = 0;
    // Its printed text: numbers through a mask such as "#,0.00" (a second, negative
    // section after ';' is accepted), dates through a Qt date format, otherwise the
    // value's usual text form.
    virtual QString text(const QString &field, const QString &format) const;
    // Around each rendering (a query keeps its cursor where it was).
    virtual void begin() {}
    virtual void end() {}

    static QString formatValue(const QVariant &v, const QString &format);
};

// The rows of a query dataset; its cursor moves with the report and goes back to
// where it was afterwards. Data-aware views are not refreshed meanwhile.
class QueryReportData : public ReportData {
public:
    explicit QueryReportData(db::Query *query) : m_query(query) {}
    int rowCount() const override;
    void setRow(int row) override;
    QVariant value(const QString &field) const override;
    QString text(const QString &field, const QString &format) const override;
    void begin() override;
    void end() override;
    db::Query *query() const { return m_query; }

private:
    db::Field &field(const QString &name) const;

    db::Query *m_query;
    int m_saved = -1;
    // The fields by the names the items use, found once per rendering.
    mutable std::vector<std::pair<QString, db::Field *>> m_fields;
};

// Rows given by code: named columns and a list of rows.
class TableReportData : public ReportData {
public:
    explicit TableReportData(const QStringList &columns = {}) : m_columns(columns) {}
    void setColumns(const QStringList &columns) { m_columns = columns; }
    void addRow(const QVariantList &values) { m_rows.push_back(values); }
    int rowCount() const override { return int(m_rows.size()); }
    void setRow(int row) override { m_row = row; }
    QVariant value(const QString &field) const override;

private:
    QStringList m_columns;
    std::vector<QVariantList> m_rows;
    int m_row = -1;
};

// What an item knows while it is measured or painted.
struct ReportContext {
    const ReportDocument *document = nullptr;
    ReportData *data = nullptr;     // null when the report has no rows
    int row = -1;                   // the current row, -1 for none
    int page = 0;                   // 1-based; 0 while the pages are being laid out
    int pageCount = 0;              // known while painting
    QDateTime printDateTime;
    QPaintDevice *device = nullptr;
    double dotsPerMm = 1;           // device units per millimetre
    double bandWidth = 0;           // mm
    double bandHeight = 0;          // mm, the height of this printing of the band
    // The part of the band printed on this page (mm from the band's top): all of it
    // unless the band goes on over more pages.
    double sliceTop = 0, sliceBottom = 0;
    // Line heights (device units) by font, measured once per rendering.
    mutable std::vector<std::pair<QFont, double>> lineHeights;

    double dots(double mm) const { return mm * dotsPerMm; }
    QRectF dots(const QRectF &mm) const;
    double mm(double dots) const { return dots / dotsPerMm; }
};

// Something printed on a band.
class ReportItem {
public:
    explicit ReportItem(const QRectF &rect = {}) : rect(rect) {}
    virtual ~ReportItem() = default;
    ReportItem(const ReportItem &) = delete;
    ReportItem &operator=(const ReportItem &) = delete;

    QString name;     // to be found by findItem()
    QRectF rect;      // mm from the band's top-left corner
    bool visible = true;

    // The height the item needs (mm); only stretching items need more than rect.
    virtual double neededHeight(const ReportContext &ctx) const { return rect.height(); }
    // Stretches of the item (mm from its top) that a page break must not cut: the
    // whole item unless it can be split (the lines of a memo).
    virtual QList<QPair<double, double>> unbreakable(const ReportContext &ctx) const;
    // Paints in device units; the painter's origin is the band's top-left corner.
    virtual void paint(QPainter &painter, const ReportContext &ctx) const = 0;
};

// Text: a fixed caption, a field of the current row, a value of the report engine
// (page number, page count, print date-time) or one computed by code. A memo wraps
// its text at words and, stretching, makes its band as tall as the text.
class ReportText : public ReportItem {
public:
    enum class Source { Caption, Field, PageNumber, PageCount, PrintDateTime, Expression };
    using Expression = std::function<QString(const ReportContext &)>;

    Source source = Source::Caption;
    QString caption;
    QString fieldName;
    QString displayFormat;   // numbers, dates, the print date-time ("dd/MM/yyyy hh:mm:ss")
    Expression expression;
    QFont font = reportFont(8);
    QColor color = Qt::black;
    QColor background;       // none when invalid
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
    bool stretch = false;    // grows downwards (with wordWrap: a memo)
    bool clip = false;       // cut at the item's width instead of running on

    QString text(const ReportContext &ctx) const;
    double neededHeight(const ReportContext &ctx) const override;
    QList<QPair<double, double>> unbreakable(const ReportContext &ctx) const override;
    void paint(QPainter &painter, const ReportContext &ctx) const override;

private:
    // Lines of a wrapped text: top and bottom in mm from the item's top.
    QList<QPair<double, double>> lineExtents(const ReportContext &ctx) const;
    void paintCaption(QPainter &painter, const ReportContext &ctx, const QRectF &box) const;
    // A caption's line as laid out for the last device: painted at every band again
    // without being shaped again.
    struct LaidOut;
    mutable std::shared_ptr<LaidOut> m_laidOut;
};

// A straight line from one point to another.
class ReportLine : public ReportItem {
public:
    QPointF from, to;        // mm
    bool acrossBand = false; // horizontal at from.y(), from the band's left edge to its right edge
    double width = 0.26;     // mm
    QColor color = Qt::black;
    void paint(QPainter &painter, const ReportContext &ctx) const override;
};

// A rectangle: a shaded box, a frame, or both.
class ReportShape : public ReportItem {
public:
    QColor fill;             // no fill when invalid
    QColor outline;          // no outline when invalid
    double outlineWidth = 0.26;
    void paint(QPainter &painter, const ReportContext &ctx) const override;
};

// A picture, stretched to its rectangle or fitted keeping its proportions.
class ReportImage : public ReportItem {
public:
    QImage image;
    bool stretch = true;
    void paint(QPainter &painter, const ReportContext &ctx) const override;
};

// A check box with a caption to its right; ticked by code or by a field's value.
class ReportCheckBox : public ReportItem {
public:
    bool checked = false;
    QString fieldName;       // when set, ticked when the field's text equals checkedValue
    QString checkedValue = QStringLiteral("1");
    QString caption;
    QFont font = reportFont(8);
    QColor color = Qt::black;
    double boxSize = 3.2;    // mm

    bool isChecked(const ReportContext &ctx) const;
    void paint(QPainter &painter, const ReportContext &ctx) const override;
};

// A horizontal strip of the page with its items.
class ReportBand {
public:
    enum class Kind { PageHeader, ColumnHeader, Detail, PageFooter };

    explicit ReportBand(Kind kind) : m_kind(kind) {}
    ReportBand(const ReportBand &) = delete;
    ReportBand &operator=(const ReportBand &) = delete;
    Kind kind() const { return m_kind; }

    double height = 0;       // mm; the band grows when a stretching item needs more
    bool visible = true;
    QColor background;       // none when invalid
    Qt::Edges frame;         // sides framed
    double frameWidth = 0.26;
    // Runs before each printing of the band (and before it is measured), with the
    // band's row current: code may set captions, pictures and check boxes here.
    std::function<void(ReportBand &)> beforePrint;

    ReportText *addLabel(const QString &caption, const QRectF &rect, const QFont &font,
                         Qt::Alignment alignment = Qt::AlignLeft);
    ReportText *addField(const QString &fieldName, const QRectF &rect, const QFont &font,
                         Qt::Alignment alignment = Qt::AlignLeft, const QString &displayFormat = {});
    // A field's whole text, wrapped, stretching the band.
    ReportText *addMemo(const QString &fieldName, const QRectF &rect, const QFont &font);
    ReportText *addSystemValue(ReportText::Source source, const QRectF &rect, const QFont &font,
                               Qt::Alignment alignment = Qt::AlignLeft, const QString &displayFormat = {});
    ReportText *addExpression(ReportText::Expression expression, const QRectF &rect, const QFont &font,
                              Qt::Alignment alignment = Qt::AlignLeft);
    ReportLine *addLine(const QPointF &from, const QPointF &to, double width = 0.26);
    // A horizontal line across the whole band.
    ReportLine *addRule(double top, double width = 0.26);
    ReportShape *addBox(const QRectF &rect, const QColor &fill, const QColor &outline = {},
                        double outlineWidth = 0.26);
    ReportImage *addImage(const QRectF &rect, const QImage &image = {}, bool stretch = true);
    ReportCheckBox *addCheckBox(const QRectF &rect, const QString &caption, const QFont &font);

    template <typename T> T *add(std::unique_ptr<T> item)
    {
        T *raw = item.get();
        m_items.push_back(std::move(item));
        return raw;
    }
    void remove(ReportItem *item);
    const std::vector<std::unique_ptr<ReportItem>> &items() const { return m_items; }
    ReportItem *findItem(const QString &name) const;
    template <typename T> T *item(const QString &name) const { return dynamic_cast<T *>(findItem(name)); }
    // The right edge of the rightmost item (mm), 0 for an empty band.
    double rightmostEdge() const;

private:
    Kind m_kind;
    std::vector<std::unique_ptr<ReportItem>> m_items;
};

// A banded report: the page, its bands and its rows, and the ways out.
class ReportDocument : public QObject {
    Q_OBJECT
public:
    static QSizeF A4() { return {210.079, 296.863}; }
    static QSizeF Letter() { return {215.9, 279.4}; }

    explicit ReportDocument(QObject *parent = nullptr);
    ~ReportDocument() override;

    // Page: paper size (portrait, mm), orientation and margins (mm).
    void setPaperSize(const QSizeF &mm) { m_paper = mm; }
    QSizeF paperSize() const { return m_paper; }
    void setOrientation(QPageLayout::Orientation o) { m_orientation = o; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setMargins(const QMarginsF &mm) { m_margins = mm; }
    QMarginsF margins() const { return m_margins; }
    QSizeF pageSize() const;      // as oriented
    double bandWidth() const;     // between the left and right margins

    // Title of the PDF file and of the print job and preview.
    QString title;

    // The bands, created on first use.
    ReportBand *pageHeader() { return band(ReportBand::Kind::PageHeader); }
    ReportBand *columnHeader() { return band(ReportBand::Kind::ColumnHeader); }
    ReportBand *detail() { return band(ReportBand::Kind::Detail); }
    ReportBand *pageFooter() { return band(ReportBand::Kind::PageFooter); }
    ReportBand *band(ReportBand::Kind kind);
    ReportBand *existingBand(ReportBand::Kind kind) const;
    ReportItem *findItem(const QString &name) const;
    template <typename T> T *item(const QString &name) const { return dynamic_cast<T *>(findItem(name)); }

    // Rows: a query dataset or rows given by code. Without rows only the headers and
    // the footer print, on one page.
    void setDataSet(db::Query *query);
    void setData(std::unique_ptr<ReportData> data);
    ReportData *data() const { return m_data.get(); }

    // Runs once before each rendering, before any band is measured.
    std::function<void(ReportDocument &)> beforePrint;

    // The date-time printed by the print date-time items: the clock at the start of
    // each rendering unless a fixed one is set.
    void setPrintDateTime(const QDateTime &dt) { m_fixedPrintDateTime = dt; }

    // The one painting path: lays the pages out for the device and paints them all.
    // Returns the number of pages.
    int render(QPagedPaintDevice *device);
    // Outputs, all through render().
    void writePdf(const QString &fileName);
    QByteArray pdfData();
    // To the printer through the UI services, after the print dialog if asked for;
    // false when the user cancelled.
    bool print(bool showDialog = false, QWidget *parent = nullptr);
    // The print preview (modal), maximised and fitted to the page. With a PDF file name,
    // printing from the preview proposes that file rather than a printer.
    void preview(QWidget *parent = nullptr, const QString &pdfFile = {});

    // Pages of the last rendering.
    int pageCount() const { return m_pageCount; }

private:
    qsizetype m_lastPdfSize = 0; // room made for the next PDF in memory
    QSizeF m_paper = A4();
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins{10, 10, 10, 10};
    std::vector<std::unique_ptr<ReportBand>> m_bands;
    std::unique_ptr<ReportData> m_data;
    QDateTime m_fixedPrintDateTime;
    int m_pageCount = 0;
};
