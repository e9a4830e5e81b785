/*
 * Turns typed codes and quantities into normalized values, or reports that the text is neither.
 * Patterns anchored at both ends do the judging, so one stray character refuses the whole text.
 * The CodigoDigitado constructor parses once and its accessors read the stored result;
 * QuantidadeDigitada keeps no state.
 */
#include "CodigoDigitado.h"

#include <QRegularExpression>

namespace {
// The largest whole number a double holds exactly (2^53).
constexpr double MaiorExato = 9007199254740992.0;
} // namespace

CodigoDigitado::CodigoDigitado(const QString &texto)
{
    m_vazio = texto.isEmpty();
    static const QRegularExpression codigo(QStringLiteral("^\\s*([+-]?)([0-9]+)\\s*$"));
    const QRegularExpressionMatch m = codigo.match(texto);
    if (!m.hasMatch())
        return;
    QString digitos = m.captured(2);
    // The last digit is kept: "007" gives "7" and "000" gives "0".
    while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0')))
        digitos.remove(0, 1);
    // "-0" loses its sign, so zero has a single form.
    const bool negativo = m.captured(1) == QLatin1String("-") && digitos != QLatin1String("0");
    m_valido = true;
    m_texto = (negativo ? QStringLiteral("-") : QString()) + digitos;
    // With leading zeros gone, more than 16 digits is beyond 2^53; m_cabe then stays false and
    // m_valor 0, while m_texto has every digit.
    if (digitos.size() <= 16) {
        const double v = digitos.toDouble();
        m_cabe = v <= MaiorExato;
        m_valor = negativo ? -v : v;
    }
}

bool QuantidadeDigitada(const QString &texto, int inteiros, int decimais, double *valor)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*([0-9]+)(?:[.,]([0-9]+))?\\s*$"));
    const QRegularExpressionMatch m = numero.match(texto);
    if (!m.hasMatch())
        return false;
    QString parteInteira = m.captured(1);
    while (parteInteira.size() > 1 && parteInteira.startsWith(QLatin1Char('0')))
        parteInteira.remove(0, 1);
    const QString fracao = m.captured(2);
    // Leading zeros are not counted but trailing decimals are: with 4 decimals allowed, "007,5"
    // gives 7.5 and "1,50000" is refused.
    if (parteInteira.size() > inteiros || fracao.size() > decimais)
        return false;
    // `valor` may be null to check only, and is left untouched when the text is refused.
    if (valor)
        *valor = (parteInteira + QLatin1Char('.') + (fracao.isEmpty() ? QStringLiteral("0") : fracao)).toDouble();
    return true;
}
