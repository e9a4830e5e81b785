// The module's Spanish and English texts: the compiled translations are in the
// module's resources, the screens show the texts of the active language (also after
// switching on a screen that is already open) and go back to Portuguese; and every
// text of the translation files has its translation, with the same mnemonics and
// placeholders as the Portuguese, the same line breaks, and no markup escaped into it.
#include "framework/LanguageDispatcher.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_Form5.h"
#include "framework/C_PesquisaGlobal5.h"

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The question about unsaved changes is the screen's own; here it is asked for directly.
struct DetailGrid5 : TF_DetailGrid5 {
    using TF_DetailGrid5::IDS_1;
};

// A screen and the way to read one of its texts. `onde` names the text:
// "B_Novo" (text of the component), "B_Novo:toolTip" (another property),
// ":windowTitle" (a property of the screen), "ComboBox2#2" (an item of a combo box),
// "IDS_0" / "IDS_1" (the screen's named strings).
struct Tela {
    std::unique_ptr<QWidget> widget;
    std::function<QString(const QString &)> textoNomeado;

    QString texto(const QString &onde) const
    {
        if (onde.startsWith(QLatin1String("IDS_")))
            return textoNomeado(onde);
        const qsizetype item = onde.indexOf(QLatin1Char('#'));
        if (item >= 0) {
            auto *combo = widget->findChild<QComboBox *>(onde.left(item));
            if (!combo)
                return QStringLiteral("<no combo box %1>").arg(onde.left(item));
            return combo->itemText(onde.mid(item + 1).toInt());
        }
        const qsizetype dois = onde.indexOf(QLatin1Char(':'));
        const QString nome = dois >= 0 ? onde.left(dois) : onde;
        const QByteArray propriedade = dois >= 0 ? onde.mid(dois + 1).toLatin1() : QByteArray("text");
        QObject *o = nome.isEmpty() ? widget.get() : widget->findChild<QObject *>(nome);
        if (!o)
            return QStringLiteral("<no component %1>").arg(nome);
        return o->property(propriedade.constData()).toString();
    }
};

Tela criaTela(const QString &classe)
{
    const auto semNomeados = [](const QString &n) { return QStringLiteral("<no named string %1>").arg(n); };
    if (classe == QLatin1String("TF_EntryGrid5")) {
        auto *t = new TF_EntryGrid5;
        return {std::unique_ptr<QWidget>(t), [t](const QString &n) {
                    return n == QLatin1String("IDS_0") ? t->IDS_0() : QStringLiteral("<no %1>").arg(n);
                }};
    }
    if (classe == QLatin1String("TF_DetailGrid5")) {
        auto *t = new DetailGrid5;
        return {std::unique_ptr<QWidget>(t),
                [t](const QString &n) { return n == QLatin1String("IDS_0") ? t->IDS_0() : t->IDS_1(); }};
    }
    if (classe == QLatin1String("TF_DetailGrid2"))
        return {std::make_unique<TF_DetailGrid2>(), semNomeados};
    if (classe == QLatin1String("TF_Single_Form5"))
        return {std::make_unique<TF_Single_Form5>(), semNomeados};
    if (classe == QLatin1String("TF_Consult_Form5"))
        return {std::make_unique<TF_Consult_Form5>(), semNomeados};
    if (classe == QLatin1String("TF_PesquisaGlobal5"))
        return {std::make_unique<TF_PesquisaGlobal5>(), semNomeados};
    if (classe == QLatin1String("TF_FiltroGlobal2"))
        return {std::make_unique<TF_FiltroGlobal2>(), semNomeados};
    return {std::make_unique<QWidget>(), semNomeados};
}

