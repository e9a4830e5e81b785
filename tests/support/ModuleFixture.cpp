#include "ModuleFixture.h"

#include "framework/Abort.h"

ModuleFixture::ModuleFixture()
{
    m_ui = std::make_unique<ScriptedUiServices>();
    ui = m_ui.get();
    dataModule = std::make_unique<TDataModule_Library>();
    setDataModule_Library(dataModule.get());
    dataModule->Database1->attach(database.handle());
    guard::setExceptionHandler([this](const std::exception &e) { errors << QString::fromUtf8(e.what()); });
}

ModuleFixture::~ModuleFixture()
{
    guard::setExceptionHandler({});
    dataModule->Database1->close();
    setDataModule_Library(nullptr);
    dataModule.reset();
}

void ModuleFixture::loginAs(const QString &role)
{
    dataModule->Database1->close(); // lets go of the connection that relogin closes
    database.relogin(role);
    dataModule->Database1->attach(database.handle());
}
