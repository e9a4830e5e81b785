/*
 * Turns Qt's show, close, activation and key events into calls of overridable handlers, and builds
 * the tool strip, menu entries and column ordering that screens share. The handlers run inside
 * guard::run, whose false result means that one failed. Keys arrive through a filter on the whole
 * application, which offers them first to a control's own menu and then to FormKeyPress. Closing
 * goes from done() to closeEvent() and back to QDialog::done(), with m_closing marking that last
 * leg. TF_Global_Form5 assembles the form5 pieces in its constructor.
 */
#include "C_Global_Form5.h"

#include "Abort.h"
#include "DBControls.h"
#include "DBGrid.h"
#include "Teardown.h"
#include "UiServices.h"
#include "db/Query.h"
#include "db/SqlText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor Marinho(0, 0, 128);

// The character a key press types, as the screens' key handlers see it: Enter is
// character 13 (keypad Enter too); a key that types nothing gives a null character.
QChar caractereDe(const QKeyEvent *k)
{
    // The keypad flag is dropped so that it does not count as a real modifier.
    const auto mods = k->modifiers() & ~Qt::KeypadModifier;
    // Shift+Enter still counts as character 13; with Ctrl or Alt held, Enter falls through to the
    // text the key produced.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(mods & (Qt::ControlModifier | Qt::AltModifier)))
        return QChar(13);
    const QString t = k->text();
    // Text of two or more code units gives the null character too, since the handlers take a
    // single QChar.
    return t.size() == 1 ? t.at(0) : QChar();
}

