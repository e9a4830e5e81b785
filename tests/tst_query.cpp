#include "ModuleFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/SqlText.h"
#include "db/UpdateSql.h"
#include "db/Values.h"

#include <QtTest>
#include <ctime>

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
    void valuesAsRead_data();
    void valuesAsRead();
    void timestampsInTheSystemZone_data();
    void timestampsInTheSystemZone();
    void timestampsInAZoneOfOneOffset_data();
    void timestampsInAZoneOfOneOffset();
    void restReadAtOnce_data();
    void restReadAtOnce();
    void valuesDownAColumn_data();
    void valuesDownAColumn();
    void daysSharingASlot();
};

void tst_Query::namedParameters_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("names");
    // Numbers follow first appearance, and a repeated name reuses its number whatever its case:
    // :Emp and :EMP are both $1, so :x is $2. The list keeps the spelling met first.
    QTest::newRow("repeated, any case") << "a = :Emp and b = :EMP or c = :x" << "a = $1 and b = $1 or c = $2" << QStringList{"Emp", "x"};
    QTest::newRow("literal untouched") << "x = ':no' and y = :yes" << "x = ':no' and y = $1" << QStringList{"yes"};
    // The doubled quote does not end the literal; a scanner that stopped there would take :no for
    // a parameter.
    QTest::newRow("doubled quote in literal") << "x = 'it''s :no' || :p" << "x = 'it''s :no' || $1" << QStringList{"p"};
    QTest::newRow("quoted identifier") << "select \"a:b\" from t where k = :k" << "select \"a:b\" from t where k = $1" << QStringList{"k"};
    // The double colon of a cast starts no parameter, although it directly follows one.
    QTest::newRow("cast") << "select :v::numeric" << "select $1::numeric" << QStringList{"v"};
    // The comment ends at the line break, so :a on the next line counts again.
    QTest::newRow("line comment") << "select 1 -- :no\nwhere a = :a" << "select 1 -- :no\nwhere a = $1" << QStringList{"a"};
    QTest::newRow("block comment") << "/*PRG# 2076*/ /* :no */ :a" << "/*PRG# 2076*/ /* :no */ $1" << QStringList{"a"};
    // A name may be all digits. It is still a name: the $1 comes from its place in the text, not
    // from the digit.
    QTest::newRow("numbered") << "where name = :1" << "where name = $1" << QStringList{"1"};
    // Nothing between the two $$ marks is replaced, neither :no nor the := assignment; reading
    // resumes after the closing mark.
    QTest::newRow("dollar quoted") << "do $$ begin x := :no; end $$; select :a" << "do $$ begin x := :no; end $$; select $1" << QStringList{"a"};
}

void tst_Query::namedParameters()
{
    QFETCH(QString, sql);
    // Parsing needs no connection, hence no fixture here.
    const db::ParsedSql p = db::parseNamedParameters(sql);
    QTEST(p.text, "expected");
    QTEST(p.names, "names");
}

void tst_Query::typedBinding_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("serverText");
    // An empty type means that the type is not checked for that row.
    QTest::addColumn<QString>("serverType");
    QTest::newRow("double without spurious decimals") << QVariant(0.1) << "0.1" << "numeric";
    QTest::newRow("whole double") << QVariant(42.0) << "42" << "numeric";
    // Large numbers must reach the server written out, without an exponent.
    QTest::newRow("large double") << QVariant(123456789012.0) << "123456789012" << "numeric";
    QTest::newRow("integer") << QVariant(7) << "7" << "integer";
    // Texts go untyped, so that the server reads them as the column they meet needs
    // (a key given as text compared with a numeric column).
    QTest::newRow("text") << QVariant(QStringLiteral("Ação 'x'")) << "Ação 'x'" << "";
    QTest::newRow("date time") << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))) << "2026-01-02 03:04:05" << "timestamp without time zone";
    // The length is given because the first byte is zero, which would otherwise end the C string
    // at once. The bytes 00 01 7a come back in the server's hex form for bytea.
    QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01z", 3)) << "\\x00017a" << "bytea";
    QTest::newRow("null") << QVariant() << "" << "";
}

