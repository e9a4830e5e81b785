#pragma once
#include "Recusa.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

// The files of a request's attachments: reading the file the user chose to attach,
// whole, within the size limit; whether an attachment's type may open in the desktop's
// viewer; writing a copy where the user chooses.
class ArquivoAnexo {
    Q_DECLARE_TR_FUNCTIONS(AnexosSolicitacao)
public:
    // The largest file that may be attached, in bytes (200 MB unless the module's
    // settings say otherwise).
    static qint64 tamanhoMaximo();
    static void setTamanhoMaximo(qint64 bytes);

    // A file read to be attached: its content, or nothing when no file has that name;
    // or the refusal of a file that cannot be attached (not a regular file, unreadable,
    // larger than the limit, changed while it was read), a warning.
    struct Leitura {
        std::optional<QByteArray> conteudo;
        std::optional<Recusa> recusa;
    };
    // Opening never waits (a named pipe with no writer is refused, not waited on), and
    // nothing larger than the limit is read.
    static Leitura le(const QString &caminho);

    // Whether a file of this name is a document or an image that the desktop's viewer
    // may open: only types that hold no program.
    static bool abreComVisualizador(const QString &nomeArquivo);

    // Writes a copy of an attachment to `destino` whole, or not at all; the refusal
    // (an error) when it cannot be written.
    static std::optional<Recusa> salva(const QString &destino, const QByteArray &conteudo);
};
