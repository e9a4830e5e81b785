#pragma once
#include <QString>
#include <QStringList>

// The statements of the batches of purchase requests (QUIRA_MAT.SOLICITACAO_LOTE): the
// batch list with the requests made outside batches, the counters of a batch, the
// batch's update statements and header propagation, and the lookups of the batch header.
namespace SqlSolicitacaoLote {

// Q_Empresa: the companies the connected user may work with, by name.
QStringList empresas();

// MainTable of the batch list: requests made outside batches (origin "P" or "C") and
// batches of one company (0: every company) and period, with their situation counts,
// highest number first (at the same number the batch, then the requests by key
// descending). Parameters: codigo_empresa, data_inicial, data_final (the whole final
// day included), utiliza_baixa (1 in write-off mode), and the situation switches
// aguardando, aprovada, nao_aprovada, em_compra, comprada, incompleta ("S" or "N").
//
// Two statements give the same rows in the same order. listaOrdenada() has the server
// read and sort the period: the cheapest for a period of a few thousand rows, as most
// searches are, but its first row waits for the whole period. lista() walks the list's
// order from its first row: its first packet costs the same for any period, while the
// whole of a period costs it more, and more again for a short period of a large table
// (the walk goes on past the period to find there is nothing more). periodoExtenso()
// tells which of the two a search wants. The walk's rest, when it is asked for whole, is
// read sorted: listaOrdenada(true) gives the rows after the list's row whose
// numero_solicitacao, id_solicitacao_lote and chave_solicitacao are the parameters
// after_numero_solicitacao, after_id_solicitacao_lote and after_chave_solicitacao (as
// db::Query::setRestSql binds them).
//
// A batch's representative request (the first by key; the list's situation filter and
// colour follow it) is read per batch through the index on
// SOLICITACAO_COMPRA.ID_SOLICITACAO_LOTE; its counters and materials from the summary the
// database keeps of each batch (QUIRA_MAT.RESUMO_SOLICITACAO_LOTE), a row or two a batch
// whatever its size.
QStringList lista();
QStringList listaOrdenada(bool depoisDaUltima = false);

// The counters (contadoresLote) and materials of the batch whose key is the expression
// `lote`, from the summary the database keeps of it (QUIRA_MAT.RESUMO_SOLICITACAO_LOTE):
// one row, zeros and no materials for a batch without requests. Parameter utiliza_baixa.
QStringList resumoDoLote(const QString &lote);

// How many rows a period may hold, before the situation filter (requests made outside
// batches and batches), for the batch list to be sorted by the server: 5 000 such rows
// take the server about 20 ms at ERP scale before the first comes.
constexpr int LinhasParaOrdenar = 5000;

// Whether the period holds more than LinhasParaOrdenar of those rows (column extenso):
// parameters codigo_empresa, data_inicial and data_final, as the list's. Counts through
// the date's indexes, each count stopping one row past the limit.
QStringList periodoExtenso();

// Q_SolicitacaoRelacionada: the counters of one batch (parameters id_solicitacao_lote,
// utiliza_baixa).
QStringList solicitacaoRelacionada();

// The employee linked to a database login (parameter username): codigo_funcionario.
QStringList funcionarioDoUsuario();
// Q_Funcionario of the batch detail: cost object and code of the employee linked to a
// login (parameter username).
QStringList funcionario();

// Every request of a batch takes the batch header's requester, warehouse, priority,
// service order, type and internal-use text (parameters of the same names and
// id_solicitacao_lote).
QStringList propagaCabecalho();
// The key and row version of every request of a batch, locked for the save.
QStringList versoesSolicitacoesDoLote();

// UPD_MainTable: insert, modify and delete of a batch (keyed by :OLD_ID_SOLICITACAO_LOTE);
// the request date is written without its time of day.
QStringList insereLote();
QStringList alteraLote();
QStringList excluiLote();

// Lookups of the batch header, each one SELECT whose first column is the code returned
// and whose columns carry their titles; the company is the batch's own (a number of the
// record, written into the text as a number).
QString pesquisaAlmoxarifado(double codigoEmpresa);
QString pesquisaSolicitante();
QString pesquisaOrdemServico(double codigoEmpresa);

// A number of a record as an SQL literal (digits, a point, a sign); throws db::Error for
// anything that is no finite number.
QString literalNumerico(double valor);

} // namespace SqlSolicitacaoLote