void tst_Query::typedBinding()
{
    QFETCH(QVariant, value);
    ModuleFixture f;
    db::Query q;
    QFETCH(QString, serverType);
    // An untyped parameter takes its type from the cast beside it, so pg_typeof would say nothing
    // about how the value was bound; such rows ask for the text alone.
    q.setSql(serverType.isEmpty() ? QStringLiteral("select :v::text t") : QStringLiteral("select :v::text t, pg_typeof(:v)::text ty"));
    // The parameter is written :v and the column t, but both are looked up in capitals: names
    // match in any case. One setValue serves both places where :v stands.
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
    // The statement is given as a list of lines. With g from 1 to 3, the row for g = 2 is 2, 'r2',
    // 3 March and 3.0.
    q.setSql(QStringList{QStringLiteral("select g n, 'r' || g txt, (date '2026-03-01' + g)::timestamp(0) d, g * 1.5 x"),
                         QStringLiteral("  from generate_series(1, 3) g order by g")});
    q.open();
    QCOMPARE(q.recordCount(), 3);
    QCOMPARE(q.fieldNames(), (QStringList{"n", "txt", "d", "x"}));
    QCOMPARE(q.fieldByName(QStringLiteral("N")).dataType(), db::FieldType::Integer);
    QCOMPARE(q.fieldByName(QStringLiteral("x")).dataType(), db::FieldType::Float);
    // Opening leaves the cursor on the first row, where g is 1: 1 March plus one day.
    QCOMPARE(q.fieldByName(QStringLiteral("d")).asDateTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    int seen = 0;
    for (q.first(); !q.eof(); q.next())
        ++seen;
    QCOMPARE(seen, 3);
    // Running past the end sets eof but leaves the cursor on the last row, so its fields can still
    // be read.
    QCOMPARE(q.fieldByName(QStringLiteral("txt")).asString(), QStringLiteral("r3"));
    QVERIFY(q.locate(QStringLiteral("n"), 2));
    // 2 * 1.5 is 3.0 on the server; the text form drops the empty decimal.
    QCOMPARE(q.fieldByName(QStringLiteral("x")).asString(), QStringLiteral("3"));
    // Row numbers start at 0, so the second row is 1.
    QCOMPARE(q.recNo(), 1);
    QVERIFY_THROWS_EXCEPTION(db::Error, q.fieldByName(QStringLiteral("nope")));
}

void tst_Query::emptyTextIsNull()
{
    ModuleFixture f;
    db::Query q;
    q.setSql(QStringLiteral("select :t::text is null vazio"));
    // The text is converted when it is bound: the server receives NULL, not a text of length zero.
    // Reading does not do the same, as the "text empty" row of valuesAsRead_data shows.
    q.paramByName(QStringLiteral("t")).setAsString(QString(""));
    q.open();
    QCOMPARE(q.fieldByName(QStringLiteral("vazio")).asBoolean(), true);
}

// Creates the three rows that the update and transaction tests start from. The primary key and the
// not null on nome matter: they are what the server refuses when a wrong row reaches it.
static void makeTable(ModuleFixture &f)
{
    f.exec(QStringLiteral("create table item (id numeric primary key, nome text not null, qtd numeric, foto bytea)"));
    f.exec(QStringLiteral("insert into item values (1, 'um', 10, null), (2, 'dois', 20, null), (3, 'tres', 30, null)"));
}

// Prepares q to keep its changes in memory and to write them with the statements in u when they
// are applied. The query is given the address of u, so u must still exist when applyUpdates is
// called.
static void setUpdates(db::Query &q, db::UpdateSql &u)
{
    u.insertSql = {QStringLiteral("insert into item (id, nome, qtd) values (:id, :nome, :qtd)")};
    // A parameter with the old_ prefix, in any case, takes the value the row had when read, and
    // the plain name takes the present one. Changing id from 1 to 10 thus sends set id = 10 with
    // where id = 1; using :id in the condition would find no row.
    u.modifySql = {QStringLiteral("update item set id = :id, nome = :nome, qtd = :qtd"), QStringLiteral(" where id = :OLD_ID")};
    u.deleteSql = {QStringLiteral("delete from item where id = :old_id")};
    q.setSql(QStringLiteral("select * from item order by id"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&u);
}

// Makes one change of each kind, an edit, a deletion and an insertion, and checks the table before
// and after they are applied.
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
    // The field accepts the decimal comma of the text form; the table must end up with 1.5.
    q.fieldByName(QStringLiteral("qtd")).setAsString(QStringLiteral("1,5"));
    q.post();
    QVERIFY(q.updatesPending());
    // Posting with cached updates does not write to the table: the three original rows are still
    // there.
    QCOMPARE(f.scalar("select string_agg(id || ':' || nome, ',' order by id) from item"), QStringLiteral("1:um,2:dois,3:tres"));
    // Applying sends the statements, and commitUpdates then ends the set of pending changes. The
    // order matters, because the changes must reach the server before they are given up as
    // pending.
    q.applyUpdates();
    q.commitUpdates();
    QVERIFY(!q.updatesPending());
    // Row 1 became 10 and kept its qtd of 10, which the update statement also writes although it
    // was not edited. Row 2 is gone and row 4 is new.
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
    // The new row leaves nome null, which the table would refuse. It can be posted because it
    // stays in memory, and cancelling removes it before the server sees it.
    q.fieldByName(QStringLiteral("id")).setValue(9.0);
    q.post();
    q.cancelUpdates();
    QCOMPARE(q.recordCount(), 3);
    QVERIFY(!q.updatesPending());
    QStringList names;
    for (q.first(); !q.eof(); q.next())
        names << q.fieldByName(QStringLiteral("nome")).asString();
    // Sorted so that the test checks which rows are back, not where the restored ones stand.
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
    // The duplicate key is no error yet; the server finds it when the updates are applied.
    q.post();
    db::Database &d = *f.dataModule->Database1;
    {
        // The exception is caught inside the scope of t, which is never committed, so the end of
        // the block rolls back. That is why no transaction may be open right after it.
        db::Transaction t(d);
        try {
            q.applyUpdates();
            QFAIL("the duplicate key was accepted");
        } catch (const db::Error &e) {
            QVERIFY(e.message().contains(QLatin1String("duplicate key")));
            // 23505 is the standard SQLSTATE for a unique violation. Unlike the message text, it
            // does not depend on the server's language.
            QCOMPARE(e.sqlState(), QStringLiteral("23505"));
        }
    }
    QVERIFY(!d.inTransaction());
    // The failed row stays pending, so it can be corrected and applied again.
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
            // A transaction opened while another is active joins it instead of starting its own.
            QVERIFY(inner.joined());
            q.paramByName(QStringLiteral("id")).setAsFloat(1);
            // The result is the number of rows affected: one row has id 1.
            QCOMPARE(q.execSql(), 1);
            inner.commit(); // leaves the decision to the outer scope
        }
        QVERIFY(d.inTransaction());
    } // no commit: everything rolls back
    QCOMPARE(f.scalar("select count(*) from item"), QStringLiteral("3"));
    {
        db::Transaction t(d);
        // The same query runs again with a new value, without its SQL being set anew. Row 1 came
        // back with the rollback, so deleting row 2 leaves two rows.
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
        // The record is already in insert state when this event runs, so the handler can fill in
        // default values.
        ds.fieldByName(QStringLiteral("qtd")).setValue(5.0);
    };
    // Throwing from this handler refuses the post: the exception reaches the caller of post and
    // afterPost does not run.
    q.beforePost = [&](db::Query &ds) {
        log << "beforePost";
        if (ds.fieldByName(QStringLiteral("nome")).isNull())
            throw db::Error(QStringLiteral("nome vazio"));
    };
    q.afterPost = [&](db::Query &) { log << "afterPost"; };
    q.setSql(QStringLiteral("select * from item order by id"));
    // The updates are never applied here, so the query needs no update object and the posted row
    // stays in memory.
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
    // beforePost appears twice, for the refused attempt and for the accepted one; afterPost
    // appears once.
    QCOMPARE(log, (QStringList{"afterOpen", "afterInsert", "beforePost", "beforePost", "afterPost"}));
    // In browse state a field cannot be written; edit, insert or append must come first.
    QVERIFY_THROWS_EXCEPTION(db::Error, q.fieldByName(QStringLiteral("nome")).setValue(QStringLiteral("x")));
}

