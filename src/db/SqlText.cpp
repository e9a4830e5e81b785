/*
 * Rewrites SQL text without a full parser: one left-to-right scan that knows which stretches must
 * not be touched. parseNamedParameters asks skipOpaque at each position first, and looks for a
 * colon or a name only where that finds nothing. isBlankStatement uses the same scanner for
 * comments. The quoting and identifier helpers stand apart from the scan, and no state is kept
 * between calls.
 */
#include "SqlText.h"

#include <QRegularExpression>

namespace db {

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Scans one token that must be copied as it is (literal, quoted name, comment,
// dollar-quoted body). Returns its end, or `i` when the text at `i` is none of these.
qsizetype skipOpaque(const QString &s, qsizetype i)
{
    const qsizetype n = s.size();
    const QChar c = s.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < n) {
            if (s.at(j) == c) {
                // A doubled quote stands for one inside the text: 'it''s' is a single token.
                if (j + 1 < n && s.at(j + 1) == c) { j += 2; continue; }
                return j + 1;
            }
            ++j;
        }
        // An unclosed quote or block comment runs to the end of the text, so nothing after it is
        // taken for a parameter.
        return n;
    }
    if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
        const qsizetype e = s.indexOf(QLatin1Char('\n'), i);
        return e < 0 ? n : e;
    }
    if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
        const qsizetype e = s.indexOf(QLatin1String("*/"), i + 2);
        return e < 0 ? n : e + 2;
    }
    if (c == QLatin1Char('$')) {
        // \G ties the match to position i. $$ and $body$ open a body that the same tag closes; $1
        // is no tag, since a tag cannot start with a digit.
        static const QRegularExpression tag(QStringLiteral("\\G\\$([A-Za-z_][A-Za-z0-9_]*)?\\$"));
        const auto m = tag.match(s, i);
        if (m.hasMatch()) {
            const QString t = m.captured(0);
            const qsizetype e = s.indexOf(t, i + t.size());
            return e < 0 ? n : e + t.size();
        }
    }
    return i;
}

} // namespace

ParsedSql parseNamedParameters(const QString &sql)
{
    ParsedSql out;
    QString &r = out.text;
    r.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype e = skipOpaque(sql, i);
        if (e != i) {
            r += QStringView(sql).mid(i, e - i);
            i = e;
            continue;
        }
        const QChar c = sql.at(i);
        if (c == QLatin1Char(':')) {
            // Both colons are consumed together; otherwise the second one in x::text would start a
            // parameter named text.
            if (i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) { // cast
                r += QLatin1String("::");
                i += 2;
                continue;
            }
            if (i + 1 < n && sql.at(i + 1) == QLatin1Char('=')) { // assignment
                r += c;
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            if (j < n && (isIdentStart(sql.at(j)) || sql.at(j).isDigit())) {
                while (j < n && isIdentChar(sql.at(j)))
                    ++j;
                const QString name = sql.mid(i + 1, j - i - 1);
                qsizetype idx = -1;
                // The first spelling is kept: ":Id = 1 OR :ID = 2" gives $1 twice and the single
                // name Id.
                for (qsizetype k = 0; k < out.names.size(); ++k)
                    if (out.names.at(k).compare(name, Qt::CaseInsensitive) == 0) { idx = k; break; }
                if (idx < 0) {
                    out.names << name;
                    idx = out.names.size() - 1;
                }
                r += QLatin1Char('$') + QString::number(idx + 1);
                i = j;
                continue;
            }
        }
        // Names and numbers are copied whole, so that "a:b" inside a name cannot start a parameter.
        if (isIdentStart(c)) {
            // '$' belongs to a name here, so a$b$c is copied whole and its $b$ is not read as the
            // start of a dollar-quoted body.
            qsizetype j = i + 1;
            while (j < n && isIdentChar(sql.at(j)))
                ++j;
            r += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        r += c;
        ++i;
    }
    return out;
}

bool isBlankStatement(const QString &sql)
{
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace() || c == QLatin1Char(';')) { ++i; continue; }
        // Only comment openers go to skipOpaque, which would also skip a literal, and a literal
        // makes the statement not blank. A lone '-' or '/' comes back unmoved and ends in false.
        if ((c == QLatin1Char('-') || c == QLatin1Char('/'))) {
            const qsizetype e = skipOpaque(sql, i);
            if (e != i) { i = e; continue; }
        }
        return false;
    }
    return true;
}

QString quoteIdentifier(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString quoteLiteral(const QString &text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

bool isPlainIdentifier(const QString &name)
{
    // The group repeats up to twice: a, a.b and a.b.c pass, a.b.c.d does not.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*){0,2}$"));
    return re.match(name).hasMatch();
}

} // namespace db
