#pragma once
// What the batch list and batch detail tests stand on: the demo database logged in as
// an ERP user, the batch list shown on it, and a way to work inside a modal screen.
#include "ModalDriver.h"
#include "ModuleFixture.h"

#include "db/Query.h"
#include "db/Values.h"
#include "framework/C_Global_Form5.h"
#include "framework/DBControls.h"
#include "purchase/U_SolicitacaoCompraLote.h"
#include "purchase/U_SolicitacaoCompraLoteDetalhe.h"

#include <QCheckBox>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

// The demo database, changed by `preparo` (SQL), as `usuario`, with write-off mode
// `baixa`; mostra() shows the batch list.
struct LoteFixture {
    ModuleFixture f;
    std::unique_ptr<TF_SolicitacaoCompraLote> lista;

    explicit LoteFixture(int baixa = 1, const QString &usuario = QStringLiteral("ana"), const QString &preparo = {})
    {
        f.exec(QStringLiteral("update quira.config_quira set utiliza_baixa_solicit_compra = %1").arg(baixa));
        if (!preparo.isEmpty())
            f.exec(preparo);
        f.loginAs(usuario);
    }
    ~LoteFixture()
    {
        // The list goes while the database is still attached.
        lista.reset();
    }

    // Shows a list screen (a derived one when the test needs it).
    template <class Tela = TF_SolicitacaoCompraLote>
    Tela *mostra()
    {
        auto *t = new Tela;
        lista.reset(t);
        t->show();
        return t;
    }

    // Every situation box checked, and searched again.
    void marcaTodas()
    {
        for (QCheckBox *c : lista->findChildren<QCheckBox *>())
            if (c->objectName().startsWith(QLatin1String("chk")))
                c->setChecked(true);
        lista->B_LocalizaClick(lista->B_Localiza);
    }

    // The rows of the list as "L<batch>" and "S<request>", in list order.
    QStringList linhas() const
    {
        db::Query &q = *lista->MainTable;
        const int lote = q.fieldByName(QStringLiteral("id_solicitacao_lote")).index();
        const int sol = q.fieldByName(QStringLiteral("id_solicitacao_compra")).index();
        QStringList l;
        for (int i = 0; i < q.recordCount(); ++i)
            l << (q.valueAt(i, lote).isNull() ? QStringLiteral("S") + db::textOf(q.valueAt(i, sol))
                                              : QStringLiteral("L") + db::textOf(q.valueAt(i, lote)));
        return l;
    }

    // Puts the list on a row ("L<batch>" / "S<request>"); false when it is not listed.
    bool vaiPara(const QString &linha) const
    {
        const int i = linhas().indexOf(linha);
        if (i < 0)
            return false;
        lista->MainTable->moveTo(i);
        return true;
    }
};

// Runs `abre` (which shows `tela` modally) and, once the screen is open, `passo`;
// then closes the screen with whatever is left unsaved discarded. Returns whether the
// screen opened (the modal driver fails the test when it does not).
template <class Tela>
bool naTelaModal(Tela *tela, const std::function<void()> &abre, const std::function<void()> &passo)
{
    bool abriu = false;
    ModalDriver modal;
    modal.on(tela->objectName(), QStringLiteral("the test's step, then closing without saving"), [&] {
        abriu = true;
        passo();
        if (!tela->isVisible())
            return;
        if (tela->MainTable)
            tela->Cancela();
        tela->close();
    });
    modal.run(abre);
    return abriu;
}

// Opens the batch detail of the list on batch `lote` and runs `passo` in it.
inline bool noDetalheDoLote(LoteFixture &x, int lote, const std::function<void(TF_SolicitacaoCompraLoteDetalhe &)> &passo)
{
    if (!x.vaiPara(QStringLiteral("L%1").arg(lote)))
        return false;
    TF_SolicitacaoCompraLoteDetalhe *d = x.lista->F_SolicitacaoCompraLoteDetalhe;
    return naTelaModal(d, [&] { x.lista->B_AlteraClick(x.lista->B_Altera); }, [&] { passo(*d); });
}