void tst_Query::commentOnlyStatementDoesNothing()
{
    ModuleFixture f;
    makeTable(f);
    db::Query q;
    db::UpdateSql u;
    // The statement holds nothing but a comment. It lets the query accept new records while
    // applying them leaves the table as it was.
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
    // Had the record been inserted, its null nome would have been refused, or the count would be
    // 4.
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
    // Neither query was told about Database1, yet the connection knows both and closes them.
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
    // A time of midnight is left out, so a date and a timestamp at midnight look alike. The day
    // comes first: this is 5 December.
    QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 12, 5), QTime(0, 0))) << "05/12/2026";
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2026, 12, 5), QTime(8, 30))) << "05/12/2026 08:30:00";
    QTest::newRow("null") << QVariant() << "";
}

void tst_Query::textForms()
{
    QFETCH(QVariant, value);
    QTEST(db::textOf(value), "text");
}

namespace {
// A value as read, with its kind: what a screen gets from Field::value().
QString portrait(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QStringLiteral("null");
    switch (v.typeId()) {
    case QMetaType::Double: return QStringLiteral("double %1").arg(v.toDouble(), 0, 'g', 17);
    case QMetaType::Int: return QStringLiteral("int %1").arg(v.toInt());
    case QMetaType::Bool: return QStringLiteral("bool %1").arg(v.toBool() ? "true" : "false");
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.isValid() ? QStringLiteral("datetime ") + dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                            : QStringLiteral("datetime invalid");
    }
    case QMetaType::QByteArray: return QStringLiteral("bytes ") + QString::fromLatin1(v.toByteArray().toHex());
    case QMetaType::QString: return QStringLiteral("text [%1]").arg(v.toString());
    default: return QStringLiteral("%1 %2").arg(QLatin1String(v.typeName()), v.toString());
    }
}

