#include "Report.h"

#include "Abort.h"
#include "UiServices.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/Values.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>

// ---- fonts ----

QString reportSansFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *wanted : {"Arial", "Liberation Sans", "Arimo", "Helvetica", "Nimbus Sans", "Nimbus Sans L",
                                   "FreeSans", "DejaVu Sans"}) {
            for (const QString &f : installed)
                if (f.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0)
                    return f;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont reportFont(double pointSize, bool bold, bool italic)
{
    QFont f(reportSansFamily());
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    // The same metrics on the screen preview, the printer and the PDF file.
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: a PDF's text is searched and copied as it was written.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// ---- data ----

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
    if (row != m_query->recNo())
        m_query->moveTo(row);
}

QVariant QueryReportData::value(const QString &field) const { return m_query->fieldByName(field).value(); }

QString QueryReportData::text(const QString &field, const QString &format) const
{
    db::Field &f = m_query->fieldByName(field);
    return format.isEmpty() ? f.displayText() : formatValue(f.value(), format);
}

void QueryReportData::begin()
{
    m_saved = m_query->recNo();
    m_query->disableControls();
}

void QueryReportData::end()
{
    if (m_query->active() && m_saved >= 0 && m_saved < m_query->recordCount())
        m_query->moveTo(m_saved);
    m_query->enableControls();
}

QVariant TableReportData::value(const QString &field) const
{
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

// ---- bands ----

ReportText *ReportBand::addLabel(const QString &caption, const QRectF &rect, const QFont &font, Qt::Alignment alignment)
{
    auto t = std::make_unique<ReportText>();
    t->source = ReportText::Source::Caption;
    t->caption = caption;
    t->rect = rect;
    t->font = font;
    t->alignment = alignment;
    return add(std::move(t));
}

ReportText *ReportBand::addField(const QString &fieldName, const QRectF &rect, const QFont &font,
                                 Qt::Alignment alignment, const QString &displayFormat)
{
    ReportText *t = addLabel(QString(), rect, font, alignment);
    t->source = ReportText::Source::Field;
    t->fieldName = fieldName;
    t->displayFormat = displayFormat;
    t->clip = true;
    return t;
}

ReportText *ReportBand::addMemo(const QString &fieldName, const QRectF &rect, const QFont &font)
{
    ReportText *t = addField(fieldName, rect, font);
    t->wordWrap = true;
    t->stretch = true;
    return t;
}

ReportText *ReportBand::addSystemValue(ReportText::Source source, const QRectF &rect, const QFont &font,
                                       Qt::Alignment alignment, const QString &displayFormat)
{
    ReportText *t = addLabel(QString(), rect, font, alignment);
    t->source = source;
    t->displayFormat = displayFormat;
    return t;
}

ReportText *ReportBand::addExpression(ReportText::Expression expression, const QRectF &rect, const QFont &font,
                                      Qt::Alignment alignment)
{
    ReportText *t = addLabel(QString(), rect, font, alignment);
    t->source = ReportText::Source::Expression;
    t->expression = std::move(expression);
    return t;
}

ReportLine *ReportBand::addLine(const QPointF &from, const QPointF &to, double width)
{
    auto l = std::make_unique<ReportLine>();
    l->from = from;
    l->to = to;
    l->width = width;
    l->rect = QRectF(from, to).normalized();
    return add(std::move(l));
}

ReportLine *ReportBand::addRule(double top, double width)
{
    ReportLine *l = addLine(QPointF(0, top), QPointF(0, top), width);
    l->acrossBand = true;
    return l;
}

ReportShape *ReportBand::addBox(const QRectF &rect, const QColor &fill, const QColor &outline, double outlineWidth)
{
    auto s = std::make_unique<ReportShape>();
    s->rect = rect;
    s->fill = fill;
    s->outline = outline;
    s->outlineWidth = outlineWidth;
    return add(std::move(s));
}

ReportImage *ReportBand::addImage(const QRectF &rect, const QImage &image, bool stretch)
{
    auto i = std::make_unique<ReportImage>();
    i->rect = rect;
    i->image = image;
    i->stretch = stretch;
    return add(std::move(i));
}

ReportCheckBox *ReportBand::addCheckBox(const QRectF &rect, const QString &caption, const QFont &font)
{
    auto c = std::make_unique<ReportCheckBox>();
    c->rect = rect;
    c->caption = caption;
    c->font = font;
    return add(std::move(c));
}

void ReportBand::remove(ReportItem *item)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [item](const auto &p) { return p.get() == item; }),
                  m_items.end());
}

