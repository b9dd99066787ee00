// Descriptors' calls where the kernel refuses them: the caller hears of it, and nothing is left
// open behind its back.
#include "platform/Descriptors.h"

#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

class tst_Descriptors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pointAtNullFailsWhereNoDescriptorCanBe_data();
    void pointAtNullFailsWhereNoDescriptorCanBe();
};

void tst_Descriptors::pointAtNullFailsWhereNoDescriptorCanBe_data()
{
    QTest::addColumn<int>("fd");
    rlimit limit = {};
    const bool known = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < (1 << 30);
    QTest::newRow("a negative number") << -1;
    QTest::newRow("past the process's limit") << (known ? int(limit.rlim_cur) : 1 << 30);
}

// /dev/null cannot be put there: false, so that the caller's fallback runs, and the /dev/null
// opened on the way is closed again.
void tst_Descriptors::pointAtNullFailsWhereNoDescriptorCanBe()
{
    QFETCH(int, fd);
    // The lowest free number, where the call opens /dev/null first.
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    QVERIFY(lowest >= 0);
    ::close(lowest);
    QVERIFY(!Descriptors::pointAtNull(fd));
    const int next = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(next);
    QCOMPARE(next, lowest);
}

QTEST_GUILESS_MAIN(tst_Descriptors)
#include "tst_Descriptors.moc"
