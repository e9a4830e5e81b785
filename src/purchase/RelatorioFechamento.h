#pragma once
#include "framework/Report.h"

#include <QByteArray>
#include <QStringList>
#include <QVariantMap>

class ReportCheckBox;
class ReportImage;
class ReportText;
namespace db { class Query; }

// The closing report of a batch of purchase requests ("Solicitação de Compra"): the
// batch header as its first request carries it, then one framed band per request with
// its material, quantities, prices and the material's stock, consumption and pending
// requests. Letter paper, portrait, every position in millimetres. Produced in memory
// as a PDF when the batch is closed, and stored in the batch row.
class RelatorioFechamento : public ReportDocument {
    Q_OBJECT
public:
    explicit RelatorioFechamento(QObject *parent = nullptr);

    // The rows of the report (parameter id_solicitacao_lote, a number): every request
    // of the batch, also one whose material has no active stock record in the
    // request's warehouse, ordered by material and key.
    db::Query *Q_Relatorio;
    static QStringList sql();

    // Items that code fills in before printing.
    ReportImage *LogoEmpresa;
    ReportCheckBox *ckbEstoque;
    ReportCheckBox *ckbAplicacaoDireta;
    ReportCheckBox *ckbPrioridadeCompra;
    ReportText *ppNomeUsuario;

    // The report of a batch as a PDF document; empty when the batch has no request.
    // Database failures and a report that cannot be laid out throw.
    QByteArray Gera(double idSolicitacaoLote);
    // The report stored in a batch row; empty when it has none.
    static QByteArray Gravado(double idSolicitacaoLote);

    // Before each printing: the company's logo (read once for the life of this object;
    // none when it cannot be read), the header's values and check boxes from the first
    // request, the connected user in the footer.
    void RelatorioFechamentoBeforePrint(QObject *Sender);

private:
    void criaCabecalho();
    void criaDetalhe();
    void criaRodape();
    // A header value: the first request's field, whatever page it prints on.
    ReportText *valorCabecalho(ReportBand *band, const char *campo, const QRectF &rect, const QFont &fonte);

    QVariantMap m_cabecalho;
    bool m_logoLido = false;
};
