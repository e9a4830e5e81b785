/*
 * Answers small questions from the database (server time, current company, single values, next
 * sequence number) and switches the controls of a container on or off. Each lookup opens a query
 * of its own and reads only its first row; most let database errors through, while the logo lookup
 * swallows them and the sequence lookup replaces them. Table, column and sequence names passed in
 * are checked by requireIdentifier() before they become SQL text, and key values travel as
 * parameters. HabilitaControles() is independent of all this and relies on treatmentOf() to decide
 * what happens to each widget.
 */
#include "U_QUIRA.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/SqlText.h"
#include "db/Values.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {
// Names cannot be bound as parameters, so they have to pass this check before being joined into a
// statement.
void requireIdentifier(const QString &name)
{
    if (!db::isPlainIdentifier(name))
        throw db::Error(QStringLiteral("Nome inválido para um objeto do banco de dados: %1").arg(name));
}
} // namespace

QDateTime DataServidor()
{
    db::Query q;
    // The precision of 0 gives whole seconds, and the time is the database server's, not this
    // machine's.
    q.setSql(QStringLiteral("SELECT localtimestamp(0) \"Data\""));
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

QVariant EmpresaAtual()
{
    db::Query q;
    q.setSql(QStringLiteral("select pkg_quira.get_empresa() EMPRESA"));
    q.open();
    return QVariant(q.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QString UsuarioBanco()
{
    db::Query q;
    // session_user remains the login user even if the session takes on another role. The alias is
    // quoted because USER is a reserved word.
    q.setSql(QStringLiteral("select session_user \"USER\""));
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

QString NomeEmpresa(double Codigo)
{
    // Zero and negative codes stand for all companies and need no query. An unknown positive code
    // gives an empty name instead.
    if (Codigo <= 0)
        return QStringLiteral("<Todas>");
    db::Query q;
    q.setSql(QStringLiteral("select RAZAO_SOCIAL NOME from QUIRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(Codigo);
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

// No row, a null column, unreadable bytes and a failed query all give a null image, so a caller
// only has to test isNull().
QImage LogotipoEmpresa()
{
    try {
        db::Query q;
        q.setSql(QStringList{QStringLiteral("SELECT LOGOTIPO FROM QUIRA_FIS.EMPRESA"),
                             QStringLiteral(" WHERE CODIGO_EMPRESA = pkg_quira.get_empresa()")});
        q.open();
        if (q.isEmpty() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return {};
        QImage img;
        if (!img.loadFromData(q.fieldByName(QStringLiteral("LOGOTIPO")).asBytes(), "BMP"))
            return {};
        return img;
    } catch (...) {
        // A logo that cannot be read is no logo.
        return {};
    }
}

QVariant BuscaValor(const QString &Tabela, const QString &Campo, const QString &Chave,
                    const QString &Condicao, const QVariant &Valor)
{
    requireIdentifier(Tabela);
    requireIdentifier(Campo);
    requireIdentifier(Chave);
    db::Query q;
    QStringList sql{QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ")
                    + Chave + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the condition from widening the search: without them, "A =
    // 1 OR B = 2" would also match rows with another key.
    if (!Condicao.isEmpty())
        sql << QStringLiteral("AND (") + Condicao + QStringLiteral(")");
    q.setSql(sql);
    q.paramByName(QStringLiteral("1")).setAsString(db::sqlTextOf(Valor));
    q.open();
    if (q.isEmpty())
        return {};
    // Read by position, so the result does not depend on what the database calls the column. Null
    // can mean either no row or a null value.
    return q.field(0).value();
}

QVariant ValorConfiguracao(const QString &Coluna)
{
    requireIdentifier(Coluna);
    db::Query q;
    q.setSql(QStringLiteral("SELECT ") + Coluna + QStringLiteral(" FROM QUIRA.CONFIG_QUIRA"));
    q.open();
    if (q.isEmpty())
        return {};
    // The result column carries only the last part of a qualified name: "C.VALOR" is read as
    // "VALOR", and a name without a dot is unchanged.
    return q.fieldByName(Coluna.section(QLatin1Char('.'), -1)).value();
}

// Each successful call uses up a number, and a rollback does not give it back, so gaps are normal.
double ProximoSequencial(const QString &Nome)
{
    const QString nome = Nome.trimmed();
    try {
        requireIdentifier(nome);
        db::Query q;
        q.setSql(QStringLiteral("SELECT nextval('%1') SEQUENCIAL").arg(nome));
        q.open();
        return q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (...) {
        // Whatever failed above, an invalid name included, reaches the caller as this one error.
        throw db::Error(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

// The newest history entry, the one with the highest id, decides. The material's own status counts
// only when it has no history; NOT EXISTS keeps both halves from returning a row together.
QStringList SqlMaterialEstaBloqueado()
{
    return {
        QStringLiteral("SELECT H.TIPO"),
        QStringLiteral("  FROM QUIRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H"),
        QStringLiteral("  WHERE H.ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO_MATERIAL)"),
        QStringLiteral("                                              FROM QUIRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2"),
        QStringLiteral("                                             WHERE H2.CODIGO_MATERIAL = :CODIGO_MATERIAL)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT M.SITUACAO TIPO"),
        QStringLiteral("  FROM QUIRA_MAT.MATERIAL M"),
        QStringLiteral("  WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        QStringLiteral("  AND NOT EXISTS (SELECT 1 FROM QUIRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H3 WHERE H3.CODIGO_MATERIAL = :CODIGO_MATERIAL)")};
}

bool MaterialEstaBloqueado(double CodigoMaterial)
{
    db::Query q;
    q.setSql(SqlMaterialEstaBloqueado());
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(CodigoMaterial);
    q.open();
    // A material with neither history nor a record of its own counts as not blocked.
    return !q.isEmpty() && q.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("B");
}

// Unlike the ?: operator, both results are evaluated before the call, so neither may depend on the
// condition to be valid.
QVariant IIf(const QVariant &Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso)
{
    return Condicao.toBool() ? SeVerdadeiro : SeFalso;
}

namespace {
// How HabilitaControles treats a control: editable text boxes turn read-only,
// the other editors, buttons and grids are disabled, the rest is left alone.
// Data-aware widgets that are line edits underneath but behave as their own kind
// (the date editor) say so in the property "habilitaControles" ("enable").
enum class Treatment { ReadOnly, Enable, None };

Treatment treatmentOf(QWidget *w)
{
    // The declared property goes first, or a date editor would be caught by the line edit test
    // below. Any value other than "readonly", "group" included, means enable.
    const QVariant declared = w->property("habilitaControles");
    if (declared.isValid())
        return declared.toString() == QLatin1String("readonly") ? Treatment::ReadOnly : Treatment::Enable;
    if (qobject_cast<QLineEdit *>(w))
        return Treatment::ReadOnly;
    if (qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractButton *>(w)
        || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractItemView *>(w))
        return Treatment::Enable;
    return Treatment::None;
}
} // namespace

void HabilitaControles(QWidget *Container, bool Habilita)
{
    if (!Container)
        return;
    // Only direct children are taken, so the line edit inside a combo box is not handled as a
    // control of its own.
    const auto children = Container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        const Treatment t = treatmentOf(child);
        // Containers are walked; an editor's own inner parts are not.
        if (t == Treatment::None && !child->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, Habilita);
        else if (t == Treatment::Enable && child->property("habilitaControles").toString() == QLatin1String("group"))
            HabilitaControles(child, Habilita);
        // A "group" widget has had its children walked by now and is also enabled or disabled
        // itself here.
        switch (t) {
        case Treatment::ReadOnly:
            // A widget that declares itself "readonly" without being a line edit is reached
            // through its readOnly property instead.
            if (auto *e = qobject_cast<QLineEdit *>(child))
                e->setReadOnly(!Habilita);
            else
                child->setProperty("readOnly", !Habilita);
            break;
        case Treatment::Enable: child->setEnabled(Habilita); break;
        case Treatment::None: break;
        }
    }
}
