#include "C_DetailGrid5.h"

#include "Abort.h"
#include "DBControls.h"
#include "DBGrid.h"
#include "Keyboard.h"
#include "UiServices.h"
#include "db/Error.h"
#include "db/Query.h"
#include "framework/U_QUIRA.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// Class names the read-only treatment records, exactly (descendants stay as they are).
constexpr const char *ClasseBotao = "QToolButton"; // the speed buttons
constexpr const char *ClasseItem = "QAction";      // the menu entries
constexpr const char *ClasseGrade = "DBGrid";      // the plain data grids

// The components the screen owns, in the order they were made: its children and
// theirs, but not what belongs to another screen it holds.
void componentes(QObject *o, QList<QObject *> &out)
{
    for (QObject *c : o->children()) {
        if (qobject_cast<QDialog *>(c))
            continue;
        out << c;
        componentes(c, out);
    }
}

// Rolling back a failed save or deletion must not hide the failure that ended it.
void desfaz(db::Transaction &t)
{
    try {
        t.rollback();
    } catch (...) {
    }
}

} // namespace

// ---------------------------------------------------------------------------------
// TF_DetailGridBase

TF_DetailGridBase::TF_DetailGridBase(QWidget *parent, Variante variante) : ScreenForm(parent), m_variante(variante)
{
    const bool grid5 = variante == Variante::DetailGrid5;
    setObjectName(grid5 ? QStringLiteral("F_DetailGrid5") : QStringLiteral("F_DetailGrid2"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, grid5);
    setSizeGripEnabled(!grid5);
    setKeyPreview(true);
    form5::fundoDeTela(this, grid5 ? QColor(Qt::black) : QColor());
    const form5::Moldura moldura = form5::criaMoldura(this, QMargins(6, 6, 6, 6));
    m_barra = moldura.barra;
    m_barra.entrega(Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    Corpo = moldura.corpo;

    const int largura = grid5 ? 65 : 76;
    if (grid5)
        form5::criaSeparador(m_barra, QStringLiteral("Template_Separator1"), 5, false);
    B_Novo = form5::criaBotao(m_barra, QStringLiteral("B_Novo"), QStyle::SP_FileIcon, largura, grid5);
    B_Grava = form5::criaBotao(m_barra, QStringLiteral("B_Grava"), QStyle::SP_DialogSaveButton, largura, grid5);
    if (grid5)
        form5::criaSeparador(m_barra, QStringLiteral("Template_Separator2"), 8, true);
    B_Sair = form5::criaBotao(m_barra, QStringLiteral("B_Sair"), QStyle::SP_DialogCloseButton, largura, grid5);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = form5::criaItem(this, PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert));
    Grava1 = form5::criaItem(this, PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = form5::criaSeparadorMenu(this, PopupMenu1, QStringLiteral("N1"));
    Sair1 = form5::criaItem(this, PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    addActions(PopupMenu1->actions());
    setPopupMenu(PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = form5::criaItem(this, PopupMenu2, QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert));
    Modifica1 = form5::criaItem(this, PopupMenu2, QStringLiteral("Modifica1"),
                                grid5 ? QKeySequence(Qt::Key_Return) : QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = form5::criaItem(this, PopupMenu2, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    // FormCreate
    OnCommit = [](bool) {};
    OnCancel = [] {};

    guard::connect(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    guard::connect(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(B_Grava); });
    guard::connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(B_Sair); });
    guard::connect(Novo1, &QAction::triggered, this, [this] { Novo1Click(Novo1); });
    guard::connect(Grava1, &QAction::triggered, this, [this] { Grava1Click(Grava1); });
    guard::connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });
}

TF_DetailGridBase::~TF_DetailGridBase() = default;

void TF_DetailGridBase::aplicaTextos(const Textos &t)
{
    setWindowTitle(t.titulo);
    B_Novo->setText(t.novo);
    B_Novo->setToolTip(t.dicaNovo);
    Novo1->setText(t.novo);
    B_Grava->setText(t.grava);
    B_Grava->setToolTip(t.dicaGrava);
    Grava1->setText(t.grava);
    B_Sair->setText(t.sair);
    B_Sair->setToolTip(t.dicaSair);
    Sair1->setText(t.sair);
    N1->setText(QStringLiteral("-"));
    Adiciona1->setText(t.adiciona);
    Modifica1->setText(t.modifica);
    Exclui1->setText(t.exclui);
}

bool TF_DetailGridBase::editando() const
{
    return MainTable && (MainTable->state() == db::Query::State::Insert || MainTable->state() == db::Query::State::Edit);
}

void TF_DetailGridBase::LeProibicoes()
{
    const form5::Restricoes r = form5::LeRestricoes();
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
}

void TF_DetailGridBase::abreModal(const std::function<void()> &prepara)
{
    // Whatever insert or edit state the opening leaves behind (also when preparing
    // it failed) is cancelled; pending cached updates stay.
    try {
        prepara();
        exec();
    } catch (...) {
        CancelaEdicao();
        throw;
    }
    CancelaEdicao();
}

void TF_DetailGridBase::NovoRegistro(db::Query &MTable)
{
    if (m_variante == Variante::DetailGrid5)
        MainTable = &MTable;
    LeProibicoes();
    // A new record is never read-only.
    DesfazSomenteLeitura();
    SaveObjectsNow = false;
    MainTable = &MTable;
    abreModal([this] { Novo(); });
}

void TF_DetailGridBase::AlteraRegistro(db::Query &MTable)
{
    MainTable = &MTable;
    LeProibicoes();
    // An earlier read-only opening is undone before this one records the controls
    // again, so the record always holds the states they had before any treatment.
    DesfazSomenteLeitura();
    SaveObjectsNow = NO_Update;
    abreModal([this] { Altera(); });
}

void TF_DetailGridBase::CancelaEdicao()
{
    if (editando())
        MainTable->cancel();
}

void TF_DetailGridBase::ConsultaSemGravar(db::Query &MTable, bool reativa)
{
    MainTable = &MTable;
    // Saving and "new" are off while the record is looked at.
    const QList<QObject *> quatro{B_Grava, B_Novo, Grava1, Novo1};
    QList<bool> antes;
    for (QObject *o : quatro) {
        antes << o->property("enabled").toBool();
        o->setProperty("enabled", false);
    }
    exec();
    for (int i = 0; i < quatro.size(); ++i)
        quatro.at(i)->setProperty("enabled", reativa || antes.at(i));
}

void TF_DetailGridBase::Novo() { MainTable->insert(); }

void TF_DetailGridBase::Altera() { MainTable->edit(); }

void TF_DetailGridBase::Cancela() { MainTable->cancelUpdates(); }

void TF_DetailGridBase::EscreveControleFocado()
{
    if (DataControl *dc = dataControlOf(focusWidget()))
        dc->commit();
}

void TF_DetailGridBase::Grava()
{
    if (!MainTable)
        throw db::Error(QStringLiteral("%1: no record to save").arg(objectName()));
    db::Query &tabela = *MainTable;
    // What the focused editor holds belongs to the record being posted.
    EscreveControleFocado();
    // The owner's before-post checks run in the post, inside the transaction. On
    // failure the row goes back to edit state with the user's input; the cache stays,
    // so a later save applies it again.
    Aplica(tabela, [&tabela] { tabela.post(); }, false, [this] {
        try {
            Altera();
        } catch (const std::exception &e) {
            guard::report(e);
        }
    });
}

void TF_DetailGridBase::ExcluiRegistroAtual(db::Query &MTable)
{
    MainTable = &MTable;
    Aplica(MTable, [&MTable] { MTable.deleteRecord(); }, true, [this] { Cancela(); });
}

void TF_DetailGridBase::Aplica(db::Query &tabela, const std::function<void()> &muda, bool exclusao,
                               const std::function<void()> &falhou)
{
    db::Transaction transacao(*tabela.database());
    try {
        muda();
        tabela.applyUpdates();
        OnCommit(exclusao);
        // The record becomes what was read only once the work is really committed
        // (by the outermost transaction when this one runs inside another of the module).
        transacao.whenCommitted([t = QPointer<db::Query>(&tabela)] {
            if (t)
                t->commitUpdates();
        });
        transacao.commit();
    } catch (...) {
        desfaz(transacao);
        falhou();
        throw;
    }
}

void TF_DetailGridBase::ExecutaOnExit()
{
    QPointer<QWidget> controle = focusWidget();
    if (!controle)
        return;
    QPointer<DBEdit> edit = qobject_cast<DBEdit *>(controle.data());
    if (edit && !edit->dataSource())
        edit = nullptr; // an edit box that no field backs is just another control
    if (!edit && m_variante == Variante::DetailGrid2)
        return;

    // A data-bound edit box writes its text with its exit handler set aside, and the
    // handler then runs once; any other control runs its own exit as it loses the focus.
    std::function<void()> handler;
    if (edit) {
        handler = edit->onExit;
        edit->onExit = nullptr;
    }
    struct Volta {
        TF_DetailGridBase *tela;
        QPointer<QWidget> &controle;
        QPointer<DBEdit> &edit;
        std::function<void()> &handler;
        ~Volta()
        {
            if (edit)
                edit->onExit = handler;
            if (controle && tela->podeFocar(controle))
                controle->setFocus(Qt::OtherFocusReason);
        }
    } volta{this, controle, edit, handler};

    if (DataControl *dc = dataControlOf(controle))
        dc->commit();
    controle->clearFocus();
    if (handler)
        handler();
}

namespace {
// A control the user types or chooses a value in, and may now: not a read-only text,
// not a tab bar or a tool button.
bool recebeDigitacao(QWidget *w)
{
    if (!(w->focusPolicy() & Qt::TabFocus))
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<QAbstractSpinBox *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<QTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return !e->isReadOnly();
    return qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)
        || qobject_cast<QAbstractItemView *>(w);
}
} // namespace

