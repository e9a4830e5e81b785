#pragma once
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

// The system temporary folder moved into a folder of the test's own for the life of
// the object, so that what the module writes there, and where, can be seen.
struct TmpProprio {
    QTemporaryDir dir;
    QByteArray antes = qgetenv("TMPDIR");
    TmpProprio() { qputenv("TMPDIR", QFile::encodeName(dir.path())); }
    ~TmpProprio()
    {
        if (antes.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", antes);
    }
    TmpProprio(const TmpProprio &) = delete;
    TmpProprio &operator=(const TmpProprio &) = delete;

    // The module's private folder in it.
    QString pasta() const { return QDir(dir.path()).filePath(QStringLiteral("compras-%1").arg(::geteuid())); }
    // Every file and folder in it, relative to it, sorted.
    QStringList tudo() const
    {
        QStringList l;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            l << QDir(dir.path()).relativeFilePath(it.next());
        l.sort();
        return l;
    }
};
