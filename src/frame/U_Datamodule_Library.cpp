/*
 * Sets up the shared connection, language dispatcher and localizer, and runs the session
 * statements around a login or a hand-over. The constructor fills Database1 from the settings file
 * and registers the callbacks, so connecting later triggers the settings check and then the role,
 * format and company calls. When the host's connection is adopted, Module::dbSync supplies
 * ParametrosSessaoBDE as the source of the parameters instead. The settings are read afresh at
 * each use: configuracao() turns a refused file into defaults, while the login callbacks let the
 * refusal through.
 */
#include "U_Datamodule_Library.h"

#include "ModuleSettings.h"
#include "db/Error.h"
#include "db/Query.h"
#include "purchase/AnexosSolicitacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {
// The QPointer turns null by itself when the data module is destroyed, so DataModule_Library()
// returns null rather than a dangling pointer even if nobody reset it.
QPointer<TDataModule_Library> &current()
{
    static QPointer<TDataModule_Library> dm;
    return dm;
}
} // namespace

TDataModule_Library *DataModule_Library() { return current(); }
void setDataModule_Library(TDataModule_Library *dm) { current() = dm; }

TDataModule_Library::TDataModule_Library(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new db::Database(this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setAliasName(QStringLiteral("Data_Base"));
    Database1->setParams(designParams());
    // A settings file that others may read is refused before the module logs in with it.
    Database1->beforeConnect = [](db::Database &) { ModuleSettings::load(); };
    // The callback captures this. Database1 is a child of this object, so it goes with its owner.
    Database1->afterConnect = [this](db::Database &) { Database1AfterConnect(); };
    Database1->setTimeZoneQuery(QStringLiteral("SELECT quira.fuso_horario()"));
    // No row held by another session freezes the host: a few seconds' wait for a lock,
    // and a limit on any statement.
    const ModuleSettings s = configuracao();
    Database1->setTimeouts(s.lockTimeoutMs, s.statementTimeoutMs);
    // The limit is set on the class, not on an instance, so it applies to attachments across the
    // whole module.
    AnexosSolicitacao::setTamanhoMaximo(s.anexoTamanhoMaximo);
    siLangDispatcher_Main = new LanguageDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    cxLocalizer = new Localizer(this);
    cxLocalizer->setObjectName(QStringLiteral("cxLocalizer"));
    Localizer::setInstance(cxLocalizer);
    // Comes last because it works on cxLocalizer, which must exist by then.
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // The localizer is a child object and is deleted after this body. The global pointer is
    // cleared first, but only if it still points to this one, so a successor's localizer stays
    // registered.
    if (Localizer::instance() == cxLocalizer)
        Localizer::setInstance(nullptr);
}

ModuleSettings TDataModule_Library::configuracao()
{
    try {
        // Only db::Error is turned into defaults; other exceptions pass through to the caller.
        return ModuleSettings::load();
    } catch (const db::Error &) {
        return {};
    }
}

QStringList TDataModule_Library::designParams()
{
    // Nothing is taken from a refused settings file; the refusal reaches the user when
    // the module logs in by itself (beforeConnect).
    const ModuleSettings s = configuracao();
    // Each entry is one "KEY=VALUE" text. With default settings the server, user and password
    // entries end at the "=". DEFAULT COMPANY is read back by Database1AfterConnect.
    return {QStringLiteral("SERVER NAME=") + s.serverName,
            QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("USER NAME=") + s.userName,
            QStringLiteral("PASSWORD=") + s.password,
            QStringLiteral("DEFAULT COMPANY=1")};
}

QString TDataModule_Library::localizerPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = localizerPath();
    // Without the file the localizer is never activated and the grid texts stay as they are.
    if (!QFileInfo::exists(path))
        return;
    cxLocalizer->loadFromFile(path);
    cxLocalizer->setLanguageIndex(1);
    cxLocalizer->setActive(true);
}

QString TDataModule_Library::ParametrosSessaoBDE()
{
    // In the LIKE pattern only "%" is a wildcard; the asterisks are literal. A row named
    // "*BDE*LANGUAGE" with c_value "1" becomes "LANGUAGE=1" and a CR LF, which dbSync splits again
    // and reads as the active language.
    db::Query q;
    q.setSql(QStringLiteral("select * from quira.quira_session where name like '*BDE*%' order by n_value"));
    q.open();
    QStringList lines;
    for (q.first(); !q.eof(); q.next()) {
        QString name = q.fieldByName(QStringLiteral("name")).asString();
        name.remove(QStringLiteral("*BDE*"));
        lines << name + QLatin1Char('=') + q.fieldByName(QStringLiteral("c_value")).asString();
    }
    // The rows were copied into lines first, because the same query object now runs the delete.
    // The rows are consumed: a second call returns an empty text unless new ones were written.
    q.setSql(QStringLiteral("delete from quira.quira_session where name like '*BDE*%'"));
    q.execSql();
    QString text;
    for (const QString &l : lines)
        text += l + QStringLiteral("\r\n");
    return text;
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    db::Query q;
    q.setSql(QStringLiteral("select pkg_quira.set_empresa(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    q.execSql();
}

void TDataModule_Library::Database1AfterConnect()
{
    db::Query q;
    // The role's password is a setting and goes to the server as a parameter only.
    q.setSql(QStringLiteral("select quira.set_role('QUIRA_USER', :senha)"));
    // Uses load() and not configuracao(), so a settings file refused at this point raises its
    // error instead of sending an empty password.
    q.paramByName(QStringLiteral("senha")).setAsString(ModuleSettings::load().rolePassword);
    q.execSql();
    q.setSql(QStringLiteral("select quira.set_nls_parameters()"));
    q.execSql();
    q.setSql(QStringLiteral("select pkg_quira.set_empresa(:empresa)"));
    bool ok = false;
    double empresa = Database1->param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok)
        empresa = 1;
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSql();
}
