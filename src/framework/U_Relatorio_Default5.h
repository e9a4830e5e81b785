#pragma once
#include "Report.h"

class QWidget;

// The module's standard report page: A4 portrait with 10 mm margins, Arial 10 pt, the
// page header with the company's logo and the title, the page footer with the
// system's name, the issue date and the page number; header and footer on every
// page, and a page even without rows. Sizes are the screen's pixels (96 per inch)
// converted to millimetres.
class TF_Relatorio_Default5 : public ReportDocument {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject *parent = nullptr);

    // Page header
    ReportBand *QRBand2;
    ReportImage *QRImage1;    // the company's logo
    ReportText *QRLabel1;     // the title, right-aligned to the band
    ReportLine *QRShape2;
    // Page footer
    ReportBand *QRBand4;
    ReportLine *ShapeRodape;
    ReportText *QRLabel4;     // the system's name, left-aligned to the band
    ReportText *QRLabel5;     // "Emissão:"
    ReportText *QRSysData1;   // date and time of printing
    ReportText *QRLabel6;     // "Página:"
    ReportText *QRSysData2;   // the page number, right-aligned to the band

    // 1 once the logo has been fetched for this report: it is fetched at most once.
    int QRImage1Tag = 0;

    // Before the report prints and before each page header: the logo.
    void QuickRepBeforePrint();
    void QRBand2BeforePrint();

    // The preview, maximised and fitted to the page; printing from it proposes a PDF
    // file named after the title.
    void Preview(QWidget *parent = nullptr);

protected:
    // Items aligned to a side of a band follow the page's width (after a turn to landscape).
    void AlinhaAosLados();

private:
    void CarregaLogotipo();
};

// Millimetres from the report's sizes in pixels.
constexpr double px(double pixels) { return mmFromPixels(pixels); }
