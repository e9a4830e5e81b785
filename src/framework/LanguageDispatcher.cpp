#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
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
    // The module's own texts only (its own translation contexts): the host's texts and
    // Qt's own stay in the host's language.
    const char *file = language == 2 ? ":/i18n/compras_es.qm" : language == 3 ? ":/i18n/compras_en.qm" : nullptr;
    if (file) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QString::fromLatin1(file))) {
            QCoreApplication::installTranslator(t.get());
            m_translator = std::move(t);
        }
    }
    emit languageChanged(language);
}
