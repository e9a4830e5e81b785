#pragma once
#include <QStringList>

class QAbstractItemView;
class QWidget;

// What a user sees of a window, as lines of text, so that two runs of the same action
// can be compared line by line.

// The window's title, then every control shown in it, in the order of its object
// tree: "name: text" for an editor, a label, a memo and a combo box, "name: [x]" or
// "name: [ ]" for a check box or a radio button, "(off)" after a control that is
// disabled, and every grid as linhasDaGrade shows it. Buttons that only act, and what
// is hidden, are left out.
QStringList oQueSeVe(const QWidget *janela);

// A grid as shown: its header, then one line per row with the display text of each
// shown column ("[x]"/"[ ]" for a check box cell), cells joined by " | ", then its
// footer summaries when it has any.
QStringList linhasDaGrade(const QAbstractItemView *grade);
