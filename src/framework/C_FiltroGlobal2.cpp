/*
 * Turns rows of criteria typed by the user into the WHERE part of another query and reopens that
 * query with it. The criteria live in an in-memory query shown through a data-aware grid, whose
 * handlers keep the value editors in step with the operator. Filtro drives the rest: it takes the
 * fields and parameters of the target, runs the dialog, cuts the statement at its markers, writes
 * one line per criterion, tries the result on QryTeste and then opens the target. Invalid input
 * travels as two private exception types, which Filtro turns into messages. Filtro must fill
 * m_campos before any criterion line is built, since fields are looked up there.
 */
#include "C_FiltroGlobal2.h"

#include "Abort.h"
#include "Construcao.h"
#include "DBControls.h"
#include "DBCtrlGrid.h"
#include "DBNavigator.h"
#include "DataSource.h"
#include "UiServices.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SqlText.h"
#include "db/UpdateSql.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These two words must match the entries of OperadoresSql, because the editing rules compare them
// with what OPERADOR holds.
const QString Nulo = QStringLiteral("NULO");
const QString Entre = QStringLiteral("ENTRE");

// Widths of a criterion's controls, in pixels, and the gap between them.
constexpr int LarguraConector = 50, LarguraCampo = 170, LarguraOperador = 120, LarguraValor = 150, Espaco = 4;
// Used both for the panel's own margins and for the indent of the captions, so that the two stay
// aligned when it changes.
constexpr int MargemPainel = 4;

// A criterion that the list's query cannot take: a field it does not have, a number
// that is not one, an operator or connector that does not exist.
struct CriterioInvalido {};
// A value of a date field that is not a date.
struct DataInvalida {};

// The operators: the word kept in OPERADOR, the SQL operator written and how the
// value goes with it.
enum class Forma { Valor, Contendo, Iniciado, Finalizado, Lista, Intervalo, Nenhum };
// One operator: palavra is the stored word, sql what goes to the server, and forma decides how
// many values are read and how they are written.
struct OperadorSql {
    const char *palavra, *sql;
    Forma forma;
};
// The order matters: retranslateUi pairs its translated names with these words by position, so an
// entry added or moved here needs the same change there.
const OperadorSql OperadoresSql[] = {
    {"CONTENDO", "LIKE", Forma::Contendo},     {"DENTRO", "IN", Forma::Lista},     {"DIFERENTE", "<>", Forma::Valor},
    {"ENTRE", "BETWEEN", Forma::Intervalo},    {"FINALIZADO", "LIKE", Forma::Finalizado},
    {"IGUAL", "=", Forma::Valor},              {"INICIADO", "LIKE", Forma::Iniciado}, {"MAIOR", ">", Forma::Valor},
    {"MAIOR IGUAL", ">=", Forma::Valor},       {"MENOR", "<", Forma::Valor},       {"MENOR IGUAL", "<=", Forma::Valor},
    {"NULO", "IS NULL", Forma::Nenhum}};

const OperadorSql *operadorSql(const QString &palavra)
{
    for (const OperadorSql &o : OperadoresSql)
        if (palavra == QLatin1String(o.palavra))
            return &o;
    // An unknown word gives null, which LinhaDoCriterio turns into CriterioInvalido.
    return nullptr;
}

// The three ways of writing a value; the field's type chooses one, never the look of what was
// typed.
enum class Tipo { Texto, Data, Numero };

Tipo tipoDe(db::FieldType t)
{
    switch (t) {
    case db::FieldType::String:
    case db::FieldType::Unknown: return Tipo::Texto;
    case db::FieldType::Date:
    case db::FieldType::DateTime: return Tipo::Data;
    // Any type not named above is treated as a number, so its values must pass the strict pattern
    // in numero.
    default: return Tipo::Numero;
    }
}

