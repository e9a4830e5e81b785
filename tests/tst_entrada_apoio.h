#pragma once
// What the request entry tests stand on: the batch screens of tst_lote_apoio.h, the
// entry screen reached through them (or opened on one request by itself), and a
// user's real typing and focus changes on it.
#include "tst_lote_apoio.h"

#include "purchase/SqlSolicitacaoCompra.h"
#include "purchase/U_Detalhe_Solicitacao_Compra_Usuario.h"

#include "db/UpdateSql.h"

#include <QApplication>
#include <QElapsedTimer>

using Entrada = TF_Detalhe_Solicitacao_Compra_Usuario;

// Runs `abre`, which shows a request entry screen modally somewhere (created by whoever
// opens it), and `passo` on that screen once it is open; then closes it with what is
// left unsaved discarded. Returns whether an entry screen opened. One still open after
// 20 s is closed, failing the test.
inline bool naEntrada(const std::function<void()> &abre, const std::function<void(Entrada &)> &passo)
{
    bool abriu = false;
    QElapsedTimer relogio;
    relogio.start();
    QTimer espera;
    espera.setInterval(5);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto *e = qobject_cast<Entrada *>(QApplication::activeModalWidget());
        if (!e || !e->isVisible()) {
            if (relogio.elapsed() > 20000) {
                espera.stop();
                QTest::qFail("no request entry screen opened", __FILE__, __LINE__);
                if (QWidget *m = QApplication::activeModalWidget())
                    m->close();
            }
            return;
        }
        espera.stop();
        abriu = true;
        passo(*e);
        if (e->isVisible()) {
            if (e->MainTable)
                e->Cancela();
            e->close();
        }
    });
    espera.start();
    abre();
    espera.stop();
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
    const QList<QWidget *> controles{e.AdrockDBRadioGroup1, e.DBEdit1, e.b_Empresa, e.DBEdit8, e.DBEdit7,
                                     e.AdrockDBDateTimeEdit1, e.DBEdit13, e.B_Almoxarifado, e.DBEdit2, e.SpeedButton6,
                                     e.DBEdit5, e.DBEdit3, e.AdrockDBDateTimeEdit2, e.DBEdit11, e.b_usuario,
                                     e.edtOrdemServico, e.btnOrdemServico, e.DBCheckBox1, e.DBMemo1, e.DBMemo2,
                                     e.DBEdit14, e.SpeedButton5, e.DBEdit12, e.SpeedButton4, e.B_Novo, e.B_Grava};
    QStringList l;
    for (QWidget *w : controles) {
        const auto *linha = qobject_cast<QLineEdit *>(w);
        if (w->isEnabled() && !(linha && linha->isReadOnly()))
            l << w->objectName();
    }
    return l;
}
