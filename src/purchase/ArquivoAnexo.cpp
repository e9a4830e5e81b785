/*
 * Reads a file chosen as an attachment into memory, decides from a name's extension whether a
 * viewer may open it, and writes copies to disk. Reading stays on one descriptor from open to last
 * byte, so the type and size checked belong to the very file that is read. Outcomes come back as
 * values rather than exceptions: a Leitura holds the content, a refusal or neither, and salva
 * gives a refusal only on failure. The size limit is one value for the whole process, consulted at
 * each read.
 */
#include "ArquivoAnexo.h"

#include "framework/PastaTemporaria.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 &limite()
{
    // Set on first use and handed out by reference, so the setter changes the same value the
    // reader sees.
    static qint64 bytes = 200ll * 1024 * 1024;
    return bytes;
}

// Documents and images: types whose programs show them and run nothing of theirs.
const QSet<QString> &tiposVisualizaveis()
{
    static const QSet<QString> tipos{
        // documents
        QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("rtf"),
        QStringLiteral("odt"), QStringLiteral("ods"), QStringLiteral("odp"), QStringLiteral("doc"),
        QStringLiteral("docx"), QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ppt"),
        QStringLiteral("pptx"),
        // images
        QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("bmp"), QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("webp")};
    return tipos;
}

QString erroDoSistema(int codigo) { return QString::fromLocal8Bit(std::strerror(codigo)); }

// A size in megabytes as the user reads it: "200", "12,5".
QString megabytes(qint64 bytes)
{
    constexpr qint64 mb = 1024 * 1024;
    if (bytes % mb == 0)
        return QString::number(bytes / mb);
    // Rounds to one decimal, so a size one byte over 200 MB reads "200,0", while exactly 200 MB
    // reads "200".
    return QString::number(double(bytes) / double(mb), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

ArquivoAnexo::Leitura recusada(const QString &mensagem)
{
    return {std::nullopt, Recusa{mensagem, UiServices::Kind::Warning, QString()}};
}

} // namespace

qint64 ArquivoAnexo::tamanhoMaximo() { return limite(); }

void ArquivoAnexo::setTamanhoMaximo(qint64 bytes)
{
    // Zero or a negative size is ignored and the limit in force stays.
    if (bytes > 0)
        limite() = bytes;
}

bool ArquivoAnexo::abreComVisualizador(const QString &nomeArquivo)
{
    const QFileInfo nome(PastaTemporaria::nomeSimples(nomeArquivo));
    // ".bashrc" has no type, only a name.
    if (nome.completeBaseName().isEmpty())
        return false;
    // Only the last extension counts, in any case: "Foto.JPG" gives "jpg" and passes,
    // "nota.pdf.exe" gives "exe" and does not.
    return tiposVisualizaveis().contains(nome.suffix().toLower());
}

ArquivoAnexo::Leitura ArquivoAnexo::le(const QString &caminho)
{
    const QString nome = QFileInfo(caminho).fileName();
    // O_NONBLOCK makes the open of a named pipe return at once; O_NOCTTY keeps a terminal device
    // from becoming the process's controlling terminal; O_CLOEXEC keeps the descriptor out of
    // programs started later.
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Neither content nor refusal is set here; an empty file differs, as its content is
        // present with size zero.
        if (errno == ENOENT)
            return {}; // nothing to attach
        return recusada(tr("Não foi possível ler o arquivo \"%1\": %2.").arg(nome, erroDoSistema(errno)));
    }
    QFile arquivo;
    // AutoCloseHandle gives the descriptor to `arquivo`, so the later returns need no close; only
    // when this open fails is it still ours to close.
    if (!arquivo.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return recusada(tr("Não foi possível ler o arquivo \"%1\": %2.").arg(nome, arquivo.errorString()));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return recusada(tr("Não foi possível ler o arquivo \"%1\": %2.").arg(nome, erroDoSistema(errno)));
    // The open followed symbolic links, so a link to a regular file passes here.
    if (!S_ISREG(st.st_mode))
        return recusada(tr("\"%1\" não é um arquivo comum (é uma pasta, um dispositivo ou um canal) e não pode ser "
                           "anexado.")
                            .arg(nome));
    if (st.st_size > tamanhoMaximo())
        return recusada(tr("O arquivo \"%1\" tem %2 MB: o tamanho máximo de um anexo é %3 MB.")
                            .arg(nome, megabytes(st.st_size), megabytes(tamanhoMaximo())));

    // Read up to its size and one byte more: a file that grows meanwhile is not taken.
    QByteArray dados(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype lidos = 0;
    // One read may bring fewer bytes than asked, so it repeats until the buffer is full, the file
    // ends (0) or a read fails (-1).
    for (qint64 r; lidos < dados.size() && (r = arquivo.read(dados.data() + lidos, dados.size() - lidos)) > 0;)
        lidos += r;
    char extra;
    // Tells a failed read from an early end of file, since both stop the loop.
    if (arquivo.error() != QFileDevice::NoError)
        return recusada(tr("Não foi possível ler o arquivo \"%1\": %2.").arg(nome, arquivo.errorString()));
    if (lidos == dados.size() && arquivo.read(&extra, 1) > 0)
        return recusada(tr("O arquivo \"%1\" mudou enquanto era lido. Tente novamente.").arg(nome));
    // Drops the uninitialized tail left when the file ended before its stated size.
    dados.truncate(lidos);
    // The content of an empty file is kept empty but not null, a difference QByteArray makes.
    if (dados.isNull())
        dados = QByteArray("");
    return {dados, std::nullopt};
}

std::optional<Recusa> ArquivoAnexo::salva(const QString &destino, const QByteArray &conteudo)
{
    QSaveFile arquivo(destino);
    // QSaveFile writes to a temporary file that replaces the destination only at commit; when the
    // open or the write fails, commit is not reached and a file already there stays as it was.
    if (arquivo.open(QIODevice::WriteOnly) && arquivo.write(conteudo) == conteudo.size() && arquivo.commit())
        return std::nullopt;
    return Recusa{tr("Não foi possível salvar o arquivo em \"%1\": %2").arg(destino, arquivo.errorString()),
                  UiServices::Kind::Error, QString()};
}
