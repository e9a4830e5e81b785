// The role QUIRA_USER and its password: a plain ERP login reaches nothing of the ERP
// until quira.set_role enabled the role for its session, and until then every key it
// names gets the same refusal; sessions keep their hand-over and inconsistency rows to
// themselves; each demo login has its own password and none reaches the template; the
// module's settings file keeps its secrets.
#include "ModuleFixture.h"
#include "OutraConexao.h"

#include "db/Error.h"
#include "db/Query.h"
#include "frame/ModuleSettings.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <libpq-fe.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The SQLSTATE and message of the statement's failure; empty when it succeeded.
QString failureOf(PGconn *c, const QString &sql)
{
    try {
        TestDatabase::execOn(c, sql);
        return {};
    } catch (const db::Error &e) {
        return e.sqlState() + QLatin1Char(' ') + e.message();
    }
}

// Runs the statement with the password as its parameter $1; throws db::Error on failure.
void runWithPassword(PGconn *c, const char *sql, const QString &password)
{
    const QByteArray p = password.toUtf8();
    const char *values[] = {p.constData()};
    PGresult *r = PQexecParams(c, sql, 1, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    const QString state = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
    PQclear(r);
    if (!ok)
        throw db::Error(msg, state);
}

void enableRole(PGconn *c, const QString &password)
{
    runWithPassword(c, "select quira.set_role('QUIRA_USER', $1)", password);
}

const char *const Ora01979 = "ORA-01979: senha inválida para a role QUIRA_USER (invalid password for role)";

const QStringList Logins{QStringLiteral("ana"), QStringLiteral("bruno"), QStringLiteral("carla"), QStringLiteral("diego"),
                         QStringLiteral("eduardo")};

// A connection of `user` with `password` to the database of the cluster (no role enabled).
OutraConexao connectAs(const QString &dbname, const QString &user, const QString &password)
{
    const QByteArray d = dbname.toUtf8(), u = user.toUtf8(), p = password.toUtf8();
    const char *keys[] = {"dbname", "user", "password", nullptr};
    const char *values[] = {d.constData(), u.constData(), p.constData(), nullptr};
    return OutraConexao(PQconnectdbParams(keys, values, 0));
}

// What the server answered to the statement with one parameter: its rows, or its refusal
// (SQLSTATE, then message, detail and hint; not the echo of the statement). A message
// that names one of `keys` has it replaced by "?", so that refusals about two keys compare.
QString answerOf(PGconn *c, const QString &sql, const QString &value, const QStringList &keys)
{
    const QByteArray v = value.toUtf8();
    const char *values[] = {v.constData()};
    PGresult *r = PQexecParams(c, sql.toUtf8().constData(), 1, nullptr, values, nullptr, nullptr, 0);
    QString answer;
    if (PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) {
        answer = QStringLiteral("rows");
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j)
                answer += QLatin1Char(' ') + QString::fromUtf8(PQgetvalue(r, i, j));
    } else {
        QString message;
        for (const int field : {PG_DIAG_MESSAGE_PRIMARY, PG_DIAG_MESSAGE_DETAIL, PG_DIAG_MESSAGE_HINT})
            message += QLatin1Char(' ') + QString::fromUtf8(PQresultErrorField(r, field));
        for (const QString &k : keys)
            message.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(k)),
                                               QRegularExpression::CaseInsensitiveOption),
                            QStringLiteral("?"));
        answer = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE)) + message;
    }
    PQclear(r);
    return answer.trimmed();
}
} // namespace

class tst_Seguranca : public QObject {
    Q_OBJECT
private slots:
    void withoutRolePasswordEveryTableIsRefused_data();
    void withoutRolePasswordEveryTableIsRefused();
    void withoutRoleKeysAreIndistinguishable_data();
    void withoutRoleKeysAreIndistinguishable();
    void wrongPasswordIsRefused_data();
    void wrongPasswordIsRefused();
    void wrongPasswordsSlowTheSessionDown();
    void enabledRoleDoesNotLeakToAnotherSession();
    void sessionsKeepTheirRowsToThemselves();
    void everyErpObjectIsClosedToLogins();
    void demoLoginsAreKeptApart_data();
    void demoLoginsAreKeptApart();
    void moduleWorksOnEnabledLogin();
    void keysAreSearchedThroughIndexes_data();
    void keysAreSearchedThroughIndexes();
    void moduleLogsInWithItsSettings_data();
    void moduleLogsInWithItsSettings();
    void settingsValuesReadExactly_data();
    void settingsValuesReadExactly();
    void settingsTimeouts_data();
    void settingsTimeouts();
    void settingsFileRefused_data();
    void settingsFileRefused();

private:
    // The database that withoutRoleKeysAreIndistinguishable probes (made by its _data()).
    std::unique_ptr<TestDatabase> m_probed;
};

