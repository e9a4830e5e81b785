#pragma once
#include <QString>
#include <QStringList>

// The statements that read and write purchase requests (QUIRA_MAT.SOLICITACAO_COMPRA)
// for the screens: the request rows with their display names, and the insert, modify
// and delete statements of the screens' cached updates.
namespace SqlSolicitacaoCompra {

// Every column of a request view `visao` (quira_mat.v_solicitacao_compra_usuario or
// quira_mat.v_solicitacao_compra_aberto), aliased s, with the names of its company
// (razao_social), cost object (desc_objeto_custo_orcamento), commitment
// (descricao_empenho), requester (nome_funcionario) and warehouse (nome_almoxarifado);
// `restricao` is the line that picks the rows ("AND s.... = :...").
QStringList selecao(const QString &visao, const QString &restricao);

// The requests of one batch (parameter id_solicitacao_lote).
QStringList solicitacoesDoLote();
// One request by its key (parameter id_solicitacao_compra), read through
// quira_mat.v_solicitacao_compra_aberto.
QStringList solicitacaoAvulsa();

// Which variant of the insert: the batch detail writes ORIGEM, the batch list's
// statements for requests made outside a batch leave it to the table.
enum class Origem { Grava, Omite };

// Insert, modify (keyed by :OLD_ANO_SOLICITACAO and :OLD_NUMERO_SOLICITACAO) and delete
// of a request. The modify statement never changes ID_SOLICITACAO_LOTE or ORIGEM, nor a
// DATA_APROVACAO the request is stored with (one stored without it gets it).
QStringList insere(Origem origem);
QStringList altera();
QStringList exclui();

} // namespace SqlSolicitacaoCompra
