/*
 * Shows a PDF held in memory and prints, saves or opens a copy of it. Carrega keeps the bytes in
 * m_pdf, and Documento reads them through m_buffer, so bytes, buffer and document must be replaced
 * and closed in step. Abre loads first and then runs the window; the buttons work on what was
 * loaded last. Printing renders each page again from Documento, while saving and opening use the
 * original bytes in m_pdf.
 */
#include "U_VisualizaPdf.h"

#include "Abort.h"
#include "Construcao.h"
#include "PastaTemporaria.h"
#include "UiServices.h"
#include "db/Error.h"

#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrinter>
#include <QSaveFile>
#include <QTimer>
#include <QToolButton>

TF_VisualizaPdf::TF_VisualizaPdf(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_VisualizaPdf"));
    resize(900, 760);
    // Before the base's "Sair", which stays the last button.
    btnImprimir = form5::criaBotao(m_barra, QStringLiteral("btnImprimir"), QStyle::SP_FileDialogDetailedView, 65);
    btnSalvarComo = form5::criaBotao(m_barra, QStringLiteral("btnSalvarComo"), QStyle::SP_DialogSaveButton, 80);
    btnAbrir = form5::criaBotao(m_barra, QStringLiteral("btnAbrir"), QStyle::SP_DialogOpenButton, 65);
    m_barra.botoes->removeWidget(B_Sair);
    // Removing B_Sair and inserting it again puts it after the three new buttons; count() - 1
    // keeps the layout's last item behind it.
    m_barra.botoes->insertWidget(m_barra.botoes->count() - 1, B_Sair);

    Documento = tela::cria<QPdfDocument>(this, "Documento");
    pdfView = tela::cria<QPdfView>(this, "pdfView");
    pdfView->setDocument(Documento);
    pdfView->setPageMode(QPdfView::PageMode::MultiPage);
    pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    lblPaginas = tela::rotulo(this, "lblPaginas", Qt::AlignLeft | Qt::AlignVCenter);
    Corpo->addWidget(pdfView, 1);
    Corpo->addWidget(lblPaginas);

    using T = TF_VisualizaPdf;
    tela::aoClicar(btnImprimir, this, &T::btnImprimirClick);
    tela::aoClicar(btnSalvarComo, this, &T::btnSalvarComoClick);
    tela::aoClicar(btnAbrir, this, &T::btnAbrirClick);
    retranslateUi();
}

// Closing has to happen in this body: m_buffer and m_pdf are destroyed right after it, before the
// base class destructors run.
TF_VisualizaPdf::~TF_VisualizaPdf()
{
    // The document reads from the buffer until it is closed.
    Documento->close();
}

void TF_VisualizaPdf::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    // The title is empty and the page count 0 until a document is loaded, so Carrega calls this
    // method again at its end.
    setWindowTitle(m_titulo.isEmpty() ? tr("Visualização") : m_titulo);
    btnImprimir->setText(tr("&Imprimir"));
    btnImprimir->setToolTip(tr("Imprimir o documento"));
    btnSalvarComo->setText(tr("Salvar &como"));
    btnSalvarComo->setToolTip(tr("Salvar uma cópia do documento"));
    btnAbrir->setText(tr("A&brir"));
    btnAbrir->setToolTip(tr("Abrir o documento no visualizador de PDF do computador"));
    lblPaginas->setText(tr("Páginas: %1").arg(Documento->pageCount()));
}

void TF_VisualizaPdf::Carrega(const QByteArray &pdf, const QString &titulo, const QString &nomeArquivo)
{
    // The document lets go of the buffer first, then the buffer of the bytes. QBuffer also refuses
    // a new byte array while it is open.
    Documento->close();
    m_buffer.close();
    m_pdf = pdf;
    // The buffer points to the member and not to the parameter, because the document goes on
    // reading from it after this method returns.
    m_buffer.setBuffer(&m_pdf);
    m_buffer.open(QIODevice::ReadOnly);
    m_titulo = titulo;
    m_nomeArquivo = nomeArquivo;
    {
        // A document read from memory is usually ready at once; otherwise it is waited for.
        QEventLoop espera;
        // Connected before load(), so that a status change during loading is not missed. The loop
        // is also the context object, which ends the connection with this block.
        connect(Documento, &QPdfDocument::statusChanged, &espera, [&espera](QPdfDocument::Status s) {
            if (s != QPdfDocument::Status::Loading)
                espera.quit();
        });
        Documento->load(&m_buffer);
        if (Documento->status() == QPdfDocument::Status::Loading) {
            // Waits at most 10 seconds. After a timeout the status is still Loading, so the check
            // below rejects the document like an invalid one.
            QTimer::singleShot(10000, &espera, &QEventLoop::quit);
            espera.exec();
        }
    }
    if (Documento->status() != QPdfDocument::Status::Ready || Documento->pageCount() < 1) {
        Documento->close();
        throw db::Error(tr("O documento \"%1\" não pode ser exibido: o arquivo gravado não é um PDF válido.").arg(titulo));
    }
    retranslateUi();
}

