// compras-host: plays the ERP that loads the purchase-request module. It logs in as an
// ERP user, enables the role QUIRA_USER with its password, writes the session hand-over
// rows, loads libcompras.so, hands it the connection through DBSync and offers the
// three openers and the language.
#include "HostWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // The host never opens a screen of the ERP on the network by itself (Qt's VNC
    // platform listens on every address): without a display it stops, and scripts/demo
    // gives it an X server whose VNC listens on the loopback only.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "compras-host: no display (DISPLAY is not set); scripts/demo starts one with VNC on the loopback\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("compras-host"));
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("ERP stand-in that loads the purchase-request module"));
    cli.addHelpOption();
    QCommandLineOption user({QStringLiteral("u"), QStringLiteral("user")}, QStringLiteral("ERP login (default: ana)"),
                            QStringLiteral("login"), QStringLiteral("ana"));
    QCommandLineOption language({QStringLiteral("l"), QStringLiteral("language")},
                                QStringLiteral("1 Portuguese, 2 Spanish, 3 English (default 1)"), QStringLiteral("n"),
                                QStringLiteral("1"));
    QCommandLineOption library(QStringLiteral("library"), QStringLiteral("path of libcompras.so"), QStringLiteral("path"),
                               qEnvironmentVariable("COMPRAS_LIBRARY", QStringLiteral(COMPRAS_LIBRARY)));
    QCommandLineOption open(QStringLiteral("open"), QStringLiteral("open the purchase-request screen at once"));
    QCommandLineOption company(QStringLiteral("company"), QStringLiteral("default company of the session (default 1)"),
                               QStringLiteral("code"), QStringLiteral("1"));
    QCommandLineOption shot(QStringLiteral("screenshot"),
                            QStringLiteral("open the screen, save a picture of every window of the module to FILE-n.png and quit"),
                            QStringLiteral("file"));
    cli.addOptions({user, language, library, open, company, shot});
    cli.process(app);

    HostWindow window;
    QString error;
    if (!window.start(cli.value(library), cli.value(user), cli.value(language).toInt(), cli.value(company), &error)) {
        std::fprintf(stderr, "compras-host: %s\n", qPrintable(error));
        return 1;
    }
    window.show();
    if (cli.isSet(open) || cli.isSet(shot))
        window.openModeless();
    if (cli.isSet(shot)) {
        const QString base = cli.value(shot);
        QTimer::singleShot(1500, &app, [&app, base] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName().startsWith(QLatin1String("F_")))
                    w->grab().save(QStringLiteral("%1-%2.png").arg(base).arg(++n));
            app.quit();
        });
    }
    const int rc = app.exec();
    window.stop();
    return rc;
}
