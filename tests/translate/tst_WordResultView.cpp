#include "support/TestEnvironment.h"
#include "translate/ImageButton.h"
#include "translate/ViewTestAppearance.h"
#include "translate/WordResultView.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The view's element whose text (or button title) is `text`.
QWidget *element(WordResultView &view, const QString &text)
{
    for (QLabel *label : view.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->text() == text)
            return label;
    for (QPushButton *button : view.findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        if (button->text() == text)
            return button;
    return nullptr;
}

QList<ImageButton *> playButtons(WordResultView &view)
{
    return view.findChildren<ImageButton *>(Qt::FindDirectChildrenOnly);
}

int bottom(const QWidget *w)
{
    return w->geometry().bottom() + 1;
}

TranslateResult wordResult(const TranslateWordResult &word, const QStringList &plain = {})
{
    TranslateResult result;
    result.wordResult = word;
    result.normalResults = plain;
    return result;
}

} // namespace

class tst_WordResultView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { viewTestAppearance()->setDark(false); }
    void init();
    void cleanup()
    {
        delete m_view;
        m_env.reset();
    }
    void pronunciations();
    void meanings();
    void wordFormsInOneLine();
    void relatedWordsShareAPartOfSpeechLabel();
    void plainTextOnly();
    void playOnlyWebAddresses_data();
    void playOnlyWebAddresses();
    void refreshReplacesEveryRow();

private:
    std::unique_ptr<TestEnvironment> m_env;
    WordResultView *m_view = nullptr;
};

void tst_WordResultView::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_view = new WordResultView;
    m_view->resize(300, 400);
}

void tst_WordResultView::pronunciations()
{
    TranslateWordResult word;
    word.phonetics = {{QStringLiteral("英"), QStringLiteral("həˈləʊ"), QStringLiteral("https://a")},
                      {QStringLiteral("美"), QString(), QStringLiteral("https://b")}};
    word.parts = {{QStringLiteral("int."), {QStringLiteral("喂")}},
                  {QStringLiteral("n."), {QStringLiteral("招呼"), QStringLiteral("问候")}}};
    m_view->refreshWithResult(wordResult(word));

    QWidget *uk = element(*m_view, QStringLiteral("英"));
    QWidget *ukValue = element(*m_view, QStringLiteral("[həˈləʊ]"));
    QWidget *us = element(*m_view, QStringLiteral("美"));
    const QList<ImageButton *> plays = playButtons(*m_view);
    QVERIFY(uk && ukValue && us);
    QCOMPARE(plays.size(), 2);

    QCOMPARE(uk->geometry().topLeft(), QPoint(12, 12));
    QCOMPARE(ukValue->x(), uk->geometry().right() + 1 + 8);
    QCOMPARE(plays[0]->size(), QSize(26, 26));
    QCOMPARE(plays[0]->x(), ukValue->geometry().right() + 1 + 6);
    QVERIFY(qAbs(plays[0]->geometry().center().y() - ukValue->geometry().center().y()) <= 1);
    QCOMPARE(plays[0]->toolTip(), QStringLiteral("播放音频"));
    // The second name stands directly under the first play button.
    QCOMPARE(us->y(), bottom(plays[0]));
    // No value: the play button stands 6 points right of the name, centred on it.
    QCOMPARE(plays[1]->x(), us->geometry().right() + 1 + 6);
    QVERIFY(qAbs(plays[1]->geometry().center().y() - us->geometry().center().y()) <= 1);

    // Meanings: the first row 10 below the last play button, the next with no gap.
    QWidget *interjection = element(*m_view, QStringLiteral("int."));
    QWidget *noun = element(*m_view, QStringLiteral("n."));
    QCOMPARE(interjection->geometry().topLeft(), QPoint(12, bottom(plays[1]) + 10));
    QWidget *firstMeans = element(*m_view, QStringLiteral("喂"));
    QCOMPARE(noun->y(), bottom(firstMeans));
    QWidget *means = element(*m_view, QStringLiteral("招呼; 问候"));
    QVERIFY(means);
    QCOMPARE(means->x(), noun->geometry().right() + 1 + 8);
    QCOMPARE(means->y(), noun->y());
    QCOMPARE(m_view->heightForWidth(300), bottom(means) + 12);
}

void tst_WordResultView::meanings()
{
    TranslateWordResult word;
    word.parts = {{QString(), {QStringLiteral("无词性")}},
                  {QStringLiteral("v."), {QString(80, QChar(0x5B57))}}};
    m_view->refreshWithResult(wordResult(word));
    QWidget *bare = element(*m_view, QStringLiteral("无词性"));
    QCOMPARE(bare->geometry().topLeft(), QPoint(14, 12));
    QWidget *verb = element(*m_view, QStringLiteral("v."));
    QCOMPARE(verb->y(), bottom(bare));
    // A long meaning wraps inside the view, 12 points from its right edge.
    QWidget *longMeans = element(*m_view, QString(80, QChar(0x5B57)));
    QVERIFY(longMeans->geometry().right() + 1 <= 300 - 12);
    QVERIFY(longMeans->height() > 2 * verb->height());
}