void TF_DetailGridBase::FormShow(QObject *)
{
    if (!FirstTabField)
        return;
    // The first field, or when the screen locked it, the next one in the tab order that
    // the user can type in: the keyboard starts where the work starts.
    QWidget *w = FirstTabField;
    do {
        if (podeFocar(w) && (w == FirstTabField || recebeDigitacao(w))) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    } while (w && w != FirstTabField);
}

void TF_DetailGridBase::FormActivate(QObject *)
{
    if (SaveObjectsNow)
        AplicaSomenteLeitura();
}

void TF_DetailGridBase::AplicaSomenteLeitura()
{
    raise();
    activateWindow();
    SavedObjects.fill(TSavedObject());
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    SavedObjectsCount = 1;
    bool cheio = false;

    QList<QObject *> lista;
    componentes(this, lista);
    for (QObject *o : std::as_const(lista)) {
        if (o->objectName().isEmpty())
            continue; // parts of Qt's own widgets, not components of the screen
        const QString classe = QString::fromLatin1(o->metaObject()->className());
        const bool botao = classe == QLatin1String(ClasseBotao) && o != B_Sair;
        const bool item = classe == QLatin1String(ClasseItem) && o != Sair1;
        const bool grade = classe == QLatin1String(ClasseGrade);
        if (!botao && !item && !grade)
            continue;
        if (SavedObjectsCount < int(SavedObjects.size())) {
            TSavedObject &s = SavedObjects[size_t(SavedObjectsCount++)];
            s.SavedObject = o;
            s.SavedClass = classe;
            if (grade)
                s.ReadOnly = static_cast<DBGrid *>(o)->isReadOnly();
            else
                s.Enabled = botao ? static_cast<QWidget *>(o)->isEnabled() : static_cast<QAction *>(o)->isEnabled();
        } else {
            cheio = true;
        }
        // Locked whether or not there was room to record it: nothing may be saved.
        if (grade)
            static_cast<DBGrid *>(o)->setReadOnly(true);
        else if (botao)
            static_cast<QWidget *>(o)->setEnabled(false);
        else
            static_cast<QAction *>(o)->setEnabled(false);
    }
    SaveObjectsNow = false;
    if (cheio)
        throw std::runtime_error(
            QStringLiteral("%1: more than %2 controls to lock; the others will not be given back their state")
                .arg(objectName())
                .arg(SavedObjects.size() - 1)
                .toStdString());
}

