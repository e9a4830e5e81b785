#pragma once
#include <QString>

// What a user typed into a code editor (company, warehouse, material, requester,
// service order, account, cost object). A code is a whole number: an optional sign and
// digits, blanks around it ignored, of any length the database's numeric columns hold.
// Anything else (blanks only, letters, quotes, "%", decimals, "1e3", "nan") is no code.
class CodigoDigitado {
public:
    explicit CodigoDigitado(const QString &texto);

    // Nothing was typed (blanks are something: they are no code).
    bool vazio() const { return m_vazio; }
    bool valido() const { return m_valido; }
    // The code as the database reads it: digits, "-" before a negative one, no
    // leading zeros. Bound as a parameter, it keeps every digit.
    QString texto() const { return m_texto; }
    // Whether the record's field (a double) holds the code exactly.
    bool cabeNoCampo() const { return m_cabe; }
    double valor() const { return m_valor; }

private:
    bool m_vazio = true;
    bool m_valido = false;
    bool m_cabe = false;
    QString m_texto;
    double m_valor = 0;
};

// A quantity typed by a user: digits with a comma or a point before at most `decimais`
// decimals and at most `inteiros` digits before it, no sign. False when the text is
// anything else.
bool QuantidadeDigitada(const QString &texto, int inteiros, int decimais, double *valor);
