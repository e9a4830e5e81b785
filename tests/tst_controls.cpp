/*
 * Checks how the data-aware editors behave between a user's keystrokes and the record behind them.
 * Most tests build a Screen, which creates its table in the test database, opens a query on it and
 * binds editors to that query through one data source, and then drive them with real key, click
 * and focus events. Text editors hold what was typed as pending and write it to the field when the
 * focus leaves, before their onExit hook runs; check boxes, radio groups and bound combos write at
 * once. The tests compare three things that can differ: the text on screen, the value in the field
 * and the widget that has the focus. Screens have to be shown and active before focus is checked.
 */
#include "ModuleFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/Values.h"
#include "framework/U_QUIRA.h"
#include "framework/Abort.h"
#include "framework/DBControls.h"
#include "framework/DataSource.h"
#include "framework/Keyboard.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A small screen over a fixture table of the test's own database: a query with two
// rows, a data source, and whatever editors a test puts on it.
struct Screen {
    // Declared first, so it is built before the query and destroyed after it: the window, which
    // owns the layout, query and data source as children, goes away while the fixture still
    // exists. The three pointers below need the window, so this order must stay.
    ModuleFixture f;
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    db::Query *q = new db::Query(&window);
    DataSource *ds = new DataSource(&window, q);

    // Creates and loads three records with distinct roles. Record 1 has every field filled, record
    // 2 holds the nulls and the second value of each pair (N, 2, 0), and record 3 holds values
    // that match no option (X, 7, null). Tests reach them with next() and rely on the order by id.
    Screen()
    {
        f.exec("create table tst_controles (id numeric primary key, descricao varchar(40), quantidade numeric(12,3),"
               " data timestamp(0), prioridade varchar(1), tipo numeric, obs varchar(1024), ativo numeric(1))");
        f.exec("insert into tst_controles values"
               " (1, 'PARAFUSO', 10, '2024-03-05', 'S', 1, 'primeira', 1),"
               " (2, 'PORCA', null, null, 'N', 2, null, 0),"
               " (3, 'ARRUELA', 3, '2024-01-31', 'X', 7, 'terceira', null)");
        q->setSql("select id, descricao, quantidade, data, prioridade, tipo, obs, ativo from tst_controles order by id");
        // No test applies the updates: what post() keeps is read back by scrolling this same open
        // query, never by querying the table again.
        q->setCachedUpdates(true);
        q->open();
    }

    // Puts the widget in the layout and binds it when a field is named. Without a field it stays
    // unbound, as the plain QLineEdit that serves as the next stop for the focus. A widget may be
    // passed twice, first to place it and then to bind it once configured; the second addWidget
    // moves it to the end of the layout.
    template <typename W> W *add(W *w, const QString &field = {})
    {
        layout->addWidget(w);
        if (auto *c = dynamic_cast<DataControl *>(w); c && !field.isEmpty()) {
            c->setDataSource(ds);
            c->setDataField(field);
        }
        return w;
    }

    // QApplication::focusWidget() is null while no window of the application is active, so tests
    // about focus call this after adding their widgets and before typing.
    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Reads the field, not the editor, so a pending text does not show here. Null comes out as an
    // empty string, numbers with a decimal comma and dates as dd/MM/yyyy.
    QString value(const QString &field) { return db::textOf(q->fieldByName(field).value()); }
};

// Gives the text a user sees, in the same form as Screen::value(). The date editor goes first
// because it is asked for its date instead of its raw text. Whatever is neither date nor memo must
// be a QLineEdit, as the last cast is unchecked.
QString shown(QWidget *w)
{
    if (auto *d = qobject_cast<DBDateEdit *>(w))
        return d->isEmpty() ? QString() : d->date().toString("dd/MM/yyyy");
    if (auto *m = qobject_cast<DBMemo *>(w))
        return m->toPlainText();
    return static_cast<QLineEdit *>(w)->text();
}

// Replaces the editor's text by typing, as a user would.
void typeInto(QWidget *w, const QString &keys)
{
    // Taking the focus here makes the editor that had it leave, so its exit hook may run before
    // the first key is sent.
    w->setFocus(Qt::OtherFocusReason);
    if (auto *m = qobject_cast<DBMemo *>(w)) {
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Delete);
    } else {
        auto *e = static_cast<QLineEdit *>(w);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        // Typing into a masked date starts at the cursor, so it has to be at the first position
        // for \"01022024\" to fill day, month and year.
        QTest::keyClick(e, Qt::Key_Home);
    }
    // With empty keys nothing is sent here, which leaves the editor just emptied; the \"emptied is
    // null\" rows use that.
    QTest::keyClicks(w, keys);
}

} // namespace