void tst_Seguranca::withoutRolePasswordEveryTableIsRefused_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("unchanged"); // what must read the same afterwards (as the superuser)
    QTest::addColumn<bool>("granted");      // allowed once the role is enabled
    const QString aprovadas = QStringLiteral("select count(*) from quira_mat.solicitacao_compra where aprovado = 'S'");
    QTest::newRow("select request") << "select * from quira_mat.solicitacao_compra" << QString() << true;
    QTest::newRow("select through a view") << "select * from quira_mat.v_solicitacao_compra_usuario" << QString() << true;
    QTest::newRow("approve own requests") << "update quira_mat.solicitacao_compra set aprovado = 'S'" << aprovadas << true;
    QTest::newRow("insert batch")
        << "insert into quira_mat.solicitacao_lote (id_solicitacao_lote, codigo_empresa, data_solicitacao, descricao,"
           " origem, tipo) values (99999, 1, localtimestamp(0), 'X', 'L', 1)"
        << QStringLiteral("select count(*) from quira_mat.solicitacao_lote") << true;
    QTest::newRow("delete attachments") << "delete from quira_mat.solicitacao_compra_anexos"
                                        << QStringLiteral("select count(*) from quira_mat.solicitacao_compra_anexos") << true;
    QTest::newRow("select config") << "select * from quira.config_quira" << QString() << true;
    QTest::newRow("update config") << "update quira.config_quira set utiliza_lead_time = 0"
                                   << QStringLiteral("select utiliza_lead_time from quira.config_quira") << true;
    QTest::newRow("insert config") << "insert into quira.config_quira (id_config_quira) values (1)"
                                   << QStringLiteral("select count(*) from quira.config_quira") << false;
    QTest::newRow("delete config") << "delete from quira.config_quira" << QStringLiteral("select count(*) from quira.config_quira") << false;
    QTest::newRow("select rights") << "select * from quira.usuario_empresa" << QString() << true;
    QTest::newRow("another company's data") << "update quira_fis.empresa set razao_social = 'X' where codigo_empresa = 3"
                                            << QStringLiteral("select razao_social from quira_fis.empresa where codigo_empresa = 3") << true;
    QTest::newRow("stored function reading a table") << "select quira.permissao_empresa(1)" << QString() << true;
    QTest::newRow("write a hand-over row") << "insert into quira.quira_session (name, c_value) values ('*BDE*LANGUAGE', '2')"
                                           << QStringLiteral("select count(*) from quira.quira_session") << true;
    QTest::newRow("take a key from a sequence") << "select nextval('quira_mat.sq_solicitacao_lote')"
                                                << QStringLiteral("select last_value from quira_mat.sq_solicitacao_lote") << true;
    QTest::newRow("set the session's company") << "select pkg_quira.set_empresa(2)" << QString() << true;
    QTest::newRow("lock the requests") << "lock table quira_mat.solicitacao_compra in access exclusive mode" << QString() << true;
    QTest::newRow("lock the hand-over rows") << "lock table quira.quira_session in access exclusive mode" << QString() << true;
    // System functions that would act outside the ERP's tables: closed with the role too.
    QTest::newRow("hold a material's stock key") << "select pg_advisory_lock(1297, hashtext('1001'))" << QString() << false;
    QTest::newRow("store a large object") << "select lo_from_bytea(0, 'x')"
                                          << QStringLiteral("select count(*) from pg_largeobject_metadata") << false;
    QTest::newRow("count a table's rows") << "select pg_stat_get_live_tuples('quira_mat.solicitacao_compra'::regclass)"
                                          << QString() << false;
}

void tst_Seguranca::withoutRolePasswordEveryTableIsRefused()
{
    QFETCH(QString, sql);
    QFETCH(QString, unchanged);
    QFETCH(bool, granted);
    TestDatabase db(QStringLiteral("bruno"));
    const QString before = unchanged.isEmpty() ? QString() : db.scalar(unchanged);
    OutraConexao plain(db.connect(QStringLiteral("bruno"), false));
    plain.exec(QStringLiteral("begin"));
    const QString failure = failureOf(plain.handle(), sql);
    plain.exec(QStringLiteral("rollback"));
    QVERIFY2(failure.startsWith(QLatin1String("42501 ")) && failure.contains(QLatin1String("permission denied for ")),
             qPrintable(failure));
    if (!unchanged.isEmpty())
        QCOMPARE(db.scalar(unchanged), before);
    // The same statement goes through once the session enabled the role (and is undone).
    OutraConexao enabled(db.connect(QStringLiteral("bruno"), true));
    enabled.exec(QStringLiteral("begin"));
    const QString withRole = failureOf(enabled.handle(), sql);
    QVERIFY2(granted ? withRole.isEmpty() : withRole.startsWith(QLatin1String("42501 ")), qPrintable(withRole));
    enabled.exec(QStringLiteral("rollback"));
}

