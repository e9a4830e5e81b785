// The statements of the material (SqlMaterial) on the demo data: the material lookup in
// both forms, the stock panel's figures against hand-computed ones, the two branches of
// the pending-requests view, and the strict reading of a typed code.
#include "ModuleFixture.h"

#include "db/Query.h"
#include "purchase/SqlMaterial.h"

#include <QTest>

namespace {

// Material 9001 of group 1/1, default warehouse 1 (company 1), with movements around
// the month boundaries (relative to the first second of this month, M0), requests and
// purchase orders whose figures are counted by hand in the tests.
const char *Painel = R"SQL(
insert into quira_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, codigo_unidade_medida,
       codigo_almoxarifado, codigo_identificacao, data_visto, estoque_minimo, estoque_maximo)
values (9001, 'MATERIAL DO PAINEL', 1, 1, 'UN', 1, 1, current_date - 10, 10, 90);
insert into quira_mat.estoque (codigo_material, codigo_almoxarifado, estoque_minimo, estoque_maximo, ativo)
values (9001, 1, 15, null, 1), (9001, 10, 1, 2, 0);

create temporary table m0 as select date_trunc('month', localtimestamp(0)) m0;
insert into quira_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo_movimento,
       quantidade, custo_unitario)
select 1, 1, 9001, m0 + d, t, q, c
  from m0, (values (interval '-4 months', 'E', 100, 2.0), (interval '-3 months', 'S', 10, null),
                   (interval '-1 month', 'S', 20, null), (interval '-1 second', 'S', 5, null),
                   (interval '0', 'S', 7, null)) v (d, t, q, c);
-- Another company's issue does not count.
insert into quira_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado, codigo_material, data, tipo_movimento, quantidade)
select 2, 10, 9001, m0 - interval '1 month', 'S', 99 from m0;

insert into quira_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, data_emissao, situacao)
values (2000, 91, 1, 1, localtimestamp(0) - interval '40 days', 'E'),
       (2000, 92, 1, 1, localtimestamp(0) - interval '5 days', 'A'),
       (2000, 93, 1, 1, localtimestamp(0) - interval '1 day', 'C'),
       (2000, 94, 2, 1, localtimestamp(0) - interval '1 day', 'A');
insert into quira_mat.item_ordem_compra (ano_ordem_compra, numero_ordem_compra, item, codigo_material, quantidade,
       quantidade_recebida, valor_unitario)
values (2000, 91, 1, 9001, 10, 10, 2.0), (2000, 92, 1, 9001, 40, 10, 3.5), (2000, 93, 1, 9001, 5, 0, 9.0),
       (2000, 94, 1, 9001, 70, 0, 8.0);

-- Requests of 9001 (year 2000, numbers 1 to 12), days before today in column d.
insert into quira_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, codigo_material,
       quantidade, data, codigo_almoxarifado, aprovado, data_baixa, ano_processo, numero_processo, id_item_compra)
select 2000, n, e, 9001, q, current_date - d + time '10:00', a, ap, current_date - b + time '15:00', 2000, p, i
  from (values (1, 1, 12, 5, 1, 'S', null, null, null),   -- pending
               (2, 1, 3, 4, 1, 'P', 3, null, null),       -- written off before the base day
               (3, 1, 4, 6, 1, 'S', 0, null, null),       -- written off after it
               (4, 1, 8, 2, 1, 'S', null, 92, null),      -- its process has an order
               (5, 1, 6, 7, 2, 'S', null, null, null),    -- another warehouse
               (6, 1, 9, 5, 1, 'N', null, null, null),    -- rejected
               (7, 1, 9, 5, 1, null, null, null, null),   -- no approval code
               (8, 1, 9, 5, 1, 'S', null, null, 1),       -- taken up by a purchase item
               (9, 1, 9, 0, 1, 'S', null, null, null),    -- today, after the base day
               (10, 2, 9, 5, 1, 'S', null, null, null),   -- another company
               (11, 1, 1000, 3, 1, 'P', null, null, null) -- the request being shown
       ) v (n, e, q, d, a, ap, b, p, i);
)SQL";

// One of these is built inside each data row of a test that needs the database, so every row
// starts by loading its own demo data and ends up logged in as ana.
struct Contexto {
    ModuleFixture f;
    Contexto()
    {
        // The data goes in before the change of login, under whatever login the fixture starts
        // with. The dates in it count back from today, so the expected figures do not age.
        f.exec(QString::fromLatin1(Painel));
        f.loginAs(QStringLiteral("ana"));
    }
};

