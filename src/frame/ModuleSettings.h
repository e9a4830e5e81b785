#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The module's own settings: the connection it logs in with by itself and the
// password of the role QUIRA_USER. They live in an INI file that only its owner may
// read: the file named by COMPRAS_SETTINGS, or "compras.ini" beside the host program.
//   [Database1]
//   ServerName=...
//   UserName=...
//   Password=...
//   RolePassword=...
//   LockTimeout=5000         ; ms a statement waits for a row another session holds
//   StatementTimeout=60000   ; ms any statement may run (0: no limit)
//   AnexoTamanhoMaximo=200   ; MB: the largest file that may be attached to a request
// A value is everything after the first "=" up to the end of its line, exactly as it
// stands: commas, semicolons, "=", quotes and spaces are part of it. Lines starting
// with ";" or "#" are comments; names of sections and keys ignore letter case.
struct ModuleSettings {
    Q_DECLARE_TR_FUNCTIONS(ModuleSettings)

public:
    QString serverName;
    QString userName;
    QString password;
    QString rolePassword;
    int lockTimeoutMs = 5000;
    int statementTimeoutMs = 60000;
    // The largest attachment, in bytes (set in whole megabytes, 1 to 1023: the
    // database holds a value of less than 1 GB).
    qint64 anexoTamanhoMaximo = 200ll * 1024 * 1024;

    static QString path();
    // Reads the file at path(); see load(file).
    static ModuleSettings load();
    // Reads a settings file. No file: empty settings. A file that another user owns,
    // that others may read or change, or that cannot be read is refused: db::Error
    // with a message that says what to do.
    static ModuleSettings load(const QString &file);
    // The settings in the text of a settings file (UTF-8).
    static ModuleSettings parse(const QByteArray &text);
};
