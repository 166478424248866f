// What a screen reader is given in a whole game (support/heard.h), in every
// language the game speaks: every kind of announcement made, no Japanese
// character in any text outside Japanese (a Japanese voice's kana read
// by another language's voice are "Japanese letter", kanji nothing at all),
// and the longest announcement of the uncovered cells, Level Sp's twelve,
// said by espeak-ng's voice of that language at Orca's default rate in the
// time the screen-reader tests allow it.

#include "heard.h"
#include "desktop/language.h"

#include <QProcess>
#include <QTest>

namespace {

bool isJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// As the screen-reader tests allow: seconds to say twelve uncovered cells.
constexpr double longestMemorize = 20.0;

// Seconds the voice of the language takes to say the text at 175 words a
// minute; negative where espeak-ng has no such voice or cannot say it.
double secondsToSay(const QString& text, const QString& language)
{
    QProcess say;
    say.start(QStringLiteral("sh"), {QStringLiteral(VORLANE_SPEECH_SECONDS), text, language});
    if (!say.waitForFinished(120000) || say.exitStatus() != QProcess::NormalExit || say.exitCode() != 0)
        return -1;
    bool read = false;
    const double seconds = say.readAllStandardOutput().trimmed().toDouble(&read);
    return read ? seconds : -1;
}

}  // namespace

class HeardInEveryLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::use(language::source); }

    void everyTextInTheLanguagesOwnWordsAndVoice_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringList{language::source} + language::catalogues())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextInTheLanguagesOwnWordsAndVoice()
    {
        QFETCH(QString, language);
        QVERIFY(language::use(language));
        const QList<Heard> heard = everythingHeard();

        // Every kind of announcement, each phase's.
        QSet<PlayerView::Phase> announced;
        QString longest;
        for (const Heard& h : heard)
            if (h.what == QLatin1String("announcement")) {
                announced.insert(h.phase);
                if (h.phase == PlayerView::Phase::Memorize && h.level == 4 && h.text.size() > longest.size())
                    longest = h.text;
            }
        using P = PlayerView::Phase;
        QCOMPARE(announced, (QSet<P>{P::Memorize, P::Question, P::Right, P::Wrong, P::Message, P::Slogan}));
        QVERIFY(!longest.isEmpty());

        if (language != language::source)
            for (const Heard& h : heard)
                for (QChar c : h.text)
                    QVERIFY2(!isJapanese(c), qPrintable(QStringLiteral("%1: %2").arg(h.what, h.text)));

        const double seconds = secondsToSay(longest, language);
        QVERIFY2(seconds > 0, qPrintable(QStringLiteral("espeak-ng has no voice %1 to say %2").arg(language, longest)));
        qInfo("%s: %.1f s for \"%s\"", qPrintable(language), seconds, qPrintable(longest));
        QVERIFY2(seconds <= longestMemorize, qPrintable(QStringLiteral("%1 s for %2").arg(seconds).arg(longest)));
    }
};

QTEST_MAIN(HeardInEveryLanguage)
#include "heard.moc"