// The rows of number columns, "a/b" each.
QStringList colunas(db::Query &q, const QStringList &nomes)
{
    QStringList l;
    for (q.first(); !q.eof(); q.next()) {
        // QString::number keeps six significant digits, so a mean of 35/3 reads 11.6667 and a
        // whole number such as 58 has no decimals. Expected texts must be written in that form.
        // Values are read by name, so the order of columns in the statement goes unnoticed here.
        QStringList linha;
        for (const QString &n : nomes)
            linha << QString::number(q.fieldByName(n).asFloat());
        l << linha.join(QLatin1Char('/'));
    }
    return l;
}

} // namespace

// QTest runs each slot once per row of the _data slot of the same name. The rows share nothing
// through the class: what a test needs it builds in local variables, so rows can be added or run
// singly. Only numeroDigitado works without a Contexto.
class tst_SqlMaterial : public QObject {
    Q_OBJECT
private slots:
    void numeroDigitado_data();
    void numeroDigitado();
    void pesquisa_data();
    void pesquisa();
    void painel_data();
    void painel();
    void pendentes_data();
    void pendentes();
};

// An invalid QVariant is the answer for text that is not a number. It differs from a QVariant
// holding 0, so a blank entry cannot pass for code 0.
void tst_SqlMaterial::numeroDigitado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QVariant>("numero");
    QTest::newRow("código") << "1001" << QVariant(1001.0);
    QTest::newRow("brancos em volta") << " 1001 " << QVariant(1001.0);
    QTest::newRow("decimal") << "10.5" << QVariant(10.5);
    QTest::newRow("negativo") << "-3" << QVariant(-3.0);
    QTest::newRow("vazio") << "" << QVariant();
    QTest::newRow("brancos") << "   " << QVariant();
    QTest::newRow("letras") << "abc" << QVariant();
    // This row and the next begin with a good number: a reader that stopped at the first odd
    // character would return 1001 for both instead of refusing the whole text.
    QTest::newRow("injeção") << "1001' or '1'='1" << QVariant();
    QTest::newRow("comando") << "1001; drop table quira_mat.material" << QVariant();
    QTest::newRow("expoente") << "1e3" << QVariant();
    QTest::newRow("vírgula") << "1,5" << QVariant();
    QTest::newRow("hexadecimal") << "0x10" << QVariant();
}

void tst_SqlMaterial::numeroDigitado()
{
    QFETCH(QString, texto);
    QFETCH(QVariant, numero);
    QCOMPARE(SqlMaterial::numeroDigitado(texto), numero);
}

void tst_SqlMaterial::pesquisa_data()
{
    // The two lists are samples, not the full result: codes in neither are not checked. An empty
    // list of expected codes is the exception and demands an empty listing.
    QTest::addColumn<bool>("modoBaixa");
    QTest::addColumn<bool>("somenteEstoque");
    QTest::addColumn<QString>("almoxarifado");
    QTest::addColumn<QList<int>>("listados");
    QTest::addColumn<QList<int>>("ausentes");
    // 3001 blocked (latest entry 'B'); 3002 released again; 3003 blocked only by its
    // own state, which the lookup does not read; 1009 and 3008 outside ana's rights or
    // of an inactive group; 2001 direct application; 1003 and 1004 have two entries at
    // the same moment, the later key deciding ('B' and 'D').
    QTest::newRow("estoque") << false << true << QString() << QList<int>{1001, 1002, 1004, 3002, 3003, 9001}
                             << QList<int>{2001, 3001, 1009, 3008, 1003};
    // Without the stock restriction the listing widens: 2001 and 2002 join 1001, while the blocked
    // and out-of-rights codes stay out.
    QTest::newRow("aplicação direta") << false << false << QString() << QList<int>{1001, 2001, 2002}
                                      << QList<int>{3001, 1009, 1003};
    QTest::newRow("baixa sem almoxarifado") << true << true << QString() << QList<int>{} << QList<int>{1001, 1005};
    // The quote makes the text unreadable as a number, so the parameter gets the same invalid
    // QVariant as in the row without a warehouse, and the listing must be empty too.
    QTest::newRow("baixa, almoxarifado não numérico") << true << true << QStringLiteral("2'") << QList<int>{}
                                                     << QList<int>{1001, 1005};
    QTest::newRow("baixa, almoxarifado 2") << true << true << QStringLiteral("2") << QList<int>{1001, 3002}
                                          << QList<int>{1005, 3001, 2001};
}

