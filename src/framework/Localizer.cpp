/*
 * Loads translated texts from a sectioned file and looks them up by identifier, falling back to
 * the built-in text. Language names and text tables are parallel lists, so one index selects both.
 */
#include "Localizer.h"

#include "db/Error.h"

#include <QFile>
#include <QPointer>

namespace {
QPointer<Localizer> &current()
{
    // A QPointer, so instance() returns null once the registered object is destroyed.
    static QPointer<Localizer> l;
    return l;
}
} // namespace

Localizer *Localizer::instance() { return current(); }
void Localizer::setInstance(Localizer *l) { current() = l; }

void Localizer::loadFromFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw db::Error(QStringLiteral("Não foi possível ler o arquivo de tradução %1: %2").arg(path, f.errorString()));
    // Cleared only after the file has opened: a failed open throws and keeps the texts loaded
    // before.
    m_languages.clear();
    m_texts.clear();
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            m_languages << line.mid(1, line.size() - 2);
            m_texts << QHash<QString, QString>();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || m_texts.isEmpty())
            continue;
        // Splits at the first '=' only: "A=b=c" stores "b=c" under "A". A repeated identifier
        // keeps its last text.
        m_texts.last().insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
}

QString Localizer::text(const QString &id, const QString &builtIn) const
{
    if (!m_active || m_index < 0 || m_index >= m_texts.size())
        return builtIn;
    return m_texts.at(m_index).value(id, builtIn);
}
