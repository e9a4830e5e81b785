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
#include <cstdlib>
#include <optional>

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

// ---- items ----

QRectF ReportContext::dots(const QRectF &mm) const
{
    return {mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm};
}

QList<QPair<double, double>> ReportItem::unbreakable(const ReportContext &) const
{
    return {qMakePair(0.0, rect.height())};
}

namespace {

constexpr double Eps = 1e-6;

// Saves the painter's state for a scope. Every save and restore costs a PDF page a
// whole graphics state, so items set what they use instead and save only to clip.
class PainterState {
public:
    explicit PainterState(QPainter &p) : m_p(p) { m_p.save(); }
    ~PainterState() { m_p.restore(); }
    PainterState(const PainterState &) = delete;
    PainterState &operator=(const PainterState &) = delete;

private:
    QPainter &m_p;
};

// Line heights are asked for at every band; metrics are costly to build, so each
// rendering keeps them by font.
double lineHeightMm(const QFont &font, const ReportContext &ctx)
{
    for (const auto &[f, height] : ctx.lineHeights)
        if (f == font)
            return ctx.mm(height);
    ctx.lineHeights.emplace_back(font, QFontMetricsF(font, ctx.device).height());
    return ctx.mm(ctx.lineHeights.back().second);
}

// Lays a text out in lines at most widthDots wide (breaking at words, or inside a word
// too long for a line); returns the foot of its last line in device units (0: no line).
double wrapText(QTextLayout &layout, const QString &text, Qt::Alignment alignment, double widthDots)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(t);
    QTextOption opt(alignment & Qt::AlignHorizontal_Mask);
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(widthDots);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    if (layout.lineCount() == 0)
        return 0;
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + last.height();
}

} // namespace

QString ReportText::text(const ReportContext &ctx) const
{
    switch (source) {
    case Source::Caption:
        return caption;
    case Source::Field:
        return ctx.data && ctx.row >= 0 ? ctx.data->text(fieldName, displayFormat) : QString();
    case Source::PageNumber:
        return QString::number(ctx.page);
    case Source::PageCount:
        return QString::number(ctx.pageCount);
    case Source::PrintDateTime:
        return ctx.printDateTime.toString(displayFormat.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss")
                                                                   : displayFormat);
    case Source::Expression:
        return expression ? expression(ctx) : QString();
    }
    return {};
}

QList<QPair<double, double>> ReportText::lineExtents(const ReportContext &ctx) const
{
    QTextLayout layout(QString(), font, ctx.device);
    wrapText(layout, text(ctx), alignment, ctx.dots(rect.width()));
    QList<QPair<double, double>> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine l = layout.lineAt(i);
        lines << qMakePair(ctx.mm(l.y()), ctx.mm(l.y() + l.height()));
    }
    return lines;
}

double ReportText::neededHeight(const ReportContext &ctx) const
{
    if (!stretch)
        return rect.height();
    if (!wordWrap)
        return std::max(rect.height(), lineHeightMm(font, ctx));
    const auto lines = lineExtents(ctx);
    return std::max(rect.height(), lines.isEmpty() ? 0.0 : lines.last().second);
}

QList<QPair<double, double>> ReportText::unbreakable(const ReportContext &ctx) const
{
    if (wordWrap && stretch)
        return lineExtents(ctx);
    return {qMakePair(0.0, std::max(rect.height(), lineHeightMm(font, ctx)))};
}