// Without the role, nothing a login names tells whether it exists: for every table and
// view of the ERP a key that exists and one that does not, for the stored functions two
// keys they answer differently, and for EXPLAIN a frequent and a rare value. Each pair
// is first shown to be told apart where the rows can be read (by the superuser, or by the
// login with the role); without the role both get the same refusal, with sequential
// scans off and on, and the table cannot be locked.
void tst_Seguranca::withoutRoleKeysAreIndistinguishable_data()
{
    QTest::addColumn<QString>("sql");      // $1: the key
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("apart");    // who reads a difference: "superuser", "role", or nobody
    QTest::addColumn<QString>("relation"); // locked without the role, when not empty

    m_probed = std::make_unique<TestDatabase>(QStringLiteral("bruno"));
    TestDatabase &db = *m_probed;
    // The tables that the demo leaves empty get a row, so that their key exists.
    db.exec(QStringLiteral("set session_replication_role = replica;"
                           "insert into quira.quira_session (name) values ('X');"
                           "insert into quira_fis.inconsistencia_contabilizacao (especie) values ('X');"
                           "insert into quira.concessao_role values (0, 'ana', 'quira_user');"
                           "reset session_replication_role"));
    // Each relation by its primary key's first column (a view by its first column).
    PGresult *r = PQexec(db.superuser(), R"(
        select format('%I.%I', n.nspname, c.relname), quote_ident(a.attname), t.typcategory
          from pg_class c
          join pg_namespace n on n.oid = c.relnamespace
          join lateral (select coalesce((select i.indkey[0] from pg_index i where i.indrelid = c.oid and i.indisprimary), 1) k) k on true
          join pg_attribute a on a.attrelid = c.oid and a.attnum = k.k
          join pg_type t on t.oid = a.atttypid
         where n.nspowner = 'quira_dono'::regrole and c.relkind in ('r', 'p', 'v')
         order by 1)");
    QCOMPARE(PQresultStatus(r), PGRES_TUPLES_OK);
    QVERIFY(PQntuples(r) > 40);
    for (int i = 0; i < PQntuples(r); ++i) {
        const QString relation = QString::fromUtf8(PQgetvalue(r, i, 0)), column = QString::fromUtf8(PQgetvalue(r, i, 1));
        const bool numeric = PQgetvalue(r, i, 2)[0] == 'N';
        const QString a = db.scalar(QStringLiteral("select min(%1)::text from %2").arg(column, relation));
        const QString b = db.scalar(QLatin1String(numeric ? "select (max(%1) + 1)::text from %2" : "select max(%1) || '~' from %2")
                                        .arg(column, relation));
        QTest::newRow(qPrintable(relation)) << QStringLiteral("select %1 from %2 where %1 = $1").arg(column, relation) << a << b
                                            << QStringLiteral("superuser") << relation;
    }
    PQclear(r);

    const auto row = [](const char *name, const char *sql, const char *a, const char *b, const char *apart) {
        QTest::newRow(name) << QString::fromUtf8(sql) << QString::fromUtf8(a) << QString::fromUtf8(b) << QString::fromUtf8(apart)
                            << QString();
    };
    // Statistics: a frequent and a rare value get different estimates.
    row("estimate: requests of a company", "explain select * from quira_mat.solicitacao_compra where codigo_empresa = $1", "1", "3",
        "superuser");
    row("estimate: batches of a company", "explain select * from quira_mat.solicitacao_lote where codigo_empresa = $1", "1", "3",
        "superuser");
    row("estimate: attachments of a request",
        "explain select * from quira_mat.solicitacao_compra_anexos where numero_solicitacao = $1", "13", "1", "superuser");
    row("estimate: companies of a login", "explain select * from quira.usuario_empresa where usuario = $1", "ana", "diego",
        "superuser");
    row("estimate: stock movements", "explain select * from quira_mat.movimento_estoque where codigo_material = $1", "1001",
        "3010", "superuser");
    // Stored functions, with the arguments of the session that enabled the role.
    row("stock in a warehouse", "select quira_mat.estoque_atual_almoxarifado(1001, $1, null)", "2", "1", "role");
    row("issues of a material", "select quira_mat.saidas($1, null, null, null)", "1001", "9999", "role");
    row("average cost", "select quira_mat.custo_medio($1, null, 1)", "1001", "9999", "role");
    row("quarter's consumption", "select pkg_solicitacao_compra.consumo_medio_trimestre($1, localtimestamp(0), 1)", "1001",
        "9999", "role");
    row("latest price", "select pkg_solicitacao_compra.valor_ultima_compra($1, localtimestamp(0), 1)", "1002", "9999", "role");
    row("ordered, not received", "select pkg_ordem_compra.quantidade_pendente($1, 1)", "1002", "9999", "role");
    row("sub-accounts", "select pkg_conta_contabil.possui_filhos($1)", "1017", "1014", "role");
    row("company permission", "select quira.permissao_empresa($1)", "2", "3", "role");
    row("accounting inconsistencies", "select count(*) from pkg_inconsistencia_contabil.inconsistencias($1)", "900002",
        "900001", "role");
    row("accounting check", "select pkg_inconsistencia_contabil.verifica_ctb_online($1)", "1", "3", "role");
    row("constraint message", "select pkg_erro.mensagem_erro($1)", "pk_solicitacao_lote", "pk_nenhuma", "role");
    // What a login may call: a role that exists and one that does not, answered alike.
    row("set_role", "select quira.set_role($1, 'NOT-THE-PASSWORD')", "QUIRA_USER", "NOPE", "");
    row("set_role's password check", "select quira.concede_role_sessao($1, 'NOT-THE-PASSWORD')", "QUIRA_USER", "NOPE", "");
}

