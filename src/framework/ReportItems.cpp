/*
 * Works out what each kind of report item shows, how high it is and where it may be split, and
 * draws it. Text items first resolve their content from the context (a caption, the current data
 * row, page numbers or a callback). Measuring and painting wrapped text both go through
 * wrapText(), so the page breaks chosen from the measured lines fall between the lines that are
 * drawn. Sizes stay in millimetres until a painter or a text layout needs dots.
 */
#include "Report.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

// The items a band holds, each measuring and painting itself in the band's
// millimetres (ReportContext turns them into the device's dots).

QRectF ReportContext::dots(const QRectF &mm) const
{
    return {mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm};
}

// By default an item is one block from its own top to its bottom, so no page break may cut it.
// Offsets are relative to the item, not to the band.
QList<QPair<double, double>> ReportItem::unbreakable(const ReportContext &) const
{
    return {qMakePair(0.0, rect.height())};
}

namespace {

double lineHeightMm(const QFont &font, const ReportContext &ctx)
{
    return ctx.mm(QFontMetricsF(font, ctx.device).height());
}

// Lays a text out in lines at most widthDots wide (breaking at words, or inside a word
// too long for a line); returns the height in device units.
double wrapText(QTextLayout &layout, const QString &text, Qt::Alignment alignment, double widthDots)
{
    QString t = text;
    // The pair goes first, or "a\r\nb" would become two breaks and gain an empty line. QTextLayout
    // breaks at the line separator character, not at a newline.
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
        // Leading has to be switched on before height() is read, since the next line's position is
        // the sum of these heights.
        line.setLeadingIncluded(true);
        line.setLineWidth(widthDots);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

} // namespace

QString ReportText::text(const ReportContext &ctx) const
{
    switch (source) {
    case Source::Caption:
        return caption;
    case Source::Field:
        // With no data or no current row, as in a band printed outside the rows, a field prints as
        // empty text.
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

// Never less than the designed height. A stretching memo 5 mm high whose three lines take 4 mm
// each needs 12 mm; without stretch it stays at 5 and the text does not enlarge it.
double ReportText::neededHeight(const ReportContext &ctx) const
{
    if (!stretch)
        return rect.height();
    if (!wordWrap)
        return std::max(rect.height(), lineHeightMm(font, ctx));
    const auto lines = lineExtents(ctx);
    return std::max(rect.height(), lines.isEmpty() ? 0.0 : lines.last().second);
}

// Only wrapped, stretching text may be split over pages, and then only between lines. An empty
// list means there is nothing to keep together.
QList<QPair<double, double>> ReportText::unbreakable(const ReportContext &ctx) const
{
    if (wordWrap && stretch)
        return lineExtents(ctx);
    return {qMakePair(0.0, std::max(rect.height(), lineHeightMm(font, ctx)))};
}

void ReportText::paint(QPainter &painter, const ReportContext &ctx) const
{
    const QString t = text(ctx);
    // Unwrapped text gets a box at least one line of its font high even without stretch, so a
    // rectangle designed too low does not cut the letters when clip is set.
    const double height = std::max(neededHeight(ctx), wordWrap ? rect.height() : lineHeightMm(font, ctx));
    const QRectF box = ctx.dots(QRectF(rect.x(), rect.y(), rect.width(), height));
    if (background.isValid())
        painter.fillRect(box, background);
    if (t.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(color);
    // Intersecting keeps a clip the caller has already set, such as a page area. The narrower clip
    // is still on the painter when this method returns.
    if (clip)
        painter.setClipRect(box, Qt::IntersectClip);
    if (wordWrap) {
        QTextLayout layout(QString(), font, ctx.device);
        wrapText(layout, t, alignment, box.width());
        // Only the lines on this page: a memo that goes on over pages prints each
        // line once.
        const double sliceTop = ctx.dots(ctx.sliceTop - rect.y());
        const double sliceBottom = ctx.dots(ctx.sliceBottom - rect.y());
        // Slice limits are now dots from the top of the text. The half dot absorbs rounding at the
        // edges: for a slice from 100 to 200, a line from 88 to 100 is skipped, one from 100 to
        // 112 is drawn, and one starting at 200 waits for the next slice.
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (line.y() + line.height() > sliceTop + 0.5 && line.y() < sliceBottom - 0.5)
                line.draw(&painter, box.topLeft());
        }
        return;
    }
    Qt::Alignment a = alignment;
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignTop;
    painter.drawText(box, int(a) | Qt::TextSingleLine | (clip ? 0 : Qt::TextDontClip), t);
}

void ReportLine::paint(QPainter &painter, const ReportContext &ctx) const
{
    QPen pen(color, ctx.dots(width));
    // Qt's default square cap would lengthen the line by half its width at both ends.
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
        // The pen is centred on the path, so the path moves in by half its width: a box 100 dots
        // wide with a 4-dot outline is drawn as a path 96 wide, and its outer edge is still 100.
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
    // Fits the whole picture and centres it: 200 x 100 pixels in a target of 80 x 80 dots becomes
    // 80 x 40, placed 20 dots down.
    QSizeF s = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(target.x() + (target.width() - s.width()) / 2,
                             target.y() + (target.height() - s.height()) / 2, s.width(), s.height()),
                      image);
}

bool ReportCheckBox::isChecked(const ReportContext &ctx) const
{
    if (fieldName.isEmpty())
        return checked;
    // The comparison is on printed text, not on the raw value. With query data that is the field's
    // display text, so checkedValue must be spelled the way the field displays it.
    return ctx.data && ctx.row >= 0 && ctx.data->text(fieldName, {}) == checkedValue;
}

void ReportCheckBox::paint(QPainter &painter, const ReportContext &ctx) const
{
    // The tallest of the rectangle, the box and the caption's line sets the height in which both
    // are centred. With 4, 3 and 5 mm the row is 5 and the box starts 1 mm down.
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
        // The tick's points are fractions of the box side, so it scales with boxSize.
        const QPointF mark[] = {{x + 0.2 * s, y + 0.52 * s}, {x + 0.42 * s, y + 0.76 * s}, {x + 0.82 * s, y + 0.24 * s}};
        painter.drawPolyline(mark, 3);
    }
    if (!caption.isEmpty()) {
        painter.setFont(font);
        painter.setPen(color);
        const double left = x + s + ctx.dots(1.0);
        // The width is held at 0 when the box already fills the rectangle; the caption is still
        // drawn, because it may run past its rectangle.
        painter.drawText(QRectF(left, ctx.dots(rect.y()), std::max(0.0, ctx.dots(rect.right()) - left), ctx.dots(rowHeight)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, caption);
    }
}

