#pragma once
#include <QString>

// The module's own settings: the connection it logs in with by itself and the
// password of the role QUIRA_USER. They live in an INI file that only its owner can
// read: the file named by COMPRAS_SETTINGS, or "compras.ini" beside the host program.
//   [Database1]
//   ServerName=...   UserName=...   Password=...   RolePassword=...
struct ModuleSettings {
    QString serverName;
    QString userName;
    QString password;
    QString rolePassword;

    static QString path();
    static ModuleSettings load();
};
