#include "ModuleFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/SqlText.h"
#include "db/UpdateSql.h"
#include "db/Values.h"

#include <QtTest>

class tst_Query : public QObject {
    Q_OBJECT
private slots:
    void namedParameters_data();
    void namedParameters();
    void typedBinding_data();
    void typedBinding();
    void fieldsAndCursor();
    void emptyTextIsNull();
    void cachedUpdatesApplyWithOldValues();
    void cancelUpdatesRestoresRows();
    void failedApplyKeepsChangesPending();
    void transactionJoinsAndRollsBack();
    void eventsAndStates();
    void commentOnlyStatementDoesNothing();
    void closeDataSetsClosesEveryOpenQuery();
    void textForms_data();
    void textForms();
};

void tst_Query::namedParameters_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("repeated, any case") << "a = :Emp and b = :EMP or c = :x" << "a = $1 and b = $1 or c = $2" << QStringList{"Emp", "x"};
    QTest::newRow("literal untouched") << "x = ':no' and y = :yes" << "x = ':no' and y = $1" << QStringList{"yes"};
    QTest::newRow("doubled quote in literal") << "x = 'it''s :no' || :p" << "x = 'it''s :no' || $1" << QStringList{"p"};
    QTest::newRow("quoted identifier") << "select \"a:b\" from t where k = :k" << "select \"a:b\" from t where k = $1" << QStringList{"k"};
    QTest::newRow("cast") << "select :v::numeric" << "select $1::numeric" << QStringList{"v"};
    QTest::newRow("line comment") << "select 1 -- :no\nwhere a = :a" << "select 1 -- :no\nwhere a = $1" << QStringList{"a"};
    QTest::newRow("block comment") << "/*PRG# 2076*/ /* :no */ :a" << "/*PRG# 2076*/ /* :no */ $1" << QStringList{"a"};
    QTest::newRow("numbered") << "where name = :1" << "where name = $1" << QStringList{"1"};
    QTest::newRow("dollar quoted") << "do $$ begin x := :no; end $$; select :a" << "do $$ begin x := :no; end $$; select $1" << QStringList{"a"};
}

void tst_Query::namedParameters()
{
    QFETCH(QString, sql);
    const db::ParsedSql p = db::parseNamedParameters(sql);
    QTEST(p.text, "expected");
    QTEST(p.names, "names");
}

void tst_Query::typedBinding_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("serverText");
    QTest::addColumn<QString>("serverType");
    QTest::newRow("double without spurious decimals") << QVariant(0.1) << "0.1" << "numeric";
    QTest::newRow("whole double") << QVariant(42.0) << "42" << "numeric";
    QTest::newRow("large double") << QVariant(123456789012.0) << "123456789012" << "numeric";
    QTest::newRow("integer") << QVariant(7) << "7" << "integer";
    // Texts go untyped, so that the server reads them as the column they meet needs
    // (a key given as text compared with a numeric column).
    QTest::newRow("text") << QVariant(QStringLiteral("Ação 'x'")) << "Ação 'x'" << "";
    QTest::newRow("date time") << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))) << "2026-01-02 03:04:05" << "timestamp without time zone";
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01z", 3)) << "\\x00017a" << "bytea";
    QTest::newRow("null") << QVariant() << "" << "";
}

void tst_Query::typedBinding()
{
    QFETCH(QVariant, value);
    ModuleFixture f;
    db::Query q;
    QFETCH(QString, serverType);
    q.setSql(serverType.isEmpty() ? QStringLiteral("select :v::text t") : QStringLiteral("select :v::text t, pg_typeof(:v)::text ty"));
    q.paramByName(QStringLiteral("V")).setValue(value);
    q.open();
    QTEST(q.fieldByName(QStringLiteral("T")).asString(), "serverText");
    if (!serverType.isEmpty())
        QCOMPARE(q.fieldByName(QStringLiteral("ty")).asString(), serverType);
}

