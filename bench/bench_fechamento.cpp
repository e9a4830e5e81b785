// Closing a batch of 1 000 purchase requests on scale data, the closing report included:
// the batch detail's closing (FechamentoLote::Fecha: the batch row locked and saved
// through the batch list's update statement, the report query, the PDF rendered in
// memory and stored, one commit), and its two heavy parts on their own.
//
// Prepare the data once (bench/README.md):
//   bench/prepara_volume.sh                 # quira_bench, cloned from quira_template
// Run:
//   eval "$(scripts/pg env)"
//   build/bench/bench_fechamento
// The batch is created for the run (company 1, warehouse 2, today, every request
// awaiting approval, the materials of company 1's stock in turn) and removed afterwards.
// QUIRA_BENCH_DB names another database; QUIRA_BENCH_SOLICITACOES another batch size;
// QUIRA_BENCH_PDF a file for the PDF that BM_GeraPdf rendered last.

#include "db/Database.h"
#include "db/Error.h"
#include "db/Query.h"
#include "framework/Abort.h"
#include "purchase/FechamentoLote.h"
#include "purchase/RelatorioFechamento.h"
#include "purchase/U_SolicitacaoCompraLote.h"
#include "purchase/U_SolicitacaoCompraLoteDetalhe.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const double Lote = 990000001;

struct Bancada {
    PGconn *conn = nullptr;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<TF_SolicitacaoCompraLote> lista;
    TF_SolicitacaoCompraLoteDetalhe *detalhe = nullptr;
    std::unique_ptr<FechamentoLote> fechamento;
    int solicitacoes = 1000;

    void exec(const QString &sql) { database->exec(sql); }

    Bancada()
    {
        const char *nome = std::getenv("QUIRA_BENCH_DB");
        const QByteArray info = QByteArray("dbname=") + (nome && *nome ? nome : "quira_bench");
        conn = PQconnectdb(info.constData());
        if (PQstatus(conn) != CONNECTION_OK) {
            std::fprintf(stderr, "bench_fechamento: %s\n(run bench/prepara_volume.sh and eval \"$(scripts/pg env)\")\n",
                         PQerrorMessage(conn));
            std::exit(2);
        }
        if (const char *n = std::getenv("QUIRA_BENCH_SOLICITACOES"))
            solicitacoes = std::atoi(n);
        database = std::make_unique<db::Database>();
        database->setAliasName(QStringLiteral("Data_Base"));
        database->attach(conn);
        guard::setExceptionHandler([](const std::exception &e) { std::fprintf(stderr, "bench_fechamento: %s\n", e.what()); });
        criaLote();
        abreTelas();
    }

    ~Bancada()
    {
        fechamento.reset();
        lista.reset();
        try {
            removeLote();
        } catch (const db::Error &e) {
            std::fprintf(stderr, "bench_fechamento: %s\n", qPrintable(e.message()));
        }
        database->detach();
        PQfinish(conn);
    }

    void removeLote()
    {
        exec(QStringLiteral("delete from quira_mat.solicitacao_compra where id_solicitacao_lote = %1").arg(Lote, 0, 'f', 0));
        exec(QStringLiteral("delete from quira_mat.solicitacao_lote where id_solicitacao_lote = %1").arg(Lote, 0, 'f', 0));
    }

    void criaLote()
    {
        removeLote();
        exec(QStringLiteral("insert into quira_mat.solicitacao_lote (id_solicitacao_lote, codigo_empresa, data_solicitacao,"
                            " descricao, data_criacao, usuario_criacao, origem, tipo, codigo_almoxarifado,"
                            " codigo_funcionario, prioridade, uso_interno)"
                            " values (%1, 1, current_date, 'LOTE DE 1000 SOLICITAÇÕES', localtimestamp(0), 'ana', 'L', 1,"
                            " 2, 2, 0, 'Lote do benchmark de fechamento.')")
                 .arg(Lote, 0, 'f', 0));
        exec(QStringLiteral(
                 "insert into quira_mat.solicitacao_compra (ano_solicitacao, codigo_empresa, codigo_material, quantidade,"
                 " codigo_unidade_medida, marca, observacao, data, previsao_entrega, tipo, forma, origem, prioridade,"
                 " uso_interno, codigo_funcionario, codigo_almoxarifado, id_solicitacao_lote, aprovado)"
                 " select extract(year from current_date), 1, m.codigo_material, 1 + i % 50, m.codigo_unidade_medida,"
                 "        'MARCA ' || i % 7, case when i % 3 = 0 then 'Observação da solicitação ' || i end,"
                 "        current_date, current_date + 15, 1, 1, 'L', 0, 'Lote do benchmark de fechamento.', 2, 2, %1, 'P'"
                 "   from generate_series(1, %2) i"
                 "   join (select row_number() over (order by codigo_material) - 1 n, count(*) over () total,"
                 "                codigo_material, codigo_unidade_medida"
                 "           from quira_mat.material where aplicacao_direta = 0 and codigo_unidade_medida is not null) m"
                 "     on m.n = i % m.total")
                 .arg(Lote, 0, 'f', 0)
                 .arg(solicitacoes));
        exec(QStringLiteral("analyze quira_mat.solicitacao_compra"));
    }

