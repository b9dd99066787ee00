#include "platform/keys/linux/XTestKeySynthesizer.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <X11/keysym.h>

class tst_XTestKeySynthesizer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysAndModifiersMap_data();
    void keysAndModifiersMap();
    void pressesReachTheFocusedWindow();
};

void tst_XTestKeySynthesizer::keysAndModifiersMap_data()
{
    QTest::addColumn<int>("macKey");
    QTest::addColumn<qulonglong>("flags");
    QTest::addColumn<qulonglong>("keysym");
    QTest::addColumn<QList<qulonglong>>("modifiers");
    QTest::newRow("Return") << 36 << 0ull << qulonglong(XK_Return) << QList<qulonglong>{};
    QTest::newRow("Delete is backspace")
        << 51 << 0ull << qulonglong(XK_BackSpace) << QList<qulonglong>{};
    QTest::newRow("zoom: Option+Command+8")
        << 28 << 0x180000ull << qulonglong(XK_8) << QList<qulonglong>{XK_Alt_L, XK_Super_L};
    QTest::newRow("Control+Shift+a")
        << 0 << 0x60000ull << qulonglong(XK_a) << QList<qulonglong>{XK_Control_L, XK_Shift_L};
    QTest::newRow("no such key") << 200 << 0ull << 0ull << QList<qulonglong>{};
}

void tst_XTestKeySynthesizer::keysAndModifiersMap()
{
    QFETCH(int, macKey);
    QFETCH(qulonglong, flags);
    QFETCH(qulonglong, keysym);
    QFETCH(QList<qulonglong>, modifiers);
    QCOMPARE(qulonglong(XTestKeySynthesizer::keysymForMacKeyCode(quint16(macKey))), keysym);
    QList<qulonglong> actual;
    for (unsigned long sym : XTestKeySynthesizer::modifierKeysymsForFlags(flags))
        actual << sym;
    QCOMPARE(actual, modifiers);
}

void tst_XTestKeySynthesizer::pressesReachTheFocusedWindow()
{
    XTestKeySynthesizer keys;
    QVERIFY(keys.isAvailable());
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QSignalSpy returns(&edit, &QLineEdit::returnPressed);

    QVERIFY(keys.postKeyPress(0, 0));  // a
    QVERIFY(keys.postKeyPress(11, 0)); // b
    QTRY_COMPARE(edit.text(), QStringLiteral("ab"));
    QVERIFY(keys.postKeyPress(51, 0)); // Delete, the backspace key
    QTRY_COMPARE(edit.text(), QStringLiteral("a"));
    QVERIFY(keys.postKeyPress(0, KeySynthesizer::kShiftFlag));
    QTRY_COMPARE(edit.text(), QStringLiteral("aA"));
    QVERIFY(keys.postKeyPress(36, 0));
    QTRY_COMPARE(returns.size(), 1);
    // Every key came up again: a plain press after the Shift one is lower case.
    QVERIFY(keys.postKeyPress(0, 0));
    QTRY_COMPARE(edit.text(), QStringLiteral("aAa"));
    QVERIFY(!keys.postKeyPress(200, 0));
}

QTEST_MAIN(tst_XTestKeySynthesizer)
#include "tst_XTestKeySynthesizer.moc"
