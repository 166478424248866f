// The sound commands' worker starts its thread with the first command, not
// before: a game that has sent none runs no thread for sound, and one
// stopped before it sent any starts none after.

#include "sound/command_worker.h"

#include <QDir>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

// The threads the process runs now.
int threads()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

class Counting : public sound::CommandPlayer {
public:
    explicit Counting(std::atomic<int>& carried) : carried_(carried) {}
    void carryOut(const sound::Command&) override { ++carried_; }

private:
    std::atomic<int>& carried_;
};

}  // namespace

class CommandWorkerStart : public QObject {
    Q_OBJECT

private slots:
    void noThreadBeforeTheFirstCommand_data()
    {
        QTest::addColumn<bool>("sendFirst");
        QTest::newRow("a command sent") << true;
        QTest::newRow("none sent") << false;
    }

    void noThreadBeforeTheFirstCommand()
    {
        QFETCH(bool, sendFirst);
        const int before = threads();
        std::atomic<int> made = 0, carried = 0;
        std::thread::id madeOn;
        sound::CommandWorker worker(std::chrono::milliseconds(1000), [&]() -> std::unique_ptr<sound::CommandPlayer> {
            madeOn = std::this_thread::get_id();
            ++made;
            return std::make_unique<Counting>(carried);
        });
        worker.flush();  // nothing to wait for
        QCOMPARE(threads(), before);
        QCOMPARE(made.load(), 0);
        if (sendFirst) {
            worker.send(R"(play "atari.mp3")");
            QCOMPARE(threads(), before + 1);
            worker.flush();
            QCOMPARE(made.load(), 1);
            QCOMPARE(carried.load(), 1);
            QVERIFY(madeOn != std::this_thread::get_id());
        }
        QVERIFY(worker.stop());
        // A thread joined may be listed a moment longer, until it is reaped.
        QTRY_COMPARE(threads(), before);
        // Stopped, it starts nothing more.
        worker.send(R"(play "atari.mp3")");
        worker.flush();
        QCOMPARE(threads(), before);
        QCOMPARE(carried.load(), sendFirst ? 1 : 0);
        QVERIFY(worker.stop());
    }
};

QTEST_GUILESS_MAIN(CommandWorkerStart)
#include "command_worker.moc"