void tst_WordResultView::wordFormsInOneLine()
{
    TranslateWordResult word;
    word.exchanges = {
        {QStringLiteral("复数"),
         {QStringLiteral("hellos"), QStringLiteral("hallos"), QStringLiteral("hullos")}}};
    QStringList picked;
    m_view->setSelectWordBlock([&](WordResultView *v, const QString &w) {
        QCOMPARE(v, m_view);
        picked << w;
    });
    m_view->refreshWithResult(wordResult(word));
    QWidget *name = element(*m_view, QStringLiteral("复数: "));
    QWidget *first = element(*m_view, QStringLiteral("hellos"));
    QWidget *second = element(*m_view, QStringLiteral("hallos"));
    QWidget *third = element(*m_view, QStringLiteral("hullos"));
    QCOMPARE(name->geometry().topLeft(), QPoint(12, 12));
    QCOMPARE(first->x(), name->geometry().right() + 1);
    QCOMPARE(second->x(), first->geometry().right() + 1 + 5);
    QCOMPARE(third->x(), second->geometry().right() + 1 + 5);
    for (QWidget *w : {first, second, third})
        QVERIFY(qAbs(w->geometry().center().y() - name->geometry().center().y()) <= 1);
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(picked, QStringList{QStringLiteral("hallos")});
}

void tst_WordResultView::relatedWordsShareAPartOfSpeechLabel()
{
    TranslateWordResult word;
    word.simpleWords = {
        {QStringLiteral("greeting"), QStringLiteral("n."), {QStringLiteral("问候")}},
        {QStringLiteral("salute"), QStringLiteral("n."), {QStringLiteral("敬礼")}},
        {QStringLiteral("greet"), QStringLiteral("v."), {QStringLiteral("迎接")}}};
    m_view->refreshWithResult(wordResult(word));
    const auto labels = m_view->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    const int partLabels = int(std::count_if(labels.begin(), labels.end(), [](QLabel *l) {
        return l->text() == QStringLiteral("n.") || l->text() == QStringLiteral("v.");
    }));
    QCOMPARE(partLabels, 2);

    QWidget *noun = element(*m_view, QStringLiteral("n."));
    QWidget *greeting = element(*m_view, QStringLiteral("greeting"));
    QWidget *greetingMeans = element(*m_view, QStringLiteral("问候"));
    QWidget *salute = element(*m_view, QStringLiteral("salute"));
    QWidget *verb = element(*m_view, QStringLiteral("v."));
    QWidget *greet = element(*m_view, QStringLiteral("greet"));
    QCOMPARE(noun->geometry().topLeft(), QPoint(12, 12));
    QCOMPARE(greeting->geometry().topLeft(), QPoint(12, bottom(noun) + 5));
    QCOMPARE(greetingMeans->x(), greeting->geometry().right() + 1 + 8);
    QCOMPARE(greetingMeans->y(), greeting->y());
    QCOMPARE(salute->y(), bottom(greetingMeans) + 2);
    QCOMPARE(verb->y(), bottom(element(*m_view, QStringLiteral("敬礼"))) + 10);
    QCOMPARE(greet->y(), bottom(verb) + 5);
}

void tst_WordResultView::plainTextOnly()
{
    m_view->refreshWithResult(wordResult({}, {QStringLiteral("你好"), QStringLiteral("哈喽")}));
    QWidget *plain = element(*m_view, QStringLiteral("你好\n哈喽"));
    QVERIFY(plain);
    QCOMPARE(plain->geometry().topLeft(), QPoint(14, 12));
    QCOMPARE(m_view->heightForWidth(300), bottom(plain) + 12);
    QCOMPARE(m_view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 1);
}

void tst_WordResultView::playOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("played");
    QTest::newRow("https") << "https://dict.example/a.mp3" << true;
    QTest::newRow("http") << "HTTP://dict.example/a.mp3" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("no scheme") << "/tmp/a.mp3" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_WordResultView::playOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, played);
    TranslateWordResult word;
    word.phonetics = {{QStringLiteral("英"), QStringLiteral("x"), address}};
    QStringList asked;
    m_view->setPlayAudioBlock([&](WordResultView *, const QString &url) { asked << url; });
    m_view->refreshWithResult(wordResult(word));
    QTest::mouseClick(playButtons(*m_view).first(), Qt::LeftButton);
    QCOMPARE(asked, played ? QStringList{address} : QStringList());
}

void tst_WordResultView::refreshReplacesEveryRow()
{
    TranslateWordResult word;
    word.phonetics = {{QStringLiteral("英"), QStringLiteral("x"), QString()}};
    m_view->refreshWithResult(wordResult(word, {QStringLiteral("旧")}));
    QVERIFY(element(*m_view, QStringLiteral("旧")));
    m_view->refreshWithResult(wordResult({}, {QStringLiteral("新")}));
    QVERIFY(!element(*m_view, QStringLiteral("旧")));
    QVERIFY(!element(*m_view, QStringLiteral("英")));
    QVERIFY(playButtons(*m_view).isEmpty());
    QCOMPARE(m_view->result().normalResults, QStringList{QStringLiteral("新")});
}

QTEST_MAIN(tst_WordResultView)
#include "tst_WordResultView.moc"
