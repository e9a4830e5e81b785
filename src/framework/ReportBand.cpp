// A report's bands and the items added to them.
#include "Report.h"

#include <algorithm>

// The caption, field, memo, system value and expression adders all build on this one, so a default
// set here reaches each of them. Ownership of the item moves into add(); the returned pointer is
// for further settings and dangles once remove() drops the item.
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
    // Data can be longer than its column, so fields are cut at their rectangle, while a plain
    // label keeps the item's default for clip.
    t->clip = true;
    return t;
}

ReportText *ReportBand::addMemo(const QString &fieldName, const QRectF &rect, const QFont &font)
{
    ReportText *t = addField(fieldName, rect, font);
    // Both flags are needed: neededHeight() measures wrapped lines, and unbreakable() lets a page
    // break fall between them, only when wordWrap and stretch are set together.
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
    // A line drawn right to left would give a negative width. From (50,10) to (20,10) becomes x
    // 20, width 30, so rect.right() is 50, as rightmostEdge() expects.
    l->rect = QRectF(from, to).normalized();
    return add(std::move(l));
}

ReportLine *ReportBand::addRule(double top, double width)
{
    // Both ends sit at x 0 because paint() takes the length from the band's width. The rectangle
    // has no width, so a rule does not push rightmostEdge() outwards.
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

// Matches by address, so a pointer the band does not hold changes nothing. A match is destroyed,
// and pointers to it must not be used afterwards.
void ReportBand::remove(ReportItem *item)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [item](const auto &p) { return p.get() == item; }),
                  m_items.end());
}

// The comparison is case-sensitive and the first match wins when names repeat.
ReportItem *ReportBand::findItem(const QString &name) const
{
    for (const auto &i : m_items)
        if (i->name == name)
            return i.get();
    return nullptr;
}

double ReportBand::rightmostEdge() const
{
    // Starting from 0 makes an empty band answer 0. Items ending at 75 and 30 give 75 in either
    // order, and growth through stretching is not counted.
    double right = 0;
    for (const auto &i : m_items)
        right = std::max(right, i->rect.right());
    return right;
}