// TZ as a test sets it, and the process's own put back when the test ends.
class FusoDoTeste {
public:
    FusoDoTeste() : m_tinha(qEnvironmentVariableIsSet("TZ")), m_original(qgetenv("TZ")) {}
    ~FusoDoTeste()
    {
        if (m_tinha)
            qputenv("TZ", m_original);
        else
            qunsetenv("TZ");
        tzset();
    }
    void define(const QByteArray &fuso)
    {
        qputenv("TZ", fuso);
        tzset();
    }

private:
    bool m_tinha;
    QByteArray m_original;
};
} // namespace

// What a column of each type reads as: nulls, extremes, every date and numeric form.
// The value a field holds, its text form and its kind.
void tst_Query::valuesAsRead_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    auto row = [](const char *name, const char *expr, const char *value, const char *text) {
        QTest::newRow(name) << QString::fromUtf8(expr) << QString::fromUtf8(value) << QString::fromUtf8(text);
    };
    row("numeric", "123.456::numeric", "double 123.456", "123,456");
    row("numeric zero", "0::numeric", "double 0", "0");
    row("numeric negative", "-0.5::numeric(10,2)", "double -0.5", "-0,5");
    // The text form writes small numbers out, without an exponent.
    row("numeric tiny", "0.0000000001::numeric", "double 1e-10", "0,0000000001");
    // Shown, as every number, with up to 15 significant digits.
    row("numeric 15 digits", "99999999999999.99::numeric", "double 99999999999999.984", "100000000000000");
    // The nearest double is not the number asked for, and all its digits are shown: ...567890123
    // becomes ...567741440.
    row("numeric beyond a double", "12345678901234567890123::numeric", "double 1.2345678901234568e+22",
        "12345678901234567741440");
    row("numeric 15 significant digits", "-123456789.012345::numeric", "double -123456789.012345", "-123456789,012345");
    row("numeric 15 decimals", "0.123456789012345::numeric", "double 0.123456789012345", "0,123456789012345");
    // Ten digits before the comma leave five after it, so .123456 is rounded to ,12346.
    row("numeric 16 digits", "1234567890.123456::numeric", "double 1234567890.123456", "1234567890,12346");
    row("numeric trailing zeros", "2.5000::numeric(12,4)", "double 2.5", "2,5");
    row("numeric null", "null::numeric", "null", "");
    // The parentheses are needed because the cast binds tighter than the minus: without them 32768
    // would be cast first, and it does not fit an int2.
    row("smallint", "(-32768)::int2", "int -32768", "-32768");
    row("integer max", "2147483647::int4", "int 2147483647", "2147483647");
    row("integer min", "(-2147483648)::int4", "int -2147483648", "-2147483648");
    // A bigint reads as a double, which is exact up to 2^53 = 9007199254740992. The next number,
    // asked for here, falls back to it.
    row("bigint", "9007199254740993::int8", "double 9007199254740992", "9007199254740992");
    row("double precision", "1.5::float8", "double 1.5", "1,5");
    row("real", "0.25::float4", "double 0.25", "0,25");
    row("double precision tenth", "0.1::float8", "double 0.10000000000000001", "0,1");
    row("double precision exponent", "1.5e-7::float8", "double 1.4999999999999999e-07", "0,00000015");
    // Quoted so that the server really produces a negative zero; the sign is dropped on reading.
    row("double precision negative zero", "'-0'::float8", "double 0", "0");
    row("boolean true", "true", "bool true", "True");
    row("boolean false", "false", "bool false", "False");
    row("boolean null", "null::boolean", "null", "");
    row("date", "'2024-02-29'::date", "datetime 2024-02-29 00:00:00.000", "29/02/2024");
    row("date first", "'0001-01-01'::date", "datetime 0001-01-01 00:00:00.000", "01/01/0001");
    row("date last", "'9999-12-31'::date", "datetime 9999-12-31 00:00:00.000", "31/12/9999");
    row("date null", "null::date", "null", "");
    row("timestamp", "'2024-02-29 23:59:59'::timestamp", "datetime 2024-02-29 23:59:59.000", "29/02/2024 23:59:59");
    // The value keeps milliseconds, cut and not rounded: .987654 becomes .987. The text form stops
    // at whole seconds.
    row("timestamp fraction", "'2024-03-01 08:05:09.987654'::timestamp", "datetime 2024-03-01 08:05:09.987",
        "01/03/2024 08:05:09");
    // Here the server itself rounds 12.6 to 13, before the value is read.
    row("timestamp(0)", "'2024-03-01 10:11:12.6'::timestamp(0)", "datetime 2024-03-01 10:11:13.000", "01/03/2024 10:11:13");
    // The server's infinities are no date of the module's: a value, but an invalid date,
    // shown empty.
    row("timestamp infinity", "'infinity'::timestamp", "datetime invalid", "");
    row("date infinity", "'-infinity'::date", "datetime invalid", "");
    row("timestamp midnight", "'2024-03-01 00:00:00'::timestamp", "datetime 2024-03-01 00:00:00.000", "01/03/2024");
    row("text", "'Ação ''x'' — ç'::text", "text [Ação 'x' — ç]", "Ação 'x' — ç");
    // An empty text from the server stays a text and is not null.
    row("text empty", "''::text", "text []", "");
    row("text lines", "E'a\\r\\nb'::text", "text [a\r\nb]", "a\\u000d\\u000ab");
    row("varchar", "'abc'::varchar(10)", "text [abc]", "abc");
    row("char padded", "'ab'::char(4)", "text [ab  ]", "ab  ");
    row("text null", "null::text", "null", "");
    // As text, the zero byte is kept, ff is not valid UTF-8 and becomes the replacement character,
    // and 7a is z.
    row("bytea", "'\\x00ff7a'::bytea", "bytes 00ff7a", "\\u0000\\ufffdz");
    row("bytea empty", "''::bytea", "bytes ", "");
    row("bytea null", "null::bytea", "null", "");
}