// The screens take their texts on QEvent::LanguageChange, which the application
// posts to its top-level windows when the translator changes.
void mudaIdioma(LanguageDispatcher &idiomas, int idioma)
{
    idiomas.setActiveLanguage(idioma);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A translation file as (context, source, translation, finished) rows.
struct Mensagem {
    QString contexto, origem, traducao;
    bool terminada;
};

// The text of a source or translation element, read up to its end; lupdate writes a
// control character (a carriage return in a message) as <byte value="xd"/>.
QString textoTs(QXmlStreamReader &xml)
{
    QString texto;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            texto += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString v = xml.attributes().value(QLatin1String("value")).toString();
            texto += QChar(v.startsWith(QLatin1Char('x')) ? v.mid(1).toInt(nullptr, 16) : v.toInt());
        } else if (xml.isEndElement() && xml.name() != QLatin1String("byte")) {
            break;
        }
    }
    return texto;
}

QList<Mensagem> leTs(const QString &caminho, QString *erro)
{
    QList<Mensagem> lista;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        *erro = f.errorString();
        return lista;
    }
    QXmlStreamReader xml(&f);
    QString contexto;
    Mensagem m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            contexto = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            m = Mensagem{contexto, QString(), QString(), false};
        } else if (xml.name() == QLatin1String("source")) {
            m.origem = textoTs(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            m.terminada = xml.attributes().value(QLatin1String("type")).isEmpty();
            m.traducao = textoTs(xml);
            lista << m;
        }
    }
    if (xml.hasError())
        *erro = xml.errorString();
    return lista;
}

// The mnemonic marks of a text ("&&" is a plain ampersand).
int mnemonicos(QString s)
{
    s.replace(QLatin1String("&&"), QString());
    return int(s.count(QLatin1Char('&')));
}

// Markup that reached a text as characters (a control character or an entity escaped
// once more by hand): the user would read it.
bool marcacaoEscapada(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("&(lt|gt|quot|amp|apos|#\\d+|#x[0-9a-fA-F]+);|<byte\\b"));
    return re.match(s).hasMatch();
}

// The line breaks of a text, carriage returns and line feeds apart.
QString quebras(const QString &s)
{
    QString q;
    for (const QChar c : s)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            q += c == QLatin1Char('\r') ? QLatin1Char('r') : QLatin1Char('n');
    return q;
}

// The placeholders (%1, %2, ..., %n) of a text, sorted.
QStringList marcadores(const QString &s)
{
    QStringList l;
    static const QRegularExpression re(QStringLiteral("%(\\d+|n)"));
    for (auto it = re.globalMatch(s); it.hasNext();)
        l << it.next().captured();
    l.sort();
    return l;
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void recursosCompilados_data();
    void recursosCompilados();
    void textosDasTelas_data();
    void textosDasTelas();
    void arquivosCompletos_data();
    void arquivosCompletos();
};

void tst_Translations::recursosCompilados_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("espanhol") << 2 << QStringLiteral(":/i18n/compras_es.qm");
    QTest::newRow("ingles") << 3 << QStringLiteral(":/i18n/compras_en.qm");
}

void tst_Translations::recursosCompilados()
{
    QFETCH(int, idioma);
    QFETCH(QString, arquivo);
    QVERIFY2(QFile::exists(arquivo), qPrintable(arquivo));
    // The dispatcher installs it: a text of the list base comes out translated.
    LanguageDispatcher idiomas;
    QCOMPARE(QCoreApplication::translate("TF_EntryGrid5", "&Novo"), QStringLiteral("&Novo"));
    idiomas.setActiveLanguage(idioma);
    QCOMPARE(QCoreApplication::translate("TF_EntryGrid5", "&Novo"),
             idioma == 2 ? QStringLiteral("&Nuevo") : QStringLiteral("&New"));
    idiomas.setActiveLanguage(1);
    QCOMPARE(QCoreApplication::translate("TF_EntryGrid5", "&Novo"), QStringLiteral("&Novo"));
}

