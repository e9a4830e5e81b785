// Saving a request of a batch from its entry screen: "Grava" of the request entry screen
// on the batch detail's request query (transaction, post with the whole validation before
// it, the update statement, commit), beside the very statements that save sent, replayed
// raw through libpq in the same run.
//
// The statements are recorded by wrapping libpq's PQexecParams in this program: every
// statement of the module goes through it, so the raw replay is exactly what one save
// sends (text, parameter types and values), the row version of the update renewed each
// time.
//
// Prepare the data once (bench/README.md):
//   bench/prepara_volume.sh                 # quira_bench (121 000 requests)
// Run, in the session of the demo user ana with the role (its password from the cluster's secrets):
//   eval "$(scripts/pg env)"; set -a; . .pg/secrets.env; set +a
//   build/bench/bench_gravacao              # timings (mean, median, p95, max of 100 saves)
//   build/bench/bench_gravacao --explain    # the statements of one save, with their plans
// QUIRA_BENCH_DB names another database (quira_erp for the ERP-sized one).

#include "apoio.h"

#include "framework/UiServices.h"
#include "framework/U_QUIRA.h"
#include "purchase/U_Detalhe_Solicitacao_Compra_Usuario.h"
#include "purchase/U_SolicitacaoCompraLoteDetalhe.h"

#include <QApplication>
#include <dlfcn.h>

namespace {

// One statement as it was sent.
struct Instrucao {
    QByteArray texto;
    std::vector<Oid> tipos;
    std::vector<QByteArray> valores;
    std::vector<bool> nulos;
    std::vector<int> tamanhos, formatos;
};

std::vector<Instrucao> *g_gravando = nullptr;

using ExecParams = PGresult *(*)(PGconn *, const char *, int, const Oid *, const char *const *, const int *,
                                 const int *, int);
ExecParams libpq()
{
    static const auto real = reinterpret_cast<ExecParams>(dlsym(RTLD_NEXT, "PQexecParams"));
    return real;
}

} // namespace

