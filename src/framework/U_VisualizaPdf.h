#pragma once
#include "C_Form5.h"

#include <QByteArray>
#include <QBuffer>

class QLabel;
class QPainter;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QToolButton;

// "Visualização": a PDF document that the module holds in memory (a report stored in
// the database) shown page after page, with its print, save-as and open-with-the-
// desktop's-viewer buttons. Nothing is written anywhere unless the user asks: a copy
// saved where the user chooses, or one opened from the module's private temporary
// folder.
class TF_VisualizaPdf : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_VisualizaPdf(QWidget *parent = nullptr);
    ~TF_VisualizaPdf() override;

    QToolButton *btnImprimir;
    QToolButton *btnSalvarComo;
    QToolButton *btnAbrir;
    QPdfView *pdfView;
    QLabel *lblPaginas;
    QPdfDocument *Documento;

    // Loads the document: `titulo` captions the window and the print job, `nomeArquivo`
    // is the name proposed for a copy. A document that cannot be read throws db::Error.
    void Carrega(const QByteArray &pdf, const QString &titulo, const QString &nomeArquivo);
    // Loads it and shows the screen modally.
    void Abre(const QByteArray &pdf, const QString &titulo, const QString &nomeArquivo);

    virtual void btnImprimirClick(QObject *Sender);
    virtual void btnSalvarComoClick(QObject *Sender);
    virtual void btnAbrirClick(QObject *Sender);

    // Paints every page on a printer (or any paged device behind it).
    void Imprime(QPrinter &printer);

protected:
    void retranslateUi() override;

private:
    QByteArray m_pdf;
    QBuffer m_buffer;
    QString m_titulo;
    QString m_nomeArquivo;
};
