#pragma once
#include "ScriptedUiServices.h"
#include "TestDatabase.h"

#include "frame/U_Datamodule_Library.h"

#include <memory>

// What most tests stand on: a database of their own, the module's data module with
// Database1 (alias Data_Base) attached to its ERP login's connection (as a host hands
// it over), and scripted UI services. exec() and scalar() prepare and inspect data as
// the superuser. Exceptions that reach the application's handler are recorded in `errors`.
class ModuleFixture {
public:
    ModuleFixture();
    ~ModuleFixture();

    TestDatabase database;
    std::unique_ptr<TDataModule_Library> dataModule;
    ScriptedUiServices *ui; // owned by the fixture
    QStringList errors;

    void exec(const QString &sql) const { database.exec(sql); }
    QString scalar(const QString &sql) const { return database.scalar(sql); }
    // Runs the rest of the test as that ERP login: the module is attached to a new
    // connection of that login, with the role enabled.
    void loginAs(const QString &role);

private:
    std::unique_ptr<ScriptedUiServices> m_ui;
};
