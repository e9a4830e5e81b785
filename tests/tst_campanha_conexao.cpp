// The connection killed under a save: a campaign of 100 terminations of the module's
// backend, with a fixed seed, at a random statement of three saves (the batch header
// saved with its propagation into the requests, a request saved on the entry screen, a
// batch closed with its report): before the transaction begins, between its
// statements, right before COMMIT. Every time the database holds none of the change,
// the user is told the connection was lost, the screen still holds what was typed, and
// after attaching a fresh connection the same save, done again, applies exactly once.
#include "tst_entrada_apoio.h"

#include "db/Error.h"
#include "db/StatementLog.h"
#include "framework/Abort.h"
#include "framework/UiServices.h"

#include <QLabel>
#include <QRandomGenerator>
#include <libpq-fe.h>

namespace {

constexpr quint32 Semente = 20261215;
constexpr int Execucoes = 100;

// Terminates the module's backend right before its `alvo`-th statement since armed (or
// before COMMIT, when the save has fewer statements than calibrated), and remembers
// where. Unarmed, it only counts.
struct Matador {
    const TestDatabase &banco;
    db::Database &database;
    int alvo = 0;
    int contados = 0;
    bool naTransacao = false;
    QString ondeMatou;   // "antes do BEGIN", "entre comandos", "antes do COMMIT"
    QStringList comandos; // the first word of every statement seen

    Matador(const TestDatabase &b, db::Database &d) : banco(b), database(d)
    {
        db::setStatementObserver([this](db::Database &d, const QString &sql, const std::vector<db::BoundValue> &) {
            if (&d == &database)
                visto(sql);
        });
    }
    ~Matador() { db::setStatementObserver({}); }

    void arma(int n)
    {
        alvo = n;
        contados = 0;
        naTransacao = false;
        ondeMatou.clear();
        comandos.clear();
    }

    void visto(const QString &sql)
    {
        const QString comando = sql.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
        comandos << comando;
        ++contados;
        const bool commit = comando == QLatin1String("COMMIT");
        if (alvo > 0 && ondeMatou.isEmpty() && (contados == alvo || (commit && contados > alvo))) {
            ondeMatou = commit ? QStringLiteral("antes do COMMIT")
                        : naTransacao ? QStringLiteral("entre comandos")
                                      : QStringLiteral("antes do BEGIN");
            // Waits until the backend is gone: the statement goes to a dead connection.
            TestDatabase::execOn(banco.superuser(), QStringLiteral("select pg_terminate_backend(%1, 5000)")
                                                        .arg(PQbackendPID(database.handle())));
        }
        if (comando == QLatin1String("BEGIN"))
            naTransacao = true;
    }

    // The positions (1-based) of BEGIN and COMMIT among the statements counted.
    int posicao(const char *comando) const { return int(comandos.indexOf(QLatin1String(comando))) + 1; }
};

// One kind of save: how to do it on a shown batch list with input `n`, what of the
// database it changes (without row versions) and the sum of those rows' versions.
struct Operacao {
    QString nome;
    std::function<QString()> conteudo;
    std::function<int()> versoes;
    std::function<QString(int n)> esperado;
    // Opens the screen, types input n, saves (the matador armed right before the click),
    // and runs `depois` on the screen; returns whether the screen opened.
    std::function<bool(LoteFixture &, int n, const std::function<void()> &arma, const std::function<void(QWidget &)> &depois)> grava;
};

const QString Perdida = db::mensagens::conexaoPerdida();

} // namespace

class tst_CampanhaConexao : public QObject {
    Q_OBJECT
private slots:
    void conexaoEncerrada();
};

