/*
 * Lets the user search, sort and pick a row from a query prepared by the caller, then hands back
 * one column and keeps the whole row. Open() fills the search parameter, opens the query and runs
 * the dialog modally. Meanwhile a search changes only the parameter, and a title click rewrites
 * only the ordering of the SQL. On acceptance the values are copied into Results before the query
 * closes, and GetResults() reads them afterwards.
 */
#include "C_PesquisaGlobal.h"

#include "Abort.h"
#include "Instancia.h"
#include "UiServices.h"
#include "db/Error.h"
#include "db/SqlText.h"

#include <QPointer>
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include "DBGrid.h"
#include <QToolButton>

namespace {
// The comment inside each text is part of what DBGrid1TitleClick looks for to recognise an
// ordering it wrote itself, so the two must change together.
const QString Ascendente = QStringLiteral(" ASC /* ORDER ASC */");
const QString Descendente = QStringLiteral(" DESC /* ORDER DESC */");
} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : TF_PesquisaPadrao(parent, QStringLiteral("F_PesquisaGlobal"))
{
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioConteudo = new QRadioButton(Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioIniciado = new QRadioButton(Panel1);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioFinalizado = new QRadioButton(Panel1);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    // The three buttons exclude one another because they share Panel1 as parent; this default
    // matches the last branch of defineParametro.
    RadioConteudo->setChecked(true);
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Word_Search->setText(QStringLiteral("%"));

    m_linha->addWidget(Word_Search, 1);
    m_linha->addWidget(B_Pesquisa);
    m_linha->addWidget(Label1);
    m_linha->addWidget(RadioConteudo);
    m_linha->addWidget(RadioIniciado);
    m_linha->addWidget(RadioFinalizado);
    // Enter anywhere in the search row searches.
    for (QWidget *w : {static_cast<QWidget *>(RadioConteudo), static_cast<QWidget *>(RadioIniciado),
                       static_cast<QWidget *>(RadioFinalizado)})
        enterPesquisa(w);

    // F3 searches while the grid has the focus.
    removeAction(Pesquisar1);
    // With this context the short-cut works only on a widget that holds the action, so it has to
    // be added to the grid itself.
    Pesquisar1->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(Pesquisar1);

    guard::connect(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    retranslateUi();
}

TF_PesquisaGlobal *TF_PesquisaGlobal::create(QWidget *owner) { return Instancia<TF_PesquisaGlobal>::cria(owner); }

void TF_PesquisaGlobal::retranslateUi()
{
    TF_PesquisaPadrao::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioConteudo->setText(tr("Conteúdo"));
    RadioConteudo->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioIniciado->setText(tr("Iniciado por"));
    RadioIniciado->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioFinalizado->setText(tr("Finalizado por"));
    RadioFinalizado->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
}

// Typing " silva " gives "SILVA%", "%SILVA" or "%SILVA%" depending on the mode, and empty text
// gives "%" or "%%". The text is upper-cased, so the query has to compare it with upper-case
// values. A WordSearch parameter must exist.
void TF_PesquisaGlobal::defineParametro(const QString &texto)
{
    const QString t = texto.toUpper().trimmed();
    QString valor;
    if (RadioIniciado->isChecked())
        valor = t + QLatin1Char('%');
    else if (RadioFinalizado->isChecked())
        valor = QLatin1Char('%') + t;
    else
        valor = QLatin1Char('%') + t + QLatin1Char('%');
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(valor);
}

QVariant TF_PesquisaGlobal::Open()
{
    // The destructor closes the query on every way out, exceptions included; the returned value is
    // built before it runs.
    struct Fecha {
        db::Query *q;
        ~Fecha() { q->close(); }
    } fecha{Query};
    // Without word search the action is disabled and the row hidden, so no search can ask for a
    // parameter the query lacks.
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    m_palavra = WordSearch;
    Query->close();
    if (WordSearch)
        defineParametro(QString());
    abreQuery();
    // Cancelling leaves Results as it was, still holding the row accepted before.
    if (exec() != QDialog::Accepted)
        return {};
    const QVariant resultado = valorColuna(ResultField);
    QVariantList valores;
    for (int i = 0; i < Query->fieldCount(); ++i)
        valores << Query->field(i).value();
    // Results is replaced only after every value has been read, so a failure on the way keeps the
    // earlier row.
    Results = valores;
    return resultado;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    // With three columns the valid indexes are 1 to 3, and 3 reads position 2. Before any row was
    // accepted the list is empty and every index throws.
    if (index < 1 || index > Results.size())
        throw db::Error(QStringLiteral("%1: a coluna %2 não existe no registro escolhido.").arg(objectName()).arg(index));
    return Results.at(index - 1);
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    const QString texto = Word_Search->text();
    // The current SQL is passed on, so an ordering chosen by a title click survives a new search.
    reabre(Query->sql(), [&] { defineParametro(texto); });
}

void TF_PesquisaGlobal::DBGrid1TitleClick(const QString &fieldName)
{
    const QStringList anterior = Query->sql();
    // The SQL and the parameter values are copied before anything changes, for the way back in the
    // catch below.
    const QList<db::Param> valores = Query->params();
    const QString sql = Query->sqlText();
    // Positions are searched in a lower-case copy but the pieces are cut from the original, so
    // literals and quoted names keep their case. The first match of each keyword is taken as the
    // statement's own clause.
    const QString minusculo = sql.toLower();
    const int where = int(minusculo.indexOf(QLatin1String("where")));
    const int order = int(minusculo.indexOf(QLatin1String("order by")));

    // The head of the statement ends at whichever clause comes first, or at the end of the text
    // when there is neither.
    int fimAntes = int(sql.size());
    if (where >= 0)
        fimAntes = where;
    if (order >= 0 && order < fimAntes)
        fimAntes = order;
    const QString antes = sql.left(fimAntes);
    QString condicao;
    if (where >= 0) {
        const int inicio = where + int(qstrlen("where "));
        const int fim = order > where ? order : int(sql.size());
        condicao = sql.mid(inicio, fim - inicio).trimmed();
    }
    const QString ordemAtual = order >= 0 ? sql.mid(order + int(qstrlen("order by "))) : QString();

    const QString coluna = db::quoteIdentifier(fieldName);
    QString texto = antes;
    if (!condicao.isEmpty())
        texto += QStringLiteral(" where ") + condicao;
    // A statement ending in an ascending order by the clicked column, as written here, turns to
    // descending; descending, another column or no ordering gives ascending. The condition is
    // carried over unchanged.
    const QString direcao
        = sql.contains(QStringLiteral(" order by ") + coluna + Ascendente) ? Descendente : Ascendente;
    if (ordemAtual.trimmed() != coluna)
        texto += QStringLiteral(" order by ") + coluna + direcao;

    BusyCursor espera;
    Query->setSql(QStringList{texto});
    try {
        abreQuery();
    } catch (const std::exception &) {
        UiServices::instance().message(tr("Erro no filtro!"), UiServices::Kind::Error, this);
        // The old SQL goes back before its values, and the reopened query shows the earlier rows
        // again. Abort then ends the click, the user having already seen the message.
        Query->setSql(anterior);
        Query->params() = valores;
        abreQuery();
        throw Abort();
    }
}

TF_PesquisaGlobal *F_PesquisaGlobal() { return Instancia<TF_PesquisaGlobal>::atual(); }
