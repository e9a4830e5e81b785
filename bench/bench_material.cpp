// The statements of the material check, the stock panel, the material lookup and the
// pending-requests view on the ERP-sized database, each run through db::Query as the
// screens run them and, in the same run, sent raw through libpq.
//
// Prepare the data once (bench/README.md):
//   bench/prepara_volume.sh --erp            # quira_erp, cloned from quira_template
// Run:
//   eval "$(scripts/pg env)"; set -a; . .pg/secrets.env; set +a
//   build/bench/bench_material               # timings (mean, median, p95, max of 60 runs)
//   build/bench/bench_material --explain     # EXPLAIN (ANALYZE, BUFFERS) of every statement
// QUIRA_BENCH_DB names another database; QUIRA_BENCH_USER the login whose rights the
// lookup follows (default ana); QUIRA_BENCH_MATERIAL the material (default: the one
// with the most stock movements).

#include "apoio.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_QUIRA.h"
#include "purchase/SqlMaterial.h"

#include <QStringList>

namespace {

struct Contexto {
    apoio::Conexao c{"quira_erp"};
    double material = 0;
    double almoxarifado = 0;
    double empresa = 1;
    double ano = 0, numero = 0;

    Contexto()
    {
        db::Query q;
        if (const char *m = std::getenv("QUIRA_BENCH_MATERIAL"))
            material = std::atof(m);
        else {
            q.setSql(QStringLiteral("select codigo_material from quira_mat.movimento_estoque"
                                    " where id_movimento_estoque % 100 = 0 group by 1 order by count(*) desc limit 1"));
            q.open();
            material = q.fieldByName(QStringLiteral("codigo_material")).asFloat();
        }
        // The material's default warehouse and its company; the latest request for it.
        q.setSql(QStringLiteral("select m.codigo_almoxarifado, a.codigo_empresa,"
                                "       (select max(array[s.ano_solicitacao, s.numero_solicitacao]) from quira_mat.solicitacao_compra s"
                                "         where s.codigo_material = m.codigo_material and s.codigo_empresa = a.codigo_empresa) chave"
                                "  from quira_mat.material m join quira_mat.almoxarifado a using (codigo_almoxarifado)"
                                " where m.codigo_material = :m"));
        q.paramByName(QStringLiteral("m")).setAsFloat(material);
        q.open();
        almoxarifado = q.fieldByName(QStringLiteral("codigo_almoxarifado")).asFloat();
        empresa = q.fieldByName(QStringLiteral("codigo_empresa")).asFloat();
        const QStringList chave = q.fieldByName(QStringLiteral("chave")).asString().remove('{').remove('}').split(',');
        ano = chave.value(0).toDouble();
        numero = chave.value(1).toDouble();
    }
};

Contexto &ctx()
{
    static Contexto c;
    return c;
}

using Preparo = std::function<void(db::Query &)>;

// A statement with its parameters, ready to open.
struct Instrucao {
    const char *nome;
    QStringList sql;
    Preparo parametros;
};


// The material check's statements in their order (blocked, stock records, permission,
// names) and the stock panel's, for the busy material in its default warehouse.
std::vector<Instrucao> verificacao()
{
    ctx(); // the connection first
    const auto material = [](const char *p) {
        return [p](db::Query &q) { q.paramByName(QLatin1String(p)).setAsFloat(ctx().material); };
    };
    return {
        {"bloqueio", SqlMaterialEstaBloqueado(), material("CODIGO_MATERIAL")},
        {"estoque (PRG #1598)", SqlMaterial::estoqueDoMaterial(true, true),
         [](db::Query &q) {
             const Contexto &x = ctx();
             q.paramByName(QStringLiteral("COD_MATERIAL")).setAsFloat(x.material);
             q.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setAsFloat(x.almoxarifado);
         }},
        {"q_validacao", SqlMaterial::validacao(), material("cod_material")},
        {"Q_Pesquisa_Material", SqlMaterial::pesquisaMaterial(), material("material")},
        {"AtualizaPainelEstoque", SqlMaterial::painelEstoque(),
         [](db::Query &q) {
             const Contexto &x = ctx();
             q.paramByName(QStringLiteral("codigo_material")).setAsFloat(x.material);
             q.paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(x.almoxarifado);
             q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(x.empresa);
             q.paramByName(QStringLiteral("data_solicitacao")).setAsDateTime(x.c.hoje);
             q.paramByName(QStringLiteral("ano_solicitacao")).setAsFloat(x.ano);
             q.paramByName(QStringLiteral("numero_solicitacao")).setAsFloat(x.numero);
         }},
    };
}

// The lookup dialog's text around the caller's SELECT, optionally with a search
// condition (as the dialog writes it) and a row limit.
QStringList pesquisa(const QString &condicao = {}, const QString &limite = {})
{
    QStringList l{QStringLiteral("SELECT * FROM ("), SqlMaterial::pesquisaMateriais(false, true), QStringLiteral(") T"),
                  QStringLiteral("/* Clausula WHERE */")};
    if (!condicao.isEmpty())
        l << condicao;
    l << QStringLiteral("/* Clausula ORDER BY */");
    if (!limite.isEmpty())
        l << limite;
    return l;
}

const QString Contendo = QStringLiteral("WHERE Upper(\"Descrição\") LIKE :VALOR_PESQUISA ESCAPE ''");

std::vector<Instrucao> pesquisas()
{
    ctx(); // the connection first
    const auto valor = [](const char *v) {
        return [v](db::Query &q) { q.paramByName(QStringLiteral("VALOR_PESQUISA")).setAsString(QString::fromUtf8(v)); };
    };
    return {{"pesquisa: abertura inteira", pesquisa(), {}},
            {"pesquisa: primeira tela (100 linhas)", pesquisa({}, QStringLiteral("LIMIT 100")), {}},
            {"pesquisa: Contendo ROLAMENTO", pesquisa(Contendo), valor("%ROLAMENTO%")},
            {"pesquisa: Contendo ROLAMENTO DE ESFERAS", pesquisa(Contendo), valor("%ROLAMENTO DE ESFERAS%")}};
}

Instrucao pendentes()
{
    ctx(); // the connection first
    return {"Q_SolicitacoesPendentes", SqlMaterial::solicitacoesPendentes(), [](db::Query &q) {
                const Contexto &x = ctx();
                q.paramByName(QStringLiteral("p_codigo_material")).setAsFloat(x.material);
                q.paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(x.empresa);
                q.paramByName(QStringLiteral("p_codigo_almoxarifado")).setAsFloat(0);
                q.paramByName(QStringLiteral("p_data_base")).setAsDateTime(x.c.hoje);
                q.paramByName(QStringLiteral("p_ano_solicitacao")).setAsFloat(x.ano);
                q.paramByName(QStringLiteral("p_numero_solicitacao")).setAsFloat(x.numero);
            }};
}

// As a screen does it: a temporary query per statement, parameters bound, opened and
// its fields read.
int pelaQuery(const Instrucao &i)
{
    db::Query q;
    q.setSql(i.sql);
    if (i.parametros)
        i.parametros(q);
    q.open();
    for (q.first(); !q.eof(); q.next())
        for (int c = 0; c < q.fieldCount(); ++c)
            benchmark::DoNotOptimize(q.field(c).value());
    return q.recordCount();
}

apoio::Comando comando(const Instrucao &i)
{
    db::Query q;
    q.setSql(i.sql);
    if (i.parametros)
        i.parametros(q);
    return apoio::Comando(q);
}

// Write-off mode (1, the demo's configuration) or not (0) for the pending view.
void modoBaixa(int modo)
{
    db::Query q;
    q.setSql(QStringLiteral("update quira.config_quira set utiliza_baixa_solicit_compra = :m"));
    q.paramByName(QStringLiteral("m")).setAsInteger(modo);
    q.execSql();
}

void BM_Verificacao(benchmark::State &state, bool bruta)
{
    const std::vector<Instrucao> is = verificacao();
    std::vector<apoio::Comando> cs;
    for (const Instrucao &i : is)
        cs.push_back(comando(i));
    const auto uma = [&] {
        if (bruta)
            for (const apoio::Comando &c : cs)
                c.executa(ctx().c.conn);
        else
            for (const Instrucao &i : is)
                pelaQuery(i);
    };
    apoio::mede(state, apoio::nomeDoCaso("Verificacao", bruta), uma);
    state.counters["material"] = ctx().material;
}

// Each statement of the check and the panel on its own (raw).
void BM_Etapa(benchmark::State &state)
{
    const Instrucao i = verificacao().at(std::size_t(state.range(0)));
    const apoio::Comando c = comando(i);
    for (auto _ : state)
        c.executa(ctx().c.conn);
    state.SetLabel(i.nome);
}

void BM_Pesquisa(benchmark::State &state, bool bruta)
{
    const Instrucao i = pesquisas().at(std::size_t(state.range(0)));
    const apoio::Comando c = comando(i);
    int linhas = 0;
    const auto uma = [&] { linhas = bruta ? c.executa(ctx().c.conn) : pelaQuery(i); };
    apoio::mede(state, apoio::nomeDoCaso("Pesquisa", bruta, state.range(0)), uma);
    state.SetLabel(i.nome);
    state.counters["linhas"] = linhas;
}

// The lookup dialog's list as it reads it: the first packet of rows through a cursor
// (BEGIN READ ONLY, DECLARE, FETCH), the rows read, the cursor's end (ROLLBACK); with
// range(1) = 1 also the next packet, as a scroll to the end of the first asks. range(0)
// is the lookup statement (0: the whole opening, 2: a broad "contains" search).
void BM_PesquisaEmPacotes(benchmark::State &state)
{
    const Instrucao i = pesquisas().at(std::size_t(state.range(0)));
    int linhas = 0;
    for (auto _ : state) {
        db::Query q;
        q.setPacketRecords(TF_PesquisaGlobal5::LinhasPorPacote);
        q.setSql(i.sql);
        if (i.parametros)
            i.parametros(q);
        q.open();
        if (state.range(1))
            q.fetchMore();
        for (int r = 0; r < q.recordCount(); ++r)
            for (int c = 0; c < q.fieldCount(); ++c)
                benchmark::DoNotOptimize(q.valueAt(r, c));
        linhas = q.recordCount();
        q.close();
    }
    state.SetLabel(std::string(i.nome) + (state.range(1) ? ", em pacotes, dois" : ", em pacotes, o primeiro"));
    state.counters["linhas"] = linhas;
}

void BM_Pendentes(benchmark::State &state, bool bruta)
{
    const Instrucao i = pendentes(); // the connection first: modoBaixa writes through it
    modoBaixa(int(state.range(0)));
    const apoio::Comando c = comando(i);
    int linhas = 0;
    const auto uma = [&] { linhas = bruta ? c.executa(ctx().c.conn) : pelaQuery(i); };
    apoio::mede(state, apoio::nomeDoCaso("Pendentes", bruta, state.range(0)), uma);
    modoBaixa(1);
    state.SetLabel(state.range(0) ? "modo baixa" : "sem baixa");
    state.counters["linhas"] = linhas;
}

BENCHMARK_CAPTURE(BM_Verificacao, query, false)->Apply([](auto *b) { apoio::porExecucao(b, 100); });
BENCHMARK_CAPTURE(BM_Verificacao, libpq, true)->Apply([](auto *b) { apoio::porExecucao(b, 100); });
BENCHMARK(BM_Etapa)->DenseRange(0, 4)->Apply([](auto *b) { apoio::porExecucao(b, 40); });
BENCHMARK_CAPTURE(BM_Pesquisa, query, false)->DenseRange(0, 3)->Apply([](auto *b) { apoio::porExecucao(b, 40); });
BENCHMARK_CAPTURE(BM_Pesquisa, libpq, true)->DenseRange(0, 3)->Apply([](auto *b) { apoio::porExecucao(b, 40); });
BENCHMARK(BM_PesquisaEmPacotes)->Args({0, 0})->Args({0, 1})->Args({2, 0})->Apply([](auto *b) { apoio::porExecucao(b, 40); });
BENCHMARK_CAPTURE(BM_Pendentes, query, false)->Arg(1)->Arg(0)->Apply([](auto *b) { apoio::porExecucao(b); });
BENCHMARK_CAPTURE(BM_Pendentes, libpq, true)->Arg(1)->Arg(0)->Apply([](auto *b) { apoio::porExecucao(b); });

void explica()
{
    std::printf("material %.0f, warehouse %.0f, company %.0f, request %.0f/%.0f\n\n", ctx().material, ctx().almoxarifado,
                ctx().empresa, ctx().ano, ctx().numero);
    for (const Instrucao &i : verificacao())
        comando(i).explica(ctx().c.conn, i.nome);
    for (const Instrucao &i : pesquisas())
        comando(i).explica(ctx().c.conn, i.nome);
    for (int modo : {1, 0}) {
        modoBaixa(modo);
        comando(pendentes()).explica(ctx().c.conn, modo ? "Q_SolicitacoesPendentes, modo baixa" : "Q_SolicitacoesPendentes, sem baixa");
    }
    modoBaixa(1);
}

} // namespace

int main(int argc, char **argv) { return apoio::principal(argc, argv, explica); }