void tst_Query::fieldsAndCursor()
{
    ModuleFixture f;
    db::Query q;
    q.setSql(QStringList{QStringLiteral("select g n, 'r' || g txt, (date '2026-03-01' + g)::timestamp(0) d, g * 1.5 x"),
                         QStringLiteral("  from generate_series(1, 3) g order by g")});
    q.open();
    QCOMPARE(q.recordCount(), 3);
    QCOMPARE(q.fieldNames(), (QStringList{"n", "txt", "d", "x"}));
    QCOMPARE(q.fieldByName(QStringLiteral("N")).dataType(), db::FieldType::Integer);
    QCOMPARE(q.fieldByName(QStringLiteral("x")).dataType(), db::FieldType::Float);
    QCOMPARE(q.fieldByName(QStringLiteral("d")).asDateTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    int seen = 0;
    for (q.first(); !q.eof(); q.next())
        ++seen;
    QCOMPARE(seen, 3);
    QCOMPARE(q.fieldByName(QStringLiteral("txt")).asString(), QStringLiteral("r3"));
    QVERIFY(q.locate(QStringLiteral("n"), 2));
    QCOMPARE(q.fieldByName(QStringLiteral("x")).asString(), QStringLiteral("3"));
    QCOMPARE(q.recNo(), 1);
    QVERIFY_THROWS_EXCEPTION(db::Error, q.fieldByName(QStringLiteral("nope")));
}

void tst_Query::emptyTextIsNull()
{
    ModuleFixture f;
    db::Query q;
    q.setSql(QStringLiteral("select :t::text is null vazio"));
    q.paramByName(QStringLiteral("t")).setAsString(QString(""));
    q.open();
    QCOMPARE(q.fieldByName(QStringLiteral("vazio")).asBoolean(), true);
}

static void makeTable(ModuleFixture &f)
{
    f.exec(QStringLiteral("create table item (id numeric primary key, nome text not null, qtd numeric, foto bytea)"));
    f.exec(QStringLiteral("insert into item values (1, 'um', 10, null), (2, 'dois', 20, null), (3, 'tres', 30, null)"));
}

static void setUpdates(db::Query &q, db::UpdateSql &u)
{
    u.insertSql = {QStringLiteral("insert into item (id, nome, qtd) values (:id, :nome, :qtd)")};
    u.modifySql = {QStringLiteral("update item set id = :id, nome = :nome, qtd = :qtd"), QStringLiteral(" where id = :OLD_ID")};
    u.deleteSql = {QStringLiteral("delete from item where id = :old_id")};
    q.setSql(QStringLiteral("select * from item order by id"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&u);
}

void tst_Query::cachedUpdatesApplyWithOldValues()
{
    ModuleFixture f;
    makeTable(f);
    db::Query q;
    db::UpdateSql u;
    setUpdates(q, u);
    q.open();
    q.edit();
    q.fieldByName(QStringLiteral("id")).setValue(10.0); // key change: found by the old key
    q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("UM"));
    q.post();
    q.next();
    q.deleteRecord();
    q.append();
    q.fieldByName(QStringLiteral("id")).setAsString(QStringLiteral("4"));
    q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("quatro"));
    q.fieldByName(QStringLiteral("qtd")).setAsString(QStringLiteral("1,5"));
    q.post();
    QVERIFY(q.updatesPending());
    QCOMPARE(f.scalar("select string_agg(id || ':' || nome, ',' order by id) from item"), QStringLiteral("1:um,2:dois,3:tres"));
    q.applyUpdates();
    q.commitUpdates();
    QVERIFY(!q.updatesPending());
    QCOMPARE(f.scalar("select string_agg(id || ':' || nome || ':' || qtd, ',' order by id) from item"),
             QStringLiteral("3:tres:30,4:quatro:1.5,10:UM:10"));
}

void tst_Query::cancelUpdatesRestoresRows()
{
    ModuleFixture f;
    makeTable(f);
    db::Query q;
    db::UpdateSql u;
    setUpdates(q, u);
    q.open();
    q.edit();
    q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("x"));
    q.post();
    q.last();
    q.deleteRecord();
    q.append();
    q.fieldByName(QStringLiteral("id")).setValue(9.0);
    q.post();
    q.cancelUpdates();
    QCOMPARE(q.recordCount(), 3);
    QVERIFY(!q.updatesPending());
    QStringList names;
    for (q.first(); !q.eof(); q.next())
        names << q.fieldByName(QStringLiteral("nome")).asString();
    names.sort();
    QCOMPARE(names, (QStringList{"dois", "tres", "um"}));
}

void tst_Query::failedApplyKeepsChangesPending()
{
    ModuleFixture f;
    makeTable(f);
    db::Query q;
    db::UpdateSql u;
    setUpdates(q, u);
    q.open();
    q.append();
    q.fieldByName(QStringLiteral("id")).setValue(1.0); // duplicate key
    q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("dup"));
    q.post();
    db::Database &d = *f.dataModule->Database1;
    {
        db::Transaction t(d);
        try {
            q.applyUpdates();
            QFAIL("the duplicate key was accepted");
        } catch (const db::Error &e) {
            QVERIFY(e.message().contains(QLatin1String("duplicate key")));
            QCOMPARE(e.sqlState(), QStringLiteral("23505"));
        }
    }
    QVERIFY(!d.inTransaction());
    QVERIFY(q.updatesPending());
    QCOMPARE(f.scalar("select count(*) from item"), QStringLiteral("3"));
}