class tst_Controls : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function and each data row. The test's Screen, a local, is
    // already destroyed by then, hence the static call.
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void editorWritesOnExitAndReloadsOnScroll_data();
    void editorWritesOnExitAndReloadsOnScroll();
    void refusedValueKeepsTheFocus_data();
    void refusedValueKeepsTheFocus();
    void exitHookRunsOncePerExit();
    void abortedExitKeepsTheFocus();
    void messageWindowDuringExitStartsNoOtherExit();
    void noExitWhenTheWindowLosesTheFocus();
    void autoEditOffRefusesTyping();
    void upperCaseEditor();
    void checkBoxValues_data();
    void checkBoxValues();
    void radioGroupValues();
    void memoLimitAndNewLine();
    void dateEditorEmptyAndUnbound();
    void textLabelFollowsItsField();
    void longTextLabelIsCutNotClipped();
    void lookupComboBox();
    void f3ClicksTheSearchButton();
    void enterMovesToTheNextControl();
    void habilitaControlesTreatsEditors();
};

// The columns first and second are what the fixture's records 1 and 2 show for the field; an empty
// second stands for a null.
void tst_Controls::editorWritesOnExitAndReloadsOnScroll_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");  // the field's text form after the exit
    QTest::addColumn<QString>("first");    // shown on the first record
    QTest::addColumn<QString>("second");   // shown on the second record
    QTest::newRow("edit, text") << "edit" << "descricao" << "CHAVE" << "CHAVE" << "PARAFUSO" << "PORCA";
    QTest::newRow("edit, number") << "edit" << "quantidade" << "12,5" << "12,5" << "10" << "";
    QTest::newRow("edit, emptied is null") << "edit" << "quantidade" << "" << "" << "10" << "";
    // Only digits are typed, as the editor supplies the slashes: 01022024 becomes 01/02/2024. In
    // the next row the year 24 is completed to 2024.
    QTest::newRow("date") << "date" << "data" << "01022024" << "01/02/2024" << "05/03/2024" << "";
    QTest::newRow("date, two-digit year") << "date" << "data" << "010224" << "01/02/2024" << "05/03/2024" << "";
    QTest::newRow("date, emptied is null") << "date" << "data" << "" << "" << "05/03/2024" << "";
    QTest::newRow("memo") << "memo" << "obs" << "outra" << "outra" << "primeira" << "";
}

// Follows one value through its whole path: typed and pending, written on exit, posted, scrolled
// away from and loaded again.
void tst_Controls::editorWritesOnExitAndReloadsOnScroll()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Screen s;
    QWidget *editor = kind == "edit" ? static_cast<QWidget *>(new DBEdit)
        : kind == "date"             ? static_cast<QWidget *>(new DBDateEdit)
                                     : static_cast<QWidget *>(new DBMemo);
    s.add(editor, field);
    auto *next = s.add(new QLineEdit);
    s.show();

    QCOMPARE(shown(editor), first);
    typeInto(editor, typed);
    // The first keystroke puts the record into edit state; the field changes at the exit.
    QCOMPARE(s.q->state(), db::Query::State::Edit);
    QCOMPARE(s.value(field), first);
    QCOMPARE(dynamic_cast<DataControl *>(editor)->hasPendingChange(), true);
    // Moving the focus by code delivers the focus events before setFocus() returns, so the field
    // can be checked on the lines below without waiting.
    next->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(s.value(field), written);
    QVERIFY(!dynamic_cast<DataControl *>(editor)->hasPendingChange());

    s.q->post();
    s.q->next();
    QCOMPARE(shown(editor), second);
    // Coming back to record 1 reloads the editor from the field, which shows that the typed value
    // was kept by the record and not merely left in the widget.
    s.q->first();
    QCOMPARE(shown(editor), written);
}

