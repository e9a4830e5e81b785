#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The module's private temporary folder: the files the module writes for the user to
// open with another program (a stored report, an attachment) go there, never to a
// fixed name of the shared temporary folder that another user could have put there
// first or could swap.
//
// The folder is "compras-<user id>" under the system temporary folder ($TMPDIR or
// /tmp). It is created with mode 0700 and, whether new or found, used only when it is
// a real folder (not a symbolic link) owned by the user that nobody else may enter.
// Files are created in it exclusively (an existing name or a link is never written
// through), mode 0600, under the base name asked for, or with " (2)", " (3)"... before
// its extension when that name is taken.
//
// Failures throw db::Error with a message for the user.
class PastaTemporaria {
    Q_DECLARE_TR_FUNCTIONS(PastaTemporaria)
public:
    // The folder, created and checked.
    static QString caminho();

    // Writes `dados` into a new file of the folder; `nome` is reduced to a plain file
    // name (no folder, no path separator). Returns the file's path.
    static QString grava(const QString &nome, const QByteArray &dados);

    // A plain file name made of `nome`: what follows its last "/" or "\\", control
    // characters replaced, blanks trimmed; "arquivo" for an empty name, "." or "..".
    static QString nomeSimples(const QString &nome);

private:
    // Opens the folder (created when missing) without following a link and checks it.
    static int abrePasta(const QString &caminho);
};
