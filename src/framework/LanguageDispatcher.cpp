#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) { installQtTexts(1); }

void LanguageDispatcher::installQtTexts(int language)
{
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
        m_qtTranslator.reset();
    }
    if (!QCoreApplication::instance())
        return;
    const char *name = language == 2 ? "qtbase_es" : language == 3 ? "qtbase_en" : "qtbase_pt_BR";
    auto t = std::make_unique<QTranslator>();
    if (t->load(QString::fromLatin1(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t.get());
        m_qtTranslator = std::move(t);
    }
}

LanguageDispatcher::~LanguageDispatcher()
{
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language == m_active)
        return;
    m_active = language;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const char *file = language == 2 ? ":/i18n/compras_es.qm" : language == 3 ? ":/i18n/compras_en.qm" : nullptr;
    if (file) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QString::fromLatin1(file))) {
            QCoreApplication::installTranslator(t.get());
            m_translator = std::move(t);
        }
    }
    installQtTexts(language);
    emit languageChanged(language);
}