void tst_Seguranca::withoutRoleKeysAreIndistinguishable()
{
    QFETCH(QString, sql);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, apart);
    QFETCH(QString, relation);
    QVERIFY(m_probed);
    const QStringList keys{a, b};
    if (!apart.isEmpty()) {
        OutraConexao enabled(apart == QLatin1String("role") ? m_probed->connect(QStringLiteral("bruno")) : m_probed->connectSuperuser());
        const QString readA = answerOf(enabled.handle(), sql, a, keys), readB = answerOf(enabled.handle(), sql, b, keys);
        QVERIFY2(readA != readB, qPrintable(readA));
    }
    OutraConexao plain(m_probed->connect(QStringLiteral("bruno"), false));
    for (const char *seqscan : {"off", "on"}) {
        plain.exec(QStringLiteral("set enable_seqscan = %1").arg(QLatin1String(seqscan)));
        const QString answerA = answerOf(plain.handle(), sql, a, keys), answerB = answerOf(plain.handle(), sql, b, keys);
        QCOMPARE(answerA, answerB);
        QVERIFY2(answerA.startsWith(QLatin1String(apart.isEmpty() ? "28P01 ORA-01979" : "42501 permission denied for ")),
                 qPrintable(answerA));
    }
    if (!relation.isEmpty()) {
        plain.exec(QStringLiteral("begin"));
        const QString lock = failureOf(plain.handle(), QStringLiteral("lock table %1 in access exclusive mode").arg(relation));
        plain.exec(QStringLiteral("rollback"));
        QVERIFY2(lock.startsWith(QLatin1String("42501 ")), qPrintable(lock));
    }
}

void tst_Seguranca::wrongPasswordIsRefused_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong") << "NOT-THE-PASSWORD";
    QTest::newRow("empty") << "";
    QTest::newRow("lower case") << "lower";
    QTest::newRow("with a quote") << "x' or '1'='1";
}

void tst_Seguranca::wrongPasswordIsRefused()
{
    QFETCH(QString, password);
    TestDatabase db;
    if (password == QLatin1String("lower"))
        password = TestDatabase::rolePassword().toLower();
    OutraConexao c(db.connect(QStringLiteral("ana"), false));
    try {
        enableRole(c.handle(), password);
        QFAIL("a wrong password enabled the role");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(QString::fromUtf8(Ora01979)), qPrintable(e.message()));
    }
    QVERIFY(failureOf(c.handle(), QStringLiteral("select * from quira.config_quira")).startsWith(QLatin1String("42501")));
    // Nor can the session take the role, or its membership, by itself.
    for (const char *sql : {"set role quira_user", "grant quira_user to ana", "select quira.retira_role_sessao()"})
        QVERIFY2(failureOf(c.handle(), QLatin1String(sql)).startsWith(QLatin1String("42501")), sql);
    enableRole(c.handle(), TestDatabase::rolePassword());
    QCOMPARE(c.scalar(QStringLiteral("select count(*) from quira.config_quira")), QStringLiteral("1"));
}

