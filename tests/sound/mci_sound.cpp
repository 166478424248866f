// The Windows sound player: the media control interface's requests each
// sound command makes, on the player's own thread, silent on every failure,
// everything opened closed at the end. The requests go to a recorder here;
// winmm's mciSendStringW takes them on Windows.

#include "sound/mci_sound.h"

#include <QTest>
#include <condition_variable>
#include <mutex>

namespace {

// Records every request; fails the opens of the files named, and can hold
// the worker inside a request until released.
class Device {
public:
    mci::Sender sender()
    {
        return [this](const std::wstring& request) {
            std::unique_lock lock(mutex_);
            requests_.push_back(QString::fromStdWString(request));
            entered_.notify_all();
            released_.wait(lock, [this] { return !holding_; });
            for (const QString& file : failing_)
                if (QString::fromStdWString(request).startsWith(QStringLiteral("open \"%1\"").arg(file)))
                    return 277ul;
            return 0ul;
        };
    }
    QStringList requests()
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    void fail(const QString& file) { failing_ << file; }
    void hold()
    {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        released_.notify_all();
    }
    void waitForRequests(int count)
    {
        std::unique_lock lock(mutex_);
        entered_.wait(lock, [&] { return requests_.size() >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable entered_, released_;
    QStringList requests_;
    QStringList failing_;
    bool holding_ = false;
};

}  // namespace

class MciSoundTest : public QObject {
    Q_OBJECT

private slots:
    void requests_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("close");
        QTest::newRow("a cue") << "atari.mp3" << R"(open "atari.mp3" type mpegvideo alias vorlane_atari)"
                               << "play vorlane_atari from 0" << "close vorlane_atari";
        QTest::newRow("the tune") << "endb.mid" << R"(open "endb.mid" type sequencer alias vorlane_endb)"
                                  << "play vorlane_endb from 0" << "close vorlane_endb";
        QTest::newRow("upper case MIDI") << "END.MID" << R"(open "END.MID" type sequencer alias vorlane_END)"
                                         << "play vorlane_END from 0" << "close vorlane_END";
        // An alias is one word: nothing but letters and digits from the name.
        QTest::newRow("a name with spaces") << "a b-c.mp3" << R"(open "a b-c.mp3" type mpegvideo alias vorlane_abc)"
                                            << "play vorlane_abc from 0" << "close vorlane_abc";
    }
    void requests()
    {
        QFETCH(QString, file);
        QFETCH(QString, open);
        QFETCH(QString, play);
        QFETCH(QString, close);
        const std::string name = file.toStdString();
        QCOMPARE(QString::fromStdWString(mci::openRequest(name)), open);
        QCOMPARE(QString::fromStdWString(mci::playRequest(name)), play);
        QCOMPARE(QString::fromStdWString(mci::closeRequest(name)), close);
    }

    // A cue is opened once and played from its start each time; the tune is
    // closed when the game closes it, and a close of what was never opened,
    // or a command that is not one, asks nothing of the device.
    void commandsBecomeRequests()
    {
        Device device;
        MciSound sound(device.sender());
        sound.send(R"(close "endb.mid")");
        sound.send(R"(play "atari.mp3")");
        sound.send(R"(play "atari.mp3")");
        sound.send(R"(play "endb.mid")");
        sound.send(R"(close "endb.mid")");
        sound.send(R"(play "../atari.mp3")");
        sound.send(R"(stop "atari.mp3")");
        sound.flush();
        QCOMPARE(device.requests(), (QStringList{
                                        R"(open "atari.mp3" type mpegvideo alias vorlane_atari)",
                                        "play vorlane_atari from 0",
                                        "play vorlane_atari from 0",
                                        R"(open "endb.mid" type sequencer alias vorlane_endb)",
                                        "play vorlane_endb from 0",
                                        "close vorlane_endb",
                                    }));
    }

    // A file that failed to open is not played, and not tried again until
    // the retry time has passed; the others play on.
    void aFailedOpenIsSilentAndTriedLater()
    {
        Device device;
        device.fail("atari.mp3");
        MciSound sound(device.sender(), std::chrono::hours(1));
        sound.send(R"(play "atari.mp3")");
        sound.send(R"(play "atari.mp3")");
        sound.send(R"(play "hazure.mp3")");
        sound.flush();
        QCOMPARE(device.requests(), (QStringList{
                                        R"(open "atari.mp3" type mpegvideo alias vorlane_atari)",
                                        R"(open "hazure.mp3" type mpegvideo alias vorlane_hazure)",
                                        "play vorlane_hazure from 0",
                                    }));

        Device again;
        again.fail("atari.mp3");
        MciSound soon(again.sender(), std::chrono::milliseconds(0));
        soon.send(R"(play "atari.mp3")");
        soon.send(R"(play "atari.mp3")");
        soon.flush();
        QCOMPARE(again.requests().count(R"(open "atari.mp3" type mpegvideo alias vorlane_atari)"), 2);
        QVERIFY(!again.requests().contains("play vorlane_atari from 0"));
    }

    // The game's thread never waits for the device: commands are queued
    // while the worker is held inside an open.
    void sendingNeverWaitsForTheDevice()
    {
        Device device;
        device.hold();
        MciSound sound(device.sender());
        sound.send(R"(play "atari.mp3")");
        device.waitForRequests(1);
        for (int i = 0; i < 100; ++i)
            sound.send(R"(play "hazure.mp3")");
        QCOMPARE(device.requests().size(), 1);
        device.release();
        sound.flush();
        QCOMPARE(device.requests().count("play vorlane_hazure from 0"), 100);
    }

    // Stopping closes everything that is open, the tune included, and
    // drops what was still queued.
    void stopClosesWhatWasOpened()
    {
        Device device;
        MciSound sound(device.sender());
        sound.send(R"(play "endb.mid")");
        sound.send(R"(play "atari.mp3")");
        sound.send(R"(play "b.mp3")");
        sound.send(R"(close "b.mp3")");
        sound.flush();
        QVERIFY(sound.stop());
        const QStringList closes = device.requests().filter(QStringLiteral("close "));
        QCOMPARE(closes.size(), 3);
        QVERIFY(closes.contains("close vorlane_endb"));
        QVERIFY(closes.contains("close vorlane_atari"));
        QCOMPARE(closes.count("close vorlane_b"), 1);
        QVERIFY(sound.stop());
    }

    // A request that hangs leaves the worker behind: stop() gives up after
    // its wait and says so; the worker finishes on its own once released.
    void aHungRequestIsLeftBehind()
    {
        auto device = std::make_shared<Device>();
        auto sound = std::make_unique<MciSound>([device](const std::wstring& r) { return device->sender()(r); });
        device->hold();
        sound->send(R"(play "atari.mp3")");
        device->waitForRequests(1);
        QVERIFY(!sound->stop());
        sound.reset();
        device->release();
    }
};

QTEST_GUILESS_MAIN(MciSoundTest)
#include "mci_sound.moc"
