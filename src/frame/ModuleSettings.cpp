#include "ModuleSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

QString ModuleSettings::path()
{
    const QString env = qEnvironmentVariable("COMPRAS_SETTINGS");
    if (!env.isEmpty())
        return env;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("compras.ini"));
}

ModuleSettings ModuleSettings::load()
{
    QSettings ini(path(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Database1"));
    ModuleSettings s;
    s.serverName = ini.value(QStringLiteral("ServerName")).toString();
    s.userName = ini.value(QStringLiteral("UserName")).toString();
    s.password = ini.value(QStringLiteral("Password")).toString();
    s.rolePassword = ini.value(QStringLiteral("RolePassword")).toString();
    return s;
}
