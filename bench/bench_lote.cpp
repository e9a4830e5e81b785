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

// The screen's search: the period's size first (SqlSolicitacaoLote::periodoExtenso), then
// the list's statement that size chooses, with the walk's rest read sorted, as
// TF_SolicitacaoCompraLote::AbreLista does; raw, the same statements through libpq.
struct Pesquisa {
    // The statements, built once as the screen builds them.
    const QStringList ordenada = SqlSolicitacaoLote::listaOrdenada(), porPassos = SqlSolicitacaoLote::lista(),
                      restoOrdenado = SqlSolicitacaoLote::listaOrdenada(true);
    db::Query periodo, lista;
    apoio::Comando periodoBruto, ordenadaBruta, porPassosBruta, restoBruto;

    Pesquisa(int dias, int pacote)
    {
        periodo.setSql(SqlSolicitacaoLote::periodoExtenso());
        parametrosContagem(periodo, dias);
        periodoBruto = apoio::Comando(periodo);
        lista.setPacketRecords(pacote);
        lista.setSql(ordenada);
        parametrosLista(lista, dias);
        ordenadaBruta = apoio::Comando(lista);
        lista.setSql(restoOrdenado); // the parameters stay
        restoBruto = apoio::Comando(lista);
        lista.setSql(porPassos);
        porPassosBruta = apoio::Comando(lista);
    }
    // Through db::Query: the list open on its first packet (every row without packets).
    void abre()
    {
        periodo.close();
        periodo.open();
        const bool extenso = periodo.fieldByName(QStringLiteral("extenso")).asBoolean();
        lista.setSql(extenso ? porPassos : ordenada);
        lista.setRestSql(extenso ? restoOrdenado : QStringList());
        lista.open();
    }
    // Raw: the statement the period's size chooses, and the walk's rest.
    std::pair<const apoio::Comando &, const apoio::Comando *> bruta(PGconn *conn) const
    {
        if (periodoBruto.valor(conn) == "t")
            return {porPassosBruta, &restoBruto};
        return {ordenadaBruta, nullptr};
    }
    const char *forma() const { return lista.sql() == porPassos ? "walk" : "server's sort"; }
};

// Every value of every row read, as the raw runs read them.
void leTudo(db::Query &q)
{
    for (int i = 0; i < q.recordCount(); ++i)
        for (int j = 0; j < q.fieldCount(); ++j)
            benchmark::DoNotOptimize(q.valueAt(i, j));
}