void ReportText::paint(QPainter &painter, const ReportContext &ctx) const
{
    const QString t = text(ctx);
    // A wrapped text is laid out once, for its box (a memo grows with its lines, as
    // neededHeight measures them) and for the lines drawn.
    std::optional<QTextLayout> layout;
    double textHeight = 0;
    double height = rect.height();
    if (wordWrap) {
        layout.emplace(QString(), font, ctx.device);
        textHeight = wrapText(*layout, t, alignment, ctx.dots(rect.width()));
        if (stretch)
            height = std::max(height, ctx.mm(textHeight));
    } else {
        height = std::max(height, lineHeightMm(font, ctx));
    }
    const QRectF box = ctx.dots(QRectF(rect.x(), rect.y(), rect.width(), height));
    if (background.isValid())
        painter.fillRect(box, background);
    if (t.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(color);
    if (layout) {
        // A wrapped text is cut at its box here, when its lines go past the box's foot
        // (they never go past its width); a single line (below) is cut by drawText
        // itself, and also only when it does not fit. Saving, clipping and restoring the
        // painter for every memo would write the whole graphics state into the page again.
        std::optional<PainterState> clipped;
        if (clip && textHeight > box.height() + 0.5) {
            clipped.emplace(painter);
            painter.setClipRect(box, Qt::IntersectClip);
        }
        // Only the lines on this page: a memo that goes on over pages prints each
        // line once.
        const double sliceTop = ctx.dots(ctx.sliceTop - rect.y());
        const double sliceBottom = ctx.dots(ctx.sliceBottom - rect.y());
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.y() + line.height() > sliceTop + 0.5 && line.y() < sliceBottom - 0.5)
                line.draw(&painter, box.topLeft());
        }
        return;
    }
    if (source == Source::Caption && !clip && !(alignment & (Qt::AlignBottom | Qt::AlignVCenter | Qt::AlignJustify))) {
        paintCaption(painter, ctx, box);
        return;
    }
    Qt::Alignment a = alignment;
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignTop;
    painter.drawText(box, int(a) | Qt::TextSingleLine | (clip ? 0 : Qt::TextDontClip), t);
}

struct ReportText::LaidOut {
    QString text;
    QFont font;
    double dpi = 0;
    std::unique_ptr<QTextLayout> layout;
};

// A fixed caption on one line, placed as drawText places it (from the top, not cut):
// laid out and shaped once for the device, then only drawn at every band.
void ReportText::paintCaption(QPainter &painter, const ReportContext &ctx, const QRectF &box) const
{
    const double dpi = ctx.device ? ctx.device->logicalDpiY() : 0;
    if (!m_laidOut || m_laidOut->text != caption || m_laidOut->dpi != dpi || !(m_laidOut->font == font)) {
        auto l = std::make_shared<LaidOut>();
        l->text = caption;
        l->font = font;
        l->dpi = dpi;
        l->layout = std::make_unique<QTextLayout>(caption, font, ctx.device);
        QTextOption opt(Qt::AlignLeft);
        opt.setFlags(QTextOption::IncludeTrailingSpaces);
        l->layout->setTextOption(opt);
        l->layout->setCacheEnabled(true);
        l->layout->beginLayout();
        QTextLine line = l->layout->createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        l->layout->endLayout();
        m_laidOut = std::move(l);
    }
    const QTextLine line = m_laidOut->layout->lineAt(0);
    double x = 0;
    if (alignment & Qt::AlignRight)
        x = box.width() - line.horizontalAdvance();
    else if (alignment & Qt::AlignHCenter)
        x = (box.width() - line.horizontalAdvance()) / 2;
    line.draw(&painter, QPointF(box.x() + x, box.y()));
}

void ReportLine::paint(QPainter &painter, const ReportContext &ctx) const
{
    QPen pen(color, ctx.dots(width));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    if (acrossBand)
        painter.drawLine(QPointF(0, ctx.dots(from.y())), QPointF(ctx.dots(ctx.bandWidth), ctx.dots(from.y())));
    else
        painter.drawLine(QPointF(ctx.dots(from.x()), ctx.dots(from.y())), QPointF(ctx.dots(to.x()), ctx.dots(to.y())));
}

