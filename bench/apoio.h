#pragma once
// What the benchmarks share: the connection to the scale database (QUIRA_BENCH_DB) in
// the session of an ERP login with the role enabled, adopted by Database1's alias
// Data_Base as a host hands it over; a statement run raw
// through libpq exactly as db::Query sends it; EXPLAIN (ANALYZE, BUFFERS) of a query;
// and the 95th percentile of the repetitions.

#include "db/Database.h"
#include "db/Error.h"
#include "db/PgTypes.h"
#include "db/Query.h"
#include "db/SqlText.h"
#include "db/Values.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <malloc.h>

#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace apoio {

// A secret of the private cluster from the environment (scripts/pg writes them to
// .pg/secrets.env); the benchmark stops when it is missing.
inline QByteArray segredo(const char *nome)
{
    const QByteArray v = qgetenv(nome);
    if (v.isEmpty()) {
        std::fprintf(stderr, "%s is not set (set -a; . .pg/secrets.env; set +a)\n", nome);
        std::exit(2);
    }
    return v;
}

// The session becomes the ERP login's (QUIRA_BENCH_USER, default ana) with the role
// enabled, as the host's session is. The scale databases let no ERP login connect: the
// benchmarks connect as the cluster's superuser (scripts/pg env) and take the login's
// identity with SET SESSION AUTHORIZATION, which only a superuser may run; from then on
// session_user is the login, and the session has its rights and rows and nothing more.
inline void sessaoDoUsuario(db::Database &d)
{
    const char *usuario = std::getenv("QUIRA_BENCH_USER");
    d.exec(QStringLiteral("set session authorization %1").arg(db::quoteIdentifier(usuario && *usuario ? usuario : "ana")));
    d.exec(QStringLiteral("select quira.set_role('QUIRA_USER', $1)"),
           {{QString::fromUtf8(segredo("QUIRA_ROLE_PASSWORD")), db::FieldType::String}});
}

struct Conexao {
    PGconn *conn = nullptr;
    std::unique_ptr<db::Database> database;
    QDateTime hoje;

    explicit Conexao(const char *bancoPadrao)
    {
        const char *nome = std::getenv("QUIRA_BENCH_DB");
        const QByteArray info = QByteArray("dbname=") + (nome && *nome ? nome : bancoPadrao);
        conn = PQconnectdb(info.constData());
        if (PQstatus(conn) != CONNECTION_OK) {
            std::fprintf(stderr, "%s\n(run bench/prepara_volume.sh and eval \"$(scripts/pg env)\")\n",
                         PQerrorMessage(conn));
            std::exit(2);
        }
        database = std::make_unique<db::Database>();
        database->setAliasName(QStringLiteral("Data_Base"));
        database->attach(conn);
        sessaoDoUsuario(*database);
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

// The statement of a query and its parameter values, as db::Query sends them.
struct Comando {
    QByteArray texto;
    QStringList nomes; // the parameters' names, in their order
    std::vector<Oid> tipos;
    std::vector<QByteArray> valores;
    std::vector<const char *> ponteiros;

    Comando() = default;
    explicit Comando(db::Query &q)
    {
        const db::ParsedSql p = db::parseNamedParameters(q.sqlText());
        texto = p.text.toUtf8();
        nomes = p.names;
        for (const QString &nome : p.names) {
            const db::Param &par = q.paramByName(nome);
            tipos.push_back(par.type() == db::FieldType::Float      ? db::pgtype::Numeric
                            : par.type() == db::FieldType::Integer  ? db::pgtype::Int4
                            : par.type() == db::FieldType::DateTime || par.type() == db::FieldType::Date ? db::pgtype::Timestamp
                                                                     : db::pgtype::Unknown);
            valores.push_back(par.isNull() ? QByteArray() : db::sqlTextOf(par.value()).toUtf8());
        }
        aponta();
    }

    // The parameter `nome` given the text `valor` (null: SQL null).
    void define(const QString &nome, const char *valor)
    {
        for (qsizetype i = 0; i < nomes.size(); ++i)
            if (nomes.at(i).compare(nome, Qt::CaseInsensitive) == 0)
                valores[size_t(i)] = valor ? QByteArray(valor) : QByteArray();
        aponta();
    }

    void aponta()
    {
        ponteiros.clear();
        for (const QByteArray &v : valores)
            ponteiros.push_back(v.isNull() ? nullptr : v.constData());
    }

    // Runs it raw; throws db::Error unless its status is `esperado`. The caller clears the result.
    PGresult *resultado(PGconn *conn, ExecStatusType esperado = PGRES_TUPLES_OK) const
    {
        PGresult *r = PQexecParams(conn, texto.constData(), int(ponteiros.size()), tipos.data(), ponteiros.data(),
                                   nullptr, nullptr, 0);
        if (PQresultStatus(r) != esperado) {
            const QString msg = QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
            throw db::Error(msg);
        }
        return r;
    }

    // Runs it raw and reads every value; returns the number of rows.
    int executa(PGconn *conn, ExecStatusType esperado = PGRES_TUPLES_OK) const
    {
        PGresult *r = resultado(conn, esperado);
        const int linhas = PQntuples(r), colunas = PQnfields(r);
        std::size_t soma = 0;
        for (int i = 0; i < linhas; ++i)
            for (int j = 0; j < colunas; ++j)
                soma += std::strlen(PQgetvalue(r, i, j));
        benchmark::DoNotOptimize(soma);
        PQclear(r);
        return linhas;
    }

    // Runs it raw; returns the first value of its first row (empty when there is none).
    QByteArray valor(PGconn *conn) const
    {
        PGresult *r = resultado(conn);
        const QByteArray v = PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
        PQclear(r);
        return v;
    }

    // EXPLAIN (ANALYZE, BUFFERS) of it, printed under a title.
    void explica(PGconn *conn, const char *titulo) const
    {
        const QByteArray e = "EXPLAIN (ANALYZE, BUFFERS) " + texto;
        PGresult *r = PQexecParams(conn, e.constData(), int(ponteiros.size()), tipos.data(), ponteiros.data(),
                                   nullptr, nullptr, 0);
        std::printf("=== %s\n", titulo);
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            std::printf("%s\n", PQresultErrorMessage(r));
        for (int i = 0; i < PQntuples(r); ++i)
            std::printf("%s\n", PQgetvalue(r, i, 0));
        std::printf("\n");
        PQclear(r);
    }
};

// The 95th percentile of the repetitions' times (each repetition one run).
inline double p95(const std::vector<double> &v)
{
    if (v.empty())
        return 0;
    std::vector<double> s(v);
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, std::size_t(0.95 * double(s.size())))];
}

