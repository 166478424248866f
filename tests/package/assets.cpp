// The artwork and sounds the game ships.

#include "sound/sdl_sound.h"
#include "window/picture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// Draws the picture stretched into one common 63 x 63 square, so that drawings of different sizes
// can be compared pixel by pixel. The white ground makes transparent parts count as white, and a
// drawing that paints nothing comes out all white.
QImage at63(const Picture& picture)
{
    QImage image(63, 63, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.paint(painter, QRectF(0, 0, 63, 63));
    return image;
}

// Mean absolute difference per channel, 0..255.
double difference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    // Each pixel added three channel differences, hence the 3: white against black adds 765 a
    // pixel and comes out as 255. The loops and the divisor use the size of a, so b must be of the
    // same size.
    return sum / (3.0 * a.width() * a.height());
}

QString soundPath(const char* name)
{
    return QStringLiteral(VORLANE_ASSETS_DIR "/sounds/") + QLatin1String(name);
}

// Length in seconds of a Standard MIDI File: the latest event of any
// track, through the tempo changes of the first.
double midiSeconds(const QByteArray& data)
{
    // Numbers in the file are big-endian: bytes 01 E0 give 480. The quint8 cast keeps bytes from
    // 0x80 up from turning negative where char is signed.
    const auto u16 = [&](int i) { return (quint8(data[i]) << 8) | quint8(data[i + 1]); };
    const auto u32 = [&](int i) { return (u16(i) << 16) | u16(i + 2); };
    // The -1 lies below any length a caller would accept, so data that is no MIDI file fails the
    // caller's range check.
    if (data.size() < 14 || !data.startsWith("MThd"))
        return -1;
    const int tracks = u16(10), division = u16(12);
    // Until a tempo event says otherwise, a quarter note lasts 500000 microseconds, the MIDI
    // default of 120 beats a minute.
    std::vector<std::pair<qint64, int>> tempos{{0, 500000}};
    qint64 lastTick = 0;
    // The first track follows the header by the header's own stated length: 8 + 6 = 14 in the
    // usual case.
    int at = 8 + u32(4);
    for (int t = 0; t < tracks && at + 8 <= data.size(); ++t) {
        const int end = at + 8 + u32(at + 4);
        int i = at + 8;
        // Event times are deltas, so the tick count starts again at 0 in each track, and so does
        // the running status.
        qint64 tick = 0;
        quint8 status = 0;
        // Reads a variable-length number and leaves i just past it. Each byte holds seven bits,
        // and a set high bit means another follows: 81 48 gives 1 * 128 + 72 = 200.
        const auto varLen = [&] {
            int value = 0;
            quint8 b;
            do {
                b = quint8(data[i++]);
                value = (value << 7) | (b & 0x7F);
            } while (b & 0x80);
            return value;
        };
        while (i < end) {
            tick += varLen();
            quint8 b = quint8(data[i]);
            if (b == 0xFF) {
                const quint8 type = quint8(data[i + 1]);
                i += 2;
                const int len = varLen();
                // Here i is already past the length, at the payload: 07 A1 20 is 500000
                // microseconds a quarter note.
                if (type == 0x51)
                    tempos.push_back({tick, (quint8(data[i]) << 16) | (quint8(data[i + 1]) << 8) | quint8(data[i + 2])});
                i += len;
            } else if (b == 0xF0 || b == 0xF7) {
                ++i;
                // The right side is evaluated first, so i has passed the length's own bytes before
                // the payload is added.
                i += varLen();
            } else {
                // A byte without the high bit is already data under the previous status (running
                // status), so i stays on it.
                if (b & 0x80) {
                    status = b;
                    ++i;
                }
                const int kind = status & 0xF0;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two. A wrong count here would put every later event of the track out of
                // step.
                i += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            }
            lastTick = std::max(lastTick, tick);
        }
        at = end;
    }
    std::sort(tempos.begin(), tempos.end());
    double seconds = 0;
    for (size_t k = 0; k < tempos.size(); ++k) {
        // A tempo holds until the next one, the last until the final event. With a division of
        // 480, 960 ticks at 500000 last 960 * 500000 / 1e6 / 480 = 1 second.
        const qint64 from = tempos[k].first, to = k + 1 < tempos.size() ? tempos[k + 1].first : lastTick;
        if (to > from)
            seconds += double(std::min(to, lastTick) - from) * tempos[k].second / 1e6 / division;
    }
    return seconds;
}

}  // namespace