void BM_ListaLote(benchmark::State &state, bool bruta)
{
    Pesquisa p(int(state.range(0)), 0);
    int linhas = 0;
    const auto uma = [&] {
        if (bruta) {
            linhas = p.bruta(conexao().conn).first.executa(conexao().conn);
        } else {
            p.abre();
            linhas = p.lista.recordCount();
            leTudo(p.lista);
        }
    };
    apoio::mede(state, apoio::nomeDoCaso("ListaLote", bruta, state.range(0)), uma);
    state.counters["linhas"] = linhas;
    if (!bruta)
        state.SetLabel(p.forma());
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

// The list as the screen reads it: its first packet of 200 through a cursor (what the
// first screen waits for), alone or with the rest asked for whole (Ctrl+End); raw, the
// same statements (BEGIN READ ONLY, DECLARE, FETCH, the rest, ROLLBACK) through libpq.
constexpr int Pacote = 200;

int cursorBruto(PGconn *conn, std::pair<const apoio::Comando &, const apoio::Comando *> c, bool ateOFim)
{
    auto simples = [conn](const char *sql) {
        PGresult *r = PQexec(conn, sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        const QString msg = QString::fromUtf8(PQresultErrorMessage(r));
        if (!ok) {
            PQclear(r);
            throw db::Error(msg);
        }
        return r;
    };
    PQclear(simples("BEGIN READ ONLY ISOLATION LEVEL READ COMMITTED"));
    PQclear(simples("SET LOCAL cursor_tuple_fraction = 0.05"));
    apoio::Comando declara = c.first;
    declara.texto.prepend("DECLARE bench_lista NO SCROLL CURSOR FOR\n");
    declara.executa(conn, PGRES_COMMAND_OK);
    // The first packet; the rest, when it is asked for, at once, as db::Query::fetchAll
    // reads it: the walk's rest sorted after the last row read, otherwise the cursor's.
    const auto le = [](PGresult *r) {
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j)
                benchmark::DoNotOptimize(std::strlen(PQgetvalue(r, i, j)));
        return PQntuples(r);
    };
    PGresult *r = simples("FETCH FORWARD 200 FROM bench_lista");
    int linhas = le(r);
    if (ateOFim && linhas == Pacote) {
        if (c.second) {
            apoio::Comando resto = *c.second;
            for (const char *coluna : {"numero_solicitacao", "id_solicitacao_lote", "chave_solicitacao"}) {
                const int j = PQfnumber(r, coluna);
                resto.define(QStringLiteral("after_") + QLatin1String(coluna),
                             PQgetisnull(r, linhas - 1, j) ? nullptr : PQgetvalue(r, linhas - 1, j));
            }
            linhas += resto.executa(conn);
        } else {
            PGresult *tudo = simples("FETCH ALL FROM bench_lista");
            linhas += le(tudo);
            PQclear(tudo);
        }
    }
    PQclear(r);
    PQclear(simples("ROLLBACK"));
    return linhas;
}

void BM_ListaEmPacotes(benchmark::State &state, bool bruta)
{
    const bool ateOFim = state.range(1) != 0;
    Pesquisa p(int(state.range(0)), Pacote);
    int linhas = 0;
    const auto uma = [&] {
        if (bruta) {
            linhas = cursorBruto(conexao().conn, p.bruta(conexao().conn), ateOFim);
        } else {
            p.abre();
            if (ateOFim)
                p.lista.fetchAll();
            linhas = p.lista.recordCount();
            leTudo(p.lista);
            p.lista.close();
        }
    };
    apoio::mede(state, apoio::nomeDoCaso("ListaEmPacotes", bruta, state.range(0), ateOFim), uma);
    state.counters["linhas"] = linhas;
    if (!bruta)
        state.SetLabel(p.forma());
}

BENCHMARK(BM_ContagemPeriodo)->Arg(30)->Arg(365)->Apply([](auto *b) { apoio::porExecucao(b, 30); });
BENCHMARK_CAPTURE(BM_ListaLote, query, false)->Arg(30)->Arg(365)->Apply([](auto *b) { apoio::porExecucao(b, 40); });
BENCHMARK_CAPTURE(BM_ListaLote, libpq, true)->Arg(30)->Arg(365)->Apply([](auto *b) { apoio::porExecucao(b, 40); });
// Period in days, and whether the list is read to its end.
BENCHMARK_CAPTURE(BM_ListaEmPacotes, query, false)
    ->Args({30, 0})->Args({365, 0})->Args({1826, 0})->Args({365, 1})
    ->Apply([](auto *b) { apoio::porExecucao(b, 40); });
BENCHMARK_CAPTURE(BM_ListaEmPacotes, libpq, true)
    ->Args({30, 0})->Args({365, 0})->Args({1826, 0})->Args({365, 1})
    ->Apply([](auto *b) { apoio::porExecucao(b, 40); });

// EXPLAIN (ANALYZE, BUFFERS) of the list's two statements, with the parameter values
// exactly as the screen sends them.
void explica()
{
    for (int dias : {30, 365, 1826}) {
        Pesquisa p(dias, 0);
        for (const auto &[forma, comando] : {std::pair{"server's sort", &p.ordenadaBruta}, {"walk", &p.porPassosBruta}}) {
            const QByteArray titulo =
                QStringLiteral("MainTable, %1 days, company %2, %3").arg(dias).arg(conexao().empresa).arg(QLatin1String(forma)).toUtf8();
            comando->explica(conexao().conn, titulo.constData());
        }
    }
}

} // namespace

int main(int argc, char **argv) { return apoio::principal(argc, argv, explica); }