// Every wrong password of a session is written to the server's log (never the password)
// and makes each later call of that session wait longer before the password is looked
// at: a statement cut short by its timeout meanwhile learns nothing.
void tst_Seguranca::wrongPasswordsSlowTheSessionDown()
{
    TestDatabase db;
    const QString logSize = db.scalar(QStringLiteral("select (pg_stat_file('server.log', true)).size"));
    if (logSize.isEmpty())
        QSKIP("this server does not write server.log in its data folder (scripts/pg starts it so)");
    OutraConexao c(db.connect(QStringLiteral("ana"), false));
    const QString pid = c.scalar(QStringLiteral("select pg_backend_pid()"));
    const QString wrong = QStringLiteral("WRONG-%1-PASSWORD").arg(pid);
    const QString failures = QStringLiteral("select count(*) from pg_locks where locktype = 'advisory' and classid = 1298"
                                            " and pid = %1").arg(pid);
    for (int k = 1; k <= 3; ++k) {
        QVERIFY_THROWS_EXCEPTION(db::Error, enableRole(c.handle(), wrong));
        QCOMPARE(db.scalar(failures), QString::number(k));
    }
    // Read as bytes: other sessions may be writing a line meanwhile.
    const QString log = QString::fromUtf8(QByteArray::fromHex(
        db.scalar(QStringLiteral("select encode(pg_read_binary_file('server.log', %1, (pg_stat_file('server.log')).size - %1), 'hex')")
                      .arg(logSize))
            .toLatin1()));
    QVERIFY(!log.contains(wrong));
    QStringList recorded;
    for (const QString &line : log.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("quira.set_role: senha inválida")) && line.contains(QStringLiteral("processo %1,").arg(pid)))
            recorded << line.section(QLatin1String("falha "), 1);
    QCOMPARE(recorded, QStringList({QStringLiteral("1 da sessão; a próxima tentativa da sessão espera 0.1 s"),
                                    QStringLiteral("2 da sessão; a próxima tentativa da sessão espera 0.2 s"),
                                    QStringLiteral("3 da sessão; a próxima tentativa da sessão espera 0.4 s")}));
    // The wait comes first: even the right password, cut short, enables nothing.
    c.exec(QStringLiteral("set statement_timeout = 100"));
    try {
        enableRole(c.handle(), TestDatabase::rolePassword());
        QFAIL("the password was checked before the session's wait");
    } catch (const db::Error &e) {
        QCOMPARE(e.sqlState(), QStringLiteral("57014"));
    }
    c.exec(QStringLiteral("reset statement_timeout"));
    QVERIFY(failureOf(c.handle(), QStringLiteral("select * from quira.config_quira")).startsWith(QLatin1String("42501")));
    enableRole(c.handle(), TestDatabase::rolePassword());
    QCOMPARE(c.scalar(QStringLiteral("select count(*) from quira.config_quira")), QStringLiteral("1"));
    QCOMPARE(db.scalar(failures), QStringLiteral("3"));
}

void tst_Seguranca::enabledRoleDoesNotLeakToAnotherSession()
{
    TestDatabase db(QStringLiteral("bruno")); // handle(): bruno with the role enabled
    QCOMPARE(db.scalarAsHost(QStringLiteral("select current_user || ' ' || session_user")), QStringLiteral("quira_user bruno"));
    QCOMPARE(db.scalarAsHost(QStringLiteral("select count(*) > 0 from quira_mat.solicitacao_lote")), QStringLiteral("t"));
    // The role was the session's for one transaction: no login holds it, so another
    // session of the same login can neither read nor take it.
    const QString loginMembers = QStringLiteral("select count(*) from pg_auth_members m join pg_roles u on u.oid = m.member"
                                                " where m.roleid = 'quira_user'::regrole and u.rolcanlogin");
    QCOMPARE(db.scalar(loginMembers), QStringLiteral("0"));
    OutraConexao other(db.connect(QStringLiteral("bruno"), false));
    QVERIFY(failureOf(other.handle(), QStringLiteral("select * from quira_mat.solicitacao_lote")).startsWith(QLatin1String("42501")));
    QVERIFY(failureOf(other.handle(), QStringLiteral("set role quira_user")).startsWith(QLatin1String("42501")));
    // The password check called by itself lends the role until its transaction ends, no longer.
    other.exec(QStringLiteral("begin"));
    runWithPassword(other.handle(), "select quira.concede_role_sessao('QUIRA_USER', $1)", TestDatabase::rolePassword());
    other.exec(QStringLiteral("set role quira_user; reset role; commit"));
    QCOMPARE(db.scalar(loginMembers), QStringLiteral("0"));
    QVERIFY(failureOf(other.handle(), QStringLiteral("set role quira_user")).startsWith(QLatin1String("42501")));
    // A session that resets its role is a plain login again.
    TestDatabase::execOn(db.handle(), QStringLiteral("reset role"));
    QVERIFY(failureOf(db.handle(), QStringLiteral("select * from quira_mat.solicitacao_lote")).startsWith(QLatin1String("42501")));
}