ReportItem *ReportBand::findItem(const QString &name) const
{
    for (const auto &i : m_items)
        if (i->name == name)
            return i.get();
    return nullptr;
}

double ReportBand::rightmostEdge() const
{
    double right = 0;
    for (const auto &i : m_items)
        right = std::max(right, i->rect.right());
    return right;
}

// ---- document ----

namespace {
// Saves the painter's state for a scope.
class PainterState {
public:
    explicit PainterState(QPainter &p) : m_p(p) { m_p.save(); }
    ~PainterState() { m_p.restore(); }
    PainterState(const PainterState &) = delete;
    PainterState &operator=(const PainterState &) = delete;

private:
    QPainter &m_p;
};
} // namespace

ReportDocument::ReportDocument(QObject *parent) : QObject(parent) {}
ReportDocument::~ReportDocument() = default;

QSizeF ReportDocument::pageSize() const
{
    return m_orientation == QPageLayout::Landscape ? m_paper.transposed() : m_paper;
}

double ReportDocument::bandWidth() const { return pageSize().width() - m_margins.left() - m_margins.right(); }

ReportBand *ReportDocument::existingBand(ReportBand::Kind kind) const
{
    for (const auto &b : m_bands)
        if (b->kind() == kind)
            return b.get();
    return nullptr;
}

ReportBand *ReportDocument::band(ReportBand::Kind kind)
{
    if (ReportBand *b = existingBand(kind))
        return b;
    m_bands.push_back(std::make_unique<ReportBand>(kind));
    return m_bands.back().get();
}

ReportItem *ReportDocument::findItem(const QString &name) const
{
    for (const auto &b : m_bands)
        if (ReportItem *i = b->findItem(name))
            return i;
    return nullptr;
}

void ReportDocument::setDataSet(db::Query *query)
{
    m_data = query ? std::make_unique<QueryReportData>(query) : nullptr;
}

void ReportDocument::setData(std::unique_ptr<ReportData> data) { m_data = std::move(data); }

namespace {

// Below this, two lengths in millimetres are the same.
constexpr double Eps = 1e-6;

// One printing of a band on a page: the slice [from, to) of its content (a band too
// tall for a page goes on over the next pages), placed at `top` mm of the page.
struct Placement {
    ReportBand *band;
    int row;
    double top;
    double from;
    double to;
    double height; // the band's whole height in this printing
};

struct PagePlan {
    std::vector<Placement> bands;
    int lastRow = -1;
    double footerHeight = 0;
};

struct Measure {
    double height = 0;
    QList<QPair<double, double>> unbreakable; // mm from the band's top
};

class Renderer {
public:
    Renderer(ReportDocument &doc, QPagedPaintDevice *device, const QDateTime &printed) : m_doc(doc)
    {
        m_ctx.document = &doc;
        m_ctx.data = doc.data();
        m_ctx.device = device;
        m_ctx.dotsPerMm = device->logicalDpiX() / 25.4;
        m_ctx.bandWidth = doc.bandWidth();
        m_ctx.printDateTime = printed;
    }

    std::vector<PagePlan> layout();
    void paint(QPainter &painter, QPagedPaintDevice *device, const std::vector<PagePlan> &pages);

private:
    ReportBand *visibleBand(ReportBand::Kind kind) const
    {
        ReportBand *b = m_doc.existingBand(kind);
        return b && b->visible ? b : nullptr;
    }
    void selectRow(int row)
    {
        m_ctx.row = row;
        if (m_ctx.data && row >= 0)
            m_ctx.data->setRow(row);
    }
    Measure measure(ReportBand &band, int row);
    void paintBand(QPainter &painter, const Placement &p);
    static double breakPoint(const QList<QPair<double, double>> &keep, double from, double limit);

