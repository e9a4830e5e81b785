#pragma once
#include <QMainWindow>
#include <QString>

typedef struct pg_conn PGconn;

// The host's main window: the ERP menu that calls the module's entry points.
class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    HostWindow();
    ~HostWindow() override;

    // Logs in, loads the module and hands the connection over.
    bool start(const QString &libraryPath, const QString &login, int language, const QString &company, QString *error);
    // LibExit, unload, log out.
    void stop();
    void openModeless() { callOpener(0, false); }

private:
    using DBSyncFn = void (*)(int, void *, int);
    using OpenerFn = void (*)(int, bool);
    using LibExitFn = void (*)();

    bool writeHandOver(int language, QString *error);
    void callOpener(int which, bool modal);
    void setLanguage(int language);

    PGconn *m_conn = nullptr;
    void *m_lib = nullptr;
    DBSyncFn m_dbSync = nullptr;
    OpenerFn m_openers[3] = {nullptr, nullptr, nullptr};
    LibExitFn m_libExit = nullptr;
    QString m_login;
    QString m_company;
};