void TF_DetailGridBase::DesfazSomenteLeitura()
{
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject &s = SavedObjects[size_t(i)];
        if (i == 0) {
            OnShow = s.OnShow;
            continue;
        }
        QObject *o = s.SavedObject;
        if (!o)
            continue;
        if (s.SavedClass == QLatin1String(ClasseBotao))
            static_cast<QWidget *>(o)->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String(ClasseItem))
            static_cast<QAction *>(o)->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String(ClasseGrade))
            static_cast<DBGrid *>(o)->setReadOnly(s.ReadOnly);
    }
    SavedObjects.fill(TSavedObject());
    SavedObjectsCount = 0;
}

void TF_DetailGridBase::FormClose(QObject *, TCloseAction &Action)
{
    if (!MainTable || NO_Update)
        return;
    EscreveControleFocado();
    db::Query &tabela = *MainTable;
    if (!tabela.cachedUpdates() || !(tabela.updatesPending() || RegistroAlterado(&tabela)))
        return;
    switch (UiServices::instance().confirm(IDS_1(), UiServices::Buttons::YesNoCancel, UiServices::Kind::Confirmation, this)) {
    case UiServices::mrCancel:
        Action = caNone;
        break;
    case UiServices::mrYes:
        Grava(); // a failure keeps the screen open
        break;
    case UiServices::mrNo:
        Cancela();
        break;
    default:
        break;
    }
}

