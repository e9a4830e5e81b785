#pragma once
#include <QPointer>

class QWidget;

// The module-wide instance of a dialog: made once by its class's create() at start-up,
// reached by every screen through its F_...() accessor, gone with its owner.
template <class T>
class Instancia {
public:
    static T *cria(QWidget *dono)
    {
        T *d = new T(dono);
        ponteiro() = d;
        return d;
    }
    static T *atual() { return ponteiro().data(); }

private:
    static QPointer<T> &ponteiro()
    {
        static QPointer<T> d;
        return d;
    }
};