void tst_CampanhaConexao::conexaoEncerrada()
{
    LoteFixture x;
    x.mostra();
    ModuleFixture &f = x.f;
    Matador matador(f.database, *f.dataModule->Database1);

    const QString lote = QStringLiteral("quira_mat.solicitacao_lote where id_solicitacao_lote = 1");
    const QString pedidos = QStringLiteral("quira_mat.solicitacao_compra where id_solicitacao_lote = 1");
    // Input n: description "CAMPANHA n" and the other priority (a change every time,
    // copied into the requests).
    auto outraPrioridade = [&] { return f.scalar("select prioridade from " + lote).toInt() == 1 ? 0 : 1; };
    int prioridadeDigitada = 0;

    QList<Operacao> operacoes;
    operacoes << Operacao{
        QStringLiteral("cabeçalho com propagação"),
        [&] {
            return f.scalar("select descricao || '|' || prioridade || '|' || (select string_agg("
                            "prioridade::text, ',' order by id_solicitacao_compra) from " + pedidos + ") from " + lote);
        },
        [&] {
            return f.scalar("select versao_registro + (select sum(versao_registro) from " + pedidos + ") from " + lote).toInt();
        },
        [&](int n) {
            return QStringLiteral("CAMPANHA %1|%2|%2,%2").arg(n).arg(prioridadeDigitada);
        },
        [&](LoteFixture &l, int n, const std::function<void()> &arma, const std::function<void(QWidget &)> &depois) {
            return noDetalheDoLote(l, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
                d.MainTable->fieldByName("DESCRICAO").setAsString(QStringLiteral("CAMPANHA %1").arg(n));
                d.MainTable->fieldByName("PRIORIDADE").setAsFloat(prioridadeDigitada);
                arma();
                d.B_Grava->click();
                depois(d);
            });
        }};
    operacoes << Operacao{
        QStringLiteral("solicitação"),
        [&] { return f.scalar("select quantidade from quira_mat.solicitacao_compra where id_solicitacao_compra = 1"); },
        [&] { return f.scalar("select versao_registro from quira_mat.solicitacao_compra where id_solicitacao_compra = 1").toInt(); },
        [&](int n) { return QStringLiteral("%1.0000").arg(n + 1); },
        [&](LoteFixture &l, int n, const std::function<void()> &arma, const std::function<void(QWidget &)> &depois) {
            return noLote(l, 1, 1, [&](Entrada &e) {
                if (e.MainTable->state() == db::Query::State::Browse)
                    e.MainTable->edit();
                e.MainTable->fieldByName("QUANTIDADE").setAsFloat(n + 1);
                arma();
                ScreenForm::clica(e.B_Grava);
                depois(e);
            });
        }};
    operacoes << Operacao{
        QStringLiteral("fechamento do lote"),
        [&] {
            return f.scalar("select coalesce(usuario_fechamento, '-') || '|' || (data_fechamento is not null) || '|'"
                            " || (relatorio_aprovacao is not null) || '|' || descricao from " + lote);
        },
        [&] { return f.scalar("select versao_registro from " + lote).toInt(); },
        [&](int n) { return QStringLiteral("ana|true|true|FECHAMENTO %1").arg(n); },
        [&](LoteFixture &l, int n, const std::function<void()> &arma, const std::function<void(QWidget &)> &depois) {
            return noDetalheDoLote(l, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
                d.MainTable->fieldByName("DESCRICAO").setAsString(QStringLiteral("FECHAMENTO %1").arg(n));
                f.ui->answer(UiServices::mrYes);
                arma();
                d.btnFecharReabrir->click();
                depois(d);
            });
        }};
    // Batch 1 open again after a saved closing: every save starts on the open batch.
    auto reabreLote = [&] {
        f.exec("update quira_mat.solicitacao_lote set usuario_fechamento = null, data_fechamento = null,"
               " relatorio_aprovacao = null where id_solicitacao_lote = 1 and usuario_fechamento is not null");
    };

    // The same save, done again on a fresh connection, applies exactly once: what it
    // writes, and the row versions moved as far as one save moves them.
    QList<int> passosDeVersao;
    auto gravaDeNovo = [&](Operacao &op, int n, int &passo) {
        f.errors.clear();
        f.ui->entries.clear();
        reabreLote();
        x.lista->B_LocalizaClick(x.lista->B_Localiza); // the list as the database now holds it
        const int antes = op.versoes();
        // Counted from the click on, as the campaign arms it.
        if (!op.grava(x, n, [&] { matador.arma(0); }, [](QWidget &) {}))
            QTest::qFail("the screen did not open", __FILE__, __LINE__);
        QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
        QVERIFY2(op.conteudo() == op.esperado(n), qPrintable(QStringLiteral("%1: %2 instead of %3; messages: %4; statements: %5")
                                                                 .arg(op.nome, op.conteudo(), op.esperado(n),
                                                                      f.ui->messages().join(" / "), matador.comandos.join(' '))));
        passo = op.versoes() - antes;
    };

    // Calibration: each save done once, counting its statements.
    QList<QPair<int, int>> posicoes; // BEGIN, COMMIT
    for (int o = 0; o < operacoes.size(); ++o) {
        prioridadeDigitada = outraPrioridade();
        int passo = 0;
        gravaDeNovo(operacoes[o], 1000 + o, passo);
        if (QTest::currentTestFailed())
            return;
        passosDeVersao << passo;
        QVERIFY(passo > 0);
        const int begin = matador.posicao("BEGIN"), commit = matador.posicao("COMMIT");
        QVERIFY2(begin > 0 && commit > begin, qPrintable(operacoes[o].nome + ": " + matador.comandos.join(' ')));
        posicoes << qMakePair(begin, commit);
    }

    QRandomGenerator sorteio(Semente);
    QMap<QString, int> contagem; // operation and where the connection died
    for (int i = 0; i < Execucoes; ++i) {
        const int o = i % int(operacoes.size());
        Operacao &op = operacoes[o];
        const auto [begin, commit] = posicoes[o];
        int alvo = 0;
        switch (sorteio.bounded(3)) {
        case 0: alvo = 1 + int(sorteio.bounded(begin)); break;                                   // up to BEGIN
        case 1: alvo = commit - begin > 1 ? begin + 1 + int(sorteio.bounded(commit - begin - 1)) : commit; break;
        default: alvo = commit; break;                                                          // COMMIT
        }
        const QString caso = QStringLiteral("execução %1, %2, comando %3").arg(i).arg(op.nome).arg(alvo);

        reabreLote();
        x.lista->B_LocalizaClick(x.lista->B_Localiza);
        prioridadeDigitada = outraPrioridade();
        const QString conteudoAntes = op.conteudo();
        const int versoesAntes = op.versoes();
        f.errors.clear();
        f.ui->entries.clear();
        bool viuTela = false;
        // Opened through the handler guard: with the connection gone, what the screens
        // read again as they close fails too.
        guard::run([&] {
            op.grava(x, i, [&] { matador.arma(alvo); }, [&](QWidget &tela) {
                viuTela = true;
                // The save failed: the screen is still open with what was typed.
                QVERIFY2(tela.isVisible(), qPrintable(caso));
                if (auto *d = qobject_cast<TF_SolicitacaoCompraLoteDetalhe *>(&tela)) {
                    const QString digitada = QStringLiteral("%1 %2").arg(o == 0 ? "CAMPANHA" : "FECHAMENTO").arg(i);
                    QCOMPARE(d->MainTable->fieldByName("DESCRICAO").asString(), digitada);
                    if (o == 0)
                        QCOMPARE(d->MainTable->fieldByName("PRIORIDADE").asFloat(), double(prioridadeDigitada));
                    else
                        QCOMPARE(d->cxdblblSituacaoFechamento->text(), QStringLiteral("ABERTA"));
                } else if (auto *e = qobject_cast<Entrada *>(&tela)) {
                    QCOMPARE(e->MainTable->fieldByName("QUANTIDADE").asFloat(), double(i + 1));
                }
            });
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(viuTela, qPrintable(caso));
        QVERIFY2(!matador.ondeMatou.isEmpty(), qPrintable(caso + ": " + matador.comandos.join(' ')));
        ++contagem[op.nome + QStringLiteral(": ") + matador.ondeMatou];
        // Nothing of it in the database, and the user told why.
        QCOMPARE(op.conteudo(), conteudoAntes);
        QCOMPARE(op.versoes(), versoesAntes);
        QVERIFY2(f.errors.contains(Perdida), qPrintable(caso + ": " + f.errors.join('\n')));

        // A fresh connection handed over, the list shown again, the same save once more.
        f.loginAs(QStringLiteral("ana"));
        x.mostra();
        int passo = 0;
        gravaDeNovo(op, i, passo);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(passo, passosDeVersao[o]);
    }
    int total = 0;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
        qInfo().noquote() << it.key() << it.value();
        total += it.value();
    }
    QCOMPARE(total, Execucoes);
    // Each kind of save lost its connection at each kind of point.
    QCOMPARE(contagem.size(), 9);
}

QTEST_MAIN(tst_CampanhaConexao)
#include "tst_campanha_conexao.moc"
