// The role QUIRA_USER and its password: a plain ERP login reaches no table until
// quira.set_role enabled the role for its session; sessions keep their hand-over and
// inconsistency rows to themselves; the module's settings file keeps its secrets.
#include "ModuleFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "frame/ModuleSettings.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <libpq-fe.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct ConnCloser {
    void operator()(PGconn *c) const { PQfinish(c); }
};
using Conn = std::unique_ptr<PGconn, ConnCloser>;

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

void enableRole(PGconn *c, const QString &password)
{
    const QByteArray p = password.toUtf8();
    const char *values[] = {p.constData()};
    PGresult *r = PQexecParams(c, "select quira.set_role('QUIRA_USER', $1)", 1, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const QString msg = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    if (!ok)
        throw db::Error(msg);
}

const char *const Ora01979 = "ORA-01979: senha inválida para a role QUIRA_USER (invalid password for role)";

const QStringList Logins{QStringLiteral("ana"), QStringLiteral("bruno"), QStringLiteral("carla"), QStringLiteral("diego"),
                         QStringLiteral("eduardo")};

// A connection of `user` with `password` to the database of the cluster (no role enabled).
Conn connectAs(const QString &dbname, const QString &user, const QString &password)
{
    const QByteArray d = dbname.toUtf8(), u = user.toUtf8(), p = password.toUtf8();
    const char *keys[] = {"dbname", "user", "password", nullptr};
    const char *values[] = {d.constData(), u.constData(), p.constData(), nullptr};
    return Conn(PQconnectdbParams(keys, values, 0));
}
} // namespace

class tst_Seguranca : public QObject {
    Q_OBJECT
private slots:
    void withoutRolePasswordEveryTableIsRefused_data();
    void withoutRolePasswordEveryTableIsRefused();
    void wrongPasswordIsRefused_data();
    void wrongPasswordIsRefused();
    void enabledRoleDoesNotLeakToAnotherSession();
    void sessionsKeepTheirRowsToThemselves();
    void everyErpTableIsGated();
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
    void demoLoginsAreKeptApart_data();
    void demoLoginsAreKeptApart();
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
}

void tst_Seguranca::withoutRolePasswordEveryTableIsRefused()
{
    QFETCH(QString, sql);
    QFETCH(QString, unchanged);
    QFETCH(bool, granted);
    TestDatabase db(QStringLiteral("bruno"));
    const QString before = unchanged.isEmpty() ? QString() : db.scalar(unchanged);
    Conn plain(db.connect(QStringLiteral("bruno"), false));
    const QString failure = failureOf(plain.get(), sql);
    QVERIFY2(failure.startsWith(QLatin1String("42501 ")), qPrintable(failure));
    QVERIFY2(failure.contains(QLatin1String(granted ? "ORA-01031" : "permission denied")), qPrintable(failure));
    if (!unchanged.isEmpty())
        QCOMPARE(db.scalar(unchanged), before);
    // The same statement goes through once the session enabled the role (and is undone).
    Conn enabled(db.connect(QStringLiteral("bruno"), true));
    TestDatabase::execOn(enabled.get(), QStringLiteral("begin"));
    const QString withRole = failureOf(enabled.get(), sql);
    QVERIFY2(granted ? withRole.isEmpty() : withRole.startsWith(QLatin1String("42501 ")), qPrintable(withRole));
    TestDatabase::execOn(enabled.get(), QStringLiteral("rollback"));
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
    Conn c(db.connect(QStringLiteral("ana"), false));
    try {
        enableRole(c.get(), password);
        QFAIL("a wrong password enabled the role");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(QString::fromUtf8(Ora01979)), qPrintable(e.message()));
    }
    QVERIFY(failureOf(c.get(), QStringLiteral("select * from quira.config_quira")).startsWith(QLatin1String("42501")));
    // Nor can the session record an enabling of its own.
    QVERIFY(failureOf(c.get(), QStringLiteral("insert into quira.sessao_role (pid, inicio, usuario, role_name)"
                                              " select pg_backend_pid(), backend_start, 'ana', 'quira_user'"
                                              " from pg_stat_activity where pid = pg_backend_pid()"))
                .startsWith(QLatin1String("42501")));
    enableRole(c.get(), TestDatabase::rolePassword());
    QCOMPARE(TestDatabase::scalarOn(c.get(), QStringLiteral("select count(*) from quira.config_quira")), QStringLiteral("1"));
}

