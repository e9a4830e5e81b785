/*
 * Locates, vets and parses the settings file into a ModuleSettings value. load() takes the file
 * name from path(), opens the file once, runs its checks on the open descriptor, reads the bytes
 * to the end and hands them to parse(), which needs no file and throws no db::Error. A missing
 * file gives the default values, while a file that fails a check or a read raises db::Error.
 * Nothing is cached, so each load() reads the file again and sees edits made since the last one.
 */
#include "ModuleSettings.h"

#include "db/Error.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString ModuleSettings::path()
{
    // A variable that is set but empty counts as unset and falls back to the file beside the
    // program.
    const QString env = qEnvironmentVariable("COMPRAS_SETTINGS");
    if (!env.isEmpty())
        return env;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("compras.ini"));
}

ModuleSettings ModuleSettings::load() { return load(path()); }

ModuleSettings ModuleSettings::load(const QString &file)
{
    const QString shown = QDir::toNativeSeparators(file);
    // The error number comes in as an argument because the calls that build the message may change
    // errno.
    auto unreadable = [&](int error) {
        return db::Error(tr("Não foi possível ler o arquivo de configurações %1: %2.")
                             .arg(shown, QString::fromLocal8Bit(std::strerror(error))));
    };
    // The checks and the reading go through one open descriptor, so the file that was
    // checked is the file that is read.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only a missing file means defaults. Any other failure to open, such as a denied
        // permission, is reported.
        if (errno == ENOENT)
            return {};
        throw unreadable(errno);
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw unreadable(errno);
    // A directory can be opened read-only without an error, so the type is checked here. EISDIR
    // supplies the message text for whatever is not a regular file.
    if (!S_ISREG(st.st_mode))
        throw unreadable(EISDIR);
    if (st.st_uid != ::geteuid())
        throw db::Error(tr("O arquivo de configurações %1 pertence a outro usuário. Ele guarda senhas: deve pertencer "
                           "ao usuário que executa o programa e somente ele pode lê-lo (chmod 600).")
                            .arg(shown));
    // Any read or write bit for group or others refuses the file: mode 0640 fails on the group's
    // read bit, 0600 passes.
    if (st.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH))
        throw db::Error(tr("O arquivo de configurações %1 pode ser lido ou alterado por outros usuários. Ele guarda "
                           "senhas: deixe-o somente para o seu dono (chmod 600 %1).")
                            .arg(shown));

    QByteArray text;
    char buffer[4096];
    for (;;) {
        // One read may return fewer bytes than the buffer holds, so the loop ends only at 0, the
        // end of the file. A read interrupted by a signal is repeated.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw unreadable(errno);
        }
        if (n == 0)
            break;
        text.append(buffer, n);
    }
    return parse(text);
}

ModuleSettings ModuleSettings::parse(const QByteArray &text)
{
    ModuleSettings s;
    QString content = QString::fromUtf8(text);
    // A byte order mark left in place would keep a first line "[Database1]" from starting with
    // "[", and the section would be missed.
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    bool inDatabase1 = false;
    for (QString line : content.split(QLatin1Char('\n'))) {
        // Values are not trimmed, so the CR of a CR LF file would otherwise become the last
        // character of a password.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            // Every section header sets the flag anew, so keys count only between [Database1] and
            // the next other header.
            inDatabase1 = trimmed.mid(1, trimmed.size() - 2).trimmed().compare(QLatin1String("Database1"),
                                                                                Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inDatabase1 || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // Cut from the untrimmed line at the first "=": "Password= a=b " gives " a=b ", both
        // spaces kept. When a key is repeated, the last accepted value wins.
        const QString value = line.mid(eq + 1);
        auto is = [&key](const char *name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (is("ServerName"))
            s.serverName = value;
        else if (is("UserName"))
            s.userName = value;
        else if (is("Password"))
            s.password = value;
        else if (is("RolePassword"))
            s.rolePassword = value;
        else if (is("LockTimeout") || is("StatementTimeout")) {
            // A limit that is no whole number of milliseconds keeps the default.
            bool ok = false;
            const int ms = value.trimmed().toInt(&ok);
            if (ok && ms >= 0)
                (is("LockTimeout") ? s.lockTimeoutMs : s.statementTimeoutMs) = ms;
        } else if (is("AnexoTamanhoMaximo")) {
            // A size that is no whole number of megabytes in the range keeps the default.
            bool ok = false;
            const int mb = value.trimmed().toInt(&ok);
            // 200 gives 209715200 bytes; 0, 1024 or "10 MB" leaves the default.
            if (ok && mb >= 1 && mb <= 1023)
                s.anexoTamanhoMaximo = qint64(mb) * 1024 * 1024;
        }
    }
    return s;
}