void TF_DetailGridBase::FormKeyPress(QObject *, QChar &Key)
{
    if (Key == QChar(13) && keyboard::handleEnter(focusWidget()))
        Key = QChar();
}

void TF_DetailGridBase::B_SairClick(QObject *) { close(); }
void TF_DetailGridBase::Novo1Click(QObject *) { clica(B_Novo); }
void TF_DetailGridBase::Grava1Click(QObject *) { clica(B_Grava); }
void TF_DetailGridBase::Sair1Click(QObject *) { clica(B_Sair); }

// ---------------------------------------------------------------------------------
// TF_DetailGrid5

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent) : TF_DetailGridBase(parent, Variante::DetailGrid5)
{
    Template_Separator1 = ToolBar1->findChild<QFrame *>(QStringLiteral("Template_Separator1"));
    Template_Separator2 = ToolBar1->findChild<QFrame *>(QStringLiteral("Template_Separator2"));
    retranslateUi();
}

void TF_DetailGrid5::retranslateUi()
{
    aplicaTextos({tr("F_DetailGrid5"), tr("&Novo"), tr("Gravar e inserir um registro"), tr("&Grava"),
                  tr("Gravar e fechar a tela"), tr("&Sair"), tr("Fechar a janela"), tr("&Adiciona"), tr("&Modifica"),
                  tr("&Exclui")});
}

void TF_DetailGrid5::Novo() { TF_DetailGridBase::Novo(); }
void TF_DetailGrid5::Grava() { TF_DetailGridBase::Grava(); }

void TF_DetailGrid5::ExcluiRegistro(db::Query &MTable, bool Pergunta, int Retorno)
{
    if (Pergunta)
        Retorno = UiServices::instance().confirm(IDS_0(), UiServices::Buttons::YesNo, UiServices::Kind::Confirmation, this);
    if (Retorno != UiServices::mrYes)
        return;
    ExcluiRegistroAtual(MTable);
}

void TF_DetailGrid5::ConsultaRegistro(db::Query &MTable) { ConsultaSemGravar(MTable, false); }

void TF_DetailGrid5::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (MainTable && !NO_Update && editando())
        ExecutaOnExit();
    TF_DetailGridBase::FormClose(Sender, Action);
}

void TF_DetailGrid5::B_NovoClick(QObject *Sender)
{
    ExecutaOnExit();
    Grava();
    Novo();
    // The derived screen prepares itself for the new row.
    if (OnShow)
        OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(QObject *)
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::CliqueTitulo(GridColumn *Column) { form5::ordenaPelaColuna(Column); }
