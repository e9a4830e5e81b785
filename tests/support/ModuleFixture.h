#pragma once
#include "ScriptedUiServices.h"
#include "TestDatabase.h"

#include "frame/U_Datamodule_Library.h"

#include <memory>
#include <utility>

// What most tests stand on: a database of their own, the module's data module with
// Database1 (alias Data_Base) attached to its ERP login's connection (as a host hands
// it over), and scripted UI services. exec() and scalar() prepare and inspect data as
// the superuser. Exceptions that reach the application's handler are recorded in
// `errors`; a test that expects some takes them (tomaErros), and the test class's
// cleanup() checks that no fixture of the test function left any
// (ModuleFixture::nenhumErroSobrou).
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

    // The errors recorded so far, taken: the test has looked at them.
    QStringList tomaErros() { return std::exchange(errors, {}); }
    // Fails the current test function when a fixture, gone or alive, holds errors
    // nobody took, naming them; then forgets them. Called from a test class's cleanup().
    static void nenhumErroSobrou();

private:
    std::unique_ptr<ScriptedUiServices> m_ui;
};
