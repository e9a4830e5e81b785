#pragma once
#include "framework/UiServices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;
class TF_Detalhe_Solicitacao_Compra_Usuario;
namespace db { class Field; class Query; }

// The validation of a request of a batch when it is saved: the before-post of the
// batch detail's request query. The checks run in a fixed order and the first that
// fails refuses the save with its message (of its own kind: information, warning or
// error), puts the focus on the editor concerned and ends the save silently (Abort);
// the save then rolls back and the entry screen stays open with what the user typed.
// Along the way the request gets its unit, account and cost object; its approval code,
// approval time and approver are written only once every check has passed.
//
// Several checks read the request entry screen that shows the request (its switches,
// the classification group, the texts of its editors, its account query and checks);
// a save without that screen fails with an error.
//
//   ValidacaoSolicitacao v(MainTable, F_Detalhe_Solicitacao_Compra_Usuario,
//                          [this](double m) { bool b; Material_Bloqueado(m, b); return b; });
//   v.Executa(*Q_SolicitacaoCompra);
class ValidacaoSolicitacao {
    Q_DECLARE_TR_FUNCTIONS(ValidacaoSolicitacao)
public:
    using Entrada = TF_Detalhe_Solicitacao_Compra_Usuario;

    // `lote`: the batch header (its DATA_SOLICITACAO bounds the delivery forecast);
    // `entrada`: the entry screen showing the request; `bloqueado`: whether a material is
    // blocked.
    ValidacaoSolicitacao(db::Query *lote, Entrada *entrada, std::function<bool(double)> bloqueado);

    // Runs every check on the request being posted (the current record of `solicitacao`,
    // in insert or edit state) and completes it; refuses by throwing Abort after its
    // message, and a request without its batch or its entry screen by throwing
    // db::UserError.
    void Executa(db::Query &solicitacao);

    // The approval a request is saved with: the code it is stored with when it has one,
    // otherwise the one its material's identification gives (confirmation 0: approved
    // now by the connected user; 1: awaiting approval; otherwise none).
    struct Aprovacao {
        QVariant aprovado, data, autorizante;
    };

private:
    db::Field &campo(const char *nome) const;
    QVariant valor(const char *nome) const;
    // Opens a step's query on the request's material (its parameter "material").
    void abreDoMaterial(db::Query &q) const;
    // A field written when its value differs from what it holds.
    void define(const char *nome, const QVariant &v);
    // The refusal of a check: the message of its kind, the focus, silence.
    [[noreturn]] void recusa(const QString &mensagem, UiServices::Kind tipo, QWidget *foco);

    void materialNoAlmoxarifado();   // 2
    void materialBloqueado();        // 3
    void materialPermitido();        // 4
    void tipoDoMaterial();           // 5
    void unidade();                  // 6
    void liberacaoCompra();          // 7
    void grupoAtivo();               // 8
    Aprovacao aprovacao();           // 9
    void objetoCustoDaConta();       // 10
    void objetoCustoDoUsuario();     // 11
    void quantidade();               // 12
    void contaContabil();            // 13
    void classificacaoDoEstoque();   // 14
    void saidaDaConta();             // 15
    void dataEntrega();              // 16
    void contaInformada();           // 17
    void solicitante();              // 18
    void registroEstoque();          // 19

    // The group's refusal of steps 4 and 8, with the names read in step 4.
    [[noreturn]] void recusaGrupoDesativado();

    QPointer<db::Query> m_lote;
    QPointer<Entrada> m_entrada;
    std::function<bool(double)> m_bloqueado;
    db::Query *m_solicitacao = nullptr;
    // Read along the way: the family and group of step 4, the release of step 7.
    QString m_familia, m_nomeFamilia, m_grupo, m_nomeGrupo;
    int m_confirmaCompra = 0;
    QDateTime m_dataAprovacao;
};
