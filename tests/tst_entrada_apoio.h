#pragma once
// What the request entry tests stand on: the batch screens of tst_lote_apoio.h, the
// entry screen reached through them (or opened on one request by itself), and a
// user's real typing and focus changes on it.
#include "tst_lote_apoio.h"

#include "purchase/SqlSolicitacaoCompra.h"
#include "purchase/U_Detalhe_Solicitacao_Compra_Usuario.h"

#include "db/UpdateSql.h"

#include <QApplication>

using Entrada = TF_Detalhe_Solicitacao_Compra_Usuario;

// Runs `abre`, which shows a request entry screen modally (made by whoever opens it),
// and `passo` on that screen once it is open; then closes it with what is left
// unsaved discarded. Returns whether an entry screen opened (the modal driver fails
// the test when none does).
inline bool naEntrada(const std::function<void()> &abre, const std::function<void(Entrada &)> &passo)
{
    bool abriu = false;
    ModalDriver modal;
    modal.on<Entrada>(QStringLiteral("F_Detalhe_Solicitacao_Compra_Usuario"),
                      QStringLiteral("the test's step on the request, then closing without saving"), [&](Entrada &e) {
                          abriu = true;
                          passo(e);
                          if (!e.isVisible())
                              return;
                          if (e.MainTable)
                              e.Cancela();
                          e.close();
                      });
    modal.run(abre);
    return abriu;
}

// One request by its key, as the batch list reads a request made outside a batch, with
// its update statements: the query an entry screen of origin "P" works on.
struct SolicitacaoAvulsa {
    db::Query q;
    db::UpdateSql upd;
    explicit SolicitacaoAvulsa(int id)
    {
        q.setSql(SqlSolicitacaoCompra::solicitacaoAvulsa());
        q.setCachedUpdates(true);
        upd.insertSql = SqlSolicitacaoCompra::insere(SqlSolicitacaoCompra::Origem::Omite);
        upd.modifySql = SqlSolicitacaoCompra::altera();
        upd.deleteSql = SqlSolicitacaoCompra::exclui();
        q.setUpdateObject(&upd);
        q.paramByName(QStringLiteral("id_solicitacao_compra")).setAsFloat(id);
        q.open();
    }
};

// The window active, and `w` focused as a click would do it.
inline bool foca(QWidget *w)
{
    QWidget *janela = w->window();
    janela->activateWindow();
    if (!QTest::qWaitForWindowActive(janela))
        return false;
    w->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([w] { return w->hasFocus(); }, 2000);
}

// Types `texto` over what an editor holds, as a user would: select all, type (or delete).
inline void digita(QLineEdit *editor, const QString &texto)
{
    editor->selectAll();
    if (texto.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, texto);
}

// The names of the controls of the entry screen that a user can change now: enabled
// and, for a text box, not read-only.
inline QStringList editaveis(Entrada &e)
{
    const QList<QWidget *> controles{e.tipo,
                                     e.empresa.codigo,
                                     e.empresa.pesquisa,
                                     e.ano,
                                     e.numero,
                                     e.data,
                                     e.almoxarifado.codigo,
                                     e.almoxarifado.pesquisa,
                                     e.material.codigo,
                                     e.material.pesquisa,
                                     e.marca,
                                     e.quantidade,
                                     e.previsaoEntrega,
                                     e.solicitante.codigo,
                                     e.solicitante.pesquisa,
                                     e.ordemServico.codigo,
                                     e.ordemServico.pesquisa,
                                     e.prioridade,
                                     e.observacao,
                                     e.usoInterno,
                                     e.conta.codigo,
                                     e.conta.pesquisa,
                                     e.objetoCusto.codigo,
                                     e.objetoCusto.pesquisa,
                                     e.B_Novo,
                                     e.B_Grava};
    QStringList l;
    for (QWidget *w : controles) {
        const auto *linha = qobject_cast<QLineEdit *>(w);
        if (w->isEnabled() && !(linha && linha->isReadOnly()))
            l << w->objectName();
    }
    return l;
}

// The request opened from the batch detail of batch `lote`: a new one (`solicitacao`
// 0) or the request `solicitacao` changed; `passo` runs on the entry screen.
inline bool noLote(LoteFixture &x, int lote, int solicitacao, const std::function<void(Entrada &)> &passo)
{
    bool abriu = false;
    const bool detalhe = noDetalheDoLote(x, lote, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        if (solicitacao == 0) {
            abriu = naEntrada([&] { ScreenForm::clica(d.btnAdicionarSolicitacao); }, passo);
            return;
        }
        QVERIFY(d.Q_SolicitacaoCompra->locate(QStringLiteral("id_solicitacao_compra"), double(solicitacao)));
        abriu = naEntrada([&] { ScreenForm::clica(d.btnModificaSolicitacao); }, passo);
    });
    return detalhe && abriu;
}

// Request `solicitacao`, made outside a batch, opened by itself as the batch list opens it.
inline bool avulsa(int solicitacao, tModoOperacao modo, const std::function<void(Entrada &)> &passo)
{
    SolicitacaoAvulsa s(solicitacao);
    Entrada e;
    e.vOrigem = QStringLiteral("P");
    e.setModoOperacao(modo);
    return naTelaModal(&e, [&] { e.AlteraRegistro(s.q); }, [&] { passo(e); });
}

