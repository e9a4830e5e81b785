/*
 * Builds the ERP side of the hand-over: one libpq connection is opened here, prepared with the
 * role and the session rows, then lent to a library loaded at run time. start() runs these steps
 * in a fixed order and stops at the first failure, leaving whatever it had acquired in the members
 * for stop() to release. Afterwards the menu actions reach the module through function pointers
 * looked up once in start(). The connection and the library handle belong to the window
 * throughout.
 */
#include "HostWindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <dlfcn.h>
#include <libpq-fe.h>

namespace {
// The position is the index that callOpener() takes and m_openers is filled by, so reordering
// changes which screen openModeless() opens with its fixed 0.
const char *OpenerNames[3] = {"ex_solicitacao_compra_usuario", "executa_solicitacao2", "Ex_F_SolicitacaoCompraLote"};

bool run(PGconn *c, const char *sql, const std::vector<QByteArray> &params, QString *error)
{
    std::vector<const char *> values;
    for (const QByteArray &p : params)
        values.push_back(p.constData());
    // The value pointers borrow from params, which outlives this blocking call. Null types let the
    // server infer them, and null formats send each value as text.
    PGresult *r = PQexecParams(c, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The message lives inside the result, so it is copied before PQclear frees it.
    if (!ok && error)
        *error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    return ok;
}
} // namespace

HostWindow::HostWindow()
{
    setWindowTitle(QStringLiteral("ERP Quira — Compras"));
    resize(640, 120);
    setCentralWidget(new QLabel(QStringLiteral("  Menu Compras → Solicitação de Compra"), this));
}

// Covers a start() that failed halfway, where the caller just leaves; after an explicit stop() it
// finds nothing to do.
HostWindow::~HostWindow() { stop(); }

bool HostWindow::start(const QString &libraryPath, const QString &login, int language, const QString &company,
                       QString *error)
{
    m_login = login;
    m_company = company;
    // The connection: the database and socket from the PG environment, the password
    // from PGPASSWORD or ~/.pgpass; never from the command line.
    const QByteArray user = login.toUtf8();
    const char *keys[] = {"user", "application_name", nullptr};
    const char *values[] = {user.constData(), "compras-host", nullptr};
    m_conn = PQconnectdbParams(keys, values, 1);
    // libpq returns an object even for a failed login. It stays in m_conn, since its message is
    // read here and stop() must still finish it.
    if (PQstatus(m_conn) != CONNECTION_OK) {
        *error = QStringLiteral("cannot log in as %1: %2").arg(login, QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
        return false;
    }
    // As the ERP does at login: the role's rights come with its password, for this
    // session only. The password is the ERP's secret (QUIRA_ROLE_PASSWORD in the
    // environment, taken out of it at once) and goes to the server as a parameter.
    const QByteArray rolePassword = qgetenv("QUIRA_ROLE_PASSWORD");
    qunsetenv("QUIRA_ROLE_PASSWORD");
    if (!run(m_conn, "select quira.set_role('QUIRA_USER', $1)", {rolePassword}, error))
        return false;
    if (!writeHandOver(language, error))
        return false;

    // RTLD_NOW makes an unresolved symbol fail here, with a message, instead of at a later call.
    m_lib = dlopen(libraryPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_lib) {
        *error = QStringLiteral("cannot load %1: %2").arg(libraryPath, QString::fromLocal8Bit(dlerror()));
        return false;
    }
    m_dbSync = reinterpret_cast<DBSyncFn>(dlsym(m_lib, "DBSync"));
    m_libExit = reinterpret_cast<LibExitFn>(dlsym(m_lib, "LibExit"));
    for (int i = 0; i < 3; ++i)
        m_openers[i] = reinterpret_cast<OpenerFn>(dlsym(m_lib, OpenerNames[i]));
    if (!m_dbSync || !m_libExit || !m_openers[0] || !m_openers[1] || !m_openers[2]) {
        *error = QStringLiteral("%1 lacks an entry point").arg(libraryPath);
        return false;
    }
    m_dbSync(0, m_conn, 0);

    QMenu *compras = menuBar()->addMenu(QStringLiteral("&Compras"));
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, so each action keeps its own opener after the loop ends.
        compras->addAction(QStringLiteral("%1 (modal)").arg(QLatin1String(OpenerNames[i])), this, [this, i] { callOpener(i, true); });
        compras->addAction(QStringLiteral("%1 (não modal)").arg(QLatin1String(OpenerNames[i])), this, [this, i] { callOpener(i, false); });
    }
    compras->addSeparator();
    compras->addAction(QStringLiteral("Sai&r"), this, &QWidget::close);
    QMenu *idioma = menuBar()->addMenu(QStringLiteral("&Idioma"));
    idioma->addAction(QStringLiteral("Português"), this, [this] { setLanguage(1); });
    idioma->addAction(QStringLiteral("Español"), this, [this] { setLanguage(2); });
    idioma->addAction(QStringLiteral("English"), this, [this] { setLanguage(3); });
    statusBar()->showMessage(QStringLiteral("Usuário %1 — banco %2").arg(login, QString::fromUtf8(PQdb(m_conn))));
    return true;
}

// Language 2, for example, ends as the row "*BDE*LANGUAGE", "2", 4: the last column is just the
// position in the list, counted from 1.
bool HostWindow::writeHandOver(int language, QString *error)
{
    // The connection parameters the module would log in with, and the language. The
    // password is not handed over: a secret is never written into a table.
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("SERVER NAME"), QString::fromUtf8(PQdb(m_conn))},
        {QStringLiteral("USER NAME"), m_login},
        {QStringLiteral("DEFAULT COMPANY"), m_company},
        {QStringLiteral("LANGUAGE"), QString::number(language)},
    };
    int order = 1;
    for (const auto &row : rows) {
        if (!run(m_conn, "insert into quira.quira_session (name, c_value, n_value) values ($1, $2, $3)",
                 {(QStringLiteral("*BDE*") + row.first).toUtf8(), row.second.toUtf8(), QByteArray::number(order++)}, error))
            return false;
    }
    return true;
}

void HostWindow::callOpener(int which, bool modal)
{
    if (m_openers[which])
        m_openers[which](0, modal);
}

void HostWindow::setLanguage(int language)
{
    QString error;
    if (!writeHandOver(language, &error)) {
        QMessageBox::warning(this, windowTitle(), error);
        return;
    }
    // Reached only when every row was written; the module gets the same connection again, not a
    // new one.
    m_dbSync(0, m_conn, 0);
}

// The order matters: m_libExit points into the library, so it runs before dlclose, and the
// connection lent to the module is finished last. Nulling both handles makes a second call
// harmless.
void HostWindow::stop()
{
    if (m_lib) {
        // Null when the loaded library lacked that entry point; it is still unloaded.
        if (m_libExit)
            m_libExit();
        dlclose(m_lib);
        m_lib = nullptr;
    }
    if (m_conn) {
        PQfinish(m_conn);
        m_conn = nullptr;
    }
}
