// The host's memory while its users open the batch screen without a modal wait and close
// it again, through the built library's entry points as a host calls them. A screen the
// user closed is freed with whatever it installed in the host, so the resident size
// after the 200th opening stays where it was after the 10th.
//
// Run (needs the private cluster: a database of its own is cloned from its template):
//   eval "$(scripts/pg env)"
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ciclo
// Counters: rss_10_mb and rss_200_mb (resident size after the 10th and the 200th
// opening), kb_por_abertura (growth per opening between them), telas_vivas (batch
// screens still alive at the end; 0 expected).

#include "TestDatabase.h"

#include "hospedeiro.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

double residenteMb()
{
    malloc_trim(0);
    long paginas = 0, residentes = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> paginas >> residentes;
    return double(residentes) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int telasVivas()
{
    int n = 0;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("F_SolicitacaoCompraLote"))
            ++n;
    return n;
}

void BM_AbreEFechaTelaDoLote(benchmark::State &state)
{
    TestDatabase banco;
    void *lib = dlopen(COMPRAS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        state.SkipWithError(dlerror());
        return;
    }
    auto dbSync = reinterpret_cast<void (*)(int, void *, int)>(dlsym(lib, "DBSync"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
    auto opener = reinterpret_cast<void (*)(int, bool)>(dlsym(lib, "Ex_F_SolicitacaoCompraLote"));
    dbSync(0, banco.handle(), 0);
    const int aberturas = int(state.range(0));
    double rss10 = 0, rssFim = 0;
    for (auto _ : state) {
        for (int i = 1; i <= aberturas; ++i) {
            opener(0, false);
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("F_SolicitacaoCompraLote"))
                    w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (i == 10)
                rss10 = residenteMb();
        }
        rssFim = residenteMb();
    }
    state.counters["rss_10_mb"] = rss10;
    state.counters["rss_200_mb"] = rssFim;
    state.counters["kb_por_abertura"] = (rssFim - rss10) * 1024.0 / double(aberturas - 10);
    state.counters["telas_vivas"] = telasVivas();
    libExit();
    dlclose(lib);
}
BENCHMARK(BM_AbreEFechaTelaDoLote)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return principalDeHospedeiro(argc, argv); }