void tst_SqlMaterial::pesquisa()
{
    QFETCH(bool, modoBaixa);
    QFETCH(bool, somenteEstoque);
    QFETCH(QString, almoxarifado);
    QFETCH(QList<int>, listados);
    QFETCH(QList<int>, ausentes);
    Contexto x;
    x.f.loginAs(QStringLiteral("postgres"));
    // Both entries of a pair carry the same date, so only their order in this insert separates
    // them. 1003 gets 'D' and then 'B' and must vanish from the listing; 1004 gets 'B' and then
    // 'D' and must stay. Swapping the values would turn both expectations round.
    x.f.exec(QStringLiteral(
        "insert into quira_mat.historico_bloqueio_material (codigo_material, tipo, data) values"
        " (1003, 'D', current_date - 3), (1003, 'B', current_date - 3), (1004, 'B', current_date - 3), (1004, 'D', current_date - 3)"));
    // Back to ana before the query, since the absent codes include some that her rights exclude.
    x.f.loginAs(QStringLiteral("ana"));
    db::Query q;
    // As the lookup dialog runs it.
    q.setSql(QStringList{QStringLiteral("SELECT * FROM ("), SqlMaterial::pesquisaMateriais(modoBaixa, somenteEstoque),
                         QStringLiteral(") T"), QStringLiteral("/* Clausula WHERE */"),
                         QStringLiteral("/* Clausula ORDER BY */")});
    // The warehouse parameter is set only in this mode; the other form of the statement is opened
    // without it.
    if (modoBaixa)
        q.paramByName(QStringLiteral("codigo_almoxarifado")).setValue(SqlMaterial::numeroDigitado(almoxarifado));
    q.open();
    QList<int> codigos;
    QStringList nomes;
    for (q.first(); !q.eof(); q.next()) {
        codigos << q.field(0).asInteger();
        nomes << q.field(1).asString();
    }
    for (int c : listados)
        QVERIFY2(codigos.contains(c), qPrintable(QString::number(c)));
    for (int c : ausentes)
        QVERIFY2(!codigos.contains(c), qPrintable(QString::number(c)));
    if (listados.isEmpty())
        QVERIFY(codigos.isEmpty());
    QStringList ordenados = nomes;
    // QString compares by UTF-16 code unit, not by the rules of a language, so demo names that the
    // database collation orders differently would fail the comparison below.
    std::sort(ordenados.begin(), ordenados.end());
    QCOMPARE(nomes, ordenados);
    // Only the column names are read here, not values, so the check also serves the rows whose
    // listing is empty.
    QCOMPARE(q.field(0).fieldName(), QStringLiteral("Código"));
    QCOMPARE(q.field(1).fieldName(), QStringLiteral("Descrição"));
}

void tst_SqlMaterial::painel_data()
{
    QTest::addColumn<double>("almoxarifado");
    QTest::addColumn<QString>("figuras");
    // Stock 100-10-20-5-7; minimum of the stock record, maximum of the material; this
    // month 7; the previous month 20 + 5 (its last second included); the quarter
    // (10+20+5)/3; pending 12 + 9 (today's; the written-off, rejected, uncoded, taken up,
    // other warehouse's and company's, the one whose process has an order and the one
    // being shown left out); open orders 40-10 of company 1; the latest price of
    // company 1 not cancelled.
    QTest::newRow("almoxarifado padrão")
        << 0.0 << "58/15/90/7/25/11.6667/21/30/3.5";
    QTest::newRow("almoxarifado informado") << 1.0 << "58/15/90/7/25/11.6667/21/30/3.5";
    // The stock record of 9001 in warehouse 10 exists but has ativo 0. An empty text means that no
    // row at all comes back, not a row of zeros.
    QTest::newRow("estoque inativo") << 10.0 << "";
    QTest::newRow("sem estoque no almoxarifado") << 3.0 << "";
}