// The column is numeric(12,3), which leaves 9 digits before the decimal point; 123456789012 has
// 12. February 2024 has 29 days, so the 31st does not exist. Four digits fill day and month and
// leave the year blank, which is the text '01/02/' in the message.
void tst_Controls::refusedValueKeepsTheFocus_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    // Letters never get into a number field; a number too large for the column is refused.
    QTest::newRow("too large a number") << "edit" << "quantidade" << "123456789012"
                                        << "O número 123456789012 é grande demais para este campo.";
    QTest::newRow("no such day") << "date" << "data" << "31022024" << "'31/02/2024' não é uma data válida.";
    QTest::newRow("incomplete date") << "date" << "data" << "0102" << "'01/02/' não é uma data válida.";
}

// A value is converted before the exit hook is called. When the conversion fails the error is
// reported, the hook does not run, the field keeps its old value and the editor keeps both the
// focus and the pending text.
void tst_Controls::refusedValueKeepsTheFocus()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    Screen s;
    QWidget *editor = kind == "edit" ? static_cast<QWidget *>(new DBEdit) : new DBDateEdit;
    auto *control = dynamic_cast<DataControl *>(editor);
    int exits = 0;
    control->onExit = [&] { ++exits; };
    s.add(editor, field);
    auto *next = s.add(new QLineEdit);
    s.show();
    const QString before = s.value(field);

    typeInto(editor, typed);
    QTest::keyClick(editor, Qt::Key_Tab);
    // tomaErros() hands over the errors reported so far, so the expected one is consumed here,
    // before cleanup() looks for leftovers.
    QCOMPARE(s.f.tomaErros(), QStringList{error});
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(exits, 0);
    QCOMPARE(s.value(field), before);
    QVERIFY(control->hasPendingChange());

    // Corrected, it leaves.
    typeInto(editor, kind == "edit" ? "12" : "28022024");
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    // The refused attempt did not count: this is the first run of the hook.
    QCOMPARE(exits, 1);
    QCOMPARE(s.value(field), kind == "edit" ? QString("12") : QString("28/02/2024"));
}

// Counts exits on both sides of a move, with a message raised inside the hook, to show that one
// departure gives one call.
void tst_Controls::exitHookRunsOncePerExit()
{
    Screen s;
    auto *code = s.add(new DBEdit, "descricao");
    auto *next = s.add(new DBEdit, "quantidade");
    int exits = 0, nextExits = 0;
    QString seen;
    code->onExit = [&] {
        ++exits;
        seen = s.value("descricao"); // the field is written before the handler runs
        UiServices::instance().message("Conferido", UiServices::Kind::Information);
    };
    next->onExit = [&] { ++nextExits; };
    s.show();

    typeInto(code, "BUCHA");
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(exits, 1);
    QCOMPARE(seen, QString("BUCHA"));
    QCOMPARE(s.f.ui->messages(), QStringList{"Conferido"});
    QCOMPARE(QApplication::focusWidget(), next);
    // The second editor has received the focus but not left it, so its own hook has not run yet.
    QCOMPARE(nextExits, 0);

    // Leaving without typing is an exit too; coming back and leaving again, another.
    code->setFocus(Qt::BacktabFocusReason);
    // Moving back makes the second editor leave with nothing typed, and its hook still runs.
    QCOMPARE(nextExits, 1);
    next->setFocus(Qt::TabFocusReason);
    QCOMPARE(exits, 2);
    QCOMPARE(s.f.ui->messages().size(), 2);
}

// Throwing Abort from the hook cancels the departure. It adds no message of its own: the list
// holds just the one the handler raised, and a later accepted value leaves it at one.
void tst_Controls::abortedExitKeepsTheFocus()
{
    Screen s;
    auto *code = s.add(new DBEdit, "descricao");
    auto *next = s.add(new DBEdit);
    int exits = 0;
    code->onExit = [&] {
        ++exits;
        if (s.value("descricao") != "PORCA") {
            UiServices::instance().message("Material não cadastrado!", UiServices::Kind::Warning);
            throw Abort();
        }
    };
    s.show();

    typeInto(code, "XYZ");
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(exits, 1);
    QCOMPARE(s.f.ui->messages(), QStringList{"Material não cadastrado!"});
    QCOMPARE(QApplication::focusWidget(), code);

    typeInto(code, "PORCA");
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(exits, 2);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(s.f.ui->messages().size(), 1);
}

