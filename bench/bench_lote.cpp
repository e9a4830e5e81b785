// Search of the batch list (MainTable of TF_SolicitacaoCompraLote) on scale data, against
// a plain count of the same company's requests over the same period in the same run.
//
// Prepare the data once (bench/README.md):
//   bench/prepara_volume.sh                 # quira_bench, cloned from quira_template
// Run:
//   eval "$(scripts/pg env)"
//   build/bench/bench_lote                  # timings
//   build/bench/bench_lote --explain        # EXPLAIN (ANALYZE, BUFFERS) of the searches
// QUIRA_BENCH_DB names another database; QUIRA_BENCH_EMPRESA another company (default 1).

#include "db/Database.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/SqlText.h"
#include "purchase/SqlSolicitacaoLote.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QDateTime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Conexao {
    PGconn *conn = nullptr;
    std::unique_ptr<db::Database> database;
    QDateTime hoje;
    double empresa = 1;

    Conexao()
    {
        const char *nome = std::getenv("QUIRA_BENCH_DB");
        const QByteArray info = QByteArray("dbname=") + (nome && *nome ? nome : "quira_bench");
        conn = PQconnectdb(info.constData());
        if (PQstatus(conn) != CONNECTION_OK) {
            std::fprintf(stderr, "bench_lote: %s\n(run bench/prepara_volume.sh and eval \"$(scripts/pg env)\")\n",
                         PQerrorMessage(conn));
            std::exit(2);
        }
        if (const char *e = std::getenv("QUIRA_BENCH_EMPRESA"))
            empresa = std::atof(e);
        database = std::make_unique<db::Database>();
        database->setAliasName(QStringLiteral("Data_Base"));
        database->attach(conn);
        db::Query q;
        q.setSql(QStringLiteral("select date_trunc('day', localtimestamp(0)) hoje"));
        q.open();
        hoje = q.fieldByName(QStringLiteral("hoje")).asDateTime();
    }
    ~Conexao()
    {
        database->detach();
        PQfinish(conn);
    }
};

Conexao &conexao()
{
    static Conexao c;
    return c;
}

// The batch list's search as the screen runs it: the default boxes ("Aguardando
// Aprovação", "Aprovadas", "Em Compras"), write-off mode off.
void parametrosLista(db::Query &q, int dias)
{
    Conexao &c = conexao();
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(c.empresa);
    q.paramByName(QStringLiteral("UTILIZA_BAIXA")).setAsInteger(0);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(c.hoje.addDays(-dias));
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(c.hoje);
    const char *chaves[] = {"aguardando", "aprovada", "nao_aprovada", "em_compra", "comprada", "incompleta"};
    const char *valores[] = {"S", "S", "N", "S", "N", "N"};
    for (int i = 0; i < 6; ++i)
        q.paramByName(QLatin1String(chaves[i])).setAsString(QLatin1String(valores[i]));
}

// Baseline: how many requests the company made in the period.
void parametrosContagem(db::Query &q, int dias)
{
    Conexao &c = conexao();
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(c.empresa);
    q.paramByName(QStringLiteral("data_inicial")).setAsDate(c.hoje.addDays(-dias));
    q.paramByName(QStringLiteral("data_final")).setAsDate(c.hoje);
}

const QStringList &sqlContagem()
{
    static const QStringList s{
        QStringLiteral("SELECT count(*) quantidade FROM quira_mat.solicitacao_compra s"),
        QStringLiteral(" WHERE s.codigo_empresa = :codigo_empresa"),
        QStringLiteral("   AND s.data BETWEEN :data_inicial AND :data_final + interval '1 day' - interval '1 second'")};
    return s;
}

void BM_ListaLote(benchmark::State &state)
{
    db::Query q;
    q.setSql(SqlSolicitacaoLote::lista());
    parametrosLista(q, int(state.range(0)));
    int linhas = 0;
    for (auto _ : state) {
        q.close();
        q.open();
        linhas = q.recordCount();
    }
    state.counters["linhas"] = linhas;
}

void BM_ContagemPeriodo(benchmark::State &state)
{
    db::Query q;
    q.setSql(sqlContagem());
    parametrosContagem(q, int(state.range(0)));
    double n = 0;
    for (auto _ : state) {
        q.close();
        q.open();
        n = q.fieldByName(QStringLiteral("quantidade")).asFloat();
    }
    state.counters["solicitacoes"] = n;
}

BENCHMARK(BM_ContagemPeriodo)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaLote)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

// EXPLAIN (ANALYZE, BUFFERS) of the list's search, with the statement and the
// parameter values exactly as the screen sends them.
void explica(int dias)
{
    db::Query q;
    q.setSql(SqlSolicitacaoLote::lista());
    parametrosLista(q, dias);
    const db::ParsedSql p = db::parseNamedParameters(q.sqlText());
    std::vector<db::BoundValue> valores;
    for (const QString &nome : p.names) {
        db::Param &par = q.paramByName(nome);
        valores.push_back({par.value(), par.type()});
    }
    db::Result r = conexao().database->exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + p.text, valores);
    std::printf("=== MainTable, %d days, company %g\n", dias, conexao().empresa);
    for (int i = 0; i < r.rows(); ++i)
        std::printf("%s\n", PQgetvalue(r.get(), i, 0));
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--explain") == 0) {
            try {
                explica(30);
                explica(365);
            } catch (const db::Error &e) {
                std::fprintf(stderr, "bench_lote: %s\n", qPrintable(e.message()));
                return 1;
            }
            return 0;
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "bench_lote: %s\n", qPrintable(e.message()));
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
