/*
 * Lets the user search a caller's SELECT in a modal dialog and hands back the chosen rows as
 * texts. Open wraps and opens the SELECT, settles the flag field, sets up the grid and enters the
 * modal loop; showing the dialog queues the first search, and each search puts its flag condition
 * on the same wrapped SELECT. Ticks live in the SEL field of Query, where the delegate reads them,
 * marcaLinha writes them and Open collects them, so Open must build its result before its scope
 * guard closes the query.
 */
#include "C_PesquisaGlobal5Report.h"

#include "Abort.h"
#include "DBGrid.h"
#include "Instancia.h"
#include "UiServices.h"
#include "db/Error.h"
#include "db/SqlText.h"
#include "db/Values.h"

#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString CampoSel = QStringLiteral("SEL");
const QColor AzulSelecao(10, 36, 106);
} // namespace

// The tick column: a check box per row, ticked when the row's SEL is 1; a click or
// the space bar ticks and unticks.
class MarcaDelegate : public QStyledItemDelegate {
public:
    explicit MarcaDelegate(TF_PesquisaGlobal5Report *d) : QStyledItemDelegate(d), m_d(d) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const CellStyle s = m_d->DBGrid1->cellStyle(index.row(), CampoSel);
        p->fillRect(option.rect, s.background);
        QStyleOptionButton caixa;
        caixa.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(14, 14), option.rect);
        caixa.state = QStyle::State_Enabled | (m_d->linhaMarcada(index.row()) ? QStyle::State_On : QStyle::State_Off);
        m_d->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, p, m_d->DBGrid1);
    }

    // Reacts to the release, not the press, so one click toggles once. The new tick is the
    // opposite of what the query holds at that moment; handled events return true, the rest false.
    bool editorEvent(QEvent *e, QAbstractItemModel *, const QStyleOptionViewItem &, const QModelIndex &index) override
    {
        const bool clique = e->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
        const bool espaco = e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Space;
        if (!clique && !espaco)
            return false;
        const int row = index.row();
        guard::run([&] { m_d->marcaLinha(row, !m_d->linhaMarcada(row)); });
        return true;
    }

private:
    TF_PesquisaGlobal5Report *m_d;
};

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : TF_PesquisaPorColuna(parent, QStringLiteral("F_PesquisaGlobal5Report"), operadoresIniciado())
{
    B_Localiza = novoLocaliza();

    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto *ativo = new QVBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    m_linha->addWidget(pnlAtivo);
    pnlAtivo->hide();

    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto *multipla = new QHBoxLayout(pnlMultiplasSelecao);
    multipla->setContentsMargins(6, 2, 6, 2);
    btnSelecionarTodos = new QPushButton(pnlMultiplasSelecao);
    btnSelecionarTodos->setObjectName(QStringLiteral("btnSelecionarTodos"));
    btnDesmarcarTodos = new QPushButton(pnlMultiplasSelecao);
    btnDesmarcarTodos->setObjectName(QStringLiteral("btnDesmarcarTodos"));
    btnInverterSelecao = new QPushButton(pnlMultiplasSelecao);
    btnInverterSelecao->setObjectName(QStringLiteral("btnInverterSelecao"));
    for (QPushButton *b : {btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao}) {
        // Push buttons in a QDialog are auto-default, so without this the Enter key could press
        // one of them and change the ticks.
        b->setAutoDefault(false);
        multipla->addWidget(b);
    }
    multipla->addStretch(1);
    auto *raiz = static_cast<QVBoxLayout *>(layout());
    raiz->insertWidget(raiz->indexOf(DBGrid1), pnlMultiplasSelecao);
    pnlMultiplasSelecao->hide();

    // One delegate serves every opening. The dialog owns it, because a Qt view does not take
    // ownership of its delegates.
    m_marca = new MarcaDelegate(this);
    // The selected row white on dark blue; the others black, inactive ones red while
    // the active/inactive filter is offered.
    GridStyles estilos = DBGrid1->styles();
    estilos.selectionBackground = AzulSelecao;
    estilos.selectionForeground = Qt::white;
    estilos.content.foreground = Qt::black;
    DBGrid1->setStyles(estilos);
    // Runs per cell, so a whole inactive row turns red. isVisibleTo asks whether the panel would
    // show with the dialog, which holds even while the dialog itself is still hidden.
    DBGrid1->onDrawCell = [this](int row, const QString &, CellStyle &s) {
        if (pnlAtivo->isVisibleTo(this) && !m_nomeAtivo.isEmpty()
            && db::textOf(DBGrid1->value(row, m_nomeAtivo)) != QLatin1String("1"))
            s.foreground = Qt::red;
    };

    guard::connect(chkAtivos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(); });
    guard::connect(chkInativos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(); });
    guard::connect(btnSelecionarTodos, &QPushButton::clicked, this, [this] { btnSelecionarTodosClick(); });
    guard::connect(btnDesmarcarTodos, &QPushButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    guard::connect(btnInverterSelecao, &QPushButton::clicked, this, [this] { btnInverterSelecaoClick(); });
    retranslateUi();
}