// A message box takes the focus from the screen while the exit handler runs and
// gives it back: neither that nor putting the focus back starts another exit.
void tst_Controls::messageWindowDuringExitStartsNoOtherExit()
{
    Screen s;
    auto *code = s.add(new DBEdit, "descricao");
    auto *next = s.add(new DBEdit, "quantidade");
    int exits = 0, nextExits = 0;
    code->onExit = [&] {
        ++exits;
        // A real top-level window takes the activation, so the editor gets the same focus events
        // as with a message box on screen.
        QWidget box;
        box.show();
        QApplication::setActiveWindow(&box);
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.close();
        // The screen has to be active again before Abort is thrown, otherwise focusWidget() could
        // not report the editor as focused afterwards.
        QApplication::setActiveWindow(&s.window);
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        throw Abort();
    };
    next->onExit = [&] { ++nextExits; };
    s.show();

    typeInto(code, "XYZ");
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(exits, 1);
    QCOMPARE(nextExits, 0);
    QCOMPARE(QApplication::focusWidget(), code);
    // Abort keeps the focus but does not undo the write: the field was set before the hook ran and
    // stays XYZ.
    QCOMPARE(s.value("descricao"), QString("XYZ"));

    // With a hook that accepts, Tab leaves although nothing new was typed, so the aborted exit
    // left no state that blocks the next one.
    code->onExit = [&] { ++exits; };
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(exits, 2);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(nextExits, 0);
}

// Losing the window's activation is not an exit: the editor remains the window's focus widget, its
// text stays pending, and the hook waits for a real move to another control.
void tst_Controls::noExitWhenTheWindowLosesTheFocus()
{
    Screen s;
    auto *code = s.add(new DBEdit, "descricao");
    s.add(new QLineEdit);
    int exits = 0;
    code->onExit = [&] { ++exits; };
    s.show();
    typeInto(code, "OUTRA");

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&s.window);
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(exits, 0);
    QCOMPARE(code->text(), QString("OUTRA")); // still pending, not lost

    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(exits, 1);
    QCOMPARE(s.value("descricao"), QString("OUTRA"));
}

void tst_Controls::autoEditOffRefusesTyping()
{
    Screen s;
    // With automatic editing off, a keystroke or click no longer puts a browsing record into edit
    // state, so both editors have to fall back to the field's value.
    s.ds->setAutoEdit(false);
    auto *code = s.add(new DBEdit, "descricao");
    auto *check = s.add(new DBCheckBox, "ativo");
    s.show();
    typeInto(code, "X");
    QCOMPARE(code->text(), QString("PARAFUSO"));
    QCOMPARE(s.q->state(), db::Query::State::Browse);
    check->click();
    // The click is undone on screen as well, so the box still agrees with the field's 1.
    QVERIFY(check->isChecked());
    QCOMPARE(s.value("ativo"), QString("1"));

    // In edit state the same typing goes through.
    s.q->edit();
    typeInto(code, "X");
    check->click();
    QCOMPARE(s.value("ativo"), QString("0"));
    // click() does not move the focus, so the typed X is still pending until this line makes the
    // text editor leave.
    check->setFocus();
    QCOMPARE(s.value("descricao"), QString("X"));
}

void tst_Controls::upperCaseEditor()
{
    Screen s;
    auto *e = s.add(new DBEdit, "descricao");
    e->setCharCase(DBEdit::CharCase::Upper);
    e->setMaxLength(6);
    auto *next = s.add(new QLineEdit);
    s.show();
    typeInto(e, "lote de marco");
    // The limit counts the space: the first six characters of \"lote de marco\" are \"lote d\",
    // and they are in upper case in the editor itself before the exit writes them.
    QCOMPARE(e->text(), QString("LOTE D"));
    next->setFocus();
    QCOMPARE(s.value("descricao"), QString("LOTE D"));
}

// For both fields record 1 holds the checked value, record 2 the unchecked one and record 3
// neither.
void tst_Controls::checkBoxValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("checkedValue");
    QTest::addColumn<QString>("uncheckedValue");
    QTest::newRow("S/N text") << "prioridade" << "S" << "N";
    QTest::newRow("1/0 number") << "ativo" << "1" << "0";
}