// Every statement of the module passes here on its way to libpq.
extern "C" PGresult *PQexecParams(PGconn *conn, const char *command, int nParams, const Oid *paramTypes,
                                  const char *const *paramValues, const int *paramLengths, const int *paramFormats,
                                  int resultFormat)
{
    if (g_gravando) {
        Instrucao i;
        i.texto = command;
        for (int k = 0; k < nParams; ++k) {
            i.tipos.push_back(paramTypes ? paramTypes[k] : 0);
            const bool binario = paramFormats && paramFormats[k] == 1;
            i.nulos.push_back(!paramValues[k]);
            i.valores.push_back(!paramValues[k] ? QByteArray()
                                                : binario ? QByteArray(paramValues[k], paramLengths[k])
                                                          : QByteArray(paramValues[k]));
            i.tamanhos.push_back(paramLengths ? paramLengths[k] : 0);
            i.formatos.push_back(paramFormats ? paramFormats[k] : 0);
        }
        g_gravando->push_back(std::move(i));
    }
    return libpq()(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
}

namespace {

// Any message means the save was refused: the data is not what the benchmark expects.
class SemMensagens : public UiServices {
public:
    void message(const QString &text, Kind, QWidget *) override
    {
        throw db::Error(QStringLiteral("the save was refused: ") + text);
    }
    int confirm(const QString &text, Buttons, Kind, QWidget *) override
    {
        throw db::Error(QStringLiteral("unexpected question: ") + text);
    }
    QString openFileName(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    bool shellOpen(const QString &) override { return false; }
    void setClipboardText(const QString &) override {}
    QString clipboardText() override { return {}; }
    bool print(const std::function<void(QPrinter &)> &, bool, QWidget *) override { return false; }
    void setBusy(bool) override {}
};

// The connection of the demo user ana with the role enabled, as the host hands it over;
// a batch of company 1 (approval-authority rules on) in warehouse 2 with two stock
// requests: the one saved (material 1001, awaiting approval) and the reference of the
// rule check (material 1002), made for the run and removed afterwards.
struct Contexto {
    PGconn *conn = nullptr;
    std::unique_ptr<db::Database> database;
    double lote = 0, solicitacao = 0;
    std::unique_ptr<db::Query> cabecalho;
    std::unique_ptr<TF_SolicitacaoCompraLoteDetalhe> detalhe;
    TF_Detalhe_Solicitacao_Compra_Usuario *entrada = nullptr;
    std::vector<Instrucao> instrucoes; // one save's statements

    Contexto()
    {
        const char *nome = std::getenv("QUIRA_BENCH_DB");
        const QByteArray info = QByteArray("dbname=") + (nome && *nome ? nome : "quira_bench");
        conn = PQconnectdb(info.constData());
        if (PQstatus(conn) != CONNECTION_OK) {
            std::fprintf(stderr, "%s\n(run bench/prepara_volume.sh and eval \"$(scripts/pg env)\")\n", PQerrorMessage(conn));
            std::exit(2);
        }
        database = std::make_unique<db::Database>();
        database->setAliasName(QStringLiteral("Data_Base"));
        database->attach(conn);
        apoio::sessaoDoUsuario(*database);
        UiServices::install(std::make_unique<SemMensagens>());

        db::Query q;
        q.setSql(QStringLiteral("insert into quira_mat.solicitacao_lote (codigo_empresa, data_solicitacao, descricao, tipo,"
                                " codigo_almoxarifado, codigo_funcionario) values (1, date_trunc('day', localtimestamp(0)),"
                                " 'BENCH_GRAVACAO', 1, 2, 2) returning id_solicitacao_lote"));
        q.open();
        lote = q.field(0).asFloat();
        q.setSql(QStringLiteral("insert into quira_mat.solicitacao_compra (codigo_empresa, codigo_material, quantidade, data,"
                                " previsao_entrega, tipo, forma, origem, codigo_funcionario, codigo_almoxarifado,"
                                " id_solicitacao_lote, codigo_objeto_custo_orcamento, codigo_empenho, aprovado,"
                                " codigo_unidade_medida)"
                                " select 1, m, 5, date_trunc('day', localtimestamp(0)), date_trunc('day', localtimestamp(0))"
                                " + interval '7 days', 1, 1, 'L', 2, 2, :lote, 102, 110401, 'P', 'PC'"
                                " from unnest(array[1002, 1001]) m returning id_solicitacao_compra"));
        q.paramByName(QStringLiteral("lote")).setAsFloat(lote);
        q.open();
        q.last();
        solicitacao = q.field(0).asFloat();

        cabecalho = std::make_unique<db::Query>();
        cabecalho->setSql(QStringLiteral("select * from quira_mat.solicitacao_lote where id_solicitacao_lote = :lote"));
        cabecalho->paramByName(QStringLiteral("lote")).setAsFloat(lote);
        cabecalho->open();
        detalhe = std::make_unique<TF_SolicitacaoCompraLoteDetalhe>();
        detalhe->MainTable = cabecalho.get();
        detalhe->ReabreSolicitacoes();
        entrada = new TF_Detalhe_Solicitacao_Compra_Usuario(detalhe.get());
        detalhe->F_Detalhe_Solicitacao_Compra_Usuario = entrada;
        entrada->vOrigem = QStringLiteral("L");
        entrada->MainTable = detalhe->Q_SolicitacaoCompra;
        entrada->dsSolicitacaoCompra->setDataSet(entrada->MainTable);
        entrada->plano_contas_unificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
        entrada->Utiliza_Baixa_Solicit_Compra = ValorConfiguracao(QStringLiteral("Utiliza_Baixa_Solicit_Compra")).toInt();

        // One save to warm up, one recorded.
        grava(6);
        instrucoes.clear();
        g_gravando = &instrucoes;
        grava(5);
        g_gravando = nullptr;
    }

    ~Contexto()
    {
        entrada = nullptr;
        detalhe.reset();
        cabecalho.reset();
        try {
            database->exec(QStringLiteral("delete from quira_mat.solicitacao_compra where id_solicitacao_lote = $1"),
                           {{lote, db::FieldType::Float}});
            database->exec(QStringLiteral("delete from quira_mat.solicitacao_lote where id_solicitacao_lote = $1"),
                           {{lote, db::FieldType::Float}});
        } catch (const db::Error &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        }
        database->detach();
        PQfinish(conn);
    }

    // The request changed and saved as the entry screen's "Grava" saves it.
    void grava(double quantidade)
    {
        db::Query &q = *detalhe->Q_SolicitacaoCompra;
        if (!q.locate(QStringLiteral("ID_SOLICITACAO_COMPRA"), solicitacao))
            throw db::Error(QStringLiteral("the request of the run is not listed"));
        q.edit();
        q.fieldByName(QStringLiteral("QUANTIDADE")).setValue(quantidade);
        entrada->Grava();
    }

    // The recorded save replayed raw; the update takes the row version of the last one.
    void replay(QByteArray &versao)
    {
        for (Instrucao &i : instrucoes) {
            const bool atualiza = i.texto.startsWith("UPDATE /*PRG# 2076*/ QUIRA_MAT.SOLICITACAO_COMPRA");
            if (atualiza)
                i.valores.back() = versao;
            std::vector<const char *> ponteiros;
            for (std::size_t k = 0; k < i.valores.size(); ++k)
                ponteiros.push_back(i.nulos[k] ? nullptr : i.valores[k].constData());
            PGresult *r = libpq()(conn, i.texto.constData(), int(ponteiros.size()), i.tipos.data(), ponteiros.data(),
                                  i.tamanhos.data(), i.formatos.data(), 0);
            const ExecStatusType st = PQresultStatus(r);
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
                const QString msg = QString::fromUtf8(PQresultErrorMessage(r));
                PQclear(r);
                throw db::Error(msg);
            }
            std::size_t soma = 0;
            for (int l = 0; l < PQntuples(r); ++l)
                for (int c = 0; c < PQnfields(r); ++c)
                    soma += std::strlen(PQgetvalue(r, l, c));
            benchmark::DoNotOptimize(soma);
            if (atualiza) {
                if (PQntuples(r) != 1) {
                    PQclear(r);
                    throw db::Error(QStringLiteral("the raw update changed no row"));
                }
                versao = PQgetvalue(r, 0, 0);
            }
            PQclear(r);
        }
    }

    QByteArray versaoAtual()
    {
        db::Query q;
        q.setSql(QStringLiteral("select versao_registro from quira_mat.solicitacao_compra where id_solicitacao_compra = :s"));
        q.paramByName(QStringLiteral("s")).setAsFloat(solicitacao);
        q.open();
        return q.field(0).asString().toUtf8();
    }
};

// Made at its first use, gone before the application object.
std::unique_ptr<Contexto> g_contexto;
Contexto &ctx()
{
    if (!g_contexto)
        g_contexto = std::make_unique<Contexto>();
    return *g_contexto;
}

void BM_Gravacao(benchmark::State &state, bool bruta)
{
    Contexto &c = ctx();
    // Before the raw runs the screen's record is read again, so the next screen save
    // finds the version the raw updates left.
    QByteArray versao = c.versaoAtual();
    double quantidade = 5;
    for (auto _ : state) {
        quantidade = quantidade == 5 ? 6 : 5;
        if (bruta)
            c.replay(versao);
        else
            c.grava(quantidade);
    }
    if (bruta)
        c.detalhe->ReabreSolicitacoes();
    state.counters["instrucoes"] = double(c.instrucoes.size());
}

BENCHMARK_CAPTURE(BM_Gravacao, query, false)->Apply([](auto *b) { apoio::porExecucao(b, 100); });
BENCHMARK_CAPTURE(BM_Gravacao, libpq, true)->Apply([](auto *b) { apoio::porExecucao(b, 100); });

// The statements of one save, in order, with the plans of the queries.
void explica()
{
    Contexto &c = ctx();
    int n = 0;
    for (const Instrucao &i : c.instrucoes) {
        std::printf("=== %d: %s\n", ++n, i.texto.constData());
        if (!i.texto.trimmed().toUpper().startsWith("SELECT"))
            continue;
        std::vector<const char *> ponteiros;
        for (std::size_t k = 0; k < i.valores.size(); ++k)
            ponteiros.push_back(i.nulos[k] ? nullptr : i.valores[k].constData());
        const QByteArray e = "EXPLAIN (ANALYZE, BUFFERS) " + i.texto;
        PGresult *r = libpq()(c.conn, e.constData(), int(ponteiros.size()), i.tipos.data(), ponteiros.data(),
                              i.tamanhos.data(), i.formatos.data(), 0);
        for (int l = 0; l < PQntuples(r); ++l)
            std::printf("%s\n", PQgetvalue(r, l, 0));
        PQclear(r);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int r = apoio::principal(argc, argv, explica);
    g_contexto.reset();
    return r;
}