void tst_Translations::textosDasTelas_data()
{
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("onde");
    QTest::addColumn<QString>("portugues");
    QTest::addColumn<QString>("espanhol");
    QTest::addColumn<QString>("ingles");

    const auto linha = [](const char *tela, const char *onde, const char *pt, const char *es, const char *en) {
        QTest::addRow("%s %s", tela, onde) << QString::fromUtf8(tela) << QString::fromUtf8(onde) << QString::fromUtf8(pt)
                                           << QString::fromUtf8(es) << QString::fromUtf8(en);
    };
    // The list base: buttons, their menu entries and the listing's title.
    linha("TF_EntryGrid5", "B_Novo", "&Novo", "&Nuevo", "&New");
    linha("TF_EntryGrid5", "Novo1", "&Novo", "&Nuevo", "&New");
    linha("TF_EntryGrid5", "B_Altera", "&Altera", "&Edita", "&Edit");
    linha("TF_EntryGrid5", "Altera1", "&Altera", "&Edita", "&Edit");
    linha("TF_EntryGrid5", "B_Exclui", "&Exclui", "&Borra", "&Delete");
    linha("TF_EntryGrid5", "B_Localiza", "&Localiza", "En&contra", "&Find");
    linha("TF_EntryGrid5", "B_Filtro", "&Filtro", "&Filtro", "&Filter");
    linha("TF_EntryGrid5", "Filtro1", "&Filtro", "&Filtro", "&Filter");
    linha("TF_EntryGrid5", "B_Print", "&Imprime", "&Imprime", "&Print");
    linha("TF_EntryGrid5", "Imprime1", "&Imprime", "&Imprime", "&Print");
    linha("TF_EntryGrid5", "B_Sair", "&Sair", "&Salir", "E&xit");
    linha("TF_EntryGrid5", "Sair1", "&Sair", "&Salir", "E&xit");
    linha("TF_EntryGrid5", "IDS_0", "Listagem ", "Listado", "Report");
    // The detail bases: four captions change, the others and every hint do not.
    linha("TF_DetailGrid5", "B_Novo", "&Novo", "&Nuevo", "&New");
    linha("TF_DetailGrid5", "Novo1", "&Novo", "&Nuevo", "&New");
    linha("TF_DetailGrid5", "B_Grava", "&Grava", "&Grava", "&Grava");
    linha("TF_DetailGrid5", "B_Sair", "&Sair", "&Salir", "E&xit");
    linha("TF_DetailGrid5", "B_Sair:toolTip", "Fechar a janela", "Fechar a janela", "Fechar a janela");
    linha("TF_DetailGrid5", "Adiciona1", "&Adiciona", "&Añade", "&Adds");
    linha("TF_DetailGrid5", "Modifica1", "&Modifica", "&Modifica", "&Modifica");
    linha("TF_DetailGrid5", "Exclui1", "&Exclui", "&Borra", "&Delete");
    linha("TF_DetailGrid5", "IDS_0", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?");
    linha("TF_DetailGrid5", "IDS_1", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
          "Do you save record?");
    linha("TF_DetailGrid2", "B_Novo", "&Novo", "&Nuevo", "&New");
    linha("TF_DetailGrid2", "Sair1", "&Sair", "&Salir", "E&xit");
    linha("TF_DetailGrid2", "B_Grava:toolTip", "Grava e fecha a tela", "Grava e fecha a tela", "Grava e fecha a tela");
    // Plain and consultation screens.
    linha("TF_Single_Form5", "B_Sair", "&Sair", "&Salir", "E&xit");
    linha("TF_Single_Form5", "B_Sair:toolTip", "Fechar a tela", "Cerrar la pantalla", "Close the screen");
    linha("TF_Consult_Form5", "B_Localiza", "&Localizar", "En&contrar", "&Find");
    linha("TF_Consult_Form5", "b_detalhe", "&Detalhes", "&Detalles", "&Details");
    // The lookup dialog: caption, tool strip, case options and operator names.
    linha("TF_PesquisaGlobal5", ":windowTitle", "Pesquisa ", "Búsqueda ", "Search ");
    linha("TF_PesquisaGlobal5", "B_OK", "&OK", "&Aceptar", "&OK");
    linha("TF_PesquisaGlobal5", "B_Cancela", "&Cancela", "&Cancelar", "&Cancel");
    linha("TF_PesquisaGlobal5", "B_Localiza", "&Localizar", "En&contrar", "&Find");
    linha("TF_PesquisaGlobal5", "RadioMinuscula", "Mi&núsculas", "Mi&núsculas", "&Lowercase");
    linha("TF_PesquisaGlobal5", "ComboBox2#0", "Iniciado", "Comienza con", "Starts with");
    linha("TF_PesquisaGlobal5", "ComboBox2#2", "Contendo", "Contiene", "Contains");
    // The filter builder: caption, tool strip, headings, connectors and operators (sorted as shown).
    linha("TF_FiltroGlobal2", ":windowTitle", "Filtro", "Filtro", "Filter");
    linha("TF_FiltroGlobal2", "B_OK", "&OK", "&Aceptar", "&OK");
    linha("TF_FiltroGlobal2", "B_Cancela", "&Cancela", "&Cancelar", "&Cancel");
    linha("TF_FiltroGlobal2", "lblCriterio", "Critério de Seleção", "Criterio de Selección", "Selection Criteria");
    linha("TF_FiltroGlobal2", "lblValor", "Valor", "Valor", "Value");
    linha("TF_FiltroGlobal2", "DBComboBox3#1", "OU", "O", "OR");
    linha("TF_FiltroGlobal2", "DBComboBox2#0", "CONTENDO", "CONTENIENDO", "BETWEEN");
    linha("TF_FiltroGlobal2", "DBComboBox2#11", "NULO", "TERMINADO", "STARTING");
}

void tst_Translations::textosDasTelas()
{
    QFETCH(QString, tela);
    QFETCH(QString, onde);
    QFETCH(QString, portugues);
    QFETCH(QString, espanhol);
    QFETCH(QString, ingles);

    LanguageDispatcher idiomas;
    const Tela aberta = criaTela(tela);
    QCOMPARE(aberta.texto(onde), portugues);

    // Switching on a screen that is already open.
    mudaIdioma(idiomas, 2);
    QCOMPARE(aberta.texto(onde), espanhol);
    mudaIdioma(idiomas, 3);
    QCOMPARE(aberta.texto(onde), ingles);

    // A screen created while English is active starts in English.
    QCOMPARE(criaTela(tela).texto(onde), ingles);

    mudaIdioma(idiomas, 1);
    QCOMPARE(aberta.texto(onde), portugues);
}

void tst_Translations::arquivosCompletos_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("espanhol") << QFINDTESTDATA("../translations/compras_es.ts");
    QTest::newRow("ingles") << QFINDTESTDATA("../translations/compras_en.ts");
}