void tst_Query::transactionJoinsAndRollsBack()
{
    ModuleFixture f;
    makeTable(f);
    db::Database &d = *f.dataModule->Database1;
    db::Query q;
    q.setSql(QStringLiteral("delete from item where id = :id"));
    {
        db::Transaction outer(d);
        {
            db::Transaction inner(d);
            QVERIFY(inner.joined());
            q.paramByName(QStringLiteral("id")).setAsFloat(1);
            QCOMPARE(q.execSql(), 1);
            inner.commit(); // leaves the decision to the outer scope
        }
        QVERIFY(d.inTransaction());
    } // no commit: everything rolls back
    QCOMPARE(f.scalar("select count(*) from item"), QStringLiteral("3"));
    {
        db::Transaction t(d);
        q.paramByName(QStringLiteral("id")).setAsFloat(2);
        q.execSql();
        t.commit();
    }
    QCOMPARE(f.scalar("select count(*) from item"), QStringLiteral("2"));
}

void tst_Query::eventsAndStates()
{
    ModuleFixture f;
    makeTable(f);
    db::Query q;
    QStringList log;
    q.afterOpen = [&](db::Query &) { log << "afterOpen"; };
    q.afterInsert = [&](db::Query &ds) {
        log << "afterInsert";
        ds.fieldByName(QStringLiteral("qtd")).setValue(5.0);
    };
    q.beforePost = [&](db::Query &ds) {
        log << "beforePost";
        if (ds.fieldByName(QStringLiteral("nome")).isNull())
            throw db::Error(QStringLiteral("nome vazio"));
    };
    q.afterPost = [&](db::Query &) { log << "afterPost"; };
    q.setSql(QStringLiteral("select * from item order by id"));
    q.setCachedUpdates(true);
    q.open();
    QCOMPARE(q.state(), db::Query::State::Browse);
    q.insert();
    QCOMPARE(q.state(), db::Query::State::Insert);
    QCOMPARE(q.fieldByName(QStringLiteral("qtd")).asFloat(), 5.0);
    QVERIFY_THROWS_EXCEPTION(db::Error, q.post());
    QCOMPARE(q.state(), db::Query::State::Insert); // a refused post stays in insert state
    q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("novo"));
    q.post();
    QCOMPARE(q.state(), db::Query::State::Browse);
    QCOMPARE(log, (QStringList{"afterOpen", "afterInsert", "beforePost", "beforePost", "afterPost"}));
    QVERIFY_THROWS_EXCEPTION(db::Error, q.fieldByName(QStringLiteral("nome")).setValue(QStringLiteral("x")));
}

void tst_Query::commentOnlyStatementDoesNothing()
{
    ModuleFixture f;
    makeTable(f);
    db::Query q;
    db::UpdateSql u;
    u.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    q.setSql(QStringLiteral("select * from item"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&u);
    q.open();
    q.append();
    QVERIFY(!q.updatesPending()); // a record being inserted is no update until posted
    q.fieldByName(QStringLiteral("id")).setValue(8.0);
    q.post();
    QVERIFY(q.updatesPending());
    q.applyUpdates();
    QCOMPARE(f.scalar("select count(*) from item"), QStringLiteral("3"));
}

void tst_Query::closeDataSetsClosesEveryOpenQuery()
{
    ModuleFixture f;
    db::Query a, b;
    a.setSql(QStringLiteral("select 1"));
    b.setSql(QStringLiteral("select 2"));
    a.open();
    b.open();
    f.dataModule->Database1->closeDataSets();
    QVERIFY(!a.active());
    QVERIFY(!b.active());
}

void tst_Query::textForms_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.0") << QVariant(1.0) << "1";
    QTest::newRow("decimal comma") << QVariant(2.5) << "2,5";
    QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 12, 5), QTime(0, 0))) << "05/12/2026";
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2026, 12, 5), QTime(8, 30))) << "05/12/2026 08:30:00";
    QTest::newRow("null") << QVariant() << "";
}

void tst_Query::textForms()
{
    QFETCH(QVariant, value);
    QTEST(db::textOf(value), "text");
}

QTEST_MAIN(tst_Query)
#include "tst_query.moc"
