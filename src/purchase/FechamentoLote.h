#pragma once
#include <QCoreApplication>
#include <QString>
#include <functional>

class RelatorioFechamento;
class TF_DetailGridBase;

// Closing and reopening a batch of purchase requests, each as one transaction on the
// shared connection, for the batch detail screen whose MainTable stands on the batch.
//
// Closing: the batch row is locked and found still open; the row is saved with the
// closing user and the server's time (the batch list's checks and update statement,
// through the screen's Grava); the closing report is read and rendered in memory and
// stored in the row; then everything is committed at once. Reopening: the batch row
// is locked and found still closed, and its requests are read (and held) to find every
// one still awaiting approval; the row is saved without its closing user and time and
// its stored report is removed; then committed. Whatever fails on the way rolls the
// whole of it back and puts the screen's record back as it was before, closing fields
// and whatever else the user had typed included: a batch is never left closed without
// its report, nor reopened with the old one.
//
// Another user's closing or reopening of the same batch in progress is waited for a few
// seconds; when it has changed the batch meanwhile, or is still holding it, nothing is
// done and the user is told. Refusals show their message after the rollback and end
// with Abort.
class FechamentoLote {
    Q_DECLARE_TR_FUNCTIONS(FechamentoLote)
public:
    FechamentoLote(TF_DetailGridBase &tela, RelatorioFechamento &relatorio) : m_tela(tela), m_relatorio(relatorio) {}

    void Fecha();
    void Reabre();

    // How long another session's hold on the batch is waited for.
    static constexpr int EsperaMaximaSegundos = 3;

private:
    enum class Situacao { Aberto, Fechado };
    // Runs `passos` in one transaction with the batch row locked in `situacao`.
    void naTransacao(Situacao situacao, const std::function<void(double lote)> &passos);
    // The closing columns of the screen's record, then the record saved.
    void gravaFechamento(const QVariant &usuario, const QVariant &data, const QString &situacao);

    TF_DetailGridBase &m_tela;
    RelatorioFechamento &m_relatorio;
};