// A number as typed (a sign, digits, a point or a comma and decimals), written back
// in the server's form from its parts: nothing else can pass.
QString numero(const QString &v)
{
    // Accepts one optional decimal separator and no thousands separators: "+12,50" becomes
    // "+12.50", while "1.234,5", ".5" and an empty value are refused.
    static const QRegularExpression re(QStringLiteral("^([+-]?)([0-9]+)(?:[.,]([0-9]+))?$"));
    const auto m = re.match(v);
    if (!m.hasMatch())
        throw CriterioInvalido();
    QString n = m.captured(1) + m.captured(2);
    if (!m.captured(3).isEmpty())
        n += QLatin1Char('.') + m.captured(3);
    return n;
}

// A date typed as dd/mm/yyyy, written back from the date it is.
QString data(const QString &v)
{
    // The pattern fixes the shape and QDate then checks the calendar: "5/3/2024" is written as
    // 05/03/2024, while "31/02/2024" has the right shape but is no date and throws DataInvalida.
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}$"));
    const QDate d = re.match(v).hasMatch() ? QDate::fromString(v, QStringLiteral("d/M/yyyy")) : QDate();
    if (!d.isValid())
        throw DataInvalida();
    return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(d.toString(QStringLiteral("dd/MM/yyyy")));
}

// The single place where a typed value becomes SQL text. A value that does not fit its type leaves
// by exception, so callers can join the result without checking it.
QString literal(const QString &v, Tipo tipo)
{
    switch (tipo) {
    case Tipo::Texto: return db::quoteLiteral(v);
    case Tipo::Data: return data(v);
    case Tipo::Numero: return numero(v);
    }
    // Reached only by a value outside the enumeration, as each of the three cases returns.
    return {};
}