void tst_Controls::checkBoxValues()
{
    QFETCH(QString, field);
    QFETCH(QString, checkedValue);
    QFETCH(QString, uncheckedValue);
    Screen s;
    auto *check = s.add(new DBCheckBox("Prioridade Compra"));
    // The two values are set before the box is bound, so its first load already compares the field
    // with them.
    check->setValueChecked(checkedValue);
    check->setValueUnchecked(uncheckedValue);
    s.add(check, field);
    s.show();

    QVERIFY(check->isChecked());
    check->click(); // written at once
    QCOMPARE(s.q->state(), db::Query::State::Edit);
    QCOMPARE(s.value(field), uncheckedValue);
    check->click();
    QCOMPARE(s.value(field), checkedValue);
    s.q->post();

    s.q->next();
    QVERIFY(!check->isChecked());
    s.q->next(); // neither value ("X", null): unchecked
    QVERIFY(!check->isChecked());
    // From a value that matches neither option, a click goes to checked, and it starts the edit
    // again after the post above.
    check->click();
    QCOMPARE(s.value(field), checkedValue);
}

void tst_Controls::radioGroupValues()
{
    Screen s;
    auto *group = s.add(new DBRadioGroup);
    // Labels and stored values are paired by position: index 0 is \"Estoque\" with 1, index 1 is
    // \"Aplicação Direta\" with 2.
    group->setItems({"Estoque", "Aplicação Direta"}, {"1", "2"});
    group->setColumns(2);
    s.add(group, "tipo");
    QString atClick;
    int clicks = 0;
    connect(group, &DBRadioGroup::clicked, group, [&] {
        ++clicks;
        atClick = s.value("tipo");
    });
    s.show();

    QCOMPARE(group->property("habilitaControles").toString(), QString("group"));
    QCOMPARE(group->itemIndex(), 0);
    QCOMPARE(group->value(), QString("1"));
    group->button(1)->click();
    QCOMPARE(clicks, 1);
    QCOMPARE(atClick, QString("2")); // written before the click handler runs
    QCOMPARE(group->value(), QString("2"));
    s.q->post();

    s.q->next();
    QCOMPARE(group->itemIndex(), 1);
    s.q->next(); // 7: no item
    QCOMPARE(group->itemIndex(), -1);
    QVERIFY(!group->button(0)->isChecked() && !group->button(1)->isChecked());
    // Setting the field by code moves the group.
    s.q->edit();
    s.q->fieldByName("tipo").setValue(1);
    QCOMPARE(group->itemIndex(), 0);
    // Scrolling and setting the field by code move the selection without emitting clicked, so the
    // count stays at the single user click.
    QCOMPARE(clicks, 1);
}

void tst_Controls::memoLimitAndNewLine()
{
    Screen s;
    // Installed to show that the memo is exempt from it: Return must still reach the memo as a new
    // line.
    new EnterAsTab(&s.window);
    auto *memo = s.add(new DBMemo, "obs");
    memo->setMaxLength(8);
    auto *next = s.add(new QLineEdit);
    s.show();

    typeInto(memo, "abc");
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), memo); // Enter makes a new line here
    QTest::keyClicks(memo, "defghij");
    // The new line counts towards the limit of 8: 3 letters, 1 line break and \"defg\"; \"hij\" is
    // dropped.
    QCOMPARE(memo->toPlainText(), QString("abc\ndefg"));
    // A paste past the limit is cut too.
    memo->moveCursor(QTextCursor::Start);
    memo->insertPlainText("XYZ");
    // A full memo gives up the inserted text, not its own tail: XYZ at the start would make 11
    // characters, and the content stays as it was.
    QCOMPARE(memo->toPlainText(), QString("abc\ndefg"));

    // Tab leaves the memo instead of inserting a tab character.
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(s.value("obs"), QString("abc\ndefg"));
}

// Works without a screen or data source. An empty editor and an impossible date both give a null
// date(), so callers tell them apart with isEmpty(), or with checkedDate(), which returns null for
// empty and throws for the impossible one (April has 30 days).
void tst_Controls::dateEditorEmptyAndUnbound()
{
    DBDateEdit e;
    QCOMPARE(e.property("habilitaControles").toString(), QString("enable"));
    QVERIFY(e.isEmpty());
    QVERIFY(e.date().isNull());
    QVERIFY(e.checkedDate().isNull());
    e.setDate(QDate(2024, 12, 25));
    QCOMPARE(e.text(), QString("25/12/2024"));
    QCOMPARE(e.date(), QDate(2024, 12, 25));
    e.setText("31/04/2024");
    QVERIFY(!e.isEmpty());
    QVERIFY(e.date().isNull());
    QVERIFY_THROWS_EXCEPTION(db::Error, e.checkedDate());
    e.clear();
    QVERIFY(e.isEmpty());
}

