#pragma once
#include <QColor>
#include <QString>
#include <QVariant>

// The situations of a purchase request, how each is recognised from the request's
// codes and the colour every screen shows it in. The batch list and the batch detail
// draw their rows with corSituacao(), and the batch list's SQL counts and filters with
// the conditions below, so that a row's colour and the box that lists it never disagree.
//
// Write-off mode (configuration Utiliza_Baixa_Solicit_Compra = 1): written-off requests
// (DATA_BAIXA set) form their own situation and leave every other one. A request is
// "not written off" when the mode is off, or when it is on and DATA_BAIXA is null.
namespace SituacaoSolicitacao {

enum Situacao {
    AguardandoAprovacao, // APROVADO "P"
    Aprovada,            // APROVADO "S", no purchase process
    Reprovada,           // APROVADO "N"
    EmCompra,            // purchase process, no purchase order, not rejected
    Comprada,            // purchase order
    Baixada,             // written off (write-off mode only)
    Incompleta,          // no approval code yet ("I" in the batch list)
    Outra                // any other combination
};

// The approval code that the batch list shows for a request or batch without one.
inline constexpr const char *SemCodigo = "I";

// The codes of a request that decide its situation.
struct Codigos {
    QString aprovado;          // "P", "S", "N", "I" (none, in the batch list) or empty (null)
    double numeroProcesso = 0; // NUMERO_PROCESSO, 0 for null
    double ordemCompra = 0;    // ORDEM_COMPRA, 0 for null
    bool baixada = false;      // DATA_BAIXA set

    // From the values of the four columns as a row holds them (nulls allowed).
    static Codigos de(const QVariant &aprovado, const QVariant &numeroProcesso, const QVariant &ordemCompra,
                      const QVariant &dataBaixa);
};

// The situation of a request, first matching rule first: awaiting approval, approved,
// rejected, in purchasing, bought (each only when not written off), written off,
// no approval code, anything else.
Situacao situacaoDe(const Codigos &c, int utilizaBaixa);

// The text colour of a situation: purple, green, red, blue, black, grey; black for
// "no approval code" and purple for anything else.
QColor corSituacao(Situacao s);
inline QColor corDe(const Codigos &c, int utilizaBaixa) { return corSituacao(situacaoDe(c, utilizaBaixa)); }

// A selected row: white text on dark blue.
QColor corTextoSelecao();
QColor corFundoSelecao();

// --- The same rules as SQL conditions over a row of quira_mat.v_solicitacao_compra_usuario
// (or any row with its columns) aliased `a`; they read the parameter :utiliza_baixa.

// Condition of a situation for a request in a batch, as the batch counts and the batch
// filter use it (AguardandoAprovacao ... Baixada).
QString condicaoLote(Situacao s, const QString &a);

// Condition of a situation for a request made outside any batch, as the batch list
// filters and counts it: these ignore write-off mode except for Baixada, require an
// approval time for "approved" and no approval time for "awaiting", and a rejected
// request never counts once written off.
QString condicaoAvulsa(Situacao s, const QString &a);

// The seven counters of a set of requests aliased `a` (select-list items, separated by
// commas, one a line): quantidade_solicitacao, aguardando_aprovacao, aprovadas,
// reprovadas, em_compras, compradas, baixadas, each 0 for an empty set. Each row of `a`
// counts as `quantidade` requests: 1 over the requests themselves, the QUANTIDADE column
// over a batch's kept summary (QUIRA_MAT.RESUMO_SOLICITACAO_LOTE_SITUACAO, one row per
// state that these conditions tell apart).
QStringList contadoresLote(const QString &a, const QString &quantidade = QStringLiteral("1"));

} // namespace SituacaoSolicitacao