void tst_Seguranca::sessionsKeepTheirRowsToThemselves()
{
    TestDatabase db; // ana, role enabled
    OutraConexao other(db.connect()); // ana too, role enabled, another session
    db.execAsHost(QStringLiteral("insert into quira.quira_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));
    db.execAsHost(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
    const QString own = db.scalarAsHost(QStringLiteral("select count(*) from quira_fis.inconsistencia_contabilizacao"));
    QVERIFY(own.toInt() > 0);
    const QString mine = db.scalarAsHost(QStringLiteral("select quira.id_sessao()"));
    other.exec(QStringLiteral("select set_config('quira.id_sessao', '%1', false)").arg(mine));

    for (const QString &table : {QStringLiteral("quira.quira_session"), QStringLiteral("quira_fis.inconsistencia_contabilizacao")}) {
        QCOMPARE(other.scalar(QStringLiteral("select count(*) from %1").arg(table)), QStringLiteral("0"));
        other.exec(QStringLiteral("delete from %1").arg(table));
        QVERIFY(failureOf(other.handle(), QStringLiteral("update %1 set sessao = quira.id_sessao()").arg(table)).isEmpty());
        // A row written under the other session's identity is refused.
        QVERIFY(failureOf(other.handle(), QStringLiteral("insert into %1 (%2, sessao) values ('x', '%3')")
                                           .arg(table, QLatin1String(table.startsWith(QLatin1String("quira.")) ? "name" : "especie"), mine))
                    .startsWith(QLatin1String("42501")));
    }
    QCOMPARE(db.scalarAsHost(QStringLiteral("select count(*) from quira.quira_session")), QStringLiteral("1"));
    QCOMPARE(db.scalarAsHost(QStringLiteral("select count(*) from quira_fis.inconsistencia_contabilizacao")), own);
    // The owner of the tables sees no more than its own session either.
    QCOMPARE(db.scalar(QStringLiteral("select string_agg(relname || '=' || relforcerowsecurity, ',' order by relname) from pg_class"
                                      " where oid in ('quira.quira_session'::regclass,"
                                      " 'quira_fis.inconsistencia_contabilizacao'::regclass)")),
             QStringLiteral("inconsistencia_contabilizacao=true,quira_session=true"));
}

void tst_Seguranca::everyErpObjectIsClosedToLogins()
{
    TestDatabase db;
    // Every privilege a login holds on the ERP's objects, one line each; a table, view,
    // sequence, function or schema that a later change opens to PUBLIC or to a login
    // shows here. Only USAGE on the schema quira, set_role (with its first step) and the
    // ERP's time zone are open before the role; quira_user reaches neither the password hashes nor the
    // memberships being lent.
    QCOMPARE(db.scalar(QStringLiteral(R"(
        with login as (select oid, rolname from pg_roles where rolcanlogin and not rolsuper),
             esquema as (select oid, nspname from pg_namespace where nspowner = 'quira_dono'::regrole)
        select string_agg(o, ', ' order by o) from (
          select l.rolname || ' ' || n.nspname || '.' || c.relname o
            from pg_class c join esquema n on n.oid = c.relnamespace cross join login l
           where (c.relkind in ('r', 'p', 'v', 'm')
                  and has_any_column_privilege(l.oid, c.oid, 'select, insert, update, references'))
              or (c.relkind in ('r', 'p', 'v', 'm') and has_table_privilege(l.oid, c.oid, 'delete, truncate, trigger'))
              or (c.relkind = 'S' and has_sequence_privilege(l.oid, c.oid, 'usage, select, update'))
          union all
          select l.rolname || ' ' || p.oid::regprocedure::text
            from pg_proc p join esquema n on n.oid = p.pronamespace cross join login l
           where has_schema_privilege(l.oid, n.oid, 'usage') and has_function_privilege(l.oid, p.oid, 'execute')
             and p.oid not in ('quira.set_role(text, text)'::regprocedure, 'quira.concede_role_sessao(text, text)'::regprocedure,
                               'quira.fuso_horario()'::regprocedure)
          union all
          select l.rolname || ' schema ' || n.nspname
            from esquema n cross join login l
           where has_schema_privilege(l.oid, n.oid, 'create')
              or (n.nspname <> 'quira' and has_schema_privilege(l.oid, n.oid, 'usage'))
          union all
          select l.rolname || ' member of quira_user' from login l where pg_has_role(l.oid, 'quira_user', 'member')
          union all
          select l.rolname || ' on quira_template' from login l
           where has_database_privilege(l.oid, 'quira_template', 'connect, temporary')
          union all
          select 'quira_user ' || c.oid::regclass::text from pg_class c
           where c.oid in ('quira.senha_role'::regclass, 'quira.concessao_role'::regclass)
             and has_any_column_privilege('quira_user', c.oid, 'select, insert, update')
          union all
          select 'view without security_invoker ' || c.oid::regclass::text
            from pg_class c join esquema n on n.oid = c.relnamespace
           where c.relkind = 'v' and not coalesce('security_invoker=true' = any (c.reloptions), false)) x)")),
             QString());
}

// Each demo login has a password of its own, and none reaches the template of the tests'
// databases (a connection there would hold back every clone).
void tst_Seguranca::demoLoginsAreKeptApart_data()
{
    QTest::addColumn<QString>("login");
    for (const QString &login : Logins)
        QTest::newRow(qPrintable(login)) << login;
}

void tst_Seguranca::demoLoginsAreKeptApart()
{
    QFETCH(QString, login);
    TestDatabase db;
    QSet<QString> passwords;
    for (const QString &l : Logins)
        passwords.insert(TestDatabase::loginPassword(l));
    QCOMPARE(passwords.size(), Logins.size());
    for (const QString &other : Logins) {
        const OutraConexao c = connectAs(db.name(), login, TestDatabase::loginPassword(other));
        QCOMPARE(PQstatus(c.handle()) == CONNECTION_OK, other == login);
    }
    // The template takes no connection at all (the server says so before it looks at
    // the login's rights, which hold none on it either: checked above).
    const OutraConexao t = connectAs(QStringLiteral("quira_template"), login, TestDatabase::loginPassword(login));
    QCOMPARE(PQstatus(t.handle()), CONNECTION_BAD);
    const QString recusa = QString::fromUtf8(PQerrorMessage(t.handle()));
    QVERIFY2(recusa.contains(QLatin1String("permission denied for database"))
                 || recusa.contains(QLatin1String("is not currently accepting connections")),
             qPrintable(recusa));
}

// The ERP's key and name searches of a user session (an ERP login with the role) go
// through the indexes, as the superuser's do.
void tst_Seguranca::keysAreSearchedThroughIndexes_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("index");
    QTest::newRow("numeric key") << "select * from quira_mat.solicitacao_compra where id_solicitacao_compra = 5"
                                 << "pk_solicitacao_compra";
    QTest::newRow("numeric range") << "select * from quira_mat.solicitacao_compra where id_solicitacao_compra between 5 and 9"
                                   << "pk_solicitacao_compra";
    QTest::newRow("name contains") << "select codigo_material from quira_mat.material where upper(nome) like '%ROLAM%'"
                                   << "ix_material_nome_trgm";
}

void tst_Seguranca::keysAreSearchedThroughIndexes()
{
    QFETCH(QString, sql);
    QFETCH(QString, index);
    TestDatabase db(QStringLiteral("bruno"));
    // The demo tables are small: plans are compared with sequential reads put last.
    TestDatabase::execOn(db.handle(), QStringLiteral("set enable_seqscan = off"));
    PGresult *r = PQexec(db.handle(), ("explain (costs off) " + sql).toUtf8().constData());
    QCOMPARE(PQresultStatus(r), PGRES_TUPLES_OK);
    QString plano;
    for (int i = 0; i < PQntuples(r); ++i)
        plano += QString::fromUtf8(PQgetvalue(r, i, 0)) + QLatin1Char('\n');
    PQclear(r);
    QVERIFY2(plano.contains(index) && !plano.contains(QLatin1String("Seq Scan")), qPrintable(plano));
}

void tst_Seguranca::moduleWorksOnEnabledLogin()
{
    ModuleFixture f;
    f.loginAs(QStringLiteral("bruno"));
    // Plain statements on the ERP's tables, a sequence and stored functions, as the screens run them.
    db::Transaction t(*f.dataModule->Database1);
    db::Query q;
    q.setSql(QStringLiteral("select nextval('quira_mat.sq_solicitacao_lote') as id, pkg_quira.get_no_delete() as no_delete,"
                            " quira.permissao_empresa(2) as permissao, session_user as usuario"));
    q.open();
    QCOMPARE(q.fieldByName(QStringLiteral("no_delete")).asInteger(), 1);
    QCOMPARE(q.fieldByName(QStringLiteral("permissao")).asInteger(), 1);
    QCOMPARE(q.fieldByName(QStringLiteral("usuario")).asString(), QStringLiteral("bruno"));
    const double id = q.fieldByName(QStringLiteral("id")).asFloat();
    q.setSql(QStringLiteral("insert into quira_mat.solicitacao_lote (id_solicitacao_lote, codigo_empresa, data_solicitacao,"
                            " descricao, origem, tipo) values (:id, 1, localtimestamp(0), 'SEGURANCA', 'L', 1)"));
    q.paramByName(QStringLiteral("id")).setAsFloat(id);
    q.execSql();
    q.setSql(QStringLiteral("update quira_mat.solicitacao_lote set descricao = 'OUTRA' where id_solicitacao_lote = :id"));
    q.paramByName(QStringLiteral("id")).setAsFloat(id);
    q.execSql();
    q.setSql(QStringLiteral("select descricao from quira_mat.solicitacao_lote where id_solicitacao_lote = :id"));
    q.paramByName(QStringLiteral("id")).setAsFloat(id);
    q.open();
    QCOMPARE(q.fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("OUTRA"));
    t.rollback();
}

void tst_Seguranca::moduleLogsInWithItsSettings_data()
{
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("error"); // empty: logged in
    QTest::newRow("right role password") << true << 0600 << QString();
    QTest::newRow("wrong role password") << false << 0600 << QString::fromUtf8(Ora01979);
    QTest::newRow("others may read the file") << true << 0644 << QStringLiteral("pode ser lido ou alterado por outros usuários");
}

void tst_Seguranca::moduleLogsInWithItsSettings()
{
    QFETCH(bool, rightPassword);
    QFETCH(int, mode);
    QFETCH(QString, error);
    ModuleFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("compras.ini"));
    QFile ini(path);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Database1]\nRolePassword=" + (rightPassword ? TestDatabase::rolePassword().toUtf8() : QByteArray("X")) + "\n");
    ini.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    qputenv("COMPRAS_SETTINGS", QFile::encodeName(path));
    db::Database &d = *f.dataModule->Database1;
    d.close();
    d.setParams({QStringLiteral("SERVER NAME=") + f.database.name(), QStringLiteral("USER NAME=carla"),
                 QStringLiteral("PASSWORD=") + TestDatabase::loginPassword(QStringLiteral("carla"))});
    QString failure;
    try {
        d.open();
        db::Query q;
        q.setSql(QStringLiteral("select count(*) as linhas from quira.config_quira"));
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("linhas")).asInteger(), 1);
    } catch (const db::Error &e) {
        failure = e.message();
    }
    qunsetenv("COMPRAS_SETTINGS");
    if (error.isEmpty())
        QCOMPARE(failure, QString());
    else
        QVERIFY2(failure.contains(error), qPrintable(failure));
    QCOMPARE(d.connected(), error.isEmpty());
    d.close();
}