TF_PesquisaGlobal5Report *TF_PesquisaGlobal5Report::create(QWidget *owner) { return Instancia<TF_PesquisaGlobal5Report>::cria(owner); }

void TF_PesquisaGlobal5Report::retranslateUi()
{
    TF_PesquisaPorColuna::retranslateUi();
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    btnSelecionarTodos->setText(tr("Selecionar Todos"));
    btnDesmarcarTodos->setText(tr("Desmarcar Todos"));
    btnInverterSelecao->setText(tr("Inverter Seleção"));
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // The parameters last for one opening, however it ends.
    struct Fim {
        TF_PesquisaGlobal5Report *d;
        ~Fim()
        {
            // Runs on every way out, exceptions included, and after the result has been built. The
            // rows are gone from here on, which is why Open returns texts and not row numbers.
            d->Query->close();
            d->parametrosPesquisa = TParametrosPesquisa();
        }
    } fim{this};
    const TParametrosPesquisa p = parametrosPesquisa;

    m_multipla = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(m_multipla);
    m_nomeAtivo = p.nomeCampoAtivo.trimmed();
    // This is only a guess from the text: a SELECT that merely mentions INATIVO passes too. The
    // field lookup after opening settles it, and with no such column the name is emptied and the
    // filter stays hidden.
    m_ativoImplicito = m_nomeAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO"));
    if (m_ativoImplicito)
        m_nomeAtivo = QStringLiteral("ATIVO");

    m_base = envolve(p.Sql, QStringLiteral("SELECT T.*  FROM ("), QStringLiteral(") T "));
    Query->setSql(m_base);
    Query->open();
    // The flag's field as the query names it. "ATIVO" guessed from the text is used
    // only when the query has such a column; a name given by the caller must exist.
    if (!m_nomeAtivo.isEmpty()) {
        db::Field *f = Query->findField(m_nomeAtivo);
        if (!f && !m_ativoImplicito)
            f = &Query->fieldByName(m_nomeAtivo);
        // Takes over the query's own spelling, since aposAbrir compares column names
        // case-sensitively and the search condition quotes the name: a caller's "ativo" becomes
        // "ATIVO" if the query says so.
        m_nomeAtivo = f ? f->fieldName() : QString();
    }
    if (m_multipla && (Query->fieldCount() == 0 || Query->field(0).fieldName().compare(CampoSel, Qt::CaseInsensitive) != 0))
        throw db::Error(QStringLiteral("%1: a primeira coluna da seleção múltipla deve ser SEL.").arg(objectName()));
    // The panel stands for the filter, the boxes only for the user's say in it. With
    // EscondeCheckAtivoInativo the panel still counts as visible, so B_LocalizaClick goes on
    // filtering with the state showEvent gives the boxes: active rows only.
    pnlAtivo->setVisible(!m_nomeAtivo.isEmpty());
    chkAtivos->setVisible(!p.EscondeCheckAtivoInativo);
    chkInativos->setVisible(!p.EscondeCheckAtivoInativo);

    Panel1->show();
    Pesquisar1->setEnabled(true);
    preencheColunas(QStringList{m_nomeAtivo});
    // Decides the widths in aposAbrir, so it must be set before that call: up to three entries the
    // columns stretch over the grid, from four on they fit their contents.
    m_melhoresLarguras = ComboBox1->count() > 3;
    if (m_multipla)
        removeColuna(CampoSel);
    aposAbrir();
    // The parameters count from 1 and the lists from 0: the default field 2 selects index 1, the
    // default operator 3 index 2. A 0 gives -1, which leaves nothing selected.
    ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
    ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
    m_palavra = true;

    const int resultField = p.ResultField.toInt();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    if (m_multipla && Query->recordCount() > 1 && (resultField < 0 || resultField >= Query->fieldCount()))
        throw db::Error(QStringLiteral("%1: a coluna %2 não existe no resultado da pesquisa.").arg(objectName()).arg(resultField));
    QStringList r;
    // A result of several rows yields one text per ticked row, in row order: with rows 0 and 2
    // ticked and ResultField 1, two texts from the second column. With no ticks the list is empty,
    // which callers can tell from the nullopt of a cancel.
    if (m_multipla && Query->recordCount() > 1) {
        for (int row = 0; row < Query->recordCount(); ++row)
            if (linhaMarcada(row))
                r << db::textOf(Query->valueAt(row, resultField));
    } else {
        r = colunasDaLinha(Query->recordCount() == 1 ? 0 : Query->recNo());
    }
    return r;
}