    // The batch list searched on today's batches of company 1, standing on the batch,
    // and the batch detail working on it as when the list opens it.
    void abreTelas()
    {
        lista = std::make_unique<TF_SolicitacaoCompraLote>();
        db::Query &q = *lista->MainTable;
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("UTILIZA_BAIXA")).setAsInteger(0);
        const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(hoje);
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(hoje);
        for (const char *c : {"aguardando", "aprovada", "nao_aprovada", "em_compra", "comprada", "incompleta"})
            q.paramByName(QLatin1String(c)).setAsString(QStringLiteral("S"));
        q.open();
        if (!q.locate(QStringLiteral("ID_SOLICITACAO_LOTE"), Lote)) {
            std::fprintf(stderr, "bench_fechamento: the batch is not in the list\n");
            std::exit(2);
        }
        detalhe = lista->F_SolicitacaoCompraLoteDetalhe;
        detalhe->MainTable = &q;
        detalhe->Altera();
        fechamento = std::make_unique<FechamentoLote>(*detalhe, *detalhe->Relatorio);
    }

    bool fechado() const { return !detalhe->MainTable->fieldByName(QStringLiteral("usuario_fechamento")).isNull(); }
};

std::unique_ptr<Bancada> g_bancada;
Bancada &ambiente() { return *g_bancada; }

// The whole closing, as "Fechar" runs it after the question; each iteration reopens
// the batch first (not timed).
void BM_FechaLote(benchmark::State &state)
{
    Bancada &a = ambiente();
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (a.fechado())
            a.fechamento->Reabre();
        state.ResumeTiming();
        a.fechamento->Fecha();
        state.PauseTiming();
        bytes = qint64(RelatorioFechamento::Gravado(Lote).size());
        state.ResumeTiming();
    }
    state.counters["solicitacoes"] = a.solicitacoes;
    state.counters["pdf_kB"] = double(bytes) / 1024;
    state.counters["paginas"] = a.detalhe->Relatorio->pageCount();
}

// The report query alone.
void BM_ConsultaRelatorio(benchmark::State &state)
{
    Bancada &a = ambiente();
    db::Query &q = *a.detalhe->Relatorio->Q_Relatorio;
    q.paramByName(QStringLiteral("id_solicitacao_lote")).setAsFloat(Lote);
    int linhas = 0;
    for (auto _ : state) {
        q.close();
        q.open();
        linhas = q.recordCount();
    }
    state.counters["linhas"] = linhas;
}

// The PDF rendered in memory from the rows already read.
void BM_GeraPdf(benchmark::State &state)
{
    Bancada &a = ambiente();
    RelatorioFechamento &r = *a.detalhe->Relatorio;
    r.Q_Relatorio->close();
    r.Q_Relatorio->paramByName(QStringLiteral("id_solicitacao_lote")).setAsFloat(Lote);
    r.Q_Relatorio->open();
    QByteArray pdf;
    for (auto _ : state)
        pdf = r.pdfData();
    state.counters["pdf_kB"] = double(pdf.size()) / 1024;
    // QUIRA_BENCH_PDF names a file to keep the last PDF in (to compare renderings).
    if (const char *arquivo = std::getenv("QUIRA_BENCH_PDF"); arquivo && *arquivo) {
        QFile f(QString::fromLocal8Bit(arquivo));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(pdf);
    }
    state.counters["paginas"] = r.pageCount();
}

BENCHMARK(BM_ConsultaRelatorio)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_GeraPdf)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_FechaLote)->Unit(benchmark::kMillisecond)->MinTime(5);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        g_bancada = std::make_unique<Bancada>();
        benchmark::RunSpecifiedBenchmarks();
        g_bancada.reset();
    } catch (const db::Error &e) {
        std::fprintf(stderr, "bench_fechamento: %s\n", qPrintable(e.message()));
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