void tst_Seguranca::settingsValuesReadExactly_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QByteArray("Password=ABC123") << "ABC123";
    QTest::newRow("comma") << QByteArray("Password=a,b,c") << "a,b,c";
    QTest::newRow("semicolon") << QByteArray("Password=a;b ; not a comment") << "a;b ; not a comment";
    QTest::newRow("equals") << QByteArray("Password==a=b=") << "=a=b=";
    QTest::newRow("double quotes") << QByteArray("Password=\"quoted\"") << "\"quoted\"";
    QTest::newRow("single quote") << QByteArray("Password=it's") << "it's";
    QTest::newRow("spaces kept") << QByteArray("Password=  two  spaces  ") << "  two  spaces  ";
    QTest::newRow("backslash and hash") << QByteArray("Password=a\\b#c") << "a\\b#c";
    QTest::newRow("accents") << QByteArray("Password=senhaçã") << "senhaçã";
    QTest::newRow("key case and spaces") << QByteArray("  password =x,y") << "x,y";
    QTest::newRow("CR LF line end") << QByteArray("Password=crlf\r") << "crlf";
    QTest::newRow("empty") << QByteArray("Password=") << "";
}

void tst_Seguranca::settingsValuesReadExactly()
{
    QFETCH(QByteArray, line);
    const QByteArray text = "; settings\n[Other]\nPassword=wrong section\n[database1]\nUserName=ana\n" + line
        + "\nRolePassword=R,;= \"'\n[Next]\nPassword=later section\n";
    const ModuleSettings s = ModuleSettings::parse(text);
    QTEST(s.password, "password");
    QCOMPARE(s.userName, QStringLiteral("ana"));
    QCOMPARE(s.rolePassword, QStringLiteral("R,;= \"'"));
}

