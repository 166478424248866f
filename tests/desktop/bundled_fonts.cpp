// The design's two faces where the system has them, else the substitutes
// shipped beside the program (on Windows, which has neither substitute).

#include "desktop/bundled_fonts.h"
#include "window/design.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>


class BundledFonts : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        using bundled_fonts::Choice;
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("gothic");  // the family standing for IPAPGothic, or the file loaded
        QTest::addColumn<QString>("pop");
        QTest::newRow("neither") << QStringList{"Arial", "Tahoma"} << "ipagp.ttf" << "RocknRollOne-Regular.ttf";
        QTest::newRow("a Japanese Windows") << QStringList{"Arial", "ＭＳ Ｐゴシック", "ＭＳ ゴシック"}
                                            << "ＭＳ Ｐゴシック" << "RocknRollOne-Regular.ttf";
        QTest::newRow("by its English name") << QStringList{"ms pgothic"} << "MS PGothic" << "RocknRollOne-Regular.ttf";
        QTest::newRow("with Office's pop face") << QStringList{"MS PGothic", "HG創英角ﾎﾟｯﾌﾟ体"} << "MS PGothic"
                                                << "HG創英角ﾎﾟｯﾌﾟ体";
        // Not the design's face: a gothic is not the proportional one.
        QTest::newRow("only MS Gothic") << QStringList{"ＭＳ ゴシック", "MS Gothic"} << "ipagp.ttf"
                                        << "RocknRollOne-Regular.ttf";
    }
    void choice()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, gothic);
        QFETCH(QString, pop);
        const auto choices = bundled_fonts::choose(installed);
        QCOMPARE(choices.size(), 2u);
        QCOMPARE(choices[0].substitute, design::gothicFamily);
        QCOMPARE(choices[1].substitute, design::popFamily);
        const auto chosen = [](const bundled_fonts::Choice& c) { return c.useFamily.isEmpty() ? c.loadFile : c.useFamily; };
        QCOMPARE(chosen(choices[0]), gothic);
        QCOMPARE(chosen(choices[1]), pop);
        for (const auto& c : choices)
            QVERIFY(c.useFamily.isEmpty() != c.loadFile.isEmpty());
    }

#ifdef _WIN32
    // Windows has neither face of its own (Wine may show the system's): the
    // substitutes are loaded from the fonts folder beside the program, and
    // the window's fonts are theirs; from a folder without them nothing is.
    void theSubstitutesLoadFromTheProgramsFolder()
    {
        QTemporaryDir empty;
        QCOMPARE(bundled_fonts::apply(empty.path()), (QStringList{QString(), QString()}));
        const QStringList standing =
            bundled_fonts::apply(QCoreApplication::applicationDirPath() + QStringLiteral("/../fonts"));
        QCOMPARE(standing, (QStringList{"IPAPGothic", "RocknRoll One"}));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("IPAPGothic"))).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("RocknRoll One"))).family(), QStringLiteral("RocknRoll One"));
    }
#endif
};

QTEST_MAIN(BundledFonts)
#include "bundled_fonts.moc"