    ReportDocument &m_doc;
    ReportContext m_ctx;
};

Measure Renderer::measure(ReportBand &band, int row)
{
    selectRow(row);
    m_ctx.bandHeight = band.height;
    if (band.beforePrint)
        band.beforePrint(band);
    Measure m;
    m.height = band.height;
    for (const auto &item : band.items()) {
        if (!item->visible)
            continue;
        const double need = item->neededHeight(m_ctx);
        if (need > item->rect.height() + Eps) {
            // A stretching item keeps its distance from the band's bottom edge.
            const double below = std::max(0.0, band.height - item->rect.bottom());
            m.height = std::max(m.height, item->rect.top() + need + below);
        }
        for (const auto &[a, b] : item->unbreakable(m_ctx))
            m.unbreakable << qMakePair(item->rect.top() + a, item->rect.top() + b);
    }
    return m;
}

// The lowest place in (from, limit] where a page break cuts no text line and no item
// that cannot be split; -1 when there is none.
double Renderer::breakPoint(const QList<QPair<double, double>> &keep, double from, double limit)
{
    auto cutsNothing = [&](double c) {
        for (const auto &[a, b] : keep)
            if (c > a + Eps && c < b - Eps)
                return false;
        return true;
    };
    if (cutsNothing(limit))
        return limit;
    double best = -1;
    for (const auto &[a, b] : keep) {
        for (double c : {a, b})
            if (c > from + Eps && c <= limit + Eps && c > best && cutsNothing(c))
                best = c;
    }
    return best > from + Eps ? best : -1;
}

std::vector<PagePlan> Renderer::layout()
{
    ReportBand *header = visibleBand(ReportBand::Kind::PageHeader);
    ReportBand *columns = visibleBand(ReportBand::Kind::ColumnHeader);
    ReportBand *detail = visibleBand(ReportBand::Kind::Detail);
    ReportBand *footer = visibleBand(ReportBand::Kind::PageFooter);
    const double top = m_doc.margins().top();
    const double bottom = m_doc.pageSize().height() - m_doc.margins().bottom();
    const int rows = m_ctx.data ? m_ctx.data->rowCount() : 0;

    std::vector<PagePlan> pages;
    double y = 0, limit = 0, bodyTop = 0;
    bool hasDetail = false;
    auto startPage = [&](int row) {
        pages.emplace_back();
        PagePlan &page = pages.back();
        page.lastRow = row;
        y = top;
        hasDetail = false;
        for (ReportBand *b : {header, columns}) {
            if (!b)
                continue;
            const Measure m = measure(*b, row);
            page.bands.push_back({b, row, y, 0, m.height, m.height});
            y += m.height;
        }
        bodyTop = y;
        page.footerHeight = footer ? measure(*footer, row).height : 0;
        limit = bottom - page.footerHeight;
        if (limit - y < 1.0)
            throw db::Error(ReportDocument::tr("O relatório não cabe na página: o cabeçalho e o rodapé ocupam toda a altura."));
    };

    startPage(rows > 0 ? 0 : -1);
    for (int r = 0; detail && r < rows; ++r) {
        const Measure m = measure(*detail, r);
        // A detail that fits on a page is never split: it goes to the next page.
        // One taller than a page starts where it is and goes on over the next pages.
        if (y + m.height > limit + Eps && hasDetail && m.height <= limit - bodyTop + Eps)
            startPage(r);
        double from = 0;
        for (;;) {
            const double avail = limit - y;
            if (m.height - from <= avail + Eps) {
                pages.back().bands.push_back({detail, r, y, from, m.height, m.height});
                pages.back().lastRow = r;
                y += m.height - from;
                hasDetail = true;
                break;
            }
            double cut = breakPoint(m.unbreakable, from, from + avail);
            if (cut < 0) {
                if (hasDetail) { // not even its first line fits here
                    startPage(r);
                    continue;
                }
                cut = from + avail; // a single line taller than the page
            }
            pages.back().bands.push_back({detail, r, y, from, cut, m.height});
            pages.back().lastRow = r;
            from = cut;
            startPage(r);
        }
    }
    return pages;
}

void Renderer::paintBand(QPainter &painter, const Placement &p)
{
    ReportBand &band = *p.band;
    selectRow(p.row);
    m_ctx.bandHeight = p.height;
    m_ctx.sliceTop = p.from;
    m_ctx.sliceBottom = p.to;
    if (band.beforePrint)
        band.beforePrint(band);
    const double left = m_doc.margins().left();
    const double width = m_ctx.bandWidth;
    PainterState bandState(painter);
    painter.setClipRect(m_ctx.dots(QRectF(left, p.top, width, p.to - p.from)));
    painter.translate(m_ctx.dots(left), m_ctx.dots(p.top - p.from));
    if (band.background.isValid())
        painter.fillRect(m_ctx.dots(QRectF(0, 0, width, p.height)), band.background);
    for (const auto &item : band.items()) {
        // Items wholly on another page of the band are left out (measured only when the
        // band goes on from an earlier page).
        if (!item->visible || item->rect.top() >= p.to - Eps
            || (p.from > Eps && item->rect.top() + std::max(item->neededHeight(m_ctx), 0.01) <= p.from + Eps))
            continue;
        PainterState itemState(painter);
        item->paint(painter, m_ctx);
    }
    if (band.frame) {
        const double w = m_ctx.dots(band.frameWidth);
        QPen pen(Qt::black, w);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        const QRectF r = m_ctx.dots(QRectF(0, p.from, width, p.to - p.from)).adjusted(w / 2, w / 2, -w / 2, -w / 2);
        if (band.frame & Qt::TopEdge)
            painter.drawLine(r.topLeft(), r.topRight());
        if (band.frame & Qt::BottomEdge)
            painter.drawLine(r.bottomLeft(), r.bottomRight());
        if (band.frame & Qt::LeftEdge)
            painter.drawLine(r.topLeft(), r.bottomLeft());
        if (band.frame & Qt::RightEdge)
            painter.drawLine(r.topRight(), r.bottomRight());
    }
}

void Renderer::paint(QPainter &painter, QPagedPaintDevice *device, const std::vector<PagePlan> &pages)
{
    ReportBand *footer = visibleBand(ReportBand::Kind::PageFooter);
    const double bottom = m_doc.pageSize().height() - m_doc.margins().bottom();
    m_ctx.pageCount = int(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device->newPage())
            throw db::Error(ReportDocument::tr("Não foi possível iniciar uma nova página do relatório."));
        m_ctx.page = int(i) + 1;
        for (const Placement &p : pages[i].bands)
            paintBand(painter, p);
        if (footer) {
            const double h = pages[i].footerHeight;
            paintBand(painter, {footer, pages[i].lastRow, bottom - h, 0, h, h});
        }
    }
}

