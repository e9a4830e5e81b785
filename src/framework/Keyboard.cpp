#include "Keyboard.h"

#include "DBGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace keyboard {

bool isEnter(const QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) == 0;
}

void moveToNextColumn(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    if (!model || model->rowCount() == 0 || model->columnCount() == 0)
        return;
    QModelIndex current = view->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    // Columns in the order the user sees them, hidden ones left out.
    QList<int> order;
    auto *table = qobject_cast<QTableView *>(view);
    if (table) {
        const QHeaderView *h = table->horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            if (!h->isSectionHidden(h->logicalIndex(v)))
                order << h->logicalIndex(v);
    } else {
        for (int c = 0; c < model->columnCount(); ++c)
            order << c;
    }
    if (order.isEmpty())
        return;
    const int at = current.isValid() ? int(order.indexOf(current.column())) : -1;
    const int next = order.at(at + 1 < order.size() ? at + 1 : 0);
    const QModelIndex target = model->index(row, next);
    view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    view->scrollTo(target);
}

bool handleEnter(QWidget *focused)
{
    if (!focused)
        return false;
    // A memo makes a new line.
    if (qobject_cast<QPlainTextEdit *>(focused) || qobject_cast<QTextEdit *>(focused))
        return false;
    // A data grid moves to its next column and still gets the key; a cell editor
    // inside a grid keeps Enter for itself.
    for (QWidget *w = focused; w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (view == focused && !qobject_cast<DBGrid *>(view))
                moveToNextColumn(view); // a DBGrid does this itself when the key reaches it
            return false;
        }
        if (w->isWindow())
            break;
    }
    // Anything else: the next control in tab order, as Tab would.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &tab);
    return true;
}

} // namespace keyboard

EnterAsTab::EnterAsTab(QWidget *screen) : QObject(screen), m_screen(screen) { qApp->installEventFilter(this); }

EnterAsTab::~EnterAsTab()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_screen)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!keyboard::isEnter(key))
        return false;
    // The key on its way to the focused control of this screen (not again while it
    // climbs to the control's parents).
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w != QApplication::focusWidget() || (w != m_screen && !m_screen->isAncestorOf(w)))
        return false;
    return keyboard::handleEnter(w);
}