void tst_Seguranca::enabledRoleDoesNotLeakToAnotherSession()
{
    TestDatabase db(QStringLiteral("bruno")); // handle(): bruno with the role enabled
    Conn other(db.connect(QStringLiteral("bruno"), false));
    const QString mine = db.scalarAsHost(QStringLiteral("select quira.id_sessao()"));
    // Claiming the enabled session's identity through a setting changes nothing.
    TestDatabase::execOn(other.get(), QStringLiteral("select set_config('quira.id_sessao', '%1', false)").arg(mine));
    QVERIFY(TestDatabase::scalarOn(other.get(), QStringLiteral("select quira.id_sessao()")) != mine);
    QVERIFY(failureOf(other.get(), QStringLiteral("select * from quira_mat.solicitacao_lote")).startsWith(QLatin1String("42501")));
    QCOMPARE(db.scalarAsHost(QStringLiteral("select count(*) > 0 from quira_mat.solicitacao_lote")), QStringLiteral("t"));
    // An enabling recorded for an earlier process of the same number (a session that
    // ended) does not hold for a later session that got that number.
    const QString pid = TestDatabase::scalarOn(other.get(), QStringLiteral("select pg_backend_pid()"));
    db.exec(QStringLiteral("insert into quira.sessao_role (pid, inicio, usuario, role_name)"
                           " values (%1, now() - interval '1 hour', 'bruno', 'quira_user')").arg(pid));
    QVERIFY(failureOf(other.get(), QStringLiteral("select * from quira.config_quira")).startsWith(QLatin1String("42501")));
}

void tst_Seguranca::sessionsKeepTheirRowsToThemselves()
{
    TestDatabase db; // ana, role enabled
    Conn other(db.connect()); // ana too, role enabled, another session
    db.execAsHost(QStringLiteral("insert into quira.quira_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));
    db.execAsHost(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
    const QString own = db.scalarAsHost(QStringLiteral("select count(*) from quira_fis.inconsistencia_contabilizacao"));
    QVERIFY(own.toInt() > 0);
    const QString mine = db.scalarAsHost(QStringLiteral("select quira.id_sessao()"));
    TestDatabase::execOn(other.get(), QStringLiteral("select set_config('quira.id_sessao', '%1', false)").arg(mine));

    for (const QString &table : {QStringLiteral("quira.quira_session"), QStringLiteral("quira_fis.inconsistencia_contabilizacao")}) {
        QCOMPARE(TestDatabase::scalarOn(other.get(), QStringLiteral("select count(*) from %1").arg(table)), QStringLiteral("0"));
        TestDatabase::execOn(other.get(), QStringLiteral("delete from %1").arg(table));
        QVERIFY(failureOf(other.get(), QStringLiteral("update %1 set sessao = quira.id_sessao()").arg(table)).isEmpty());
        // A row written under the other session's identity is refused.
        QVERIFY(failureOf(other.get(), QStringLiteral("insert into %1 (%2, sessao) values ('x', '%3')")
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

void tst_Seguranca::everyErpTableIsGated()
{
    TestDatabase db;
    // A table that a later change adds without the policy would be open to every login.
    QCOMPARE(db.scalar(QStringLiteral(
                 "select string_agg(n.nspname || '.' || c.relname, ', ') from pg_class c"
                 "  join pg_namespace n on n.oid = c.relnamespace"
                 " where n.nspname in ('quira', 'quira_fis', 'quira_ger', 'quira_rh', 'quira_man', 'quira_mat')"
                 "   and ((c.relkind = 'r' and c.relname not in ('senha_role', 'sessao_role')"
                 "         and not (c.relrowsecurity and c.relforcerowsecurity"
                 "                  and exists (select 1 from pg_policy p where p.polrelid = c.oid"
                 "                                 and p.polname = 'pl_role_quira_user' and not p.polpermissive)))"
                 "     or (c.relkind = 'v' and not coalesce('security_invoker=true' = any (c.reloptions), false))"
                 "     or (c.relkind = 'r' and c.relname in ('senha_role', 'sessao_role')"
                 "         and (has_table_privilege('ana', c.oid, 'select') or has_table_privilege('ana', c.oid, 'insert'))))")),
             QString());
}

// Row-level security must not turn the ERP's key and name searches into reads of whole
// tables: as an ERP login with the role, the plan goes through the index.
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
                            " quira.permissao_empresa(2) as permissao, current_user as usuario"));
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
        Conn c = connectAs(db.name(), login, TestDatabase::loginPassword(other));
        QCOMPARE(PQstatus(c.get()) == CONNECTION_OK, other == login);
    }
    Conn t = connectAs(QStringLiteral("quira_template"), login, TestDatabase::loginPassword(login));
    QCOMPARE(PQstatus(t.get()), CONNECTION_BAD);
    QVERIFY2(QString::fromUtf8(PQerrorMessage(t.get())).contains(QLatin1String("permission denied for database")),
             PQerrorMessage(t.get()));
}

QTEST_MAIN(tst_Seguranca)
#include "tst_seguranca.moc"
