#pragma once
#include <QObject>
#include <QStringList>
#include <memory>

class QTranslator;

// The module's languages: 1 Portuguese (the texts in the code), 2 Spanish, 3 English.
// Making a language active installs its translator, and every open screen takes its
// texts through QEvent::LanguageChange.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    QStringList languages() const { return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}; }
    int activeLanguage() const { return m_active; }
    // A number outside 1 to 3 is kept as the active language and shows the Portuguese texts.
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    int m_active = 1;
    std::unique_ptr<QTranslator> m_translator;
};
