/*
 * Turns one changed record into one executed statement. The SQL for the kind of change is joined,
 * given the row-version condition where it applies, then rewritten with positional parameters
 * whose values come from the new or the old column values. The database is reached through the
 * data set, which must therefore be set and alive. A modify or delete that touches no row ends in
 * an error, and the columns returned go back to the caller.
 */
#include "UpdateSql.h"

#include "Error.h"
#include "SqlText.h"

#include <QRegularExpression>

namespace db {

namespace {
// A modify or delete of a record that carries its row version changes the row only if
// nobody changed it since it was read: the condition goes into the statement's WHERE
// (before a RETURNING) unless the statement names the version itself.
QString comVersaoLida(QString text, Query &dataSet, Query::UpdateKind kind)
{
    static const QString Versao = QStringLiteral("VERSAO_REGISTRO");
    // A statement that already names the old version is left alone, so the condition is not added
    // twice.
    if (kind == Query::UpdateKind::Insert || !dataSet.findField(Versao)
        || text.contains(QStringLiteral(":OLD_") + Versao, Qt::CaseInsensitive))
        return text;
    static const QRegularExpression onde(QStringLiteral("\\bWHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression retorno(QStringLiteral("\\bRETURNING\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!text.contains(onde))
        throw Error(QStringLiteral("%1: a modify or delete statement needs a WHERE on the record's key").arg(dataSet.objectName()));
    qsizetype at = text.lastIndexOf(retorno);
    if (at < 0)
        at = text.size();
    // The line break in front keeps the condition out of a "--" comment on the last line; the one
    // behind separates it from RETURNING. The text still holds a named parameter, so this must run
    // before parseNamedParameters.
    text.insert(at, QStringLiteral("\n   AND %1 = :OLD_%1\n").arg(Versao));
    return text;
}
} // namespace

// Returns the list itself, so a caller can change the statement through it.
QStringList &UpdateSql::sql(Query::UpdateKind kind)
{
    switch (kind) {
    case Query::UpdateKind::Insert: return insertSql;
    case Query::UpdateKind::Delete: return deleteSql;
    default: return modifySql;
    }
}

void UpdateSql::apply(Query::UpdateKind kind)
{
    if (!m_dataSet)
        throw Error(QStringLiteral("%1: no data set").arg(objectName()));
    std::vector<QVariant> cur, orig;
    // Filled in field order, because the other overload picks values by Field::index(). What the
    // statement returns is discarded here.
    for (int i = 0; i < m_dataSet->fieldCount(); ++i) {
        cur.push_back(m_dataSet->field(i).value());
        orig.push_back(m_dataSet->field(i).oldValue());
    }
    apply(kind, cur, orig);
}

std::vector<std::pair<int, QVariant>> UpdateSql::apply(Query::UpdateKind kind, const std::vector<QVariant> &cur,
                                                       const std::vector<QVariant> &orig)
{
    if (!m_dataSet)
        throw Error(QStringLiteral("%1: no data set").arg(objectName()));
    const QString text = sql(kind).join(QLatin1Char('\n'));
    // Leaves before the check on affected rows, so an empty statement is no error.
    if (isBlankStatement(text))
        return {};
    const ParsedSql p = parseNamedParameters(comVersaoLida(text, *m_dataSet, kind));
    std::vector<BoundValue> values;
    values.reserve(size_t(p.names.size()));
    for (const QString &name : p.names) {
        QString col = name;
        bool old = false;
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            const QString bare = name.mid(4);
            // A column really named OLD_x wins over the old value of x.
            if (!m_dataSet->findField(name) && m_dataSet->findField(bare)) {
                col = bare;
                old = true;
            }
        }
        Field *f = m_dataSet->findField(col);
        if (!f)
            throw Error(QStringLiteral("%1: Field '%2' not found").arg(m_dataSet->objectName(), col));
        const size_t i = size_t(f->index());
        // Pushed in the order of p.names, so values[0] belongs to $1.
        values.push_back({old ? orig[i] : cur[i], f->dataType()});
    }
    const Result r = m_dataSet->database()->exec(p.text, values);
    // An insert that touches no row is accepted.
    if (kind != Query::UpdateKind::Insert && r.affected() == 0)
        throw UserError(mensagens::registroAlterado(),
                        QStringLiteral("%1: no row matched the %2 statement (changed or deleted by another session)")
                            .arg(objectName(), kind == Query::UpdateKind::Delete ? QStringLiteral("delete")
                                                                                  : QStringLiteral("modify")));
    return m_dataSet->returnedValues(r);
}

} // namespace db
