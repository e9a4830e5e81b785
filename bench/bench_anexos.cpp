// A large attachment stored and read back, as the "Anexos" tab does it: the file read
// whole, inserted with the tab's statement (the content a binary parameter), read back
// with the view's statement in binary form and written into the private temporary
// folder. Reports the time and how much the process's resident memory grew over the
// file's size in each step (peak resident set, reset before each step; the largest of
// the repetitions, the first one included, before the client library's buffers have
// grown), and checks that the copy equals the file.
//
// Run (the attachment is added to demo request 1 inside a transaction that is rolled
// back, so nothing stays):
//   eval "$(scripts/pg env)"
//   build/bench/bench_anexos                       # 200 MB
//   QUIRA_BENCH_ANEXO_MB=50 build/bench/bench_anexos
// QUIRA_BENCH_DB names another database (default: quira, the demo database).

#include "db/Database.h"
#include "db/Error.h"
#include "db/Query.h"
#include "framework/PastaTemporaria.h"
#include "purchase/AnexosSolicitacao.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr double MB = 1024.0 * 1024.0;

// A figure of the process's memory from /proc/self/status, in bytes: "VmRSS:" the
// resident set now, "VmHWM:" its peak since the last reset.
double memoria(const std::string &chave)
{
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind(chave, 0) == 0)
            return std::stod(linha.substr(chave.size())) * 1024.0;
    return 0;
}
double picoResidente() { return memoria("VmHWM:"); }
double residente() { return memoria("VmRSS:"); }
void zeraPico()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Bancada {
    PGconn *conn = nullptr;
    std::unique_ptr<db::Database> database;
    QTemporaryDir pasta;
    QString arquivo;
    qint64 tamanho = 200ll * 1024 * 1024;
    QByteArray hash;
    QVariant ano, numero; // demo request 1

    Bancada()
    {
        const char *nome = std::getenv("QUIRA_BENCH_DB");
        const QByteArray info = QByteArray("dbname=") + (nome && *nome ? nome : "quira");
        conn = PQconnectdb(info.constData());
        if (PQstatus(conn) != CONNECTION_OK) {
            std::fprintf(stderr, "bench_anexos: %s\n(eval \"$(scripts/pg env)\" first)\n", PQerrorMessage(conn));
            std::exit(2);
        }
        if (const char *mb = std::getenv("QUIRA_BENCH_ANEXO_MB"))
            tamanho = qint64(std::atoi(mb)) * 1024 * 1024;
        database = std::make_unique<db::Database>();
        database->setAliasName(QStringLiteral("Data_Base"));
        database->attach(conn);
        db::Query s;
        s.setSql(QStringLiteral("select ano_solicitacao, numero_solicitacao from quira_mat.solicitacao_compra"
                                " where id_solicitacao_compra = 1"));
        s.open();
        ano = s.fieldByName(QStringLiteral("ano_solicitacao")).value();
        numero = s.fieldByName(QStringLiteral("numero_solicitacao")).value();
        // The file, written in pieces so that making it costs no memory.
        arquivo = pasta.filePath(QStringLiteral("desenho.pdf"));
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly))
            std::exit(2);
        QCryptographicHash h(QCryptographicHash::Md5);
        QRandomGenerator gerador(42);
        QByteArray pedaco(1024 * 1024, Qt::Uninitialized);
        for (qint64 escrito = 0; escrito < tamanho; escrito += pedaco.size()) {
            gerador.fillRange(reinterpret_cast<quint32 *>(pedaco.data()), pedaco.size() / 4);
            f.write(pedaco);
            h.addData(pedaco);
        }
        hash = h.result();
    }
    ~Bancada()
    {
        database->detach();
        PQfinish(conn);
    }
};

Bancada &bancada()
{
    static Bancada b;
    return b;
}

void BM_AnexoIdaEVolta(benchmark::State &state)
{
    Bancada &b = bancada();
    double gravar = 0, ler = 0, base = 0;
    for (auto _ : state) {
        db::Transaction transacao(*b.database);
        base = residente();
        zeraPico();
        {
            QFile f(b.arquivo);
            f.open(QIODevice::ReadOnly);
            const QByteArray conteudo = f.readAll();
            db::Query q;
            q.setSql(AnexosSolicitacao::sqlInsere());
            q.paramByName(QStringLiteral("id_solicitacao_compra_anexos")).setAsFloat(990000001);
            q.paramByName(QStringLiteral("ano_solicitacao")).setValue(b.ano);
            q.paramByName(QStringLiteral("numero_solicitacao")).setValue(b.numero);
            q.paramByName(QStringLiteral("nome_arquivo")).setAsString(QFileInfo(b.arquivo).fileName());
            q.paramByName(QStringLiteral("anexo")).setAsBlob(conteudo);
            q.paramByName(QStringLiteral("enviar_fornecedor")).setAsFloat(1);
            q.paramByName(QStringLiteral("usuario")).setAsString(QStringLiteral("bench"));
            q.paramByName(QStringLiteral("data")).setAsDateTime(QDateTime::currentDateTime());
            q.execSql();
        }
        gravar = std::max(gravar, picoResidente() - base);
        base = residente();
        zeraPico();
        {
            const db::Result r = b.database->execBinary(AnexosSolicitacao::sqlConteudo(), {{990000001.0, db::FieldType::Float}});
            const QByteArray conteudo = r.rawValue(0, 0);
            const QString copia = PastaTemporaria::grava(QStringLiteral("desenho.pdf"), conteudo);
            if (QCryptographicHash::hash(conteudo, QCryptographicHash::Md5) != b.hash) {
                state.SkipWithError("the copy differs from the file");
                break;
            }
            QFile::remove(copia);
        }
        ler = std::max(ler, picoResidente() - base);
        transacao.rollback();
    }
    state.counters["MB"] = double(b.tamanho) / MB;
    state.counters["grava_pico_MB"] = gravar / MB;
    state.counters["le_pico_MB"] = ler / MB;
    state.counters["grava_pico_x"] = gravar / double(b.tamanho);
    state.counters["le_pico_x"] = ler / double(b.tamanho);
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * b.tamanho);
}
BENCHMARK(BM_AnexoIdaEVolta)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