void tst_Query::valuesAsRead()
{
    QFETCH(QString, expression);
    QFETCH(QString, text);
    ModuleFixture f;
    db::Query q;
    q.setSql(QStringLiteral("select ") + expression + QStringLiteral(" v"));
    q.open();
    // This reference is used only until the query is closed; after the reopening the field is
    // looked up again.
    db::Field &v = q.fieldByName(QStringLiteral("V"));
    QTEST(portrait(v.value()), "value");
    // Control characters and replacement characters compared as escapes.
    QString escrito;
    for (const QChar c : v.asString())
        escrito += c.unicode() < 32 || c.unicode() == 0xfffd ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                                             : QString(c);
    QCOMPARE(escrito, text);
    // The field's own isNull must agree with the value: empty texts, empty bytes and invalid dates
    // are not null.
    QCOMPARE(v.isNull(), portrait(v.value()) == QLatin1String("null"));
    // Every row of a longer result reads the same as the first.
    q.close();
    q.setSql(QStringLiteral("select ") + expression + QStringLiteral(" v from generate_series(1, 300)"));
    q.open();
    q.last();
    QTEST(portrait(q.fieldByName(QStringLiteral("V")).value()), "value");
    // Row 150 lies in the middle of the 300, read by row and column number, both counted from 0.
    QTEST(portrait(q.valueAt(150, 0)), "value");
}

