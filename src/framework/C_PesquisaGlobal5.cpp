/*
 * Shows the rows of an SQL text in a modal dialog, lets the user filter and sort them on the
 * server, and returns one column of the accepted row. The query's text is a list of lines that
 * carries the state: the wrapped SELECT, a WHERE marker with the current condition, an ORDER BY
 * marker with the current sort. A search or a title click cuts that list at the markers, writes
 * its own part and hands it to reabre. Open must run first, since it sets the text, opens the
 * query and fills the column list before the dialog appears.
 */
#include "C_PesquisaGlobal5.h"

#include "Abort.h"
#include "DBGrid.h"
#include "DataSource.h"
#include "Instancia.h"
#include "Teardown.h"
#include "UiServices.h"
#include "db/Error.h"
#include "db/SqlText.h"
#include "db/Values.h"

#include <QPointer>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QColor Marinho(0, 0, 128);

// True for a plain Enter, from the main keys or the keypad. ShortcutOverride counts too because
// eventFilter must claim the key before the shortcut of OK1 takes it. Both event types are
// QKeyEvents, which makes the cast valid; Enter with Shift or Ctrl is left alone.
bool teclaEnter(QEvent *e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier);
}

// Closes the query when an opening of a dialog ends, however it ends.
struct FechaAoSair {
    db::Query *q;
    ~FechaAoSair() { q->close(); }
};

} // namespace

// ---------------------------------------------------------------------------------
// TF_PesquisaPadrao

TF_PesquisaPadrao::~TF_PesquisaPadrao() { tearDown(this); }

TF_PesquisaPadrao::TF_PesquisaPadrao(QWidget *parent, const QString &name) : QDialog(parent)
{
    setObjectName(name);
    resize(560, 400);

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setCachedUpdates(true);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    // The white tool strip: bold navy speed buttons, glyph above the caption.
    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setAutoFillBackground(true);
    {
        QPalette p = ToolBar1->palette();
        p.setColor(QPalette::Window, Qt::white);
        ToolBar1->setPalette(p);
    }
    m_barra = new QHBoxLayout(ToolBar1);
    m_barra->setContentsMargins(4, 2, 4, 2);
    m_barra->setSpacing(2);
    raiz->addWidget(ToolBar1);

    // novoBotao reads this pointer to choose a position, so it must be null before the first
    // button is made. While it is null, buttons go to the end of the strip; once it is set, later
    // ones go between the divider and B_Tabela.
    B_Tabela = nullptr;
    B_OK = novoBotao(QStringLiteral("B_OK"), QStyle::SP_DialogApplyButton);
    B_Cancela = novoBotao(QStringLiteral("B_Cancela"), QStyle::SP_DialogCancelButton);
    auto *divisor = new QFrame(ToolBar1);
    divisor->setObjectName(QStringLiteral("Divisor1"));
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFrameShadow(QFrame::Sunken);
    m_barra->addWidget(divisor);
    B_Tabela = novoBotao(QStringLiteral("B_Tabela"), QStyle::SP_FileDialogDetailedView);
    B_Tabela->hide();
    m_barra->addStretch(1);

    // The search row.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFixedHeight(54);
    m_linha = new QHBoxLayout(Panel1);
    m_linha->setContentsMargins(6, 4, 6, 4);
    raiz->addWidget(Panel1);

    // Created here but not yet placed: the derived constructor puts it in m_linha among its own
    // widgets.
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    enterPesquisa(Word_Search);

    // The grid: read-only, bold titles that sort on a click, lines, an indicator column.
    DataSource1 = new DataSource(this, Query);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->setAutoEdit(false);
    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setReadOnly(true);
    DBGrid1->setShowGrid(true);
    // Tab leaves the grid for the next widget instead of walking through the cells.
    DBGrid1->setTabKeyNavigation(false);
    {
        GridStyles estilos = DBGrid1->styles();
        estilos.header.bold = true;
        DBGrid1->setStyles(estilos);
    }
    DBGrid1->verticalHeader()->show();
    DBGrid1->verticalHeader()->setFixedWidth(12);
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    raiz->addWidget(DBGrid1, 1);
    connect(DBGrid1, &DBGrid::titleClicked, this,
            [this](const QString &fieldName) { guard::run([&] { DBGrid1TitleClick(fieldName); }); });
    guard::connect(DBGrid1, &DBGrid::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });
    // Enter in the grid accepts (when the grid gets the key before the menu's short-cut).
    guard::connect(DBGrid1, &DBGrid::enterPressed, this, [this] { B_OKClick(); });

    // The form's popup menu and the search box's.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = new QAction(this);
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = new QAction(this);
    OK1->setObjectName(QStringLiteral("OK1"));
    // Qt has separate codes for the main Enter key and the keypad's, so both are needed.
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = new QAction(this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    PopupMenu1->addAction(Pesquisar1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(OK1);
    PopupMenu1->addAction(Cancela1);
    // The actions also belong to the dialog itself, so that their keys work while the popup menu
    // is closed.
    addActions({Pesquisar1, OK1, Cancela1});
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { guard::run([&] { PopupMenu1->popup(mapToGlobal(at)); }); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = new QAction(this);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    // Enter reaches it through the search box itself (see eventFilter).
    Localizar1->setShortcutContext(Qt::WidgetShortcut);
    PopupMenu2->addAction(Localizar1);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { guard::run([&] { PopupMenu2->popup(Word_Search->mapToGlobal(at)); }); });

    guard::connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    guard::connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    guard::connect(OK1, &QAction::triggered, this, [this] { B_OKClick(); });
    guard::connect(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(); });
    guard::connect(Pesquisar1, &QAction::triggered, this, [this] { Pesquisa(); });
    guard::connect(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(); });

    // The class name is written out because the overrides of derived classes touch widgets that
    // their constructors have not created yet. Each level of the hierarchy repeats this with its
    // own version.
    TF_PesquisaPadrao::retranslateUi();
}

