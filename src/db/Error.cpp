/*
 * Gives the data layer's user messages as text. Each function looks its Portuguese source text up
 * with QCoreApplication::translate in the context db::mensagens, so an installed translator can
 * replace it, and without a matching translation the Portuguese text itself comes back. No text is
 * kept between calls: a translator installed later shows from the next message on.
 */
#include "Error.h"

#include <QCoreApplication>

namespace db::mensagens {

QString registroAlterado()
{
    return QCoreApplication::translate("db::mensagens",
                                       "Este registro foi alterado por outro usuário. Feche a tela e abra novamente.");
}

QString registroBloqueado()
{
    return QCoreApplication::translate(
        "db::mensagens", "Este registro está em uso por outro usuário. Tente novamente em alguns instantes.");
}

QString tempoEsgotado()
{
    return QCoreApplication::translate(
        "db::mensagens", "A operação demorou mais que o tempo permitido e foi interrompida. Tente novamente.");
}

QString conexaoPerdida()
{
    return QCoreApplication::translate(
        "db::mensagens", "A conexão com o banco de dados foi perdida. Verifique a rede e abra a tela novamente.");
}

QString transacaoExterna()
{
    // The adjacent literals join into one string, and that whole string is the lookup key:
    // changing a letter or a space at a seam loses its existing translations.
    return QCoreApplication::translate("db::mensagens",
                                       "Não é possível gravar agora: há uma transação do sistema em aberto nesta "
                                       "conexão. Conclua-a e tente novamente.");
}

QString transacaoDesfeita()
{
    return QCoreApplication::translate("db::mensagens",
                                       "O banco de dados desfez a gravação e nada foi gravado. Tente novamente.");
}

QString numeroInvalido(const QString &valor)
{
    // The value goes in after the lookup, so the key keeps its %1 and one translation serves every
    // value; only the first 60 characters are shown.
    return QCoreApplication::translate("db::mensagens", "\"%1\" não é um número válido.").arg(valor.left(60));
}

QString dataInvalida(const QString &valor)
{
    return QCoreApplication::translate("db::mensagens", "'%1' não é uma data válida.").arg(valor);
}

QString caractereNulo()
{
    return QCoreApplication::translate("db::mensagens",
                                       "O texto contém um caractere nulo, que o banco de dados não guarda: retire-o e tente de novo.");
}

QString sessaoSomenteLeitura()
{
    return QCoreApplication::translate(
        "db::mensagens",
        "Não é possível gravar: a conexão do sistema com o banco de dados está somente para leitura "
        "(default_transaction_read_only). O sistema precisa abrir a conexão permitindo gravações.");
}

QString numeroGrandeDemais(const QString &valor)
{
    return QCoreApplication::translate("db::mensagens", "O número %1 é grande demais para este campo.")
        .arg(valor.left(60));
}

} // namespace db::mensagens