// The items of a "DENTRO" list, each a literal of the field's type; a text item may
// be typed inside single quotes.
QString lista(const QString &v, Tipo tipo)
{
    // For a text field, 'SP', RJ gives two items, SP with its typed quotes removed and RJ as it
    // is, and both are then quoted alike. An empty value still yields one empty item, which a
    // number or date field refuses.
    QStringList itens;
    for (QString item : v.split(QLatin1Char(','))) {
        item = item.trimmed();
        // The size test keeps a lone quote from being taken as both the opening and the closing
        // one.
        if (tipo == Tipo::Texto && item.size() >= 2 && item.startsWith(QLatin1Char('\'')) && item.endsWith(QLatin1Char('\'')))
            item = item.mid(1, item.size() - 2);
        itens << literal(item, tipo);
    }
    return QLatin1Char('(') + itens.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The last line holding a marker; a marker on the first line counts as absent (-1).
int ultimaLinhaCom(const QStringList &linhas, const char *marcador)
{
    // Searches from the end, so when a marker appears more than once the one nearest the end of
    // the statement is used. Results are therefore -1 or at least 1.
    for (int i = int(linhas.size()) - 1; i > 0; --i)
        if (linhas.at(i).contains(QLatin1String(marcador)))
            return i;
    return -1;
}

// Calls a handler through the guard when a control is clicked, double-clicked or
// entered.
class AoClicar : public QObject {
public:
    // The control is the parent, so it owns this object and deletes it; that is why callers create
    // it with new and keep no pointer.
    AoClicar(QWidget *controle, std::function<void()> handler) : QObject(controle), m_handler(std::move(handler))
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The filter runs before the control sees the event, so the editor's read-only state is
        // already right when the click or focus reaches it.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick
            || e->type() == QEvent::FocusIn)
            guard::run(m_handler);
        // False lets the event go on to the control, which still places its caret and takes the
        // focus.
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

// Returns the stored words in table order, not in the order shown to the user.
QStringList TF_FiltroGlobal2::Operadores()
{
    QStringList l;
    for (const OperadorSql &o : OperadoresSql)
        l << QLatin1String(o.palavra);
    return l;
}

// The order of the calls matters: the grid binds to the data source made by criaCriterios, the
// caption indent reads the grid's frame width, and retranslateUi fills combo boxes and labels that
// must already exist.
TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *parent) : ScreenForm(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    form5::fundoDeTela(this);

    const form5::Moldura moldura = form5::criaMoldura(this, QMargins(8, 6, 8, 8));
    moldura.barra.entrega(Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = form5::criaBotao(moldura.barra, QStringLiteral("B_OK"), QStyle::SP_DialogApplyButton, 70);
    B_Cancela = form5::criaBotao(moldura.barra, QStringLiteral("B_Cancela"), QStyle::SP_DialogCancelButton, 70);

    criaCriterios();
    criaGrade();

    lblCriterio = tela::rotulo(this, "lblCriterio", Qt::AlignLeft | Qt::AlignVCenter);
    tela::negrito(lblCriterio);
    lblCampo = tela::rotulo(this, "lblCampo", Qt::AlignLeft | Qt::AlignBottom);
    lblOperador = tela::rotulo(this, "lblOperador", Qt::AlignLeft | Qt::AlignBottom);
    lblValor = tela::rotulo(this, "lblValor", Qt::AlignLeft | Qt::AlignBottom);
    // The column captions stand over their controls in the grid's panels.
    lblCampo->setFixedWidth(LarguraCampo + Espaco);
    lblOperador->setFixedWidth(LarguraOperador + Espaco);
    // Skips the frame, the panel margin, the connector and its gap, so that the first caption
    // starts over the field combo: the frame width plus 4 + 50 + 4 pixels.
    const int recuo = DBCtrlGrid1->frameWidth() + MargemPainel + LarguraConector + Espaco;
    moldura.corpo->addWidget(lblCriterio);
    moldura.corpo->addLayout(tela::linha({lblCampo, lblOperador, lblValor}, true, 0));
    moldura.corpo->itemAt(moldura.corpo->count() - 1)->layout()->setContentsMargins(recuo, 4, 0, 2);
    moldura.corpo->addWidget(DBCtrlGrid1);
    moldura.corpo->addLayout(tela::linha({DBNavigator1}, true));
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    ligaEventos();
    retranslateUi();
}

// The criteria: in memory only, their update statements are comments.
void TF_FiltroGlobal2::criaCriterios()
{
    Q_Criterio = tela::cria<db::Query>(this, "Q_Criterio");
    // Posted rows stay in the query's cache instead of going to the server, which lets rows be
    // edited although no table stands behind them.
    Q_Criterio->setCachedUpdates(true);
    // The padded blanks only give each column a type and a width, and the false condition returns
    // no row. The widths bound what is kept: 15 characters hold the longest operator, "MENOR
    // IGUAL", which has 11.
    Q_Criterio->setSql(QStringList{QStringLiteral("select  rpad(' ',2) conector, "),
                                   QStringLiteral("           rpad(' ',30) campo,"),
                                   QStringLiteral("           rpad(' ',15) operador,"),
                                   QStringLiteral("           rpad(' ',40) valor1,"),
                                   QStringLiteral("           rpad(' ',40) valor2"),
                                   QStringLiteral("where 1 = 0")});
    Upd_Criterio = tela::cria<db::UpdateSql>(this, "Upd_Criterio");
    Upd_Criterio->modifySql = QStringList{QStringLiteral("/* inserido para permitir alterar */")};
    Upd_Criterio->insertSql = QStringList{QStringLiteral("/* inserido para permitir inserir */")};
    Upd_Criterio->deleteSql = QStringList{QStringLiteral("/* inserido para permitir excluir */")};
    Q_Criterio->setUpdateObject(Upd_Criterio);
    DS_Criterio = tela::cria<DataSource>(this, "DS_Criterio");
    DS_Criterio->setDataSet(Q_Criterio);
    QryTeste = tela::cria<db::Query>(this, "QryTeste");
}

// Eight criteria at a time, each one a row of connector, field, operator and values.
void TF_FiltroGlobal2::criaGrade()
{
    // Only one panel is laid out here; the grid repeats it for the visible records, so the editors
    // built on it serve whichever criterion is current.
    DBCtrlGrid1 = tela::cria<DBCtrlGrid>(this, "DBCtrlGrid1");
    DBCtrlGrid1->setRowCount(8);
    DBCtrlGrid1->setPanelHeight(29);
    QWidget *p = DBCtrlGrid1->panel();
    DBComboBox3 = tela::campo<DBComboBox>(p, "DBComboBox3", DS_Criterio, "CONECTOR");
    DBComboBox1 = tela::campo<DBComboBox>(p, "DBComboBox1", DS_Criterio, "CAMPO");
    DBComboBox2 = tela::campo<DBComboBox>(p, "DBComboBox2", DS_Criterio, "OPERADOR");
    DBEdit1 = tela::campo<DBEdit>(p, "DBEdit1", DS_Criterio, "VALOR1");
    DBEdit2 = tela::campo<DBEdit>(p, "DBEdit2", DS_Criterio, "VALOR2");
    DBComboBox3->setFixedWidth(LarguraConector);
    DBComboBox1->setFixedWidth(LarguraCampo);
    DBComboBox2->setFixedWidth(LarguraOperador);
    for (DBEdit *e : {DBEdit1, DBEdit2}) {
        e->setFixedWidth(LarguraValor);
        // The same 40 characters as the VALOR1 and VALOR2 columns in criaCriterios; change them
        // together.
        e->setMaxLength(40);
    }
    auto *linha = tela::linha({DBComboBox3, DBComboBox1, DBComboBox2, DBEdit1, DBEdit2}, true, Espaco);
    linha->setContentsMargins(MargemPainel, 0, MargemPainel, 0);
    p->setLayout(linha);
    DBCtrlGrid1->setDataSource(DS_Criterio);

    DBNavigator1 = tela::cria<DBNavigator>(this, "DBNavigator1");
    DBNavigator1->setDataSource(DS_Criterio);
}

void TF_FiltroGlobal2::ligaEventos()
{
    using T = TF_FiltroGlobal2;
    tela::aoClicar(B_OK, this, &T::B_OK1Click);
    tela::aoClicar(B_Cancela, this, &T::B_Cancela1Click);
    // Wired here rather than in criaCriterios because the handler reads DBComboBox1, which
    // criaGrade creates.
    Q_Criterio->afterInsert = [this](db::Query &q) { Q_CriterioAfterInsert(q); };
    guard::connect(DBComboBox2, &DBComboBox::changed, this, [this] { DBComboBox2Change(DBComboBox2); });
    new AoClicar(DBEdit1, [this] { DBEdit1Click(DBEdit1); });
    new AoClicar(DBEdit2, [this] { DBEdit2Click(DBEdit2); });
    // A criterion shown with another operator: its value editors follow it.
    connect(DS_Criterio, &DataSource::recordChanged, this, [this] {
        DBEdit1Click(DBEdit1);
        DBEdit2Click(DBEdit2);
    });
}

void TF_FiltroGlobal2::retranslateUi()
{
    setWindowTitle(tr("Filtro"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    lblCriterio->setText(tr("Critério de Seleção"));
    lblCampo->setText(tr("Campo"));
    lblOperador->setText(tr("Operador"));
    lblValor->setText(tr("Valor"));
    // The first list is what the user sees, translated; the second is what CONECTOR keeps, and
    // LinhaDoCriterio compares only with the second.
    DBComboBox3->setItems({tr("E"), tr("OU")}, Conectores());
    // The operators sorted by the names shown; each keeps its word.
    const QStringList nomes{tr("CONTENDO"),    tr("DENTRO"), tr("DIFERENTE"), tr("ENTRE"),
                            tr("FINALIZADO"),  tr("IGUAL"),  tr("INICIADO"),  tr("MAIOR"),
                            tr("MAIOR IGUAL"), tr("MENOR"),  tr("MENOR IGUAL"), tr("NULO")};
    // Parallel to nomes: index i must mean the same operator in both lists.
    const QStringList palavras = Operadores();
    QList<int> ordem;
    for (int i = 0; i < nomes.size(); ++i)
        ordem << i;
    // Sorts positions instead of names, so that each caption can still find its stored word
    // afterwards.
    std::sort(ordem.begin(), ordem.end(),
              [&](int a, int b) { return QString::localeAwareCompare(nomes.at(a), nomes.at(b)) < 0; });
    QStringList legendas, valores;
    for (int i : ordem) {
        legendas << nomes.at(i);
        valores << palavras.at(i);
    }
    DBComboBox2->setItems(legendas, valores);
}

// ---- Editing rules ----

QString TF_FiltroGlobal2::Operador() const
{
    // With no field to read the result is empty, which is neither NULO nor ENTRE: the first value
    // may then be typed and the second may not.
    db::Field *f = DS_Criterio->field(QStringLiteral("OPERADOR"));
    return f ? f->asString().trimmed() : QString();
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::Query &DataSet)
{
    DataSet.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
    DataSet.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
    // The first field of the list is proposed only while the combo has nothing selected.
    if (DBComboBox1->currentIndex() < 0 && !CampoDefault.isEmpty())
        DataSet.fieldByName(QStringLiteral("CAMPO")).setValue(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change(QObject *)
{
    // Values the new operator does not use are cleared, so none stays behind in a locked editor.
    // Going from ENTRE to IGUAL drops only VALOR2; going to NULO drops both, since NULO also
    // differs from ENTRE.
    const QString op = Operador();
    if (op == Nulo)
        Q_Criterio->fieldByName(QStringLiteral("VALOR1")).clear();
    if (op != Entre)
        Q_Criterio->fieldByName(QStringLiteral("VALOR2")).clear();
    DBEdit1Click(DBEdit1);
    DBEdit2Click(DBEdit2);
}

namespace {
void permiteDigitar(DBEdit *e, bool permite)
{
    e->setReadOnly(!permite);
    e->setCursor(permite ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}
} // namespace

void TF_FiltroGlobal2::DBEdit1Click(QObject *) { permiteDigitar(DBEdit1, Operador() != Nulo); }
void TF_FiltroGlobal2::DBEdit2Click(QObject *) { permiteDigitar(DBEdit2, Operador() == Entre); }

void TF_FiltroGlobal2::B_OK1Click(QObject *)
{
    // The value being typed and the criterion being edited go into the criteria.
    RetiraFoco();
    // Must come before accept: Filtro reads the rows as soon as the dialog ends, and an exception
    // here leaves the dialog open.
    if (Q_Criterio->active())
        Q_Criterio->checkBrowseMode();
    accept();
}

void TF_FiltroGlobal2::B_Cancela1Click(QObject *) { reject(); }

// ---- The filter ----

const TF_FiltroGlobal2::Campo *TF_FiltroGlobal2::CampoDaConsulta(const QString &nome) const
{
    // Case is ignored in the comparison, but the caller writes the name as the query reports it.
    // The pointer refers into m_campos and holds only until Filtro fills that list again.
    for (const Campo &c : m_campos)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Works on the row Q_Criterio stands on, so the caller moves it first. A second criterion E, NOME,
// CONTENDO, ana on a text field gives AND, the quoted field name and LIKE '%ana%' ESCAPE ''.
QString TF_FiltroGlobal2::LinhaDoCriterio(bool primeiro) const
{
    auto valor = [this](const char *campo) { return Q_Criterio->fieldByName(QLatin1String(campo)).asString().trimmed(); };
    const Campo *campo = CampoDaConsulta(valor("CAMPO"));
    if (!campo)
        throw CriterioInvalido();
    const Tipo tipo = tipoDe(campo->tipo);
    const QString op = valor("OPERADOR");
    const QString v = valor("VALOR1");

    QString conector;
    // The connector of the first criterion is ignored, whatever it holds, because nothing stands
    // before it to be joined.
    if (!primeiro) {
        const QString c = valor("CONECTOR");
        if (c == QLatin1String("E"))
            conector = QStringLiteral("AND");
        else if (c == QLatin1String("OU"))
            conector = QStringLiteral("OR");
        else
            throw CriterioInvalido();
    }

    const OperadorSql *o = operadorSql(op);
    if (!o)
        throw CriterioInvalido();
    // Patterns keep the LIKE wildcards typed; a backslash is an ordinary character.
    const QString semEscape = QStringLiteral(" ESCAPE ''");
    const QChar curinga = QLatin1Char('%');
    QString texto;
    switch (o->forma) {
    case Forma::Valor: texto = literal(v, tipo); break;
    // The wildcard is added before literal checks the value, so a number or date field refuses the
    // three pattern operators: "%5%" is not a number.
    case Forma::Contendo: texto = literal(curinga + v + curinga, tipo) + semEscape; break;
    case Forma::Iniciado: texto = literal(v + curinga, tipo) + semEscape; break;
    case Forma::Finalizado: texto = literal(curinga + v, tipo) + semEscape; break;
    case Forma::Lista: texto = lista(v, tipo); break;
    // The only form that reads VALOR2; both ends must be valid for the field's type, and BETWEEN
    // includes them.
    case Forma::Intervalo: texto = literal(v, tipo) + QStringLiteral(" AND ") + literal(valor("VALOR2"), tipo); break;
    // IS NULL takes no value, so VALOR1 is not even checked.
    case Forma::Nenhum: break;
    }
    const QString sqlOp = QLatin1String(o->sql);
    return conector + QStringLiteral("  ") + db::quoteIdentifier(campo->nome) + QLatin1Char(' ') + sqlOp
           + QLatin1Char(' ') + texto;
}

// Call it after setSql, on the parameters of the new statement. Names are matched without regard
// to case, and a parameter with no saved value is left as it is.
void TF_FiltroGlobal2::AplicaParametros(db::Query &q) const
{
    for (db::Param &p : q.params())
        for (const db::Param &valor : ParametersValues)
            if (valor.name().compare(p.name(), Qt::CaseInsensitive) == 0)
                p = valor;
}

bool TF_FiltroGlobal2::Testa(const QStringList &sql, bool temCriterios)
{
    QryTeste->close();
    QryTeste->setDatabaseName(m_tabela);
    // The extra condition continues the WHERE when there are criteria and starts one when there
    // are none. The ordering part is not in the trial, as the caller passes only what comes before
    // it.
    QryTeste->setSql(sql + QStringList{temCriterios ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0")});
    AplicaParametros(*QryTeste);
    bool aceito = true;
    try {
        QryTeste->open();
    } catch (const std::exception &) {
        aceito = false; // the server's refusal is the answer
    }
    QryTeste->close();
    return aceito;
}

void TF_FiltroGlobal2::Filtro(db::Query &MTable)
{
    // The list query's fields, first one the default, and its parameters' values.
    m_tabela = MTable.databaseName();
    // Refilled at each call, so a dialog used again for another list does not keep the fields of
    // the previous one.
    m_campos.clear();
    QStringList nomes;
    for (int i = 0; i < MTable.fieldCount(); ++i) {
        const db::Field &f = MTable.field(i);
        m_campos << Campo{f.fieldName(), f.dataType()};
        nomes << f.fieldName();
    }
    DBComboBox1->setItems(nomes);
    CampoDefault = nomes.value(0);
    ParametersValues = MTable.params();
    // Clears the saved values on every way out of Filtro: cancel, refusal, success or exception.
    struct Esquece {
        QList<db::Param> &valores;
        ~Esquece() { valores.clear(); }
    } esquece{ParametersValues};

    QStringList sql = MTable.sql();
    // Opened only when needed, so criteria placed there beforehand are what the dialog shows.
    if (!Q_Criterio->active())
        Q_Criterio->open();
    if (!Q_Criterio->isEmpty())
        Q_Criterio->first();
    OK = false;
    // Centred on the screen.
    adjustSize();
    // Done after the size is settled, since the centre is worked out from the dialog's own
    // rectangle.
    if (const QScreen *monitor = screen())
        move(monitor->availableGeometry().center() - rect().center());
    if (exec() != QDialog::Accepted)
        return;

    // A statement without the markers is filtered as a derived table, which keeps its
    // own order and takes a WHERE whatever its last select ends with.
    const char *where = form5::MarcadorWhere;
    const char *orderBy = form5::MarcadorOrderBy;
    // One marker is enough to leave the statement unwrapped. A single line such as SELECT * FROM X
    // becomes five, with the markers at 3 and 4; they stay in the list's SQL after filtering by
    // criteria, so the next filter does not wrap it again.
    if (ultimaLinhaCom(sql, where) < 0 && ultimaLinhaCom(sql, orderBy) < 0)
        sql = QStringList{QStringLiteral("SELECT * FROM (")} + sql
              + QStringList{QStringLiteral(") T"), QLatin1String(where), QLatin1String(orderBy)};
    QStringList cauda;
    // The ordering part is cut off first because it follows the WHERE part: cutting at the WHERE
    // marker first would throw it away with the old filter.
    if (const int o = ultimaLinhaCom(sql, orderBy); o > 0) {
        cauda = sql.mid(o);
        sql = sql.mid(0, o);
    }
    // Drops everything from the marker on, so a new filter replaces the previous one instead of
    // adding to it.
    if (const int w = ultimaLinhaCom(sql, where); w > 0)
        sql = sql.mid(0, w);

    // With no criteria the loop writes nothing, and the list opens without the earlier filter.
    const int criterios = Q_Criterio->recordCount();
    try {
        for (int i = 0; i < criterios; ++i) {
            Q_Criterio->moveTo(i);
            // The marker is written back above the WHERE so that the next call can find where this
            // filter begins.
            if (i == 0)
                sql << QLatin1String(where) << QStringLiteral("WHERE ");
            sql << LinhaDoCriterio(i == 0);
        }
    } catch (const DataInvalida &) {
        // The dialog has already closed by now, so the message belongs to its parent. Only the
        // local copy of the statement has changed, and MTable is untouched.
        UiServices::instance().message(tr("Data Inválida!") + QLatin1Char('\n') + tr("Formato válido : DD/MM/AAAA"),
                                       UiServices::Kind::Error, parentWidget());
        return;
    } catch (const CriterioInvalido &) {
        UiServices::instance().message(tr("Erro no Critério de Seleção!"), UiServices::Kind::Error, parentWidget());
        return;
    }

    // Catches what the checks above cannot, such as an operator the server does not accept for the
    // field's type, before the list is disturbed.
    if (!Testa(sql, criterios > 0)) {
        UiServices::instance().message(tr("Erro no Critério de Seleção!"), UiServices::Kind::Error, parentWidget());
        return;
    }

    // Both are saved before setSql, because the handler below needs the statement and its values
    // to reopen the list as it was.
    const QStringList anterior = MTable.sql();
    const QList<db::Param> valoresAnteriores = MTable.params();
    MTable.setSql(sql + cauda);
    AplicaParametros(MTable);
    try {
        MTable.open();
    } catch (...) {
        // The list stays as it was; the failure goes on to be shown.
        MTable.setSql(anterior);
        // Put back after the statement, as the values belong to its parameters.
        MTable.params() = valoresAnteriores;
        try {
            MTable.open();
        } catch (...) {
            // A second failure tells no more than the first one, which goes on.
        }
        throw;
    }
    // Reached only once the list is open with the new statement; cancelling, a refusal or a
    // failure leaves it false.
    OK = true;
}
