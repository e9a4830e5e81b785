#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

// Texts of the grids and editors (menus, empty-grid text, captions of their dialogs),
// replaceable by the localisation file "traducaodevexpress.ini" beside the host program.
//
// The file is an INI text in UTF-8: each section is one language, in the order they
// stand in the file (the first is language 0); each line "Identifier=Text" gives one
// text of that language. Lines starting with ';' are comments. Example:
//   [Português]
//   GridNoDataInfoText=<Sem dados para exibir>
//   [Español]
//   GridNoDataInfoText=<No hay datos para mostrar>
class Localizer : public QObject {
    Q_OBJECT
public:
    explicit Localizer(QObject *parent = nullptr) : QObject(parent) {}

    // Throws db::Error when the file exists but cannot be read.
    void loadFromFile(const QString &path);
    QStringList languages() const { return m_languages; }
    void setLanguageIndex(int index) { m_index = index; }
    void setActive(bool on) { m_active = on; }
    bool active() const { return m_active; }

    // The text of the selected language, or the built-in one.
    QString text(const QString &id, const QString &builtIn) const;

    static Localizer *instance();
    static void setInstance(Localizer *l);

private:
    QStringList m_languages;
    QList<QHash<QString, QString>> m_texts;
    int m_index = 0;
    bool m_active = false;
};
