#include "app/XVUsageEvents.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <functional>

using Builder = std::function<XVStatisticalEventModel()>;
Q_DECLARE_METATYPE(Builder)

class tst_XVUsageEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void events_data();
    void events();
};

void tst_XVUsageEvents::events_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("info1");
    QTest::addColumn<QString>("deviceType");

    using namespace XVUsageEvents;
    QTest::newRow("start") << Builder(softwareStart) << "3"
                           << "软件启动"
                           << ""
                           << ""
                           << "MOUSE";
    QTest::newRow("add command") << Builder([] { return addCustomCommand("打开邮箱", "website"); })
                                 << "5"
                                 << "添加智能命令事件"
                                 << "打开邮箱"
                                 << "website"
                                 << "MOUSE";
    QTest::newRow("recognition") << Builder([] { return recognitionLanguage("English"); }) << "8"
                                 << "切换识别语种"
                                 << "English"
                                 << ""
                                 << "MOUSE";
    QTest::newRow("translation") << Builder([] { return translationLanguage("日语"); }) << "9"
                                 << "切换翻译语种"
                                 << "日语"
                                 << ""
                                 << "MOUSE";
    QTest::newRow("dpi") << Builder([] { return mouseDpi("1600dpi"); }) << "17"
                         << "切换鼠标DPI"
                         << "1600dpi"
                         << ""
                         << "MOUSE";
    QTest::newRow("ui language") << Builder([] { return interfaceLanguage("English"); }) << "18"
                                 << "切换界面显示语言"
                                 << "English"
                                 << ""
                                 << "MOUSE";
    QTest::newRow("search") << Builder([] { return searchEngine("Google"); }) << "20"
                            << "切换搜索引擎"
                            << "Google"
                            << ""
                            << "MOUSE";
    QTest::newRow("feedback mouse")
        << Builder([] { return feedback(false, "张三", "13800000000"); }) << "25"
        << "意见反馈"
        << "张三"
        << "13800000000"
        << "Mouse";
    QTest::newRow("feedback laser") << Builder([] { return feedback(true, "Li", "555"); }) << "25"
                                    << "意见反馈"
                                    << "Li"
                                    << "555"
                                    << "Laser pen";
    QTest::newRow("usb") << Builder(usbPlugged) << "33"
                         << "usb插入"
                         << ""
                         << ""
                         << "MOUSE";
    QTest::newRow("microphone") << Builder([] { return microphone("未接入麦克风"); }) << "42"
                                << "麦克风统计"
                                << "未接入麦克风"
                                << ""
                                << "MOUSE";
}

void tst_XVUsageEvents::events()
{
    QFETCH(Builder, build);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, info);
    QFETCH(QString, info1);
    QFETCH(QString, deviceType);
    TestEnvironment env;
    const XVStatisticalEventModel a = build();
    QCOMPARE(a.eventTypeId, id);
    QCOMPARE(a.eventTypeName, name);
    QCOMPARE(a.eventInfo, info);
    QCOMPARE(a.eventInfo1, info1);
    QCOMPARE(a.deviceType, deviceType);
    QVERIFY(a.identifyLang.isEmpty() && a.translationLang.isEmpty());
    // Every record is a new event with its own identity.
    QVERIFY(!a.eventTarget.isEmpty());
    QVERIFY(build().eventTarget != a.eventTarget);
}

QTEST_GUILESS_MAIN(tst_XVUsageEvents)
#include "tst_XVUsageEvents.moc"
