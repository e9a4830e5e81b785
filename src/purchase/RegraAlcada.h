#pragma once
#include "Recusa.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <optional>

namespace db { class Query; }

// The approval-authority rules ("Regras de Alçada") of purchase requests. A company
// that turns them on (quira_mat.parametro_materiais.ativar_alcadas_compras = 1) wants
// every request covered by a rule, and every request of a batch following the same
// rule, so that the batch goes through one approval path: stock requests (type 1) by
// the rule of the material's family and group, direct-application requests (type 2)
// by the rule of the cost object charged. A rule has approval levels only, or levels
// by value band.
//
// The check is the first step of a request's save in a batch, and runs again when a
// later step of the save changes the cost object: it compares what the request will
// be stored with, never what it was typed with.
//
//   RegraAlcada regra;
//   if (auto recusa = regra.Verifica(*Q_SolicitacaoCompra)) ...          // step 1
//   ...                                                     // the account steps may change the cost object
//   if (auto recusa = regra.VerificaNovamente(*Q_SolicitacaoCompra)) ... // checks again only if they did
//
// A refusal is a warning that takes the user nowhere (no field).
class RegraAlcada {
    Q_DECLARE_TR_FUNCTIONS(RegraAlcada)
public:
    // What the check takes from the request being saved.
    struct Solicitacao {
        QVariant empresa;            // CODIGO_EMPRESA
        QVariant tipo;               // TIPO: 1 stock, 2 direct application
        QVariant lote;               // ID_SOLICITACAO_LOTE
        QVariant ano, numero;        // ANO_SOLICITACAO, NUMERO_SOLICITACAO: the request itself
        QVariant objetoCusto;        // CODIGO_OBJETO_CUSTO_ORCAMENTO
        QString descObjetoCusto;     // DESC_OBJETO_CUSTO_ORCAMENTO
        QVariant familia, grupo;     // CODIGO_FAMILIA, CODIGO_GRUPO of the material
        QString nomeFamilia, nomeGrupo; // FAMILIA, GRUPO

        // The values of the current record of a request query (columns of
        // quira_mat.v_solicitacao_compra_usuario and the cost object's description).
        static Solicitacao doRegistro(db::Query &registro);
        // The values the rule depends on are the same (the same rule applies): the
        // request, its batch and type, and its cost object (direct application) or its
        // family and group (stock).
        bool mesmaRegra(const Solicitacao &outra) const;
    };

    // The refusal of a request, or nothing when it passes: the company's switch, the
    // type of the batch's other requests, a rule for its cost object or family and
    // group, and its rule's levels and value bands against those of the batch's
    // reference request (the batch's first other stored request, by key).
    static std::optional<Recusa> Avalia(const Solicitacao &s);

    // A step of the save: Avalia, the request remembered for VerificaNovamente.
    std::optional<Recusa> Verifica(const Solicitacao &s);
    std::optional<Recusa> Verifica(db::Query &registro) { return Verifica(Solicitacao::doRegistro(registro)); }
    // Checks the request again when what the rule depends on changed since the last
    // Verifica (or when none ran); a direct-application request left without a cost
    // object by the account rules passes.
    std::optional<Recusa> VerificaNovamente(db::Query &registro);

private:
    std::optional<Solicitacao> m_verificada;
};
