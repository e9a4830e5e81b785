// The host's resident memory with the batch list of one year open and read to its end,
// on the scale database, through the built library's entry points as a host calls them:
// the host's own connection (an ERP login's session with the role enabled) handed over
// with DBSync, the list opened by its opener, the period typed into its date editors
// and searched, the grid scrolled to its last row.
//
// Run (the scale database quira_erp: bench/prepara_volume.sh --erp):
//   eval "$(scripts/pg env)"; set -a; . .pg/secrets.env; set +a
//   QT_QPA_PLATFORM=offscreen build/bench/bench_memoria
// Counters: rss_mb (resident size of the whole host process, as the system counts it,
// with the list at its end), pico_mb (the most it was resident at any moment),
// hospedeiro_mb (resident before the library was loaded: Qt, libpq and the connection),
// linhas (rows the list shows; 0 means the search failed).

#include "hospedeiro.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMb(const char *chave)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefixo = QByteArray(chave) + ':';
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith(prefixo))
            return linha.mid(prefixo.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Runs a statement on the host's connection; false (and the reason on stderr) on failure.
bool executa(PGconn *conn, const char *sql, const char *parametro = nullptr)
{
    PGresult *r = PQexecParams(conn, sql, parametro ? 1 : 0, nullptr, parametro ? &parametro : nullptr, nullptr,
                               nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok)
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
    PQclear(r);
    return ok;
}

template <class T> T *componente(QWidget *tela, const char *nome)
{
    return tela->findChild<T *>(QLatin1String(nome));
}

void BM_ListaDeUmAnoNoHospedeiro(benchmark::State &state)
{
    const char *banco = std::getenv("QUIRA_BENCH_DB");
    const QByteArray info = QByteArray("dbname=") + (banco && *banco ? banco : "quira_erp");
    PGconn *conn = PQconnectdb(info.constData());
    const char *usuario = std::getenv("QUIRA_BENCH_USER");
    const QByteArray sessao = QByteArray("set session authorization ") + (usuario && *usuario ? usuario : "ana");
    const QByteArray senha = qgetenv("QUIRA_ROLE_PASSWORD");
    if (PQstatus(conn) != CONNECTION_OK || !executa(conn, sessao.constData())
        || !executa(conn, "select quira.set_role('QUIRA_USER', $1)", senha.constData())) {
        state.SkipWithError("no session on the scale database (bench/prepara_volume.sh --erp; .pg/secrets.env)");
        PQfinish(conn);
        return;
    }
    const double hospedeiro = statusMb("VmRSS");
    void *lib = dlopen(COMPRAS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        state.SkipWithError(dlerror());
        PQfinish(conn);
        return;
    }
    auto dbSync = reinterpret_cast<void (*)(int, void *, int)>(dlsym(lib, "DBSync"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
    auto opener = reinterpret_cast<void (*)(int, bool)>(dlsym(lib, "Ex_F_SolicitacaoCompraLote"));
    dbSync(0, conn, 0);
    int linhas = 0;
    for (auto _ : state) {
        opener(0, false);
        QWidget *tela = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("F_SolicitacaoCompraLote"))
                tela = w;
        auto *inicial = tela ? componente<QLineEdit>(tela, "edtDataInicial") : nullptr;
        auto *final = tela ? componente<QLineEdit>(tela, "edtDataFinal") : nullptr;
        auto *pesquisa = tela ? componente<QAbstractButton>(tela, "B_Localiza") : nullptr;
        auto *grade = tela ? componente<QAbstractItemView>(tela, "cxGridPrincipalDBBandedTableView1") : nullptr;
        if (!inicial || !final || !pesquisa || !grade) {
            state.SkipWithError("the batch list did not open as expected");
            break;
        }
        const QDate fim = QDate::fromString(final->text(), QStringLiteral("dd/MM/yyyy"));
        inicial->setText(fim.addDays(-365).toString(QStringLiteral("dd/MM/yyyy")));
        pesquisa->click();
        // The grid reads the list on by itself; then the user goes to its last row.
        QElapsedTimer espera;
        espera.start();
        int lidas = -1;
        while (espera.elapsed() < 60000) {
            QCoreApplication::processEvents();
            const int agora = grade->model()->rowCount();
            if (agora == lidas && !grade->model()->canFetchMore(QModelIndex()))
                break;
            lidas = agora;
        }
        grade->scrollToBottom();
        QCoreApplication::processEvents();
        linhas = grade->model()->rowCount();
        state.counters["rss_mb"] = statusMb("VmRSS");
        tela->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    state.counters["pico_mb"] = statusMb("VmHWM");
    state.counters["hospedeiro_mb"] = hospedeiro;
    state.counters["linhas"] = linhas;
    libExit();
    dlclose(lib);
    PQfinish(conn);
}
BENCHMARK(BM_ListaDeUmAnoNoHospedeiro)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return principalDeHospedeiro(argc, argv); }
