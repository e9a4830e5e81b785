// The five entry points of the module library, in the C calling convention.
// No C++ exception crosses into the host: each entry point hands what escapes it to
// the module's exception handler (the error dialog once DBSync installed it, standard
// error before), and the module stays as it was before the failing step.
#include "Module.h"
#include "framework/Abort.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdio>

#define COMPRAS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

template <typename F>
void entry(const char *name, F &&f)
{
    guard::Busy ocupado;
    try {
        f();
    } catch (const Abort &) {
    } catch (const std::exception &e) {
        if (guard::exceptionHandler())
            guard::report(e);
        else
            std::fprintf(stderr, "%s: %s\n", name, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: unknown error\n", name);
    }
}

// Start-up when the host loads the library; the application object goes at unload.
struct LibraryLifetime {
    LibraryLifetime()
    {
        if (QCoreApplication::instance())
            entry("startup", [] { Module::instance().startUp(); });
        else
            std::fprintf(stderr, "compras: loaded without a Qt application; start-up waits for DBSync\n");
    }
    ~LibraryLifetime()
    {
        if (QCoreApplication::instance())
            Module::destroy();
    }
} lifetime;

} // namespace

COMPRAS_EXPORT void DBSync(std::int32_t, void *DatabaseHandle, std::int32_t)
{
    entry("DBSync", [&] {
        Module &m = Module::instance();
        m.startUp();
        m.dbSync(DatabaseHandle);
    });
}

COMPRAS_EXPORT void ex_solicitacao_compra_usuario(std::int32_t, bool Modal)
{
    entry("ex_solicitacao_compra_usuario", [&] { Module::instance().opener(Modal); });
}

COMPRAS_EXPORT void executa_solicitacao2(std::int32_t, bool Modal)
{
    entry("executa_solicitacao2", [&] { Module::instance().opener(Modal); });
}

COMPRAS_EXPORT void Ex_F_SolicitacaoCompraLote(std::int32_t, bool Modal)
{
    entry("Ex_F_SolicitacaoCompraLote", [&] { Module::instance().opener(Modal); });
}

COMPRAS_EXPORT void LibExit()
{
    // Called from the host's timer while a screen of the module waits in its event loop
    // (a modal screen, a message), the module ends once that work is over: nothing is
    // freed under a dialog still running.
    entry("LibExit", [] { guard::whenIdle([] { Module::instance().libExit(); }); });
}
