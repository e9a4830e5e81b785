/*
 * Closes and reopens a purchase batch by handing the steps of each operation to one shared routine
 * that locks the batch row, checks its state, runs the steps and commits. The steps write the same
 * row twice: first through the screen's record, then by a direct update of the report column,
 * whose new row version is handed back to that record. A step refuses by throwing the local
 * Recusa, which undoes whatever the earlier steps wrote.
 */
#include "FechamentoLote.h"

#include "RelatorioFechamento.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/Values.h"
#include "framework/Abort.h"
#include "framework/C_DetailGrid5.h"
#include "framework/U_QUIRA.h"
#include "framework/UiServices.h"

#include <optional>

namespace {

// A refusal found inside the transaction: shown once the transaction is rolled back, so
// that no row stays locked while the user reads it.
struct Recusa {
    QString mensagem;
    UiServices::Kind tipo;
};

// "lock_not_available": another session held the row longer than the wait allowed.
const QString LinhaOcupada = QStringLiteral("55P03");

// Writes the report column of the batch (the key bound as a number; null removes the
// report). The row's new version goes into the screen's record with the save's own,
// so that the record still matches the row once everything is committed.
void gravaRelatorio(db::Query &registro, double lote, const QByteArray &relatorio)
{
    db::Query q;
    q.setSql(QStringList{QStringLiteral("UPDATE QUIRA_MAT.SOLICITACAO_LOTE"),
                         relatorio.isNull() ? QStringLiteral("   SET RELATORIO_APROVACAO = NULL")
                                            : QStringLiteral("   SET RELATORIO_APROVACAO = :RELATORIO_APROVACAO"),
                         QStringLiteral(" WHERE ID_SOLICITACAO_LOTE = :ID_SOLICITACAO_LOTE"),
                         QStringLiteral("RETURNING VERSAO_REGISTRO")});
    q.paramByName(QStringLiteral("ID_SOLICITACAO_LOTE")).setAsFloat(lote);
    // The test is for null, not for empty: the QByteArray() passed by Reabre selects the statement
    // without a report parameter, so there is nothing to bind.
    if (!relatorio.isNull())
        q.paramByName(QStringLiteral("RELATORIO_APROVACAO")).setAsBlob(relatorio);
    q.open();
    // RETURNING gives one row for each row updated, so a count of 0 means the key matched nothing.
    // The throw makes naTransacao undo the save made just before.
    if (q.recordCount() != 1)
        throw db::Error(QStringLiteral("The closing report of batch %1 was not written: the batch row is gone")
                            .arg(db::textOf(lote)));
    if (registro.findField(QStringLiteral("VERSAO_REGISTRO")))
        registro.addReturnedValue(QStringLiteral("VERSAO_REGISTRO"), q.field(0).value());
}

} // namespace

void FechamentoLote::gravaFechamento(const QVariant &usuario, const QVariant &data, const QString &situacao)
{
    db::Query &lote = *m_tela.MainTable;
    // naTransacao calls Altera after a commit, so the record may already be in edit here, holding
    // what the user typed; only another state needs the call.
    if (lote.state() != db::Query::State::Edit && lote.state() != db::Query::State::Insert)
        m_tela.Altera();
    // Reabre passes null for both user and date, and both columns null is what naTransacao reads
    // as an open batch.
    lote.fieldByName(QStringLiteral("usuario_fechamento")).setValue(usuario);
    lote.fieldByName(QStringLiteral("data_fechamento")).setValue(data);
    lote.fieldByName(QStringLiteral("situacao_fechamento")).setAsString(situacao);
    m_tela.Grava();
}

