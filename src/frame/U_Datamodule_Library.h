#pragma once
#include "ModuleSettings.h"
#include "framework/LanguageDispatcher.h"
#include "framework/Localizer.h"
#include "db/Database.h"

#include <QObject>
#include <QString>

// The one non-visual container that every screen of the module shares: the connection
// Database1 (alias Data_Base), the language dispatcher and the grid texts' localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    db::Database *Database1;
    LanguageDispatcher *siLangDispatcher_Main;
    Localizer *cxLocalizer;

    // Reads the hand-over rows of the session table as "KEY=VALUE" lines (CR LF ended)
    // and deletes them.
    QString ParametrosSessaoBDE();
    // Makes the company the session's current company.
    void SetEmpresa(double codigo_empresa);

    // Creation: loads the grid texts from the localisation file when there is one.
    void DataModuleCreate();
    // Runs when Database1 logs in by itself (not when it adopts the host's handle).
    void Database1AfterConnect();

    // The design-time parameter list of Database1.
    static QStringList designParams();
    // The module's settings; the defaults when the file is missing or refused (the
    // refusal reaches the user when the module logs in by itself).
    static ModuleSettings configuracao();
    // Where the localisation file is looked for: beside the host program.
    static QString localizerPath();
};

// The module-wide data module (null before start-up and after LibExit).
TDataModule_Library *DataModule_Library();
void setDataModule_Library(TDataModule_Library *dm);