void tst_Seguranca::settingsTimeouts_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("statement");
    QTest::newRow("defaults") << QByteArray() << 5000 << 60000;
    QTest::newRow("both") << QByteArray("LockTimeout=250\nStatementTimeout= 0 ") << 250 << 0;
    QTest::newRow("not numbers keep the defaults") << QByteArray("LockTimeout=5s\nStatementTimeout=-1") << 5000 << 60000;
}

// How long the module waits for locks and statements comes from its settings.
void tst_Seguranca::settingsTimeouts()
{
    QFETCH(QByteArray, lines);
    const ModuleSettings s = ModuleSettings::parse("[Database1]\n" + lines + "\n");
    QTEST(s.lockTimeoutMs, "lock");
    QTEST(s.statementTimeoutMs, "statement");
}

void tst_Seguranca::settingsFileRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<QString>("error"); // empty: read
    QTest::newRow("owner only") << 0600 << false << QString();
    QTest::newRow("owner read only") << 0400 << false << QString();
    QTest::newRow("others read") << 0604 << false << QStringLiteral("pode ser lido ou alterado por outros usuários");
    QTest::newRow("group reads") << 0640 << false << QStringLiteral("pode ser lido ou alterado por outros usuários");
    QTest::newRow("group writes") << 0620 << false << QStringLiteral("pode ser lido ou alterado por outros usuários");
    QTest::newRow("another user's") << 0600 << true << QStringLiteral("pertence a outro usuário");
}

void tst_Seguranca::settingsFileRefused()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("compras.ini"));
    QFile ini(path);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Database1]\nPassword=p,w\n");
    ini.close();
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
    if (otherOwner) {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    }
    QString failure;
    ModuleSettings s;
    try {
        s = ModuleSettings::load(path);
    } catch (const db::Error &e) {
        failure = e.message();
    }
    if (error.isEmpty()) {
        QCOMPARE(failure, QString());
        QCOMPARE(s.password, QStringLiteral("p,w"));
    } else {
        QVERIFY2(failure.contains(error) && failure.contains(path), qPrintable(failure));
        QCOMPARE(s.password, QString());
    }
    // No file at all: empty settings, no error.
    QCOMPARE(ModuleSettings::load(dir.filePath(QStringLiteral("none.ini"))).password, QString());
}

QTEST_MAIN(tst_Seguranca)
#include "tst_seguranca.moc"