// A timestamp reads as the wall-clock time of the system's zone: the same date, time,
// instant and offset as the local date-time built from them, in a zone with summer time
// (as a POSIX rule, so that no zone database is needed), its last hour included. The
// connection has read the same day in the zone before (UTC here): once the zone changes,
// that reading is not reused.
void tst_Query::timestampsInTheSystemZone_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QDateTime>("wallClock");
    auto row = [](const char *name, const char *expr, QDate d, QTime t) {
        // Built in UTC, which has no summer time, so that date and time stay as written whatever
        // zone is set while the table is filled.
        QTest::newRow(name) << QString::fromLatin1(expr) << QDateTime(d, t, Qt::UTC);
    };
    row("summer", "'2018-01-10 12:00:00'::timestamp", QDate(2018, 1, 10), QTime(12, 0));
    row("winter", "'2018-07-10 12:00:00.250'::timestamp", QDate(2018, 7, 10), QTime(12, 0, 0, 250));
    // Under the rule used by the test, summer time ends at midnight starting Sunday 18 February
    // 2018, when clocks go back to 23:00. On the 17th, 23:30 thus occurs twice, with offsets of -2
    // and -3 hours.
    row("hour repeated at the end of summer", "'2018-02-17 23:30:00'::timestamp", QDate(2018, 2, 17), QTime(23, 30));
    row("midnight", "'2018-01-10 00:00:00'::timestamp", QDate(2018, 1, 10), QTime(0, 0));
    row("date", "'2018-07-10'::date", QDate(2018, 7, 10), QTime(0, 0));
}

void tst_Query::timestampsInTheSystemZone()
{
    QFETCH(QString, expression);
    QFETCH(QDateTime, wallClock);
    FusoDoTeste fuso;
    fuso.define("UTC0");
    ModuleFixture f;
    db::Query q;
    q.setSql(QStringLiteral("select ") + expression + QStringLiteral(" v from generate_series(1, 2)"));
    q.open();
    QCOMPARE(q.valueAt(0, 0).toDateTime().offsetFromUtc(), 0);
    fuso.define("BRT3BRST,M10.3.0/0,M2.3.0/0");
    const QDateTime local(wallClock.date(), wallClock.time());
    for (int abertura = 0; abertura < 2; ++abertura) { // the second opening reads what the first read
        q.close();
        q.open();
        for (int linha = 0; linha < 2; ++linha) { // so does the second row of a day
            const QDateTime lido = q.valueAt(linha, 0).toDateTime();
            QCOMPARE(lido.date(), wallClock.date());
            QCOMPARE(lido.time(), wallClock.time());
            QCOMPARE(lido, local);
            QCOMPARE(lido.offsetFromUtc(), local.offsetFromUtc());
        }
    }
    QVERIFY(local.offsetFromUtc() == -2 * 3600 || local.offsetFromUtc() == -3 * 3600);
}

// A system zone of one offset for all time is read through Qt's zone of that offset; any
// other through its own rules. Either way a timestamp reads as the same instant, offset
// and wall-clock time as in the system's zone itself, and a day added to it (across a
// change of the zone's offsets) lands where the zone has it: a zone whose offset changed
// once (as the zone database has it) is not taken for one of a single offset.
void tst_Query::timestampsInAZoneOfOneOffset_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("UTC") << QByteArray("UTC0");
    QTest::newRow("three hours behind, as a rule") << QByteArray("<-03>3");
    QTest::newRow("five hours ahead, from the zone database") << QByteArray("Etc/GMT-5");
    QTest::newRow("an offset that changed once") << QByteArray("Asia/Riyadh");
    QTest::newRow("summer time") << QByteArray("Europe/Lisbon");
}

void tst_Query::timestampsInAZoneOfOneOffset()
{
    QFETCH(QByteArray, zone);
    FusoDoTeste fuso;
    fuso.define(zone);
    const QTimeZone system = QTimeZone::systemTimeZone();
    QVERIFY(system.isValid());
    ModuleFixture f;
    db::Query q;
    q.setSql(QStringLiteral("select v from unnest(array['1900-06-01 12:00', '1940-06-01 12:00', '2018-01-10 12:00:00.250',"
                            " '2018-07-10 00:00', '2026-10-25 01:30', '9999-06-30 23:59:59']::timestamp[]) v"));
    q.open();
    QCOMPARE(q.recordCount(), 6);
    for (int i = 0; i < q.recordCount(); ++i) {
        const QDateTime lido = q.valueAt(i, 0).toDateTime();
        const QDateTime noFuso(lido.date(), lido.time(), system);
        QCOMPARE(lido, noFuso);
        QCOMPARE(lido.offsetFromUtc(), noFuso.offsetFromUtc());
        for (int dias : {-20000, -200, 1, 200})
            QCOMPARE(lido.addDays(dias).offsetFromUtc(), noFuso.addDays(dias).offsetFromUtc());
    }
    // The wall-clock times themselves, as the server wrote them.
    QCOMPARE(q.valueAt(2, 0).toDateTime().time(), QTime(12, 0, 0, 250));
    QCOMPARE(q.valueAt(5, 0).toDateTime().date(), QDate(9999, 6, 30));
}

