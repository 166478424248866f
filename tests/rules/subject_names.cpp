// The illustrations' short names: kana only, a few of them, and each told
// apart from every other by its first two kana, hiragana and katakana alike;
// in every catalogue, a word or two each, without a number (heard as a
// count), each shorter than its description and told apart from every other
// by its first two letters.

#include "access/subjects.h"
#include "desktop/language.h"

#include <QMap>
#include <QSet>
#include <QTest>

namespace {

bool isKana(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3041 && u <= 0x3096) || (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC;  // and ー
}

// Katakana read as the hiragana with the same sound.
QString asHiragana(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded)
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(char16_t(c.unicode() - 0x60));
    return folded;
}

}  // namespace

class SubjectNames : public QObject {
    Q_OBJECT
private slots:
    void fewKanaEach()
    {
        for (const char* source : subjects::names) {
            const QString name = QString::fromUtf8(source);
            QVERIFY2(name.size() >= 2 && name.size() <= 7, qPrintable(name));
            for (QChar c : name)
                QVERIFY2(isKana(c), qPrintable(name));
        }
    }

    void shorterThanTheDescriptions()
    {
        for (int i = 0; i < board::candidates; ++i)
            QVERIFY2(subjects::name(i).size() < subjects::description(i).size(), qPrintable(subjects::name(i)));
    }

    void toldApartByTheFirstTwoKana()
    {
        QSet<QString> starts;
        for (const char* name : subjects::names) {
            const QString start = asHiragana(QString::fromUtf8(name).left(2));
            QVERIFY2(!starts.contains(start), name);
            starts.insert(start);
        }
        QCOMPARE(starts.size(), board::candidates);
    }

    void cleanup() { language::use(language::source); }

    void inEveryCatalogue_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : language::catalogues())
            QTest::newRow(qPrintable(language)) << language;
    }
    void inEveryCatalogue()
    {
        QFETCH(QString, language);
        QVERIFY(language::use(language));
        QMap<QString, QString> starts;  // first two letters -> name
        for (int i = 0; i < board::candidates; ++i) {
            const QString name = subjects::name(i);
            QVERIFY2(!name.isEmpty() && name.split(u' ', Qt::SkipEmptyParts).size() <= 2, qPrintable(name));
            QVERIFY2(std::none_of(name.begin(), name.end(), [](QChar c) { return c.isDigit(); }), qPrintable(name));
            QVERIFY2(name.size() < subjects::description(i).size(), qPrintable(name));
            const QString start = name.left(2).toCaseFolded();
            QVERIFY2(!starts.contains(start), qPrintable(QStringLiteral("%1 and %2").arg(starts.value(start), name)));
            starts.insert(start, name);
        }
    }
};

QTEST_MAIN(SubjectNames)
#include "subject_names.moc"
