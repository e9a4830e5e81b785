#pragma once
#include <QDateTime>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>

class TDataModule_Library;
class QWidget;

// The module's application object: owns the module-wide single instances, runs
// start-up, the hand-over of the host's connection, the openers and LibExit.
// The five C entry points (exports.cpp) only call into it.
class Module : public QObject {
    Q_OBJECT
public:
    using ScreenFactory = std::function<QDialog *(QWidget *owner)>;
    using Clock = std::function<QDateTime()>;

    static Module &instance();
    // Destroys the application object and whatever it still owns, sending nothing on
    // the host's connection: the library is unloaded, or the host's application object
    // goes (then before the application tears down its widgets and style), without
    // LibExit, and the connection may be closed already.
    static void destroy();

    // Library start-up: the module-wide objects, in their order.
    void startUp();
    bool started() const { return m_started; }
    // Hand-over of the host's open connection (a PGconn*).
    void dbSync(void *databaseHandle);
    // The openers: a new batch list screen, modeless or modal after the clock check.
    void opener(bool modal);
    void ExibeSolicitacaoCompraLote(QDialog *screen, bool Modal);
    // Frees the module-wide objects and gives the host its connection back; screens the
    // user left open stay until they are closed or the module goes.
    void libExit();

    // The hidden top-level window that owns the screens shown modeless.
    QWidget *window();

    // The screen that an opener creates (tests may replace it).
    void setScreenFactory(ScreenFactory f) { m_factory = std::move(f); }
    // The workstation's clock (tests may set it); the screens read it through Ambiente.
    void setLocalClock(Clock c);

    // The screen made by the latest opener call.
    QPointer<QDialog> F_SolicitacaoCompraLote;

    // Module-wide single instances (null before start-up and after LibExit).
    QPointer<QDialog> TF_PesquisaGlobal;
    QPointer<QDialog> TF_PesquisaGlobal2;
    QPointer<QDialog> TF_PesquisaGlobal5;
    QPointer<QDialog> TF_PesquisaGlobal5Report;
    QPointer<QDialog> TF_Erro;
    QPointer<TDataModule_Library> DataModule;

private:
    explicit Module(QObject *owner);
    // The application's exception handler: the error dialog.
    void installExceptionHandler();
    ~Module() override;
    bool m_started = false;
    bool m_postRoutine = false;
    QWidget *m_window = nullptr;
    ScreenFactory m_factory;
};
