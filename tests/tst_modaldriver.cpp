// The tests' modal driver itself: steps on nested dialogs in order, and every way a
// test could otherwise hang ends quickly, with the dialogs closed and a message that
// names the screen and the step.
#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
// A dialog whose button opens another one modally.
struct Dialogos {
    QDialog a;
    // A member that also has a as its parent: declared after a, it is destroyed first and leaves
    // a's child list, so a does not try to delete it. The order of the two must stay.
    QDialog b{&a};
    QPushButton *abreB = new QPushButton(QStringLiteral("B"), &a);
    Dialogos()
    {
        a.setObjectName(QStringLiteral("F_A"));
        b.setObjectName(QStringLiteral("F_B"));
        // exec() runs its own event loop, so a click on abreB returns after b has closed, not
        // before.
        QObject::connect(abreB, &QPushButton::clicked, &b, [this] { b.exec(); });
    }
};
} // namespace

class tst_ModalDriver : public QObject {
    Q_OBJECT
private slots:
    void nestedStepsInOrder();
    void endsWithoutHanging_data();
    void endsWithoutHanging();
};

// The step for F_A is still running when the step for F_B runs, inside the click that opens b. So
// passos gets A, then B, and "A again" once b is accepted and the click returns.
void tst_ModalDriver::nestedStepsInOrder()
{
    Dialogos d;
    QStringList passos;
    ModalDriver modal;
    modal.on(QStringLiteral("F_A"), QStringLiteral("opens B, then OK"), [&] {
        passos << QStringLiteral("A");
        d.abreB->click();
        passos << QStringLiteral("A again");
        d.a.accept();
    });
    modal.on<QDialog>(QStringLiteral("F_B"), QStringLiteral("OK"), [&](QDialog &b) {
        passos << QStringLiteral("B");
        b.accept();
    });
    QCOMPARE(modal.run([&] { return d.a.exec(); }), int(QDialog::Accepted));
    QCOMPARE(passos, (QStringList{"A", "B", "A again"}));
    QCOMPARE(modal.seen(), (QStringList{"F_A", "F_B"}));
    QVERIFY(modal.problems().isEmpty());
}

// What a test gets wrong, the driver's message about it, and the dialogs closed.
void tst_ModalDriver::endsWithoutHanging_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem"); // empty: no failure
    QTest::newRow("left open") << "left open" << "step 1 \"does nothing\" on screen \"F_A\" left its screen open";
    QTest::newRow("cancelled") << "cancelled" << "";
    QTest::newRow("never opened") << "never opened" << "step 1 \"does nothing\" on screen \"F_A\" never ran";
    QTest::newRow("wrong class") << "wrong class" << "the modal window \"F_A\" of step \"does nothing\" is a QDialog";
    QTest::newRow("nested dialog nobody closes")
        << "nested" << "nothing happened for 0.3 s while waiting for the modal windows to close (no step left for them)";
    QTest::newRow("screen that never shows")
        << "other screen" << "waiting for step 1 \"does nothing\" on screen \"F_X\"; open modal windows (now closed): F_A";
}

void tst_ModalDriver::endsWithoutHanging()
{
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    Dialogos d;
    // 300 ms is the wait quoted as 0.3 s in the expected message of the nested row; the 5000 ms
    // limit below leaves room for it.
    ModalDriver modal(std::chrono::milliseconds(300));
    const QString nada = QStringLiteral("does nothing");
    if (caso == "left open" || caso == "never opened")
        modal.on(QStringLiteral("F_A"), nada, [] {});
    else if (caso == "cancelled")
        modal.on(QStringLiteral("F_A"), nada, [] {}, ModalDriver::After::Cancel);
    else if (caso == "wrong class")
        modal.on<QPushButton>(QStringLiteral("F_A"), nada, [](QPushButton &) {}, ModalDriver::After::Cancel);
    else if (caso == "nested")
        modal.on(QStringLiteral("F_A"), QStringLiteral("opens B"), [&] { d.abreB->click(); });
    else
        modal.on(QStringLiteral("F_X"), nada, [] {});

    // The expectation falls on the next check made, so it is set before run(). Had the driver
    // reported nothing, the elapsed-time check would pass unexpectedly and fail the row; Continue
    // lets the later checks run.
    if (!mensagem.isEmpty())
        QEXPECT_FAIL("", "the driver reports the mistake", Continue);
    QElapsedTimer relogio;
    relogio.start();
    // No dialog is opened here, so run() comes back with the step for F_A still pending.
    if (caso == "never opened")
        modal.run([] {});
    else
        modal.run([&] { d.a.exec(); });

    QVERIFY(relogio.elapsed() < 5000);
    QVERIFY(!d.a.isVisible());
    QVERIFY(!d.b.isVisible());
    // No modal window may survive, or it would block input in the rows that follow.
    QVERIFY(!QApplication::activeModalWidget());
    if (mensagem.isEmpty()) {
        QVERIFY(modal.problems().isEmpty());
    } else {
        // One mistake gives one message, with no follow-up reports.
        QCOMPARE(modal.problems().size(), 1);
        QVERIFY2(modal.problems().first().contains(mensagem), qPrintable(modal.problems().first()));
    }
}

QTEST_MAIN(tst_ModalDriver)
#include "tst_modaldriver.moc"