// One run per repetition, `vezes` repetitions, reported as mean, median, p95 and max.
inline benchmark::internal::Benchmark *porExecucao(benchmark::internal::Benchmark *b, int vezes = 60)
{
    return b->Iterations(1)
        ->Repetitions(vezes)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("p95", p95)
        ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// The benchmark function `funcao` with its arguments, as one name ("ListaLote/1/365").
template <class... A>
std::string nomeDoCaso(const char *funcao, A... argumentos)
{
    std::string nome(funcao);
    ((nome += "/" + std::to_string(argumentos)), ...);
    return nome;
}

// Runs `uma` once per repetition of the benchmark, timed; at the first call of the
// benchmark `caso` (nomeDoCaso) in this process, once more before, untimed. A session's
// first run of a statement pays for what the server then keeps (its catalogue caches,
// pages not read yet: 15 to 40 ms for the batch list): without that run, whichever of the
// module's and the raw runs of the same statements came first paid it alone.
// Whether the benchmark case `caso` is met here for the first time in this process.
inline bool primeiraVez(const std::string &caso)
{
    static std::set<std::string> vistos;
    return vistos.insert(caso).second;
}
template <class F>
void mede(benchmark::State &state, const std::string &caso, F &&uma)
{
    if (primeiraVez(caso))
        uma();
    for (auto _ : state)
        uma();
}

// The benchmarks' process, as the host it plays, keeps the memory it has taken. Left to
// itself glibc hands the top of its heap back to the system whenever enough of it is free
// (a statement's result cleared, a list closed) and takes it again at the next repetition,
// faulting its pages in: a cost of kernel time that fell on one repetition and not another,
// on the raw runs or the module's, depending on what had run before and how large the last
// block freed was (glibc moves both thresholds after every large free). With both fixed,
// each run pays for its own work, and the client CPU of the module and of raw libpq compare
// as such. The module itself never touches the allocator's settings: they are its host's.
inline void memoriaDoHospedeiro()
{
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // glibc's largest on 64 bits
}

// main() of a benchmark: --explain runs `explica` instead of the timings.
inline int principal(int argc, char **argv, const std::function<void()> &explica)
{
    memoriaDoHospedeiro();
    try {
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], "--explain") == 0) {
                explica();
                return 0;
            }
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

} // namespace apoio
