#pragma once
#include <QDateTime>
#include <functional>

class QWidget;

// What the screens receive from the module that hosts them, installed at start-up:
// the window that owns modeless screens and module-wide dialogs, and the
// workstation's clock. Screens ask here instead of reaching the module object, so
// that the screen layers know nothing of the module above them.
class Ambiente {
public:
    using Janela = std::function<QWidget *()>;
    using Relogio = std::function<QDateTime()>;

    // The owner window; null when the module installed none.
    static QWidget *janela();
    static void setJanela(Janela provedor);
    // The workstation's clock (the system clock when none is installed).
    static QDateTime agora();
    static void setRelogio(Relogio relogio);
};