void ReportShape::paint(QPainter &painter, const ReportContext &ctx) const
{
    QRectF r = ctx.dots(rect);
    if (outline.isValid()) {
        const double w = ctx.dots(outlineWidth);
        QPen pen(outline, w);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        r.adjust(w / 2, w / 2, -w / 2, -w / 2); // the outline stays inside the box
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter.drawRect(r);
}

void ReportImage::paint(QPainter &painter, const ReportContext &ctx) const
{
    if (image.isNull())
        return;
    const QRectF target = ctx.dots(rect);
    if (stretch) {
        painter.drawImage(target, image);
        return;
    }
    QSizeF s = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(target.x() + (target.width() - s.width()) / 2,
                             target.y() + (target.height() - s.height()) / 2, s.width(), s.height()),
                      image);
}

bool ReportCheckBox::isChecked(const ReportContext &ctx) const
{
    if (fieldName.isEmpty())
        return checked;
    return ctx.data && ctx.row >= 0 && ctx.data->text(fieldName, {}) == checkedValue;
}

void ReportCheckBox::paint(QPainter &painter, const ReportContext &ctx) const
{
    const double rowHeight = std::max({rect.height(), boxSize, lineHeightMm(font, ctx)});
    const double s = ctx.dots(boxSize);
    const double x = ctx.dots(rect.x());
    const double y = ctx.dots(rect.y() + (rowHeight - boxSize) / 2);
    QPen pen(color, ctx.dots(0.2));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(x, y, s, s));
    if (isChecked(ctx)) {
        QPen tick(color, ctx.dots(0.4));
        tick.setCapStyle(Qt::RoundCap);
        tick.setJoinStyle(Qt::RoundJoin);
        painter.setPen(tick);
        const QPointF mark[] = {{x + 0.2 * s, y + 0.52 * s}, {x + 0.42 * s, y + 0.76 * s}, {x + 0.82 * s, y + 0.24 * s}};
        painter.drawPolyline(mark, 3);
    }
    if (!caption.isEmpty()) {
        painter.setFont(font);
        painter.setPen(color);
        const double left = x + s + ctx.dots(1.0);
        painter.drawText(QRectF(left, ctx.dots(rect.y()), std::max(0.0, ctx.dots(rect.right()) - left), ctx.dots(rowHeight)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, caption);
    }
}

// ---- document ----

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

// Qt's PDF engine compresses each page through buffers of its chunk size (10 MB), taken
// and given back at every page. glibc takes them from the top of the heap and, as each
// is freed, hands that memory back to the system: every page then grows the heap again
// and faults its pages in anew (most of the PDF's page faults, a fifth or more of its time).
// While the pages are painted, a HeapReserve holds one block above a free stretch of
// heap larger than those buffers: they are carved from that stretch, which the
// allocator cannot hand back while the block above it lives. No setting of the
// allocator is touched, and once the block is freed the heap shrinks as before. Where
// the allocator works otherwise, it costs those allocations and nothing more.
class HeapReserve {
public:
    HeapReserve()
    {
        // Pieces under glibc's threshold for mapping a block on its own (128 KB at first,
        // raised as the program runs), so that they come from the heap; the block held is
        // the last one taken.
        constexpr size_t Piece = 64 * 1024, Reserve = 24 * 1024 * 1024;
        std::vector<void *> pieces(Reserve / Piece);
        for (void *&p : pieces)
            p = std::malloc(Piece);
        m_held = std::malloc(Piece);
        for (void *p : pieces)
            std::free(p);
    }
    ~HeapReserve() { std::free(m_held); }
    HeapReserve(const HeapReserve &) = delete;
    HeapReserve &operator=(const HeapReserve &) = delete;

private:
    void *m_held;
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

    const HeapReserve reserve;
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
    // Room for a file as large as the last one: the writer adds it in small pieces.
    QByteArray bytes;
    bytes.reserve(m_lastPdfSize + m_lastPdfSize / 8);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        preparePdf(writer, title);
        render(&writer);
    }
    buffer.close();
    m_lastPdfSize = bytes.size();
    return bytes;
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