void FechamentoLote::naTransacao(Situacao situacao, const std::function<void(double)> &passos)
{
    if (!m_tela.MainTable)
        throw db::Error(QStringLiteral("%1: no batch to close or reopen").arg(m_tela.objectName()));
    db::Query &lote = *m_tela.MainTable;
    const double id = lote.fieldByName(QStringLiteral("ID_SOLICITACAO_LOTE")).asFloat();
    // Rolling back restores the database row but not the record in memory, so the record is kept
    // here, before gravaFechamento can change it.
    const db::Query::RecordState antes = lote.recordState();
    std::optional<Recusa> recusa;
    try {
        BusyCursor espera;
        db::Transaction transacao(*lote.database());
        // SET LOCAL ends with the transaction, so the limit does not stay on the shared
        // connection. With EsperaMaximaSegundos at 3 the setting is '3s', and it holds for every
        // lock the steps wait for, not just the one below.
        lote.database()->exec(QStringLiteral("SET LOCAL lock_timeout = '%1s'").arg(EsperaMaximaSegundos));
        db::Query trava;
        trava.setSql(QStringList{QStringLiteral("SELECT usuario_fechamento, data_fechamento"),
                                 QStringLiteral("  FROM QUIRA_MAT.SOLICITACAO_LOTE"),
                                 QStringLiteral(" WHERE ID_SOLICITACAO_LOTE = :ID_SOLICITACAO_LOTE"),
                                 QStringLiteral("   FOR UPDATE")});
        trava.paramByName(QStringLiteral("ID_SOLICITACAO_LOTE")).setAsFloat(id);
        trava.open();
        // Either column filled counts as closed, so a user without a date is enough. The values
        // come from the locked row, not from the screen's record, which may be older.
        const bool fechado = !trava.isEmpty()
            && (!trava.field(0).isNull() || !trava.field(1).isNull());
        // Fecha expects Aberto: a batch found closed gives true != false and is refused. Reabre
        // expects Fechado, so an open one gives false != true. A deleted row gets the same
        // message.
        if (trava.isEmpty() || fechado != (situacao == Situacao::Fechado))
            throw Recusa{tr("Esta Solicitação de Compra foi alterada por outro usuário. Feche a tela e abra-a novamente"
                            " para ver a situação atual."),
                         UiServices::Kind::Warning};
        passos(id);
        transacao.commit();
    } catch (const Recusa &r) {
        // Only kept here: the message waits until the try block has been left and the transaction
        // is over.
        recusa = r;
    } catch (const db::Error &e) {
        // The record is put back before the error is sorted, so errors passed on to the caller
        // leave it restored too. A lock timeout in any of the steps ends in the message below.
        lote.restoreRecordState(antes);
        if (e.sqlState() != LinhaOcupada)
            throw;
        recusa = Recusa{tr("Esta Solicitação de Compra está sendo fechada ou reaberta por outro usuário. Tente novamente"
                           " em instantes."),
                        UiServices::Kind::Warning};
    } catch (...) {
        lote.restoreRecordState(antes);
        throw;
    }
    if (recusa) {
        lote.restoreRecordState(antes);
        UiServices::instance().message(recusa->mensagem, recusa->tipo, &m_tela);
        throw Abort();
    }
    // Outside the try block on purpose: the closing is committed by now, so an error here must not
    // put the old record back.
    m_tela.Altera();
}

void FechamentoLote::Fecha()
{
    naTransacao(Situacao::Aberto, [this](double lote) {
        gravaFechamento(UsuarioBanco(), DataServidor(), QStringLiteral("FECHADA"));
        const QByteArray relatorio = m_relatorio.Gera(lote);
        // The closing is already saved at this point; an empty report means the batch has no
        // items, and the throw rolls that save back.
        if (relatorio.isEmpty())
            throw Recusa{tr("Náo há itens informados na Solicitação de Compra"), UiServices::Kind::Information};
        gravaRelatorio(*m_tela.MainTable, lote, relatorio);
    });
}

void FechamentoLote::Reabre()
{
    naTransacao(Situacao::Fechado, [this](double lote) {
        // The requests are held until the commit: none can be approved meanwhile.
        db::Query q;
        // PostgreSQL does not allow FOR SHARE together with an aggregate, so the subquery locks
        // the rows and the outer query counts them. IS DISTINCT FROM also counts a null aprovado
        // as not awaiting: three undated requests with 'P', 'P' and null give 3 and 1, and the
        // reopening is refused.
        q.setSql(QStringList{
            QStringLiteral("SELECT count(*) solicitacoes,"),
            QStringLiteral("       count(*) FILTER (WHERE s.aprovado IS DISTINCT FROM 'P'"),
            QStringLiteral("                           OR s.data_aprovacao IS NOT NULL) fora_de_aprovacao"),
            QStringLiteral("  FROM (SELECT aprovado, data_aprovacao"),
            QStringLiteral("          FROM QUIRA_MAT.SOLICITACAO_COMPRA"),
            QStringLiteral("         WHERE ID_SOLICITACAO_LOTE = :ID_SOLICITACAO_LOTE"),
            QStringLiteral("           FOR SHARE) s")});
        q.paramByName(QStringLiteral("ID_SOLICITACAO_LOTE")).setAsFloat(lote);
        q.open();
        // An aggregate without GROUP BY returns one row even when the batch has no requests, so
        // the field can be read and holds 0.
        if (q.field(0).asFloat() == 0)
            throw Recusa{tr("Náo há itens informados na Solicitação de Compra"), UiServices::Kind::Information};
        if (q.field(1).asFloat() != 0)
            throw Recusa{tr("Só é possível reabrir Solicitações de Compra que estejam na situação \"Aguardando"
                            " Aprovação\"."),
                         UiServices::Kind::Warning};
        gravaFechamento(QVariant(), QVariant(), QStringLiteral("ABERTA"));
        gravaRelatorio(*m_tela.MainTable, lote, QByteArray());
    });
}
