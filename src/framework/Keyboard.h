#pragma once
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QKeyEvent;
class QWidget;

// The keyboard conventions of the base screens.
namespace keyboard {

// Enter on a screen, as the base screens handle it: in a memo nothing happens here
// (the memo makes a new line); in a data grid the current column moves one to the
// right, wrapping to the first, and the grid still gets the key; on any other
// control the key is swallowed and the focus moves to the next control in tab
// order, as Tab would. Returns true when the key was swallowed.
bool handleEnter(QWidget *focused);

// Moves a table view's current column one to the right; from the last visible
// column back to the first.
void moveToNextColumn(QAbstractItemView *view);

// Whether a key event is a plain Enter (Return or keypad Enter, no Ctrl/Alt/Shift).
bool isEnter(const QKeyEvent *event);

} // namespace keyboard

// Gives a screen the Enter-as-Tab behaviour: sees the keys of every control of the
// screen before them (the screen's key preview). Owned by the screen:
//   new EnterAsTab(this);
class EnterAsTab : public QObject {
    Q_OBJECT
public:
    explicit EnterAsTab(QWidget *screen);
    ~EnterAsTab() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_screen;
};
