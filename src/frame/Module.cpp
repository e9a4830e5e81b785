#include "Module.h"

#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "framework/U_QUIRA.h"
#include "framework/Abort.h"
#include "framework/Ambiente.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/UiServices.h"
#include "db/Error.h"
#include "purchase/U_SolicitacaoCompraLote.h"

#include <QApplication>
#include <QPointer>
#include <QDebug>
#include <QWidget>
#include <libpq-fe.h>

namespace {
QPointer<Module> &instancePtr()
{
    static QPointer<Module> m;
    return m;
}

// The clock check of a modal opening: at most 3 hours either way.
constexpr qint64 MaxClockDifferenceMs = 3LL * 60 * 60 * 1000;
} // namespace

Module &Module::instance()
{
    // Owned by the application object; the library's unload destroys it first.
    if (!instancePtr())
        instancePtr() = new Module(QCoreApplication::instance());
    return *instancePtr();
}

void Module::destroy()
{
    delete instancePtr().data();
}

namespace {
// Qt runs it first thing when the host's application object is destroyed, while
// widgets, fonts and style still stand.
void moduloSaiComAAplicacao() { Module::destroy(); }
} // namespace

Module::Module(QObject *owner) : QObject(owner), m_factory(createSolicitacaoCompraLote)
{
    setObjectName(QStringLiteral("ModuleApplication"));
}

Module::~Module()
{
    qRemovePostRoutine(moduloSaiComAAplicacao);
    // Without LibExit the host may have closed its connection already: from here on
    // nothing is sent on it. Then every window goes, the screens the user left open
    // with the lookup and error dialogs and the data module; each screen tears itself
    // down before its children go. (At the library's unload, only what start-up made
    // before the library's other statics is touched here: they are destroyed first.)
    if (DataModule)
        DataModule->Database1->release();
    Ambiente::setJanela({});
    Ambiente::setRelogio({});
    delete m_window;
}

QWidget *Module::window()
{
    if (!m_window) {
        m_window = new QWidget;
        m_window->setObjectName(QStringLiteral("ModuleWindow"));
        m_window->setWindowTitle(QStringLiteral("Compras"));
        m_window->winId();
    }
    return m_window;
}

void Module::startUp()
{
    if (m_started)
        return;
    if (!m_postRoutine) {
        qAddPostRoutine(moduloSaiComAAplicacao);
        m_postRoutine = true;
    }
    // The lookup dialogs, the error dialog, then the data module, owned by the
    // application object's window. None of them opens a query.
    Ambiente::setJanela([this] { return window(); });
    TF_PesquisaGlobal = ::TF_PesquisaGlobal::create(window());
    TF_PesquisaGlobal2 = ::TF_PesquisaGlobal2::create(window());
    TF_PesquisaGlobal5 = ::TF_PesquisaGlobal5::create(window());
    TF_PesquisaGlobal5Report = ::TF_PesquisaGlobal5Report::create(window());
    TF_Erro = new ::TF_Erro(window());
    DataModule = new TDataModule_Library(window());
    setDataModule_Library(DataModule);
    m_started = true;
}

void Module::dbSync(void *databaseHandle)
{
    auto *conn = static_cast<PGconn *>(databaseHandle);
    // A handle that is no open connection is refused before anything changes.
    if (!conn)
        throw db::Error(QStringLiteral("DBSync: nenhuma conexão com o banco de dados foi informada."));
    if (PQstatus(conn) != CONNECTION_OK)
        throw db::Error(QStringLiteral("DBSync: a conexão informada com o banco de dados não está aberta."));
    if (!DataModule)
        throw db::Error(QStringLiteral("DBSync: o módulo não foi iniciado."));

    window();
    installExceptionHandler();
    db::Database *d = DataModule->Database1;
    d->closeDataSets();
    d->close();
    d->adopt(conn, [this] { return DataModule->ParametrosSessaoBDE().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); });
    bool ok = false;
    int language = d->param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        language = 1;
    DataModule->siLangDispatcher_Main->setActiveLanguage(language);
}

void Module::installExceptionHandler()
{
    installErrorHandler(qobject_cast<::TF_Erro *>(TF_Erro.data()));
}

void Module::opener(bool modal)
{
    // After LibExit the data module and its connection are gone until the next DBSync.
    if (!m_started || !DataModule)
        throw db::Error(QStringLiteral("O módulo de compras não está iniciado: chame DBSync antes de abrir a tela."));
    if (!m_factory)
        throw db::Error(QStringLiteral("Tela de solicitação de compra indisponível."));
    QDialog *screen = m_factory(window());
    F_SolicitacaoCompraLote = screen;
    ExibeSolicitacaoCompraLote(screen, modal);
}

void Module::ExibeSolicitacaoCompraLote(QDialog *screen, bool Modal)
{
    if (!Modal) {
        // Nobody waits for a screen shown modeless: it is freed when the user closes it,
        // and takes with it whatever it installed in the host's application.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        return;
    }
    struct FreeScreen {
        QDialog *s;
        ~FreeScreen() { delete s; }
    } freeScreen{screen};
    const QDateTime server = DataServidor();
    const qint64 diff = Ambiente::agora().msecsTo(server);
    if (diff > MaxClockDifferenceMs || diff < -MaxClockDifferenceMs) {
        UiServices::instance().message(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                                       UiServices::Kind::Warning);
        return;
    }
    screen->exec();
}

void Module::libExit()
{
    auto release = [](auto &ref) {
        auto *obj = ref.data();
        ref = nullptr;
        delete obj;
    };
    release(TF_PesquisaGlobal);
    release(TF_PesquisaGlobal2);
    release(TF_PesquisaGlobal5);
    release(TF_PesquisaGlobal5Report);
    release(TF_Erro);
    setDataModule_Library(nullptr);
    release(DataModule);
    guard::setExceptionHandler({});
    m_started = false;
}

void Module::setLocalClock(Clock c) { Ambiente::setRelogio(std::move(c)); }