void tst_SqlMaterial::painel()
{
    QFETCH(double, almoxarifado);
    QFETCH(QString, figuras);
    Contexto x;
    db::Query q;
    q.setSql(SqlMaterial::painelEstoque());
    q.paramByName(QStringLiteral("codigo_material")).setAsFloat(9001);
    q.paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(almoxarifado);
    // Company 2 has figures that would show if they leaked in: its issue of 99 would make the
    // previous month 124 instead of 25, and its order of 70 would make the open orders 100 instead
    // of 30.
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
    q.paramByName(QStringLiteral("data_solicitacao")).setAsDateTime(QDateTime::currentDateTime());
    q.paramByName(QStringLiteral("ano_solicitacao")).setAsFloat(2000);
    // Request 11 is the one being shown. Its quantity of 1000 would turn the pending 21 into 1021
    // if it were not left out.
    q.paramByName(QStringLiteral("numero_solicitacao")).setAsFloat(11);
    q.open();
    const QStringList l = colunas(q, {"estoque_atual", "estoque_minimo", "estoque_maximo", "consumo_mes_atual",
                                      "consumo_mes_anterior", "consumo_medio_trimestral", "qtde_solicitacao_pendente",
                                      "oc_pendente", "preco_ultima_compra"});
    // A second row would add a '|' to the text, so this also holds the panel to a single row.
    QCOMPARE(l.join(QLatin1Char('|')), figuras);
}

void tst_SqlMaterial::pendentes_data()
{
    QTest::addColumn<int>("modoBaixa");
    QTest::addColumn<double>("material");
    QTest::addColumn<double>("almoxarifado");
    QTest::addColumn<QString>("linhas");
    // number/quantity by company, date, number; the base day is yesterday.
    QTest::newRow("baixa") << 1 << 9001.0 << 1.0 << "3/4 1/12 2/0 11/1000 4/8";
    // Warehouse 0 means all of them here, whereas in the panel it gives the material's default.
    // Request 5 of warehouse 2 joins, and comes first because it is seven days old.
    QTest::newRow("baixa, todos os almoxarifados") << 1 << 9001.0 << 0.0
                                                   << "5/6 3/4 1/12 2/0 11/1000 4/8";
    // Without write-off, request 2 counts in full with 3, and requests 4 and 11 drop out.
    QTest::newRow("sem baixa") << 0 << 9001.0 << 1.0 << "3/4 1/12 2/3";
    QTest::newRow("baixa, material sem estoque") << 1 << 3010.0 << 0.0 << "";
    QTest::newRow("sem baixa, material sem estoque") << 0 << 3010.0 << 0.0 << "21/2";
}

void tst_SqlMaterial::pendentes()
{
    QFETCH(int, modoBaixa);
    QFETCH(double, material);
    QFETCH(double, almoxarifado);
    QFETCH(QString, linhas);
    Contexto x;
    // The statement has no parameter for the mode, so the setting must be stored before the query
    // is opened.
    x.f.exec(QStringLiteral("update quira.config_quira set utiliza_baixa_solicit_compra = %1").arg(modoBaixa));
    // The login stays postgres for the rest of the test, the query included.
    x.f.loginAs(QStringLiteral("postgres"));
    x.f.exec(QStringLiteral("insert into quira_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa,"
                            " codigo_material, quantidade, data, codigo_almoxarifado, aprovado)"
                            " values (2000, 21, 1, 3010, 2, current_date - 9, 1, 'S')"));
    db::Query q;
    q.setSql(SqlMaterial::solicitacoesPendentes());
    q.paramByName(QStringLiteral("p_codigo_material")).setAsFloat(material);
    q.paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(1);
    q.paramByName(QStringLiteral("p_codigo_almoxarifado")).setAsFloat(almoxarifado);
    // An invalid QTime makes QDateTime take midnight, so the base is yesterday at 00:00.
    q.paramByName(QStringLiteral("p_data_base")).setAsDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime()));
    q.paramByName(QStringLiteral("p_ano_solicitacao")).setAsFloat(2000);
    q.paramByName(QStringLiteral("p_numero_solicitacao")).setAsFloat(11);
    q.open();
    QCOMPARE(colunas(q, {"numero_solicitacao", "quantidade"}).join(QLatin1Char(' ')), linhas);
    // This pins the order of the columns, which reading them by name above would not notice.
    QCOMPARE(q.fieldNames().join(','), QStringLiteral("codigo_empresa,numero_solicitacao,ano_solicitacao,data,quantidade"));
}

QTEST_MAIN(tst_SqlMaterial)
#include "tst_sqlmaterial.moc"
