/*
 * Turns a window or a grid into lines of text. oQueSeVe() walks the window's descendants, writes
 * one line per control that has a state to show, and passes each grid to linhasDaGrade(), which
 * reads the grid's model instead of its painted cells. Widgets inside a grid are skipped in the
 * walk, so its content appears once. Both only read, and hold no state between calls.
 */
#include "TelaVista.h"

#include "framework/DBGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace {

QString nomeDe(const QWidget *w)
{
    // Without an object name the class name stands in, so two unnamed labels both appear as
    // "QLabel".
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool colunaVisivel(const QAbstractItemView *grade, int coluna)
{
    // Only a QTableView is asked about hidden columns; other views count as showing all of theirs.
    if (const auto *t = qobject_cast<const QTableView *>(grade))
        return !t->isColumnHidden(coluna);
    return true;
}

// Inside a grid (its viewport, an open cell editor, its header): the grid shows it.
bool dentroDeGrade(const QWidget *w, const QWidget *janela)
{
    // The walk starts at the parent, so a grid itself is not taken as being inside one, and stops
    // at the window.
    for (const QWidget *p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

QString marca(bool ligado) { return ligado ? QStringLiteral("[x]") : QStringLiteral("[ ]"); }

} // namespace

QStringList linhasDaGrade(const QAbstractItemView *grade)
{
    QStringList l;
    const QAbstractItemModel *m = grade->model();
    // A grid with no model still gives a line, so it differs from a grid that has no rows.
    if (!m)
        return {nomeDe(grade) + QStringLiteral(": <sem modelo>")};
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c)
        if (colunaVisivel(grade, c))
            titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    l << nomeDe(grade) + QStringLiteral(" # ") + titulos.join(QStringLiteral(" | "));
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList celulas;
        for (int c = 0; c < m->columnCount(); ++c) {
            // The same test as for the titles, so that cells and titles stay aligned.
            if (!colunaVisivel(grade, c))
                continue;
            const QModelIndex i = m->index(r, c);
            // A valid check state makes the cell a box even if it has text too. A row can read
            // "grid 0: Bolt | [x]", rows being counted from 0.
            const QVariant marcado = m->data(i, Qt::CheckStateRole);
            celulas << (marcado.isValid() ? marca(marcado.toInt() == Qt::Checked) : m->data(i, Qt::DisplayRole).toString());
        }
        l << nomeDe(grade) + QStringLiteral(" %1: ").arg(r) + celulas.join(QStringLiteral(" | "));
    }
    if (const auto *g = qobject_cast<const DBGrid *>(grade); g && g->isFooterVisible()) {
        QStringList rodape;
        // Only visible columns with a summary take part, each as field=text, since a footer has
        // fewer entries than the header and position would not tell them apart.
        for (const GridColumn *c : g->columns())
            if (c->isVisible() && c->footerKind() != GridColumn::Summary::None)
                rodape << c->fieldName() + QLatin1Char('=') + c->footerText();
        l << nomeDe(grade) + QStringLiteral(" rodapé: ") + rodape.join(QStringLiteral(" | "));
    }
    return l;
}

QStringList oQueSeVe(const QWidget *janela)
{
    QStringList l{QStringLiteral("janela %1: %2").arg(nomeDe(janela), janela->windowTitle())};
    for (const QWidget *w : janela->findChildren<QWidget *>()) {
        // isVisibleTo() asks whether the control would show if the window did, so the window
        // itself need not be on the screen. Controls on a tab that is not in front are left out.
        if (!w->isVisibleTo(janela) || dentroDeGrade(w, janela))
            continue;
        const QString desligado = w->isEnabled() ? QString() : QStringLiteral(" (off)");
        QString texto;
        if (const auto *grade = qobject_cast<const QAbstractItemView *>(w)) {
            l << linhasDaGrade(grade);
            continue;
        }
        // displayText() is what the field paints: a password field gives its mask and not the
        // password.
        if (const auto *e = qobject_cast<const QLineEdit *>(w))
            texto = e->displayText();
        else if (const auto *r = qobject_cast<const QLabel *>(w))
            texto = r->text();
        else if (const auto *p = qobject_cast<const QPlainTextEdit *>(w))
            texto = p->toPlainText();
        else if (const auto *t = qobject_cast<const QTextEdit *>(w))
            texto = t->toPlainText();
        else if (const auto *c = qobject_cast<const QComboBox *>(w))
            texto = c->currentText();
        else if (const auto *g = qobject_cast<const QGroupBox *>(w); g && g->isCheckable())
            texto = marca(g->isChecked()) + QLatin1Char(' ') + g->title();
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && b->isCheckable())
            texto = marca(b->isChecked()) + QLatin1Char(' ') + b->text();
        else
            continue;
        l << nomeDe(w) + QStringLiteral(": ") + texto + desligado;
    }
    return l;
}