void TF_VisualizaPdf::Abre(const QByteArray &pdf, const QString &titulo, const QString &nomeArquivo)
{
    // A document that cannot be read throws here, before the window appears.
    Carrega(pdf, titulo, nomeArquivo);
    exec();
}

void TF_VisualizaPdf::Imprime(QPrinter &printer)
{
    const int paginas = Documento->pageCount();
    if (paginas < 1)
        return;
    printer.setDocName(m_titulo);
    printer.setFullPage(true);
    // The first page sets the sheet for the whole job; later pages of another size are fitted to
    // it below.
    printer.setPageLayout(QPageLayout(QPageSize(Documento->pagePointSize(0), QPageSize::Point), QPageLayout::Portrait,
                                      QMarginsF()));
    QPainter p;
    if (!p.begin(&printer))
        throw db::Error(tr("Não foi possível iniciar a impressão do documento."));
    // Pages are drawn as pictures; 300 dots per inch is as fine as paper shows them.
    const double dpi = std::min(printer.resolution(), 300);
    const QRectF folha = printer.pageLayout().fullRectPixels(printer.resolution());
    for (int i = 0; i < paginas; ++i) {
        // begin() has already opened the first sheet, so a new one is asked for only from the
        // second page on.
        if (i > 0 && !printer.newPage()) {
            p.end();
            throw db::Error(tr("Não foi possível iniciar uma nova página da impressão."));
        }
        const QSizeF pontos = Documento->pagePointSize(i);
        // Page sizes are in points, 72 to the inch: an A4 page of 595 x 842 points at 300 dpi
        // becomes about 2479 x 3508 pixels.
        const QImage imagem = Documento->render(i, (pontos * dpi / 72.0).toSize());
        // Fits the picture to the sheet without distortion and centres it. A landscape A4 page on
        // a portrait sheet of 2480 x 3508 pixels shrinks to about 2480 x 1753, leaving some 878
        // pixels blank above and below.
        QSizeF tamanho = QSizeF(imagem.size()).scaled(folha.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(folha.center() - QPointF(tamanho.width() / 2, tamanho.height() / 2), tamanho), imagem);
    }
    p.end();
}

void TF_VisualizaPdf::btnImprimirClick(QObject *)
{
    UiServices::instance().print([this](QPrinter &printer) { Imprime(printer); }, true, this);
}

void TF_VisualizaPdf::btnSalvarComoClick(QObject *)
{
    const QString destino =
        UiServices::instance().saveFileName(this, tr("Salvar como"), m_nomeArquivo, tr("Documentos PDF (*.pdf)"));
    if (destino.isEmpty())
        return;
    QSaveFile arquivo(destino);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // or short write leaves an existing file as it was.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(m_pdf) != m_pdf.size() || !arquivo.commit()) {
        UiServices::instance().message(
            tr("Não foi possível salvar o documento em \"%1\": %2").arg(destino, arquivo.errorString()),
            UiServices::Kind::Error, this);
        throw Abort();
    }
}

void TF_VisualizaPdf::btnAbrirClick(QObject *)
{
    // The other program needs a file path, so the bytes in memory are first written out as a copy.
    const QString copia = PastaTemporaria::grava(m_nomeArquivo, m_pdf);
    if (!UiServices::instance().shellOpen(copia)) {
        UiServices::instance().message(
            tr("Não há no computador um programa para abrir documentos PDF. Use \"Salvar como\" ou \"Imprimir\"."),
            UiServices::Kind::Warning, this);
        throw Abort();
    }
}
