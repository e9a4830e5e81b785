/*
 * Sets up and tears down a test's database, data module and scripted UI, and accounts for stray
 * exceptions. Each fixture gathers errors in its own list; its destructor moves them to a shared
 * one, so the closing check covers fixtures alive and gone.
 */
#include "ModuleFixture.h"

#include "framework/Abort.h"

#include <QTest>

namespace {
// The fixtures alive, and the errors that those already gone left untaken.
QList<ModuleFixture *> &vivas()
{
    static QList<ModuleFixture *> l;
    return l;
}
QStringList &deixados()
{
    static QStringList l;
    return l;
}
} // namespace

ModuleFixture::ModuleFixture()
{
    m_ui = std::make_unique<ScriptedUiServices>();
    ui = m_ui.get();
    dataModule = std::make_unique<TDataModule_Library>();
    setDataModule_Library(dataModule.get());
    dataModule->Database1->attach(database.handle());
    guard::setExceptionHandler([this](const std::exception &e) { errors << QString::fromUtf8(e.what()); });
    vivas() << this;
}

ModuleFixture::~ModuleFixture()
{
    vivas().removeOne(this);
    deixados() << errors;
    guard::setExceptionHandler({});
    dataModule->Database1->close();
    setDataModule_Library(nullptr);
    // Reset explicitly because m_ui, declared last, would otherwise be destroyed before the data
    // module.
    dataModule.reset();
}

void ModuleFixture::loginAs(const QString &role)
{
    dataModule->Database1->close(); // lets go of the connection that relogin closes
    database.relogin(role);
    dataModule->Database1->attach(database.handle());
}

void ModuleFixture::nenhumErroSobrou()
{
    // Taking the errors empties both sources before the check: QVERIFY2 returns on failure, and
    // leftovers would fail the next test function too.
    QStringList sobraram = std::exchange(deixados(), {});
    for (ModuleFixture *f : std::as_const(vivas()))
        sobraram << f->tomaErros();
    QVERIFY2(sobraram.isEmpty(), qPrintable(QStringLiteral("errors nobody looked at:\n") + sobraram.join(QLatin1Char('\n'))));
}