// A list read in packets of 2 (7 rows, numbered 7 down to 1; row 4's text null) whose
// rest is asked for whole: the cursor reads it, or a rest statement after the last row
// read (its :after_ parameters bound from that row, its others from the query's). Either
// way the cursor and its read-only transaction end, and a rest that fails leaves the rows
// read and nothing open.
void tst_Query::restReadAtOnce_data()
{
    QTest::addColumn<QString>("rest");   // the rest statement (none: the cursor's)
    QTest::addColumn<int>("packets");    // packets read before the rest is asked for
    QTest::addColumn<QString>("how");    // fetchAll, last or locate
    QTest::addColumn<QString>("rows");   // n:source of every row read, or the error
    // The condition on :after_txt holds only if it matches the text that belongs to :after_n, so a
    // wrongly bound value yields no rows. IS NOT DISTINCT FROM treats two nulls as equal, which
    // row 4 needs.
    const QString after = QStringLiteral("select g n, 'rest' fonte, nullif('r' || g, 'r4') txt"
                                         "  from generate_series(:topo, 1, -1) g"
                                         " where g < CAST(:after_n AS int)"
                                         "   and CAST(:after_txt AS text) IS NOT DISTINCT FROM nullif('r' || CAST(:after_n AS int), 'r4')"
                                         " order by g desc");
    QTest::newRow("the cursor's rest") << "" << 1 << "fetchAll" << "7c 6c 5c 4c 3c 2c 1c";
    // One packet gives 7 and 6, so the statement runs with after_n = 6 and after_txt = 'r6' and
    // returns 5 to 1, marked r.
    QTest::newRow("a rest statement") << after << 1 << "fetchAll" << "7c 6c 5r 4r 3r 2r 1r";
    // Two packets end at row 4, whose null text must be bound as null for the rest to be found.
    QTest::newRow("after a null value") << after << 2 << "last" << "7c 6c 5c 4c 3r 2r 1r";
    // The row searched for, n = 1, lies beyond the first packet, so locate has to bring in the
    // rest.
    QTest::newRow("searched for") << after << 1 << "locate" << "7c 6c 5r 4r 3r 2r 1r";
    // g - g is zero, so the server stops with a division by zero.
    QTest::newRow("a rest that fails") << QStringLiteral("select 1 / (g - g) n, 'rest' fonte, '' txt"
                                                         "  from generate_series(1, 2) g where :after_n <> ''")
                                       << 1 << "fetchAll" << "error";
}

void tst_Query::restReadAtOnce()
{
    QFETCH(QString, rest);
    QFETCH(int, packets);
    QFETCH(QString, how);
    QFETCH(QString, rows);
    ModuleFixture f;
    db::Database &d = *f.dataModule->Database1;
    db::Query q;
    q.setPacketRecords(2);
    q.setSql(QStringLiteral("select g n, 'cursor' fonte, nullif('r' || g, 'r4') txt"
                            "  from generate_series(:topo, 1, -1) g order by g desc"));
    q.paramByName(QStringLiteral("topo")).setAsInteger(7);
    q.setRestSql(rest.isEmpty() ? QStringList() : QStringList{rest});
    q.open();
    // Starts at 1 because open has already read the first packet.
    for (int i = 1; i < packets; ++i)
        q.fetchMore();
    QCOMPARE(q.recordCount(), 2 * packets);
    QVERIFY(q.canFetchMore());
    // The cursor lives in a read-only transaction, which stays open as long as rows remain to be
    // fetched.
    QVERIFY(d.inReadOnly());
    try {
        if (how == QLatin1String("last"))
            q.last();
        else if (how == QLatin1String("locate"))
            QVERIFY(q.locate(QStringLiteral("n"), 1));
        else
            q.fetchAll();
        // Reached when nothing was thrown, which is wrong for the failing row; the handler below
        // makes the opposite check.
        QVERIFY(rows != QLatin1String("error"));
    } catch (const db::Error &) {
        QCOMPARE(rows, QStringLiteral("error"));
        // The first packet, rows 7 and 6, survives the failure.
        QCOMPARE(q.recordCount(), 2);
    }
    QStringList read;
    for (int i = 0; i < q.recordCount(); ++i)
        read << db::textOf(q.valueAt(i, 0)) + db::textOf(q.valueAt(i, 1)).left(1);
    if (rows != QLatin1String("error"))
        QCOMPARE(read.join(QLatin1Char(' ')), rows);
    // These checks hold for the failing row too: an error must also end the fetching, the
    // transaction and the cursor.
    QVERIFY(!q.canFetchMore());
    QVERIFY(!d.inTransaction());
    // pg_cursors is the server's own list of the cursors open in the session.
    QCOMPARE(f.scalar("select count(*) from pg_cursors"), QStringLiteral("0"));
    // A new statement drops the rest.
    q.setSql(QStringLiteral("select 1"));
    QVERIFY(q.restSql().isEmpty());
}