QStringList TF_PesquisaGlobal5Report::colunasDaLinha(int row) const
{
    QStringList r;
    for (int c = 0; c < Query->fieldCount(); ++c)
        r << db::textOf(Query->valueAt(row, c));
    return r;
}

bool TF_PesquisaGlobal5Report::linhaMarcada(int row) const
{
    const db::Field *f = Query->findField(CampoSel);
    // Compares as a number, so 1 matches whether the driver delivers an integer, a decimal or a
    // text. A null converts to 0 and counts as unticked.
    return f && Query->valueAt(row, f->index()).toDouble() == 1;
}

// Each showing starts again with active rows only. setChecked does not emit clicked, so these two
// lines start no search of their own. The zero timer delays the search until the modal loop of
// exec is running; a dialog accepted during the show event itself would not end a loop that starts
// afterwards.
void TF_PesquisaGlobal5Report::showEvent(QShowEvent *e)
{
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    TF_PesquisaPorColuna::showEvent(e);
    // The first search runs as soon as the dialog is up; a single row is accepted.
    QTimer::singleShot(0, this, [this] { guard::run([this] { B_LocalizaClick(); }); });
}

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    QStringList extras;
    if (pnlAtivo->isVisibleTo(this)) {
        if (!chkAtivos->isChecked() && !chkInativos->isChecked()) {
            UiServices::instance().message(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                                           UiServices::Kind::Information, this);
            throw Abort();
        }
        const QString campo = db::quoteIdentifier(m_nomeAtivo);
        // One box ticked gives one condition, both give an empty one. In SQL a null flag equals
        // neither 1 nor 0, so such a row appears only when both boxes are ticked.
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            extras << QStringLiteral(" AND ") + campo + QStringLiteral(" = 1 ");
        else if (chkInativos->isChecked() && !chkAtivos->isChecked())
            extras << QStringLiteral(" AND ") + campo + QStringLiteral(" = 0 ");
        else
            extras << QString();
    }
    pesquisaPorColuna(m_base, extras);
}

void TF_PesquisaGlobal5Report::aposAbrir()
{
    QHeaderView *h = DBGrid1->horizontalHeader();
    // Sets the mode of all the columns at once, so it has to come before the loop, which gives the
    // tick column a mode of its own.
    h->setSectionResizeMode(m_melhoresLarguras ? QHeaderView::Interactive : QHeaderView::Stretch);
    for (GridColumn *c : DBGrid1->columns()) {
        const bool marca = m_multipla && c->fieldName().compare(CampoSel, Qt::CaseInsensitive) == 0;
        const bool ativo = !m_nomeAtivo.isEmpty() && c->fieldName() == m_nomeAtivo;
        // The flag's column is never shown; the tick column has no caption.
        c->setObjectName(marca ? QStringLiteral("grdColunSelecionado") : ativo ? QStringLiteral("grdAtivo") : QString());
        c->setVisible(!ativo);
        c->setCaption(marca ? QStringLiteral(" ") : QString());
        // Qt keeps delegates by column position. Passing nullptr clears the one left by an earlier
        // opening whose tick column stood there.
        DBGrid1->setItemDelegateForColumn(c->index(), marca ? m_marca : nullptr);
        if (marca)
            h->setSectionResizeMode(c->index(), QHeaderView::ResizeToContents);
    }
    if (m_melhoresLarguras)
        DBGrid1->resizeColumnsToContents();
}

void TF_PesquisaGlobal5Report::marcaLinha(int row, bool marcada)
{
    if (!m_multipla || !Query->active() || row < 0 || row >= Query->recordCount())
        return;
    db::Field &sel = Query->fieldByName(CampoSel);
    // edit works on the current record, so the move comes first. The query stays on this row
    // afterwards; a caller that needs the old position, as marcaTodos does, restores it.
    Query->moveTo(row);
    Query->edit();
    sel.setValue(marcada ? 1 : 0);
    Query->post();
}

void TF_PesquisaGlobal5Report::marcaTodos(Marca m)
{
    if (!Query->active() || Query->isEmpty())
        return;
    const int atual = Query->recNo();
    for (int row = 0; row < Query->recordCount(); ++row) {
        // Inverting reads each row just before writing it, so ticks of 1, 0, 1 become 0, 1, 0.
        const bool marcada = m == Marca::Todos ? true : m == Marca::Nenhum ? false : !linhaMarcada(row);
        marcaLinha(row, marcada);
    }
    Query->moveTo(atual);
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick()
{
    // Ticks the row before accepting, so the double-clicked row is part of the result along with
    // those ticked earlier.
    if (m_multipla)
        marcaLinha(Query->recNo(), true);
    B_OKClick();
}

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report() { return Instancia<TF_PesquisaGlobal5Report>::atual(); }
