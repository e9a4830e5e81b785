#pragma once

class ConsultasSolicitacao;

// What the rules of a request read beside its record: the configuration switches as
// the request entry screen read them at its showing, whether its "Classificação
// Consumo" group (account and cost object) is shown, whether the checks run for the
// showing itself, and the queries the rules leave open for the screen to read.
struct ContextoSolicitacao {
    // plano_contas_unificado: 1 when the chart of accounts is unified (the account is a
    // ledger account that rules the cost object).
    int planoContasUnificado = 0;
    // Utiliza_Baixa_Solicit_Compra: 1 in write-off mode (a material must be stocked in
    // the request's warehouse).
    int utilizaBaixa = 0;
    // The group "Classificação Consumo" is shown: account and cost object are the user's.
    bool classificacaoVisivel = true;
    // The checks run by the showing of a request: they name what it holds and replace
    // no account.
    bool exibindo = false;
    // The queries the rules open and leave open (never null where a rule needs them).
    ConsultasSolicitacao *consultas = nullptr;

    bool unificado() const { return planoContasUnificado == 1; }
    bool modoBaixa() const { return utilizaBaixa == 1; }
};