QToolButton *TF_PesquisaPadrao::novoBotao(const QString &name, int standardIcon)
{
    auto *b = new QToolButton(ToolBar1);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(style()->standardIcon(QStyle::StandardPixmap(standardIcon)));
    b->setMinimumWidth(64);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, Marinho);
    b->setPalette(p);
    // Asks the layout where B_Tabela stands instead of using a fixed index, so the position stays
    // right as buttons are added.
    const int antes = B_Tabela ? m_barra->indexOf(B_Tabela) : m_barra->count();
    m_barra->insertWidget(antes, b);
    return b;
}

// Two steps that belong together: the filter brings the widget's events to eventFilter, and the
// list tells eventFilter that Enter in this widget means search.
void TF_PesquisaPadrao::enterPesquisa(QWidget *w)
{
    w->installEventFilter(this);
    m_enterPesquisa << w;
}

void TF_PesquisaPadrao::retranslateUi()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Tabela->setText(tr("&Tabela"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
}

void TF_PesquisaPadrao::changeEvent(QEvent *e)
{
    // Qt sends this event when a translator is installed or removed. The call is virtual, so the
    // captions of the derived dialogs are renewed as well.
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}

void TF_PesquisaPadrao::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // m_palavra and the panel's visibility are set by abrePesquisa before exec. isVisibleTo asks
    // about the panel's own state relative to the dialog. Selecting the text lets the user type
    // over the word left from an earlier opening.
    if (m_palavra && Panel1->isVisibleTo(this)) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

bool TF_PesquisaPadrao::eventFilter(QObject *watched, QEvent *e)
{
    // Enter arrives twice, first as ShortcutOverride and then as KeyPress. Accepting the first
    // makes Qt deliver the key to the widget instead of firing OK1, which would close the dialog;
    // the second starts the search. Triggering on both would search twice.
    if (teclaEnter(e) && m_enterPesquisa.contains(qobject_cast<QWidget *>(watched))) {
        // Enter in the search row searches instead of accepting the row.
        e->accept();
        if (e->type() == QEvent::KeyPress)
            Localizar1->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

// Ends exec with Accepted; abrePesquisa then reads the result from the row that is current at that
// moment.
void TF_PesquisaPadrao::B_OKClick() { accept(); }

void TF_PesquisaPadrao::B_CancelaClick() { reject(); }

void TF_PesquisaPadrao::Localizar1Click()
{
    Pesquisa();
    // The search may have found a single row and accepted it, which hides the dialog; the grid
    // takes the focus only if the dialog is still open.
    if (isVisible())
        DBGrid1->setFocus();
}

// Searches from the end because the caller's SQL stands before the markers and might contain the
// same text. In a freshly wrapped query of five lines the WHERE marker is found at index 3 and the
// ORDER BY marker at 4.
int TF_PesquisaPadrao::ultimaLinhaCom(const QStringList &linhas, const QString &marcador)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas.at(i).contains(marcador))
            return i;
    return -1;
}

// Openings go through here so that aposAbrir runs on the new columns after each one. If open
// throws, the hook is skipped and the exception reaches the caller.
void TF_PesquisaPadrao::abreQuery()
{
    Query->open();
    aposAbrir();
}

void TF_PesquisaPadrao::reabre(const QStringList &linhas, const std::function<void()> &parametros)
{
    BusyCursor espera;
    // Text and values are copied before setSql changes the query, since the fallback below needs
    // both.
    const QStringList anteriores = Query->sql();
    const QList<db::Param> valores = Query->params();
    Query->setSql(linhas);
    try {
        // Runs after setSql because the callback looks up parameters by name, and a parameter such
        // as the search value may exist only in the new text.
        if (parametros)
            parametros();
        abreQuery();
    } catch (...) {
        // Puts the last text back, then its values, and opens it again so that the grid is not
        // left on a failed query. A failure of this second opening is reported here rather than
        // thrown, so that the final throw passes on the original error, the one that explains why
        // the search or sort was refused.
        Query->setSql(anteriores);
        Query->params() = valores;
        try {
            abreQuery();
        } catch (const std::exception &e) {
            guard::report(e);
        }
        throw;
    }
}

QVariant TF_PesquisaPadrao::valorColuna(int coluna)
{
    // Columns count from 1 for callers and from 0 in the query: with three fields, 1 reads
    // field(0), 3 reads field(2), and 0 or 4 throws.
    if (coluna < 1 || coluna > Query->fieldCount())
        throw db::Error(QStringLiteral("%1: a coluna %2 não existe no resultado da pesquisa.")
                            .arg(objectName())
                            .arg(coluna));
    return Query->field(coluna - 1).value();
}


// ---------------------------------------------------------------------------------
// TF_PesquisaPorColuna

TF_PesquisaPorColuna::TF_PesquisaPorColuna(QWidget *parent, const QString &name, const QStringList &operadores)
    : TF_PesquisaPadrao(parent, name), m_operadores(operadores)
{
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(130);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Each operator is stored twice: as the visible text, which retranslateUi translates, and as
    // item data, which stays fixed and is what the search compares.
    for (const QString &op : m_operadores)
        ComboBox2->addItem(op, op);
    ComboBox2->setCurrentIndex(0);

    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(9);
    f.setBold(true);
    for (QRadioButton *r : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        r->setFont(f);
    // The three buttons share the parent Panel1, so Qt keeps them mutually exclusive. comCondicao
    // relies on that: it tests the first two and takes the remaining case as identical.
    RadioMaiuscula->setChecked(true);

    m_linha->addWidget(ComboBox1);
    m_linha->addWidget(ComboBox2);
    m_linha->addWidget(Word_Search, 1);
    m_linha->addWidget(RadioMaiuscula);
    m_linha->addWidget(RadioMinuscula);
    m_linha->addWidget(RadioIdentico);

    TF_PesquisaPorColuna::retranslateUi();
}

void TF_PesquisaPorColuna::retranslateUi()
{
    TF_PesquisaPadrao::retranslateUi();
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    // Null during the constructor's own call, and for good in a dialog that does not call
    // novoLocaliza.
    if (m_localiza) {
        m_localiza->setText(tr("&Localizar"));
        m_localiza->setToolTip(tr("Localiza um registro"));
    }
    // The list shows each operator in the current language; the item keeps its own text.
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, tr(ComboBox2->itemData(i).toString().toUtf8().constData()));
}

namespace {
// The macro only marks the words for the translation tools; the constants keep the Portuguese
// text. Its context must stay the class name, because tr in retranslateUi looks the words up
// there.
const char *const OperadorContendo = QT_TRANSLATE_NOOP("TF_PesquisaPorColuna", "Contendo");
const char *const OperadorIniciado = QT_TRANSLATE_NOOP("TF_PesquisaPorColuna", "Iniciado");
const char *const OperadorFinalizado = QT_TRANSLATE_NOOP("TF_PesquisaPorColuna", "Finalizado");
// This list also divides the operators into two kinds: comCondicao treats whatever is not in it as
// a LIKE pattern.
const QStringList Comparacoes = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                 QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
} // namespace

// The order is part of the interface, because Open receives the operator as a 1-based position.
// Here 1 is "Iniciado" and 3 is "Contendo"; in operadoresContendo 1 is "Contendo" and 3 is
// "Finalizado". In both lists "=" is 4.
QStringList TF_PesquisaPorColuna::operadoresIniciado()
{
    return QStringList{QLatin1String(OperadorIniciado), QLatin1String(OperadorFinalizado),
                       QLatin1String(OperadorContendo)} + Comparacoes;
}

QStringList TF_PesquisaPorColuna::operadoresContendo()
{
    return QStringList{QLatin1String(OperadorContendo), QLatin1String(OperadorIniciado),
                       QLatin1String(OperadorFinalizado)} + Comparacoes;
}

// Splits a search into SQL text and bound value. "Finalizado" with "SA " binds "%SA", while ">="
// with "10" gives ">= :VALOR_PESQUISA" and binds "10". An empty value with "Contendo" binds "%%",
// which matches every text that is not null. A % or _ typed by the user still works as a wildcard.
TPredicado TF_PesquisaPorColuna::Predicado(const QString &operador, const QString &valor)
{
    const QString v = valor.trimmed();
    const QString p = QLatin1Char(':') + QLatin1String(ParametroValor);
    // Oracle's LIKE has no escape character: neither has ours.
    const QString like = QStringLiteral("LIKE ") + p + QStringLiteral(" ESCAPE ''");
    if (operador == QLatin1String(OperadorContendo))
        return {like, QLatin1Char('%') + v + QLatin1Char('%')};
    if (operador == QLatin1String(OperadorIniciado))
        return {like, v + QLatin1Char('%')};
    if (operador == QLatin1String(OperadorFinalizado))
        return {like, QLatin1Char('%') + v};
    if (Comparacoes.contains(operador))
        return {operador + QLatin1Char(' ') + p, v};
    throw db::Error(QStringLiteral("Operador de pesquisa desconhecido: %1").arg(operador));
}

// Each marker is a list element of its own, because later steps cut and insert whole elements.
// What follows a marker, up to the next one or the end, belongs to it.
QStringList TF_PesquisaPorColuna::envolve(const QString &sql, const QString &inicio, const QString &fim)
{
    return {inicio, sql, fim, QLatin1String(MarcadorWhere), QLatin1String(MarcadorOrderBy)};
}

namespace {
// The value of an identical comparison as one of the column's type (a number, a date),
// parsed strictly; what is none is refused with a message, on `tela`.
QString valorDoTipo(db::FieldType tipo, const QString &valor, QWidget *tela)
{
    const QString v = valor.trimmed();
    // An empty value skips the parsing, so it gives no message about an invalid number or date.
    if (v.isEmpty())
        return v;
    if (tipo == db::FieldType::Float || tipo == db::FieldType::Integer) {
        double numero = 0;
        // Being parsed is not enough: an infinity or a NaN is refused like a malformed number.
        if (db::parseNumber(v, &numero) && std::isfinite(numero))
            return db::sqlTextOf(numero);
        UiServices::instance().message(db::mensagens::numeroInvalido(v), UiServices::Kind::Warning, tela);
        // Thrown while the condition is still being built, before reabre, so the rows on screen
        // and the query's text stay as they were.
        throw Abort();
    }
    if (tipo == db::FieldType::Date || tipo == db::FieldType::DateTime) {
        const QDateTime data = db::parseDateTime(v);
        if (data.isValid())
            return db::sqlTextOf(data);
        UiServices::instance().message(db::mensagens::dataInvalida(v), UiServices::Kind::Warning, tela);
        throw Abort();
    }
    // Other types go on unparsed; Predicado trims them later.
    return valor;
}
} // namespace

QStringList TF_PesquisaPorColuna::comCondicao(QStringList linhas, TPredicado *predicado) const
{
    const int where = ultimaLinhaCom(linhas, QLatin1String(MarcadorWhere));
    const int order = ultimaLinhaCom(linhas, QLatin1String(MarcadorOrderBy));
    // The second test also covers a missing ORDER BY marker, whose -1 is below a valid WHERE
    // index.
    if (where < 0 || order < where)
        throw db::Error(QStringLiteral("%1: o texto da pesquisa não tem as marcas de condição e ordem.").arg(objectName()));
    // The previous condition goes with its marker; the sort after the ORDER BY marker stays.
    linhas.erase(linhas.begin() + where, linhas.begin() + order);

    const int idx = ComboBox1->currentIndex();
    if (idx < 0)
        throw db::Error(QStringLiteral("%1: nenhuma coluna escolhida para a pesquisa.").arg(objectName()));
    // A column name cannot be a bound parameter, so it is written into the text as a quoted
    // identifier.
    const QString coluna = db::quoteIdentifier(ComboBox1->itemText(idx));
    // The field type was stored as an int by preencheColunas, which spares a lookup in the query.
    const auto tipo = db::FieldType(ComboBox1->itemData(idx).toInt());
    const QString operador = ComboBox2->currentData().toString();
    const bool like = !Comparacoes.contains(operador);

    // The column as text, for columns that are not text: what the grid shows for a
    // date, the plain text form of a number.
    QString texto = coluna;
    // With this text form, "Contendo" and 03/2024 finds the dates of that month. Upper, Lower and
    // LIKE need text, so other non-text types get a cast; String and Unknown columns are used as
    // they are.
    if (tipo == db::FieldType::Date || tipo == db::FieldType::DateTime)
        texto = QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(coluna);
    else if (tipo != db::FieldType::String && tipo != db::FieldType::Unknown)
        texto = coluna + QStringLiteral("::text");

    QString expressao;
    QString valor = Word_Search->text();
    // Column and value must change case together: "silva" becomes "SILVA" and is compared with
    // Upper of the column, so "Silva" in the table matches. Changing one side alone would lose
    // such rows.
    if (RadioMaiuscula->isChecked()) {
        expressao = QStringLiteral("Upper(%1)").arg(texto);
        valor = valor.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expressao = QStringLiteral("Lower(%1)").arg(texto);
        valor = valor.toLower();
    } else {
        // Identical: a comparison takes the column as it is, so the value must be one of
        // the column's type, parsed here strictly; a pattern needs its text.
        expressao = like ? texto : coluna;
        if (!like)
            valor = valorDoTipo(tipo, valor, const_cast<TF_PesquisaPorColuna *>(this));
    }
    *predicado = Predicado(operador, valor);
    linhas.insert(where, QLatin1String(MarcadorWhere));
    linhas.insert(where + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + predicado->condicao);
    return linhas;
}

// Builds the condition first and touches the query only afterwards, so a refused value or a
// missing column leaves the current result open. The extra lines go at the very end, after the
// sort.
void TF_PesquisaPorColuna::pesquisaPorColuna(QStringList linhas, const QStringList &extras)
{
    TPredicado predicado;
    linhas = comCondicao(linhas, &predicado) + extras;
    // The value is bound as text whatever the column's type; for identical comparisons comCondicao
    // has already put numbers and dates into their SQL form.
    reabre(linhas, [&] { Query->paramByName(QLatin1String(ParametroValor)).setAsString(predicado.valor); });
    // A single row closes the dialog at once if the dialog allows it. With several rows the user
    // starts at the first, and with none the dialog stays open for another search.
    if (Query->recordCount() == 1 && aceitaLinhaUnica())
        B_OKClick();
    else if (Query->recordCount() > 1)
        Query->first();
}

// Without exclusions the list positions match the field positions, which abrePesquisa needs to
// apply DefaultField. The field's type travels as item data for comCondicao.
void TF_PesquisaPorColuna::preencheColunas(const QStringList &fora)
{
    ComboBox1->clear();
    for (int i = 0; i < Query->fieldCount(); ++i) {
        const db::Field &f = Query->field(i);
        if (fora.contains(f.fieldName(), Qt::CaseInsensitive))
            continue;
        ComboBox1->addItem(f.fieldName(), int(f.dataType()));
    }
}

void TF_PesquisaPorColuna::removeColuna(const QString &fieldName)
{
    // Going backwards keeps the indexes still to be visited valid after a removal.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ComboBox1->itemText(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            ComboBox1->removeItem(i);
}

QToolButton *TF_PesquisaPorColuna::novoLocaliza()
{
    QToolButton *b = novoBotao(QStringLiteral("B_Localiza"), QStyle::SP_FileDialogContentsView);
    // textChanged fires only on a change, so the starting state for the empty box is set by hand.
    b->setEnabled(false);
    guard::connect(b, &QToolButton::clicked, this, [this] { Pesquisa(); });
    guard::connect(Word_Search, &QLineEdit::textChanged, this, [this, b] { b->setEnabled(!Word_Search->text().isEmpty()); });
    // Must be set before retranslateUi, which gives the button its caption only when this pointer
    // is not null.
    m_localiza = b;
    TF_PesquisaPorColuna::retranslateUi();
    return b;
}

// Cuts the text at the last ORDER BY marker and writes marker and sort anew, so a second click on
// another title replaces the first sort instead of adding to it. The search condition stands
// before the marker and survives. reabre gets no callback because the sort brings no new
// parameter.
void TF_PesquisaPorColuna::DBGrid1TitleClick(const QString &fieldName)
{
    QStringList linhas = Query->sql();
    const int order = ultimaLinhaCom(linhas, QLatin1String(MarcadorOrderBy));
    if (order >= 0)
        linhas = linhas.mid(0, order);
    linhas << QLatin1String(MarcadorOrderBy) << QStringLiteral("ORDER BY ") + db::quoteIdentifier(fieldName);
    reabre(linhas);
}

QVariant TF_PesquisaPorColuna::abrePesquisa(const QStringList &linhas, int ResultField, int DefaultField,
                                            int DefaultOperator, pgStyle Style, const ParametrosPesquisa &Parametros)
{
    // Declared first so that it covers every way out, exceptions included. On acceptance the
    // return value is computed before this destructor runs, so the row is read while the query is
    // still open.
    FechaAoSair fecha{Query};
    Query->setSql(linhas);
    // Nothing of an earlier opening stays bound; the caller's values go in by name.
    for (db::Param &p : Query->params())
        p.clear();
    // Must come after the clearing above, which would otherwise wipe the caller's values.
    for (const auto &[nome, valor] : Parametros)
        Query->paramByName(nome).setValue(valor);
    // An error here goes straight to the caller: the dialog is not yet shown, and there is no
    // earlier text of this opening to return to.
    abreQuery();
    const bool palavra = Style == pgWordSearch;
    Panel1->setVisible(palavra);
    // Disabling the action also turns off F3, which would otherwise search with a hidden row.
    Pesquisar1->setEnabled(palavra);
    mostraPesquisa(palavra);
    if (palavra) {
        preencheColunas();
        // DefaultField counts the query's fields, so it is applied before columns are removed.
        // With ROWID, CODIGO and NOME, a DefaultField of 3 selects index 2, NOME; removing ROWID
        // moves it to index 1 and the combo box keeps it selected. Removing first would leave
        // index 2 empty.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        for (const QString &fora : colunasForaDaLista())
            removeColuna(fora);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    // showEvent reads this during exec to choose between the search box and the grid for the
    // focus.
    m_palavra = palavra;
    if (exec() != QDialog::Accepted)
        return {};
    return valorColuna(ResultField);
}

// ---------------------------------------------------------------------------------
// TF_PesquisaGlobal5

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : TF_PesquisaPorColuna(parent, QStringLiteral("F_PesquisaGlobal5"), operadoresIniciado())
{
    B_Localiza = novoLocaliza();
    // A catalogue of tens of thousands of rows shows at once: the rows come a few
    // screenfuls at a time, as the user scrolls.
    Query->setPacketRecords(LinhasPorPacote);
}

TF_PesquisaGlobal5 *TF_PesquisaGlobal5::create(QWidget *owner) { return Instancia<TF_PesquisaGlobal5>::cria(owner); }


QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField, const ParametrosPesquisa &Parametros)
{
    // The derived table takes a name: PostgreSQL requires one.
    QStringList linhas = envolve(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(") T"));
    // The last line so far is the ORDER BY marker, so the first sort lands right behind it. A
    // later search therefore keeps it and a title click replaces it. A name made only of spaces
    // counts as none.
    if (!OrderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + db::quoteIdentifier(OrderField.trimmed());
    return abrePesquisa(linhas, ResultField, DefaultField, DefaultOperator, Style, Parametros);
}

void TF_PesquisaGlobal5::mostraPesquisa(bool palavra)
{
    // The button sits in the tool strip, not in Panel1, so hiding the search row does not hide it.
    B_Localiza->setVisible(palavra);
}

// Starts from the current text, not the one given to Open, so the chosen sort is kept; comCondicao
// removes the previous condition, and searches do not add up.
void TF_PesquisaGlobal5::B_LocalizaClick() { pesquisaPorColuna(Query->sql()); }

// Called through abreQuery after the first opening and again after searches and sorts. The name is
// compared in capitals because PostgreSQL folds an unquoted alias to "rowid".
void TF_PesquisaGlobal5::aposAbrir()
{
    // A row address the caller selects (PostgreSQL's ctid under the name ROWID) is
    // returned like any column but never shown.
    for (GridColumn *c : DBGrid1->columns())
        c->setVisible(c->fieldName().toUpper() != QLatin1String("ROWID"));
}

TF_PesquisaGlobal5 *F_PesquisaGlobal5() { return Instancia<TF_PesquisaGlobal5>::atual(); }