// A key press as a short-cut: keypad Enter counts as Return.
QKeySequence atalhoDe(const QKeyEvent *k)
{
    int key = k->key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    // The keypad flag would make the sequence differ from the one stored in an action, and the
    // comparison in acaoDoControle is exact.
    const auto mods = k->modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

void pintaFundo(QWidget *w, const QColor &c)
{
    // A child widget does not paint its Window colour unless it is told to fill its background, so
    // setting the palette alone would show nothing.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

} // namespace

// ---------------------------------------------------------------------------------
// ScreenForm

ScreenForm::ScreenForm(QWidget *parent) : QDialog(parent)
{
    // The module's screens read and show numbers and dates the Brazilian way, whatever
    // the host's own locale.
    setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The lambda calls the virtual FormShow when the screen is shown, not now, so a derived
    // class's override is the one that runs.
    OnShow = [this](QObject *Sender) { FormShow(Sender); };
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // The key preview and the controls' own menus see the keys of every control.
    qApp->installEventFilter(this);
}

ScreenForm::~ScreenForm()
{
    tearDown(this);
    // qApp is null once the application object is gone, which can happen when a screen is
    // destroyed during shutdown.
    if (qApp)
        qApp->removeEventFilter(this);
}

// The menu is kept in a QPointer and not owned: if it is deleted elsewhere, the screen goes back
// to the default context menu handling.
void ScreenForm::setPopupMenu(QMenu *menu) { m_popupMenu = menu; }

void ScreenForm::setControlPopupMenu(QWidget *control, QMenu *menu)
{
    if (!control)
        return;
    // Entries of destroyed controls are dropped here along with the control's previous menu, so
    // the list holds at most one entry per control.
    m_controlMenus.removeIf([control](const auto &p) { return !p.first || p.first == control; });
    // Without this, a second call for the same control would leave two connections and pop the
    // menu up twice.
    disconnect(control, &QWidget::customContextMenuRequested, this, nullptr);
    control->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    if (!menu)
        return;
    // From here on acaoDoControle finds the menu's short-cuts as well, without the actions being
    // added to the control.
    m_controlMenus.append({control, menu});
    connect(control, &QWidget::customContextMenuRequested, this, [control, this](const QPoint &pos) {
        // The menu is looked up at the time of the click, so one deleted in the meantime gives
        // null and nothing opens.
        if (QMenu *m = menuDoControle(control))
            m->popup(control->mapToGlobal(pos));
    });
}

QMenu *ScreenForm::menuDoControle(const QWidget *control) const
{
    for (const auto &p : m_controlMenus)
        if (p.first == control)
            return p.second;
    return nullptr;
}

void ScreenForm::clica(QAbstractButton *button)
{
    // The signal is emitted directly because QAbstractButton::click() does nothing on a disabled
    // button. The pressed and checked states are not touched.
    if (button)
        emit button->clicked(false);
}

void ScreenForm::RetiraFoco()
{
    QWidget *w = focusWidget();
    if (!w)
        return;
    // The commit comes before the focus moves: when it throws, clearFocus() is not reached and the
    // user stays on the control with the refused value.
    if (DataControl *dc = dataControlOf(w))
        dc->commit();
    w->clearFocus();
}

bool ScreenForm::podeFocar(QWidget *control) const
{
    // isVisibleTo(this) asks whether the control would be visible if the screen were, so the
    // answer also holds before the screen is shown.
    return control && control->window() == this && control->isEnabled() && control->isVisibleTo(this);
}

void ScreenForm::FormShow(QObject *) {}
void ScreenForm::FormActivate(QObject *) {}
void ScreenForm::FormClose(QObject *, TCloseAction &) {}
void ScreenForm::FormKeyPress(QObject *, QChar &) {}

void ScreenForm::showEvent(QShowEvent *e)
{
    // The base class handles the event first, so the handlers below run on a dialog Qt has already
    // set up for showing.
    QDialog::showEvent(e);
    if (e->spontaneous())
        return; // the window coming back from the task bar, not a showing
    if (OnShow) {
        // A copy is called because the handler may set OnShow to null or replace it while it runs,
        // which would destroy the function being executed.
        const auto handler = OnShow;
        // A screen that cannot show what it is for closes once its failure was told.
        if (!guard::run([&] { handler(this); }) && fechaSeMostrarFalhar())
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    // A screen is active as soon as it is shown, whether or not the desktop hands
    // it the keyboard at once.
    guard::run([this] { FormActivate(this); });
}

// Outside a closing in progress this only records the result and asks for a close; closeEvent()
// finishes the job or refuses it. While m_closing is set, the call goes straight to QDialog, so
// FormClose does not run a second time.
void ScreenForm::done(int r)
{
    if (m_closing) {
        QDialog::done(r);
        return;
    }
    // accept(), reject() and Esc close the screen the one way, through its close handler.
    setResult(r);
    close();
}

void ScreenForm::closeEvent(QCloseEvent *e)
{
    // A FormClose that leaves the action alone gets caHide: the screen is hidden and the object
    // stays alive for its owner.
    TCloseAction action = caHide;
    if (!guard::run([&] { FormClose(this, action); }) || action == caNone) {
        e->ignore();
        return;
    }
    if (action == caMinimize) {
        e->ignore();
        showMinimized();
        return;
    }
    e->accept();
    m_closing = true;
    // The result stored by done() is handed on here, and this call is what hides the dialog and
    // ends a running exec(). For example, accept() stores 1 and exec() returns 1 once FormClose
    // has agreed.
    QDialog::done(result());
    m_closing = false;
    if (action == caFree)
        deleteLater();
}

void ScreenForm::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    else if (e->type() == QEvent::ActivationChange && isVisible() && isActiveWindow())
        guard::run([this] { FormActivate(this); });
    QDialog::changeEvent(e);
}

void ScreenForm::keyPressEvent(QKeyEvent *e)
{
    // Without the key preview the screen's key handler sees what reaches the screen.
    if (!m_keyPreview) {
        QChar key = caractereDe(e);
        if (!key.isNull()) {
            guard::run([&] { FormKeyPress(this, key); });
            // A null key means the handler swallowed it, so QDialog does not get to use Enter for
            // the default button or Esc for closing. A key changed to another character has no
            // effect on the event that continues.
            if (key.isNull()) {
                e->accept();
                return;
            }
        }
    }
    QDialog::keyPressEvent(e);
}

// Controls that do not handle a right click themselves let the event travel up to the screen, so
// the one menu serves them all.
void ScreenForm::contextMenuEvent(QContextMenuEvent *e)
{
    if (m_popupMenu) {
        m_popupMenu->popup(e->globalPos());
        e->accept();
        return;
    }
    QDialog::contextMenuEvent(e);
}

QAction *ScreenForm::acaoDoControle(QObject *receiver, const QKeyEvent *k) const
{
    if (m_controlMenus.isEmpty())
        return nullptr;
    // The key is turned into a sequence once, after the cheap test for an empty list, as this runs
    // for the key events of the focused control.
    const QKeySequence atalho = atalhoDe(k);
    // The climb starts at the focused widget, so an editor inside a grid finds the grid's menu. It
    // stops before the screen, whose own menu is not handled here.
    for (auto *w = qobject_cast<QWidget *>(receiver); w && w != this; w = w->parentWidget()) {
        const QMenu *menu = menuDoControle(w);
        if (!menu)
            continue;
        for (QAction *a : menu->actions())
            if (a->isEnabled() && !a->isSeparator() && a->shortcuts().contains(atalho))
                return a;
        return nullptr; // the innermost control with a menu decides
    }
    return nullptr;
}

bool ScreenForm::eventFilter(QObject *watched, QEvent *e)
{
    // The filter sees the events of every object in the application, so the type test comes first
    // to discard nearly all of them cheaply.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    // Other windows, including dialogs opened on top of this one, are left to their own filters.
    if (!w || w->window() != this || !isVisible())
        return false;
    // Only the control the key is typed in: a key that control ignores travels up to
    // its parents and must not be seen twice.
    if (w != focusWidget() && !(w == this && !focusWidget()))
        return false;
    auto *k = static_cast<QKeyEvent *>(e);

    // A control's own menu takes its short-cuts before the screen's.
    if (QAction *a = acaoDoControle(w, k)) {
        // Qt asks with ShortcutOverride before it looks for a matching short-cut. Accepting it
        // makes Qt send the key as an ordinary KeyPress, and only that second event triggers the
        // action, so one press runs it once and the screen's short-cut stays silent.
        e->accept();
        if (e->type() == QEvent::KeyPress)
            a->trigger();
        return true;
    }
    if (e->type() != QEvent::KeyPress || !m_keyPreview)
        return false;
    QChar key = caractereDe(k);
    if (key.isNull())
        return false;
    guard::run([&] { FormKeyPress(w, key); });
    // Returning true stops the event, so the control does not receive a key that the handler set
    // to null.
    return key.isNull();
}

// ---------------------------------------------------------------------------------
// Shared parts

namespace form5 {

// Builds the strip as three stacked rows in a layout without margins or gaps; only ToolBar1
// stretches when the strip is made taller.
BarraFerramentas criaBarra(QWidget *parent)
{
    BarraFerramentas b;
    b.Panel_ToolBar = new QFrame(parent);
    b.Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    b.Panel_ToolBar->setMinimumHeight(37);
    pintaFundo(b.Panel_ToolBar, Qt::white);
    auto *v = new QVBoxLayout(b.Panel_ToolBar);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    b.Panel_TopToolBar = new QFrame(b.Panel_ToolBar);
    b.Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    b.Panel_TopToolBar->setFixedHeight(5);
    pintaFundo(b.Panel_TopToolBar, Qt::white);
    v->addWidget(b.Panel_TopToolBar);

    b.ToolBar1 = new QFrame(b.Panel_ToolBar);
    b.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    b.ToolBar1->setMinimumHeight(30);
    pintaFundo(b.ToolBar1, Qt::white);
    b.botoes = new QHBoxLayout(b.ToolBar1);
    b.botoes->setContentsMargins(0, 0, 0, 0);
    b.botoes->setSpacing(0);
    // The stretch is added first and must stay last in the row: poeNaBarra inserts before the last
    // item, which keeps the buttons packed to the left.
    b.botoes->addStretch(1);
    v->addWidget(b.ToolBar1, 1);

    b.Bevel_Panel = new QFrame(b.Panel_ToolBar);
    b.Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    b.Bevel_Panel->setFrameShape(QFrame::HLine);
    b.Bevel_Panel->setFrameShadow(QFrame::Sunken);
    b.Bevel_Panel->setFixedHeight(3);
    v->addWidget(b.Bevel_Panel);
    return b;
}

// Installs the root layout on `tela`, which must not have a layout yet, so this is called once per
// screen. The body gets all the height the strip leaves free.
Moldura criaMoldura(QWidget *tela, const QMargins &margensCorpo, QFrame *envoltorio)
{
    auto *raiz = new QVBoxLayout(tela);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    Moldura m;
    // The strip must be a child of the wrapper when there is one, since the wrapper's own layout
    // places it.
    m.barra = criaBarra(envoltorio ? static_cast<QWidget *>(envoltorio) : tela);
    if (envoltorio) {
        auto *topo = new QVBoxLayout(envoltorio);
        topo->setContentsMargins(0, 0, 0, 4);
        topo->addWidget(m.barra.Panel_ToolBar);
        raiz->addWidget(envoltorio);
    } else {
        raiz->addWidget(m.barra.Panel_ToolBar);
    }
    m.corpo = new QVBoxLayout;
    m.corpo->setContentsMargins(margensCorpo);
    raiz->addLayout(m.corpo, 1);
    return m;
}

void fundoDeTela(QWidget *tela, const QColor &texto)
{
    // Only the colour roles named here change; an invalid `texto`, the default, keeps the caption
    // colour already in the palette.
    QPalette p = tela->palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    if (texto.isValid())
        p.setColor(QPalette::WindowText, texto);
    tela->setPalette(p);
}

namespace {
// Tool bar items go before the stretch that closes the row.
void poeNaBarra(const BarraFerramentas &barra, QWidget *w) { barra.botoes->insertWidget(barra.botoes->count() - 1, w); }
} // namespace

QToolButton *criaBotao(const BarraFerramentas &barra, const QString &name, QStyle::StandardPixmap glyph, int width,
                       bool glyphAbove)
{
    auto *b = new QToolButton(barra.ToolBar1);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus); // a speed button never takes the focus from the editor
    b->setToolButtonStyle(glyphAbove ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    b->setIcon(b->style()->standardIcon(glyph));
    b->setIconSize(QSize(16, 16));
    // The width does not follow the caption, so a longer translated text has to fit in the width
    // the caller chose.
    b->setFixedWidth(width);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    QPalette p = b->palette();
    // Both roles are set so that the caption is navy whichever of them the style draws it with.
    p.setColor(QPalette::ButtonText, Marinho);
    p.setColor(QPalette::WindowText, Marinho);
    b->setPalette(p);
    poeNaBarra(barra, b);
    return b;
}

QFrame *criaSeparador(const BarraFerramentas &barra, const QString &name, int width, bool divider)
{
    auto *s = new QFrame(barra.ToolBar1);
    s->setObjectName(name);
    s->setFixedWidth(width);
    if (divider) {
        s->setFrameShape(QFrame::VLine);
        s->setFrameShadow(QFrame::Sunken);
    }
    poeNaBarra(barra, s);
    return s;
}

QAction *criaItem(QWidget *screen, QMenu *menu, const QString &name, const QKeySequence &shortcut)
{
    // The screen is the parent because QMenu::addAction() does not take ownership: deleting the
    // menu leaves the action alive.
    auto *a = new QAction(screen);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    menu->addAction(a);
    return a;
}

QAction *criaSeparadorMenu(QWidget *screen, QMenu *menu, const QString &name)
{
    auto *a = new QAction(screen);
    a->setObjectName(name);
    a->setSeparator(true);
    menu->addAction(a);
    return a;
}

Restricoes LeRestricoes()
{
    db::Query q;
    q.setObjectName(QStringLiteral("Q_Restricoes"));
    q.setSql(QStringLiteral("SELECT coalesce(pkg_quira.get_no_insert(),0) NO_INSERT, "
                            "coalesce(pkg_quira.get_no_update(),0) NO_UPDATE, "
                            "coalesce(pkg_quira.get_no_delete(),0) NO_DELETE"));
    q.open();
    auto proibido = [&q](const char *coluna) {
        // The comparison is made while `q` is still open, and only plain flags leave the function.
        const db::Field &f = q.fieldByName(QLatin1String(coluna));
        return !f.isNull() && f.asFloat() == 1.0;
    };
    Restricoes r;
    r.NO_Insert = proibido("NO_INSERT");
    r.NO_Update = proibido("NO_UPDATE");
    r.NO_Delete = proibido("NO_DELETE");
    return r;
}

// Works on its own copy of the lines. With the lines SELECT, WHERE marker, ORDER BY marker and an
// ordering by A, a call for B finds the marker at index 2, keeps the first two lines and appends
// the marker and the ordering by B. The result has four lines again, so repeated sorting does not
// make the text grow.
QStringList sqlOrdenada(QStringList sql, const QString &fieldName, const QString &direcao)
{
    const QString where = QLatin1String(MarcadorWhere);
    const QString orderBy = QLatin1String(MarcadorOrderBy);
    // Only the markers are recognised, so a query that brings its own ORDER BY needs the marker on
    // a line before it to have it replaced.
    const bool temWhere = sql.join(QLatin1Char('\n')).contains(where);
    int ultima = -1;
    for (int i = 0; i < sql.size(); ++i)
        if (sql.at(i).contains(orderBy))
            ultima = i;
    // The ordering part is the ORDER BY marker and everything after it; a marker on
    // the first line cannot start one.
    if (ultima > 0)
        sql = sql.mid(0, ultima);
    if (!temWhere)
        sql << where;
    sql << orderBy;
    QString linha = QStringLiteral("ORDER BY ") + db::quoteIdentifier(fieldName);
    // The direction goes in as given, without quoting, so it must be a valid SQL keyword.
    if (!direcao.isEmpty())
        linha += QLatin1Char(' ') + direcao;
    sql << linha;
    return sql;
}

void ordenaPorColuna(db::Query &query, const QString &fieldName, const QString &direcao)
{
    BusyCursor ampulheta;
    // The server knows the column by the name it gave it (its letter case included).
    QString nome = fieldName;
    // The field is looked up while the query still has its old SQL; a name it does not know is
    // used as passed.
    if (const db::Field *f = query.findField(fieldName))
        nome = f->fieldName();
    query.setSql(sqlOrdenada(query.sql(), nome, direcao));
    // A failure here passes to the caller, with the new SQL already set in the query.
    query.open();
}

void ordenaPelaColuna(GridColumn *column)
{
    DBGrid *grid = column ? column->grid() : nullptr;
    db::Query *q = grid ? grid->dataSet() : nullptr;
    // A column without a grid, or a grid without a query, makes the click do nothing.
    if (!q)
        return;
    ordenaPorColuna(*q, column->fieldName());
}

} // namespace form5

// ---------------------------------------------------------------------------------
// TF_Global_Form5

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : ScreenForm(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    // The window flags are set before the first showing, because changing them on a visible window
    // hides it.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    form5::fundoDeTela(this, Qt::white);
    const form5::Moldura moldura = form5::criaMoldura(this, QMargins(6, 6, 6, 6));
    m_barra = moldura.barra;
    // This has to come before the separator is created, which uses ToolBar1 as its parent.
    m_barra.entrega(Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    Corpo = moldura.corpo;
    BarraBotoes = m_barra.botoes;
    Panel_Separator_1 = new QFrame(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedWidth(1);
    pintaFundo(Panel_Separator_1, Qt::white);
    // Index 0 puts the separator ahead of the stretch, so buttons added later stand to its right.
    BarraBotoes->insertWidget(0, Panel_Separator_1);

    // During construction this reaches this class's version only, which is why each derived
    // constructor calls its own again.
    retranslateUi();
}

// A placeholder title; a derived screen sets its own after calling this one.
void TF_Global_Form5::retranslateUi() { setWindowTitle(tr("<Inserir um Título>")); }