// The data's begin() and end() around a rendering, whatever happens.
class DataSession {
public:
    explicit DataSession(ReportData *d) : m_data(d)
    {
        if (m_data)
            m_data->begin();
    }
    ~DataSession()
    {
        if (m_data)
            m_data->end();
    }
    DataSession(const DataSession &) = delete;
    DataSession &operator=(const DataSession &) = delete;

private:
    ReportData *m_data;
};

} // namespace

int ReportDocument::render(QPagedPaintDevice *device)
{
    // The paper as laid out, with the origin at its corner (margins are the report's).
    QPageLayout pageLayout(QPageSize(m_paper, QPageSize::Millimeter), m_orientation, QMarginsF(0, 0, 0, 0),
                           QPageLayout::Millimeter);
    if (auto *printer = dynamic_cast<QPrinter *>(device)) {
        printer->setFullPage(true);
        if (!title.isEmpty())
            printer->setDocName(title);
    }
    device->setPageLayout(pageLayout);

    const QDateTime printed = m_fixedPrintDateTime.isValid() ? m_fixedPrintDateTime : QDateTime::currentDateTime();
    DataSession session(m_data.get());
    if (beforePrint)
        beforePrint(*this);

    QPainter painter;
    if (!painter.begin(device))
        throw db::Error(tr("Não foi possível iniciar a impressão do relatório."));
    painter.setRenderHint(QPainter::Antialiasing);
    Renderer renderer(*this, device, printed);
    try {
        const std::vector<PagePlan> pages = renderer.layout();
        renderer.paint(painter, device, pages);
        m_pageCount = int(pages.size());
    } catch (...) {
        painter.end();
        throw;
    }
    if (!painter.end())
        throw db::Error(tr("Não foi possível concluir a impressão do relatório."));
    return m_pageCount;
}

namespace {
void preparePdf(QPdfWriter &writer, const QString &title)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quira - Sistemas Corporativos"));
    writer.setResolution(1200);
}
} // namespace

void ReportDocument::writePdf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw db::Error(tr("Não foi possível gravar o arquivo \"%1\": %2").arg(fileName, file.errorString()));
    {
        QPdfWriter writer(&file);
        preparePdf(writer, title);
        render(&writer);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throw db::Error(tr("Não foi possível gravar o arquivo \"%1\": %2").arg(fileName, file.errorString()));
    file.close();
}

QByteArray ReportDocument::pdfData()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        preparePdf(writer, title);
        render(&writer);
    }
    return buffer.data();
}

bool ReportDocument::print(bool showDialog, QWidget *parent)
{
    return UiServices::instance().print([this](QPrinter &printer) { render(&printer); }, showDialog, parent);
}

void ReportDocument::preview(QWidget *parent, const QString &pdfFile)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    }
    if (!title.isEmpty())
        printer.setDocName(title);
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setObjectName(QStringLiteral("ReportPreview"));
    dlg.setWindowTitle(title.isEmpty() ? tr("Visualização") : title);
    // The preview asks for the pages again whenever it needs them (and for the printer
    // when the user prints from it): always through render().
    connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
            [this](QPrinter *p) { guard::run([this, p] { render(p); }); });
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    if (auto *view = dlg.findChild<QPrintPreviewWidget *>())
        view->fitInView();
    dlg.exec();
}