// A column read row after row, in packets of 7 (each packet its own result), forwards and
// backwards: every value is the one the same row reads alone, whether the column repeats
// its values, changes every one, or does one after the other, with nulls among them, and
// stays so while the rest are read.
void tst_Query::valuesDownAColumn_data()
{
    QTest::addColumn<QString>("expression"); // of g, 1 to 60
    QTest::newRow("repeated in blocks") << "(g / 20)::numeric";
    QTest::newRow("new, then repeated") << "case when g < 12 then g else 99 end";
    QTest::newRow("repeated, then new") << "case when g < 12 then 7 else g end::int4";
    QTest::newRow("texts of one length") << "case when g % 3 = 0 then 'Ação' else 'x' || (g % 10) || 'yz' end";
    QTest::newRow("long texts") << "repeat('ROLAMENTO ', 3) || (g / 9)";
    QTest::newRow("times of day") << "timestamp '2024-03-01 10:00' + (g / 5) * interval '1 hour' + (g / 30) * interval '1 day'";
    QTest::newRow("days and nulls") << "case when g % 4 = 0 then null else date '2024-01-01' + g / 10 end";
    QTest::newRow("empty texts and nulls") << "case when g % 5 = 0 then null when g % 2 = 0 then '' else 'a' end";
    QTest::newRow("flags") << "g % 7 = 0";
    QTest::newRow("bytes") << "decode(lpad(to_hex(g / 8), 4, '0'), 'hex')";
}

void tst_Query::valuesDownAColumn()
{
    QFETCH(QString, expression);
    ModuleFixture f;
    db::Query q, alone;
    q.setPacketRecords(7);
    q.setSql(QStringLiteral("select g, ") + expression + QStringLiteral(" v from generate_series(1, 60) g order by g"));
    q.open();
    q.fetchAll();
    QCOMPARE(q.recordCount(), 60);
    QStringList expected;
    for (int g = 1; g <= 60; ++g) {
        alone.close();
        alone.setSql(QStringLiteral("select ") + expression + QStringLiteral(" v from (select %1 g) s").arg(g));
        alone.open();
        expected << portrait(alone.valueAt(0, 0));
    }
    // Every value is kept until all are read: one read later must not change one read before.
    QVariantList forwards, backwards;
    for (q.first(); !q.eof(); q.next())
        forwards << q.fieldByName(QStringLiteral("v")).value();
    for (int i = 59; i >= 0; --i)
        backwards.prepend(q.valueAt(i, 1));
    const auto portraits = [](const QVariantList &values) {
        QStringList l;
        for (const QVariant &v : values)
            l << portrait(v);
        return l;
    };
    QCOMPARE(portraits(forwards), expected);
    QCOMPARE(portraits(backwards), expected);
}

// Two days whose midnights take the same slot of the connection's memo (five and a half
// years apart), read in turns: each reads as itself.
void tst_Query::daysSharingASlot()
{
    ModuleFixture f;
    db::Query q;
    q.setSql(QStringLiteral("select case when g % 2 = 0 then date '2024-01-01' else date '2029-07-03' end v"
                            "  from generate_series(1, 6) g order by g"));
    q.open();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(q.valueAt(i, 0).toDateTime().date(), i % 2 == 0 ? QDate(2029, 7, 3) : QDate(2024, 1, 1));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it is included after it.
QTEST_MAIN(tst_Query)
#include "tst_query.moc"
