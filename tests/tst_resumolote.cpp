// The summary the database keeps of each batch for the batch list
// (QUIRA_MAT.RESUMO_SOLICITACAO_LOTE): after any change of requests, batches or
// material names, and after two sessions changed the same batch at once, its counters
// in both write-off modes and its materials' text are what the batch's requests give.
#include "OutraConexao.h"
#include "TestDatabase.h"

#include "purchase/SituacaoSolicitacao.h"
#include "purchase/SqlSolicitacaoLote.h"

#include <QtTest>

#include <libpq-fe.h>

using namespace SituacaoSolicitacao;

namespace {
// Every batch with its counters (write-off mode `baixa`) and materials' text: as the list
// reads them from the kept summary (`guardado`), or computed straight from the batch's
// requests.
QString resumos(bool guardado, int baixa)
{
    const QString resumo =
        guardado ? SqlSolicitacaoLote::resumoDoLote(QStringLiteral("l.id_solicitacao_lote")).join(QLatin1Char('\n'))
                 : QStringLiteral("select %1,"
                                  " left(replace(string_agg(concat(sc.codigo_material, '-', m.nome, ';', chr(13)), ''"
                                  "      order by sc.id_solicitacao_compra), ',', ''), 2000) materiais"
                                  " from quira_mat.solicitacao_compra sc"
                                  " join quira_mat.material m on m.codigo_material = sc.codigo_material"
                                  " where sc.id_solicitacao_lote = l.id_solicitacao_lote")
                       .arg(contadoresLote(QStringLiteral("sc")).join(QLatin1Char('\n')));
    return QStringLiteral("select l.id_solicitacao_lote, r.* from quira_mat.solicitacao_lote l cross join lateral (%1) r")
        .arg(resumo)
        .replace(QLatin1String(":utiliza_baixa"), QString::number(baixa));
}

// The batches whose kept summary differs from their requests' (empty when none), in
// both write-off modes, and the summary rows left without their batch.
QString diferencas(const TestDatabase &db)
{
    QStringList d;
    for (int baixa : {0, 1}) {
        const QString lista = db.scalar(
            QStringLiteral("select string_agg(x.id_solicitacao_lote::text, ',' order by x.id_solicitacao_lote)"
                           "  from ((%1 except %2) union (%2 except %1)) x")
                .arg(resumos(false, baixa), resumos(true, baixa)));
        if (!lista.isEmpty())
            d << QStringLiteral("write-off mode %1: batches %2").arg(baixa).arg(lista);
    }
    const QString orfaos = db.scalar(QStringLiteral(
        "select count(*) from quira_mat.resumo_solicitacao_lote r"
        " where not exists (select 1 from quira_mat.solicitacao_lote l where l.id_solicitacao_lote = r.id_solicitacao_lote)"));
    if (orfaos != QLatin1String("0"))
        d << QStringLiteral("%1 summaries without their batch").arg(orfaos);
    return d.join(QStringLiteral("; "));
}
} // namespace

class tst_ResumoLote : public QObject {
    Q_OBJECT
private slots:
    void resumoAcompanhaAsSolicitacoes_data();
    void resumoAcompanhaAsSolicitacoes();
    void duasSessoesNoMesmoLote_data();
    void duasSessoesNoMesmoLote();
};

void tst_ResumoLote::resumoAcompanhaAsSolicitacoes_data()
{
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<bool>("comoLogin");
    // Batch 10 holds a request of each approval code; batch 2 a single request.
    const QString pedidoNoLote =
        QStringLiteral("insert into quira_mat.solicitacao_compra (codigo_empresa, codigo_material, quantidade, data, tipo,"
                       " origem, aprovado, id_solicitacao_lote)"
                       " select codigo_empresa, codigo_material, 2, data, tipo, 'L', %1, 10"
                       "   from quira_mat.solicitacao_compra where id_solicitacao_lote = 10 order by 1 limit 1");
    QTest::newRow("as loaded") << QString() << false;
    QTest::newRow("request added to a batch") << pedidoNoLote.arg(QStringLiteral("'P'")) << true;
    QTest::newRow("request without approval code added") << pedidoNoLote.arg(QStringLiteral("null")) << true;
    QTest::newRow("requests made outside batches added and deleted")
        << QStringLiteral("insert into quira_mat.solicitacao_compra (codigo_empresa, codigo_material, quantidade, data)"
                          " select codigo_empresa, codigo_material, 1, data from quira_mat.solicitacao_compra"
                          "  where id_solicitacao_lote is null;"
                          "delete from quira_mat.solicitacao_compra where id_solicitacao_lote is null and quantidade = 1")
        << true;
    QTest::newRow("request moved to another batch")
        << QStringLiteral("update quira_mat.solicitacao_compra set id_solicitacao_lote = 3"
                          " where id_solicitacao_compra = (select min(id_solicitacao_compra) from quira_mat.solicitacao_compra"
                          "                                 where id_solicitacao_lote = 10)")
        << true;
    QTest::newRow("request taken out of its batch")
        << QStringLiteral("update quira_mat.solicitacao_compra set id_solicitacao_lote = null, origem = 'P'"
                          " where id_solicitacao_compra = (select max(id_solicitacao_compra) from quira_mat.solicitacao_compra"
                          "                                 where id_solicitacao_lote = 10)")
        << true;
    QTest::newRow("request's material changed")
        << QStringLiteral("update quira_mat.solicitacao_compra set codigo_material = (select max(codigo_material) from quira_mat.material)"
                          " where id_solicitacao_compra = (select min(id_solicitacao_compra) from quira_mat.solicitacao_compra"
                          "                                 where id_solicitacao_lote = 1)")
        << true;
    QTest::newRow("situations of several batches in one statement")
        << QStringLiteral("update quira_mat.solicitacao_compra"
                          "   set aprovado = case when id_solicitacao_compra % 2 = 0 then 'S' else 'N' end,"
                          "       numero_processo = case when id_solicitacao_compra % 3 = 0 then 77 end,"
                          "       ordem_compra = case when id_solicitacao_compra % 5 = 0 then 12 else 0 end,"
                          "       data_baixa = case when id_solicitacao_compra % 4 = 0 then localtimestamp(0) end"
                          " where id_solicitacao_lote is not null")
        << true;
    QTest::newRow("two write-offs of different days")
        << QStringLiteral("update quira_mat.solicitacao_compra set data_baixa = localtimestamp(0) - interval '1 day' * id_solicitacao_compra"
                          " where id_solicitacao_lote = 10")
        << true;
    QTest::newRow("a change that leaves the summary as it is")
        << QStringLiteral("update quira_mat.solicitacao_compra set observacao = 'x' where id_solicitacao_lote is not null") << true;
    QTest::newRow("batch's only request deleted")
        << QStringLiteral("delete from quira_mat.solicitacao_compra where id_solicitacao_lote = 2") << true;
    QTest::newRow("batch deleted with its requests")
        << QStringLiteral("delete from quira_mat.solicitacao_compra where id_solicitacao_lote = 10;"
                          "delete from quira_mat.solicitacao_lote where id_solicitacao_lote = 10")
        << true;
    QTest::newRow("material renamed")
        << QStringLiteral("update quira_mat.material set nome = 'ROLAMENTO, RENOMEADO'"
                          " where codigo_material = (select codigo_material from quira_mat.solicitacao_compra"
                          "                           where id_solicitacao_lote = 1 order by 1 limit 1)")
        << false;
}