// A name wider than its room is cut with "…" on screen and kept whole as its text and
// tool tip; a layout may narrow it.
void tst_Controls::longTextLabelIsCutNotClipped()
{
    DBText label;
    label.setText(QStringLiteral("ROLAMENTO RÍGIDO DE ESFERAS 6205 2RS COM VEDAÇÃO DUPLA"));
    QVERIFY(label.minimumSizeHint().width() < label.sizeHint().width() / 4);
    // At its preferred width the whole text fits; at a third of it the label has to cut, while
    // text() still returns the full name.
    label.resize(label.sizeHint());
    QVERIFY(!label.cortado());
    label.resize(label.sizeHint().width() / 3, label.sizeHint().height());
    QVERIFY(label.cortado());
    QCOMPARE(label.text(), QStringLiteral("ROLAMENTO RÍGIDO DE ESFERAS 6205 2RS COM VEDAÇÃO DUPLA"));
}

void tst_Controls::textLabelFollowsItsField()
{
    Screen s;
    auto *label = s.add(new DBText, "quantidade");
    QCOMPARE(label->text(), QString("10"));
    // Setting the format is followed by a scroll before the label is checked again, so the new
    // form is seen on the reload of record 1.
    s.q->fieldByName("quantidade").setDisplayFormat("###,##0.00");
    s.q->next();
    QCOMPARE(label->text(), QString()); // null
    s.q->first();
    QCOMPARE(label->text(), QString("10,00"));
    s.q->edit();
    s.q->fieldByName("quantidade").setValue(1234.5);
    // The format is written with a comma for thousands and a point for decimals, but the output
    // uses the Brazilian separators: 1234.5 becomes 1.234,50.
    QCOMPARE(label->text(), QString("1.234,50"));
    s.q->cancel();
    QCOMPARE(label->text(), QString("10,00"));
    // While the dataset's controls are disabled the label waits.
    s.q->disableControls();
    // The query moves to record 3 while the label keeps record 1's text; enableControls() then
    // brings it up to date in one step.
    s.q->last();
    QCOMPARE(label->text(), QString("10,00"));
    s.q->enableControls();
    QCOMPARE(label->text(), QString("3,00"));
    s.q->close();
    QCOMPARE(label->text(), QString());
}

// One list source serves two combos. The unbound one is tied to the list's current row in both
// directions, while the bound one follows its record's field and ignores where the list stands.
// The codes 1, 2 and 7 match the tipo of the three fixture records.
void tst_Controls::lookupComboBox()
{
    Screen s;
    s.f.exec("create table tst_empresas (codigo numeric, razao_social varchar(40))");
    s.f.exec("insert into tst_empresas values (1, '(01) MATRIZ'), (2, '(02) FILIAL'), (7, '(07) DEPOSITO')");
    auto *empresas = new db::Query(&s.window);
    empresas->setSql("select codigo, razao_social from tst_empresas order by codigo");
    empresas->open();
    auto *lista = new DataSource(&s.window, empresas);

    // Unbound: the combo chooses the list's current row.
    auto *combo = s.add(new DBLookupComboBox);
    combo->setListSource(lista);
    combo->setKeyField("codigo");
    combo->setListField("razao_social");
    // Bound: the chosen key goes into the record's field.
    auto *bound = s.add(new DBLookupComboBox, "tipo");
    bound->setListSource(lista);
    bound->setKeyField("codigo");
    bound->setListField("razao_social");
    QSignalSpy closeUps(combo, &DBLookupComboBox::closeUp);
    s.show();

    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QString("(01) MATRIZ"));
    QCOMPARE(bound->currentText(), QString("(01) MATRIZ")); // tipo 1
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    // recNo() counts from 0, so 1 is the second row, whose codigo is 2.
    QCOMPARE(empresas->recNo(), 1);
    QCOMPARE(combo->keyValue().toDouble(), 2.0);
    QCOMPARE(bound->currentText(), QString("(01) MATRIZ")); // follows its own field
    empresas->last();
    QCOMPARE(combo->currentText(), QString("(07) DEPOSITO"));

    bound->setFocus();
    QTest::keyClick(bound, Qt::Key_Down);
    // The choice reaches the field at once, without the combo losing the focus.
    QCOMPARE(s.value("tipo"), QString("2"));
    s.q->post();
    s.q->next(); // tipo 2
    QCOMPARE(bound->currentText(), QString("(02) FILIAL"));
    s.q->next(); // tipo 7
    QCOMPARE(bound->currentText(), QString("(07) DEPOSITO"));

    combo->showPopup();
    combo->hidePopup();
    // The spy has been listening since before the key presses, so a total of 1 means that choosing
    // with the arrow key emits no closeUp. The check retries because the signal may come through
    // the event loop.
    QTRY_COMPARE(closeUps.size(), 1);
}

