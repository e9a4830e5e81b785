#pragma once
#include <QDialog>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>
#include <functional>

class DBGrid;
class GridColumn;
class QAbstractButton;
class QAction;
class QFrame;
class QHBoxLayout;
class QKeySequence;
class QToolButton;
namespace db { class Query; }

// What a screen does when it is asked to close (the close handler may change it).
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// The form every screen of the module stands on: a QDialog (modal through exec(),
// modeless through show()) with the events the screens are written against.
//
// - Show: OnShow runs each time the screen is shown, through the handler guard; by
//   default it is FormShow. A screen may detach it (set it to null) and put it back.
// - Activation: FormActivate runs right after the show handler and whenever the
//   screen becomes the active window again.
// - Close: every way of closing (close(), Esc, reject(), done()) runs FormClose first;
//   the action caNone keeps the screen open, and so does an exception (the guard
//   reports it). caFree deletes the screen afterwards.
// - Keys: with keyPreview on, FormKeyPress sees every character key typed in any
//   control of the screen before the control does; setting Key to 0 swallows it.
//   Without it, FormKeyPress sees only the keys that reach the screen itself.
// - Popup menus: the screen's own (setPopupMenu) opens on a right click anywhere
//   on the screen and its short-cuts work everywhere on it; a control's own menu
//   (setControlPopupMenu) opens on that control, and its short-cuts win over the
//   screen's while the focus is inside that control.
// - Texts: retranslateUi() sets every caption and hint; each class calls it from its
//   constructor and the form calls it again on QEvent::LanguageChange. Overrides call
//   their base first.
//
// Creation and destruction are the constructors and destructors: each class's
// constructor is its creation handler (a base's runs first), each destructor its
// destruction handler.
class ScreenForm : public QDialog {
    Q_OBJECT
public:
    explicit ScreenForm(QWidget *parent = nullptr);
    ~ScreenForm() override;

    // The show handler (null: detached).
    std::function<void(QObject *Sender)> OnShow;

    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    QMenu *popupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu *menu);
    // Gives a control a popup menu of its own (the menu's actions are the screen's).
    void setControlPopupMenu(QWidget *control, QMenu *menu);

    // Runs the handlers bound to a button's click, whatever its enabled state, as a
    // menu entry that "clicks its button" does.
    static void clica(QAbstractButton *button);

    // Takes the focus away from the focused control of the screen; a data-aware
    // control writes its pending value into its field first (a refused value throws).
    void RetiraFoco();
    // Whether a control can take the focus now: it and its parents shown and enabled.
    bool podeFocar(QWidget *control) const;

    void done(int r) override;

    // Handlers of the form's events; a screen that replaces one calls the base's.
    virtual void FormShow(QObject *Sender);
    virtual void FormActivate(QObject *Sender);
    virtual void FormClose(QObject *Sender, TCloseAction &Action);
    virtual void FormKeyPress(QObject *Sender, QChar &Key);

protected:
    virtual void retranslateUi() {}
    // Whether the screen closes when its show handler fails (after the failure's
    // message): a list that could not read its rows must not stay up with its commands.
    virtual bool fechaSeMostrarFalhar() const { return false; }

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QAction *acaoDoControle(QObject *receiver, const QKeyEvent *k) const;
    bool m_keyPreview = false;
    bool m_closing = false;
    QPointer<QMenu> m_popupMenu;
    QList<QPair<QPointer<QWidget>, QPointer<QMenu>>> m_controlMenus;
    QMenu *menuDoControle(const QWidget *control) const;
};

// Parts shared by the base screens.
namespace form5 {

inline constexpr const char *MarcadorWhere = "/* Clausula WHERE */";
inline constexpr const char *MarcadorOrderBy = "/* Clausula ORDER BY */";

// The white tool strip at the top of a screen: Panel_ToolBar (37 px) with the 5 px
// strip Panel_TopToolBar, the tool bar ToolBar1 (30 px) and the bottom rule
// Bevel_Panel (3 px).
struct BarraFerramentas {
    QFrame *Panel_ToolBar = nullptr;
    QFrame *Panel_TopToolBar = nullptr;
    QFrame *ToolBar1 = nullptr;
    QFrame *Bevel_Panel = nullptr;
    QHBoxLayout *botoes = nullptr; // ToolBar1's layout, buttons left to right
    // Hands the strip's panels to a screen's members of the same names.
    void entrega(QFrame *&panelToolBar, QFrame *&panelTopToolBar, QFrame *&toolBar1, QFrame *&bevelPanel) const
    {
        panelToolBar = Panel_ToolBar;
        panelTopToolBar = Panel_TopToolBar;
        toolBar1 = ToolBar1;
        bevelPanel = Bevel_Panel;
    }
};
BarraFerramentas criaBarra(QWidget *parent);

// The frame every base screen stands on: the root layout, the tool strip on top
// (inside `envoltorio` when the screen wraps it in a panel of its own) and the body
// under it, where the derived screen puts its controls.
struct Moldura {
    BarraFerramentas barra;
    QVBoxLayout *corpo = nullptr;
};
Moldura criaMoldura(QWidget *tela, const QMargins &margensCorpo, QFrame *envoltorio = nullptr);
// The grey face of a screen; `texto`, when valid, is the colour of its captions.
void fundoDeTela(QWidget *tela, const QColor &texto = {});

// A flat speed button of a tool bar: bold navy caption, a glyph above the caption
// (or beside it), no focus of its own.
QToolButton *criaBotao(const BarraFerramentas &barra, const QString &name, QStyle::StandardPixmap glyph, int width,
                       bool glyphAbove = true);
// A gap of `width` pixels in the tool bar (a divider draws a line in it).
QFrame *criaSeparador(const BarraFerramentas &barra, const QString &name, int width, bool divider);
// A popup-menu entry owned by the screen. Its short-cut works once the screen holds
// the entry (QWidget::addAction) or the menu is a control's own (setControlPopupMenu).
QAction *criaItem(QWidget *screen, QMenu *menu, const QString &name, const QKeySequence &shortcut);
QAction *criaSeparadorMenu(QWidget *screen, QMenu *menu, const QString &name);

// The connected user's restrictions, read from the ERP with one query (a value of 1
// forbids; any other value, or null, allows). A database failure passes on.
struct Restricoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
Restricoes LeRestricoes();

// A query's SQL ordered by one of its columns: the lines from the last ORDER BY
// marker on (unless it is the first line) are dropped, the WHERE marker is appended
// when the text has none, then the ORDER BY marker and "ORDER BY" with the column's
// name quoted (and the direction, when one is given).
QStringList sqlOrdenada(QStringList sql, const QString &fieldName, const QString &direcao = {});
// Orders a query by a column with the hourglass shown: rewrites its SQL as above and
// opens it again (its parameter values stay). The column's name is taken from the
// query's own fields when it has one of that name.
void ordenaPorColuna(db::Query &query, const QString &fieldName, const QString &direcao = {});
// A title click on a grid's column: its query ordered by that column, ascending.
void ordenaPelaColuna(GridColumn *column);

} // namespace form5

// The common strip of the plain screens: the white tool bar at the top.
class TF_Global_Form5 : public ScreenForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QFrame *ToolBar1;
    QFrame *Panel_Separator_1;
    QFrame *Bevel_Panel;

protected:
    void retranslateUi() override;

    // The tool bar's buttons go here, left to right.
    QHBoxLayout *BarraBotoes;
    // Where a derived screen puts its controls, under the tool bar.
    QVBoxLayout *Corpo;
    form5::BarraFerramentas m_barra;
};