// Each change, made as an ERP login would (a material by the superuser), leaves every
// batch's summary equal to its requests', and the rows a summary reads are there to
// compare: the demo has batches with requests in several situations.
void tst_ResumoLote::resumoAcompanhaAsSolicitacoes()
{
    QFETCH(QString, preparo);
    QFETCH(bool, comoLogin);
    TestDatabase db;
    if (!preparo.isEmpty()) {
        if (comoLogin)
            db.execAsHost(preparo);
        else
            db.exec(preparo);
    }
    QVERIFY(db.scalar(QStringLiteral("select count(distinct id_solicitacao_lote) from quira_mat.resumo_solicitacao_lote_situacao"))
                .toInt() >= 10);
    const QString d = diferencas(db);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

void tst_ResumoLote::duasSessoesNoMesmoLote_data()
{
    QTest::addColumn<QString>("isolamento");
    QTest::addColumn<QString>("erroDaSegunda");
    QTest::newRow("read committed") << QStringLiteral("read committed") << QString();
    QTest::newRow("repeatable read") << QStringLiteral("repeatable read") << QStringLiteral("40001");
}

// Two sessions change different requests of the same batch at once, the second waiting
// for the first's summary. Under read committed it then reads the first's committed
// change and the batch's summary ends with both; under repeatable read, whose snapshot
// cannot see it, it fails as a serialization failure rather than write a summary that
// misses it.
void tst_ResumoLote::duasSessoesNoMesmoLote()
{
    QFETCH(QString, isolamento);
    QFETCH(QString, erroDaSegunda);
    TestDatabase db;
    const QString primeira = db.scalar(
        QStringLiteral("select min(id_solicitacao_compra) from quira_mat.solicitacao_compra where id_solicitacao_lote = 10"));
    const QString ultima = db.scalar(
        QStringLiteral("select max(id_solicitacao_compra) from quira_mat.solicitacao_compra where id_solicitacao_lote = 10"));
    QVERIFY(primeira != ultima);
    OutraConexao a(db, QStringLiteral("ana")), b(db, QStringLiteral("bruno"));
    a.exec(QStringLiteral("begin isolation level %1;"
                          "update quira_mat.solicitacao_compra set aprovado = 'N' where id_solicitacao_compra = %2")
               .arg(isolamento, primeira));
    b.exec(QStringLiteral("begin isolation level %1").arg(isolamento));
    const QByteArray mudaB = QStringLiteral("update quira_mat.solicitacao_compra set ordem_compra = 99, aprovado = 'S'"
                                            " where id_solicitacao_compra = %1").arg(ultima).toUtf8();
    QVERIFY(PQsendQuery(b.handle(), mudaB.constData()));
    QTRY_COMPARE(db.scalar(QStringLiteral("select count(*) from pg_stat_activity"
                                          " where wait_event_type = 'Lock' and datname = current_database()")),
                 QStringLiteral("1"));
    a.exec(QStringLiteral("commit"));
    QString erro;
    while (PGresult *r = PQgetResult(b.handle())) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            erro = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
    }
    QCOMPARE(erro, erroDaSegunda);
    b.exec(erro.isEmpty() ? QStringLiteral("commit") : QStringLiteral("rollback"));
    const QString d = diferencas(db);
    QVERIFY2(d.isEmpty(), qPrintable(d));
    // What committed is in it: the rejected request, and the bought one when it committed.
    QCOMPARE(db.scalar(QStringLiteral("select count(*) from quira_mat.resumo_solicitacao_lote_situacao"
                                      " where id_solicitacao_lote = 10"
                                      "   and ((aprovado = 'N' and ordem_compra = 0) or (aprovado = 'S' and ordem_compra = 1))")),
             QString::number(erro.isEmpty() ? 2 : 1));
}

QTEST_GUILESS_MAIN(tst_ResumoLote)
#include "tst_resumolote.moc"
