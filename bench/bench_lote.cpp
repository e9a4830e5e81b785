// Search of the batch list (MainTable of TF_SolicitacaoCompraLote) on scale data, through
// db::Query as the screen runs it and raw through libpq, beside a plain count of the same
// company's requests over the same period, in the same run.
//
// Prepare the data once (bench/README.md):
//   bench/prepara_volume.sh                 # quira_bench (121 000 requests)
//   bench/prepara_volume.sh --erp           # quira_erp (1 million requests)
// Run, in the session of the demo user ana with the role (QUIRA_BENCH_USER another login):
//   eval "$(scripts/pg env)"; set -a; . .pg/secrets.env; set +a
//   build/bench/bench_lote                  # timings (mean, median, p95, max)
//   build/bench/bench_lote --explain        # EXPLAIN (ANALYZE, BUFFERS) of the searches
// QUIRA_BENCH_DB names the database (quira_erp for the large one); QUIRA_BENCH_EMPRESA
// another company (default 1).

#include "apoio.h"
#include "purchase/SqlSolicitacaoLote.h"

namespace {

struct Contexto {
    apoio::Conexao c{"quira_bench"};
    double empresa = 1;
    QDateTime hoje = c.hoje;
    PGconn *conn = c.conn;
    Contexto()
    {
        if (const char *e = std::getenv("QUIRA_BENCH_EMPRESA"))
            empresa = std::atof(e);
    }
};

Contexto &conexao()
{
    static Contexto c;
    return c;
}

// The batch list's search as the screen runs it: the default boxes ("Aguardando
// Aprovação", "Aprovadas", "Em Compras"), write-off mode off.
void parametrosLista(db::Query &q, int dias)
{
    Contexto &c = conexao();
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
    Contexto &c = conexao();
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

void BM_ListaLote(benchmark::State &state, bool bruta)
{
    db::Query q;
    q.setSql(SqlSolicitacaoLote::lista());
    parametrosLista(q, int(state.range(0)));
    const apoio::Comando c(q);
    int linhas = 0;
    for (auto _ : state) {
        if (bruta) {
            linhas = c.executa(conexao().conn);
        } else {
            q.close();
            q.open();
            linhas = q.recordCount();
        }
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

BENCHMARK(BM_ContagemPeriodo)->Arg(30)->Arg(365)->Apply([](auto *b) { apoio::porExecucao(b, 30); });
BENCHMARK_CAPTURE(BM_ListaLote, query, false)->Arg(30)->Arg(365)->Apply([](auto *b) { apoio::porExecucao(b, 40); });
BENCHMARK_CAPTURE(BM_ListaLote, libpq, true)->Arg(30)->Arg(365)->Apply([](auto *b) { apoio::porExecucao(b, 40); });

// EXPLAIN (ANALYZE, BUFFERS) of the list's search, with the statement and the
// parameter values exactly as the screen sends them.
void explica()
{
    for (int dias : {30, 365}) {
        db::Query q;
        q.setSql(SqlSolicitacaoLote::lista());
        parametrosLista(q, dias);
        const QByteArray titulo = QStringLiteral("MainTable, %1 days, company %2").arg(dias).arg(conexao().empresa).toUtf8();
        apoio::Comando(q).explica(conexao().conn, titulo.constData());
    }
}

} // namespace

int main(int argc, char **argv) { return apoio::principal(argc, argv, explica); }