void tst_Controls::f3ClicksTheSearchButton()
{
    Screen s;
    auto *code = s.add(new DBEdit, "descricao");
    auto *button = s.add(new QPushButton("..."));
    code->setSearchButton(button);
    QSignalSpy clicks(button, &QPushButton::clicked);
    s.show();
    code->setFocus();
    QTest::keyClick(code, Qt::Key_F3);
    QCOMPARE(clicks.size(), 1);
    // F3 acts as a click on the button, so a disabled button makes the key do nothing, though the
    // link between the two remains.
    button->setEnabled(false);
    QTest::keyClick(code, Qt::Key_F3);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(code->searchButton(), button);
}

void tst_Controls::enterMovesToTheNextControl()
{
    Screen s;
    // Enter acts like Tab along the order in which the controls are added below, so that order is
    // part of the test. It runs the exit path too: the first Return writes ROSCA and calls the
    // hook.
    new EnterAsTab(&s.window);
    auto *a = s.add(new DBEdit, "descricao");
    auto *b = s.add(new DBDateEdit, "data");
    auto *check = s.add(new DBCheckBox, "ativo");
    auto *memo = s.add(new DBMemo, "obs");
    auto *table = s.add(new QTableView);
    QStandardItemModel model(2, 3);
    table->setModel(&model);
    // With column 1 hidden, Return goes from column 0 to 2 and then wraps to 0 of the same row; it
    // does not go down to another row.
    table->setColumnHidden(1, true);
    int exits = 0;
    a->onExit = [&] { ++exits; };
    s.show();

    typeInto(a, "ROSCA");
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), b);
    QCOMPARE(exits, 1);
    QCOMPARE(s.value("descricao"), QString("ROSCA"));
    QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), check);
    QTest::keyClick(check, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), memo);
    QVERIFY(memo->toPlainText().contains('\n'));

    // A plain table view: the next visible column, wrapping; the focus stays.
    table->setFocus();
    table->setCurrentIndex(model.index(1, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(table->currentIndex(), model.index(1, 2));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(table->currentIndex(), model.index(1, 0));
    QCOMPARE(QApplication::focusWidget(), table);

    // Ctrl+Enter is no Enter.
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), a);
}

// Disabling treats editors by kind: a text edit becomes read-only but stays enabled, so its text
// can still be focused and selected, while the others are disabled outright. The radio group takes
// its buttons along in both directions.
void tst_Controls::habilitaControlesTreatsEditors()
{
    Screen s;
    auto *edit = s.add(new DBEdit, "descricao");
    auto *date = s.add(new DBDateEdit, "data");
    auto *group = s.add(new DBRadioGroup, "tipo");
    group->setItems({"Estoque", "Aplicação Direta"}, {"1", "2"});
    auto *memo = s.add(new DBMemo, "obs");
    auto *check = s.add(new DBCheckBox, "ativo");
    HabilitaControles(&s.window, false);
    QVERIFY(edit->isReadOnly() && edit->isEnabled());
    QVERIFY(!date->isEnabled());
    QVERIFY(!group->isEnabled() && !group->button(0)->isEnabled());
    QVERIFY(!memo->isEnabled());
    QVERIFY(!check->isEnabled());
    HabilitaControles(&s.window, true);
    QVERIFY(!edit->isReadOnly() && date->isEnabled() && group->button(1)->isEnabled() && memo->isEnabled());
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The moc include is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
