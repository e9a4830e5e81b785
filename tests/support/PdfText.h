#pragma once
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reading a PDF file back with poppler's tools (pdfinfo, pdftotext).

// Output of a tool, or "<program failed: ...>" when it did not run well.
QString runTool(const QString &program, const QStringList &args);

int pdfPages(const QString &file);
// The size of a page in points (0: the first page).
QSizeF pdfPageSize(const QString &file, int page = 1);

// The text of one page (0: every page), as pdftotext -layout reads it.
QString pdfText(const QString &file, int page = 0);

QString withoutSpaces(QString s);

// Words with their boxes (points from the page's top-left corner).
struct Word {
    int page;
    QString text;
    double xMin, yMin, xMax, yMax;
};

QList<Word> pdfWords(const QString &file);
QList<Word> wordsMatching(const QList<Word> &words, const QString &text);

constexpr double PtPerMm = 72.0 / 25.4;
