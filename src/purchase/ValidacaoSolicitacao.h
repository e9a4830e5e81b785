#pragma once
#include "ContextoSolicitacao.h"
#include "MaterialSolicitacao.h"
#include "Recusa.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class ConsultasSolicitacao;
class Registro;
namespace db { class Query; }

// The validation of a request of a batch when it is saved: the before-post of the
// batch detail's request query. The checks run in a fixed order over the request's
// record and the context it is saved in (the entry screen's switches and
// classification group), and the first that fails gives the refusal: its message, its
// kind (information, warning or error) and the field whose editor the user is taken
// back to. Along the way the request gets its unit, account and cost object; its
// approval code, approval time and approver are written only once every check has
// passed.
//
//   const std::optional<Recusa> recusa =
//       ValidacaoSolicitacao(entrada->Contexto(), lote["DATA_SOLICITACAO"], bloqueado).Executa(*Q_SolicitacaoCompra);
//   if (recusa) entrada->RecusaNoEditor(*recusa);   // the message, the focus, the save ended
class ValidacaoSolicitacao {
    Q_DECLARE_TR_FUNCTIONS(ValidacaoSolicitacao)
public:
    // `dataLote`: the batch's DATA_SOLICITACAO, which bounds the delivery forecast;
    // `bloqueado`: whether a material is blocked (MaterialEstaBloqueado when not given).
    // Without queries in the context the validation opens its own.
    ValidacaoSolicitacao(const ContextoSolicitacao &contexto, const QVariant &dataLote,
                         std::function<bool(double)> bloqueado = {});
    ~ValidacaoSolicitacao();

    // Runs every check on the request being posted (the current record of
    // `solicitacao`, in insert or edit state) and completes it; the first refusal, or
    // nothing when the request may be saved.
    std::optional<Recusa> Executa(db::Query &solicitacao);

    // A request is saved only through the entry screen that shows it: the error that
    // says so (db::UserError), for a save without one.
    [[noreturn]] static void SemTelaDeEntrada();

    // The approval a request is saved with: the code it is stored with when it has one,
    // otherwise the one its material's identification gives (confirmation 0: approved
    // now by the connected user; 1: awaiting approval; otherwise none).
    struct Aprovacao {
        QVariant aprovado, data, autorizante;
    };

private:
    using Passo = std::optional<Recusa> (ValidacaoSolicitacao::*)();

    const Registro &registro() const { return *m_registro; }
    // Opens a step's query on the request's material (its parameter "material").
    void abreDoMaterial(db::Query &q) const;

    std::optional<Recusa> materialNoAlmoxarifado(); // 2
    std::optional<Recusa> materialBloqueado();      // 3
    std::optional<Recusa> materialPermitido();      // 4
    std::optional<Recusa> tipoDoMaterial();         // 5
    std::optional<Recusa> unidade();                // 6
    std::optional<Recusa> liberacaoCompra();        // 7
    std::optional<Recusa> grupoAtivo();             // 8
    Aprovacao aprovacao();                          // 9
    std::optional<Recusa> objetoCustoDaConta();     // 10
    std::optional<Recusa> objetoCustoDoUsuario();   // 11
    std::optional<Recusa> quantidade();             // 12
    std::optional<Recusa> contaContabil();          // 13
    std::optional<Recusa> classificacaoDoEstoque(); // 14
    std::optional<Recusa> saidaDaConta();           // 15
    std::optional<Recusa> dataEntrega();            // 16
    std::optional<Recusa> contaInformada();         // 17
    std::optional<Recusa> solicitante();            // 18
    std::optional<Recusa> registroEstoque();        // 19

    ContextoSolicitacao m_contexto;
    std::unique_ptr<ConsultasSolicitacao> m_consultas;
    QVariant m_dataLote;
    std::function<bool(double)> m_bloqueado;
    std::unique_ptr<Registro> m_registro;
    // Read along the way: the family and group of step 4, the release of step 7.
    MaterialSolicitacao::GrupoDoMaterial m_grupo;
    int m_confirmaCompra = 0;
    QDateTime m_dataAprovacao;
};