class Assets : public QObject {
    Q_OBJECT

private slots:
    void illustrationsHaveTheirSizesAndAreAllDifferent()
    {
        // The position is the number in the file name: sizes[2] belongs to 02.svg.
        const QSize sizes[21] = {{312, 255}, {346, 331}, {133, 122}, {281, 320}, {273, 320}, {320, 258},
                                 {640, 480}, {285, 300}, {400, 322}, {362, 400}, {500, 500}, {640, 480},
                                 {450, 338}, {683, 681}, {360, 450}, {465, 405}, {150, 125}, {508, 632},
                                 {747, 633}, {700, 500}, {300, 300}};
        std::vector<QImage> small;
        for (int j = 0; j < 21; ++j) {
            const Picture picture(QStringLiteral(":/illustrations/%1.svg").arg(j, 2, 10, QLatin1Char('0')));
            QVERIFY2(picture.isValid(), qPrintable(QString::number(j)));
            QCOMPARE(picture.size(), sizes[j]);
            small.push_back(at63(picture));
        }
        // Two different drawings differ by far more than this at 63 x 63;
        // a copy, or a picture that failed to draw, does not.
        constexpr double threshold = 20;
        // Starting b at a + 1 takes each pair once, 210 in all, and never a picture with itself,
        // which would differ by 0.
        for (int a = 0; a < 21; ++a)
            for (int b = a + 1; b < 21; ++b) {
                const double d = difference(small[a], small[b]);
                QVERIFY2(d > threshold, qPrintable(QStringLiteral("%1 and %2 differ by %3").arg(a).arg(b).arg(d)));
            }
    }

    void theDiscIconLoads()
    {
        const Picture icon(QStringLiteral(":/icon/disc.svg"));
        QVERIFY(icon.isValid());
        QCOMPARE(icon.size(), QSize(32, 32));
        // Needs an alpha channel and a transparent ground; on the white of at63 the corners could
        // not be told from painted ones.
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(painter, QRectF(0, 0, 32, 32));
        painter.end();
        // Transparent in the corners, purple in the ring between hole and rim.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        int purple = 0;
        // Each match adds 1. Only the exact opaque colour counts, so blended pixels at the edges
        // are left out.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                purple += image.pixelColor(x, y) == QColor(0x80, 0x00, 0x80);
        QVERIFY(purple > 100);
    }

    void soundsDecodeWithTheirLengthsAndAreNotSilent_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::newRow("hit") << soundPath("atari.mp3") << 0.7 << 1.4;
        QTest::newRow("miss") << soundPath("hazure.mp3") << 0.6 << 1.6;
        QTest::newRow("step") << soundPath("b.mp3") << 0.05 << 0.5;
    }
    void soundsDecodeWithTheirLengthsAndAreNotSilent()
    {
        QFETCH(QString, file);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        QVERIFY(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0);
        // Must come before the load, which converts the file to the opened format; the sums below
        // rely on 44100 Hz, 16 bits and two channels.
        QVERIFY(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0);
        Mix_Chunk* chunk = Mix_LoadWAV(file.toLocal8Bit().constData());
        QVERIFY2(chunk, Mix_GetError());
        // A frame is two channels of two bytes, so 176400 bytes make one second.
        const double seconds = chunk->alen / (44100.0 * 4);
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        int peak = 0;
        for (Uint32 i = 0; i < chunk->alen / 2; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        // The results are already in seconds and peak, so audio is closed before the checks: a
        // failing QVERIFY2 returns at once and would leave it open for the next row. The chunk
        // goes before the mixer that loaded it.
        Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
        QVERIFY2(peak > 32768 / 10, qPrintable(QStringLiteral("peak %1").arg(peak)));
    }

    void theFinaleTuneIsAboutHalfAMinute()
    {
        QFile file(soundPath("endb.mid"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const double seconds = midiSeconds(file.readAll());
        QVERIFY2(seconds >= 25 && seconds <= 40, qPrintable(QString::number(seconds)));
        // A MIDI file holds notes but no sound of its own, so a sound font has to be found as
        // well.
        QVERIFY(!SdlSound::installedSoundFont().empty());
    }

    // The read-me in each language, naming the game's own words in it.
    void theReadMeIsText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("needles");
        QTest::newRow("Japanese") << QStringLiteral("お読みくださいvorlane.txt")
                                  << QStringList{"Lebel 1", "Lebel Sp", "リ ト ラ イ", "ホームページ"};
        QTest::newRow("English") << QStringLiteral("readme-vorlane.txt")
                                 << QStringList{"Level 1", "Level Sp", "\"Retry\"", "\"Home page\"", "\"Read me\""};
    }
    void theReadMeIsText()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, needles);
        QFile readMe(QStringLiteral(VORLANE_ASSETS_DIR "/readme/") + file);
        QVERIFY(readMe.open(QIODevice::ReadOnly));
        const QByteArray bytes = readMe.readAll();
        const QString text = QString::fromUtf8(bytes);
        // Decoding replaces invalid bytes with U+FFFD, which encodes to other bytes, so only valid
        // text survives the round trip.
        QCOMPARE(text.toUtf8(), bytes);  // valid UTF-8
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        for (const QString& needle : needles + QStringList{"@VORLANE_HOME_PAGE@", "IPA", "RocknRoll", "TimGM6mb"})
            QVERIFY2(text.contains(needle), qPrintable(needle));
    }
};

QTEST_MAIN(Assets)
#include "assets.moc"