void tst_Translations::arquivosCompletos()
{
    QFETCH(QString, arquivo);
    QVERIFY2(!arquivo.isEmpty(), "translation file not found");
    QString erro;
    const QList<Mensagem> mensagens = leTs(arquivo, &erro);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
    QVERIFY(mensagens.size() > 100);
    QStringList faltando;
    for (const Mensagem &m : mensagens) {
        const QString onde = m.contexto + QLatin1String(": ") + m.origem;
        if (!m.terminada || m.traducao.isEmpty())
            faltando << QLatin1String("not translated: ") + onde;
        else if (mnemonicos(m.traducao) != mnemonicos(m.origem))
            faltando << QLatin1String("mnemonic: ") + onde + QLatin1String(" -> ") + m.traducao;
        else if (marcadores(m.traducao) != marcadores(m.origem))
            faltando << QLatin1String("placeholder: ") + onde + QLatin1String(" -> ") + m.traducao;
        else if (marcacaoEscapada(m.traducao) && !marcacaoEscapada(m.origem))
            faltando << QLatin1String("escaped markup: ") + onde + QLatin1String(" -> ") + m.traducao;
        else if (quebras(m.traducao) != quebras(m.origem))
            faltando << QLatin1String("line breaks: ") + onde + QLatin1String(" -> ") + m.traducao;
    }
    QVERIFY2(faltando.isEmpty(), qPrintable(faltando.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
