/*
 * Writes data into new files inside a per-user folder and returns their paths. Each call to
 * caminho or grava opens and checks the folder again through abrePasta. grava then creates the
 * file relative to that open descriptor, under a name cleaned by nomeSimples, and tries numbered
 * names while the name is taken.
 */
#include "PastaTemporaria.h"

#include "db/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString erroDoSistema(int codigo) { return QString::fromLocal8Bit(std::strerror(codigo)); }

// A descriptor that closes itself.
class Descritor {
public:
    explicit Descritor(int fd) : m_fd(fd) {}
    ~Descritor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The effective user id in the name gives each user a separate folder, and abrePasta checks the
// owner against the same id.
QString caminhoDaPasta()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("compras-%1").arg(::geteuid()));
}

} // namespace

// The folder must be ours and closed to everybody else.
int PastaTemporaria::abrePasta(const QString &caminho)
{
    const QByteArray local = QFile::encodeName(caminho);
    // An existing entry is accepted here whatever it is; the open and the checks below decide
    // whether it can be used.
    if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST)
        throw db::Error(tr("Não foi possível criar a pasta temporária \"%1\": %2").arg(caminho, erroDoSistema(errno)));
    const int fd = ::open(local.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        throw db::Error(tr("A pasta temporária \"%1\" não pode ser usada: não é uma pasta (%2).")
                            .arg(caminho, erroDoSistema(errno)));
    struct stat st {};
    // fstat looks at the opened folder itself, so swapping the path afterwards doesn't change what
    // was checked. The mask 077 covers group and others: 0755 leaves 055 and is refused, 0700
    // leaves 0.
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        ::close(fd);
        throw db::Error(tr("A pasta temporária \"%1\" não pode ser usada: ela pertence a outro usuário ou outros usuários"
                           " têm acesso a ela.")
                            .arg(caminho));
    }
    // The caller owns the descriptor and must close it; both callers hand it to a Descritor.
    return fd;
}

// A plain file name: no folder, no separator, no control character.
QString PastaTemporaria::nomeSimples(const QString &nome)
{
    QString n = nome;
    // Both separators are made one first, so "docs\nota.pdf" and "docs/nota.pdf" both come out as
    // "nota.pdf".
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.section(QLatin1Char('/'), -1);
    for (QChar &c : n)
        if (c.unicode() < 32 || c == QChar(0x7f))
            c = QLatin1Char('_');
    n = n.trimmed();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        n = QStringLiteral("arquivo");
    // File names are at most 255 bytes; room is left for the " (n)" of a taken name.
    while (QFile::encodeName(n).size() > 240)
        n.chop(1);
    return n;
}

QString PastaTemporaria::caminho()
{
    const QString pasta = caminhoDaPasta();
    // Opened only for the creation and checks; the descriptor closes on return.
    Descritor d(abrePasta(pasta));
    return pasta;
}

QString PastaTemporaria::grava(const QString &nome, const QByteArray &dados)
{
    const QString pasta = caminhoDaPasta();
    Descritor dir(abrePasta(pasta));
    const QString simples = nomeSimples(nome);
    const QFileInfo partes(simples);
    // The number goes before the last extension: "a.tar.gz" becomes "a.tar (2).gz". A name such as
    // ".perfil" has an empty base, so it is kept whole and becomes ".perfil (2)".
    const QString base = partes.completeBaseName().isEmpty() ? simples : partes.completeBaseName();
    const QString extensao = partes.completeBaseName().isEmpty() || partes.suffix().isEmpty()
        ? QString()
        : QLatin1Char('.') + partes.suffix();

    for (int n = 1; n < 1000; ++n) {
        const QString arquivo = n == 1 ? simples : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extensao);
        const QByteArray local = QFile::encodeName(arquivo);
        // O_EXCL makes the existence test and the creation one step, so two writers can't get the
        // same file. A taken name fails with EEXIST and the loop tries the next, up to " (999)".
        const int fd = ::openat(dir.fd(), local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            throw db::Error(tr("Não foi possível criar o arquivo \"%1\" na pasta temporária: %2")
                                .arg(arquivo, erroDoSistema(errno)));
        }
        Descritor f(fd);
        qsizetype escrito = 0;
        while (escrito < dados.size()) {
            // write may take fewer bytes than asked, so the loop goes on from what was written; a
            // call interrupted by a signal is repeated. Empty data skips the loop and leaves an
            // empty file.
            const ssize_t r = ::write(f.fd(), dados.constData() + escrito, size_t(dados.size() - escrito));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                // Saved before unlinkat, which can overwrite errno; the incomplete file is removed
                // before the error is thrown.
                const int codigo = errno;
                ::unlinkat(dir.fd(), local.constData(), 0);
                throw db::Error(tr("Não foi possível gravar o arquivo \"%1\" na pasta temporária: %2")
                                    .arg(arquivo, erroDoSistema(codigo)));
            }
            escrito += r;
        }
        return QDir(pasta).filePath(arquivo);
    }
    throw db::Error(tr("Não foi possível criar o arquivo \"%1\" na pasta temporária: há arquivos demais com esse nome.")
                        .arg(simples));
}
