// The design's two faces where the system has them, else the substitutes
// shipped beside the program: the game's cut of IPAPGothic everywhere, and
// RocknRoll One on Windows, which has not its own; the whole face where the
// cut is not there.

#include "desktop/bundled_fonts.h"
#include "window/design.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>


class BundledFonts : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        using bundled_fonts::Choice;
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("gothic");  // the family standing for the cut, or the file loaded
        QTest::addColumn<QString>("pop");
        QTest::newRow("neither") << QStringList{"Arial", "Tahoma"} << "vorlane-gothic.ttf" << "RocknRollOne-Regular.ttf";
        QTest::newRow("Debian") << QStringList{"DejaVu Sans", "IPAPGothic", "IPAGothic", "RocknRoll One"}
                                << "vorlane-gothic.ttf" << "RocknRollOne-Regular.ttf";
        QTest::newRow("a Japanese Windows") << QStringList{"Arial", "ＭＳ Ｐゴシック", "ＭＳ ゴシック"}
                                            << "ＭＳ Ｐゴシック" << "RocknRollOne-Regular.ttf";
        QTest::newRow("by its English name") << QStringList{"ms pgothic"} << "MS PGothic" << "RocknRollOne-Regular.ttf";
        QTest::newRow("with Office's pop face") << QStringList{"MS PGothic", "HG創英角ﾎﾟｯﾌﾟ体"} << "MS PGothic"
                                                << "HG創英角ﾎﾟｯﾌﾟ体";
        // Not the design's face: a gothic is not the proportional one.
        QTest::newRow("only MS Gothic") << QStringList{"ＭＳ ゴシック", "MS Gothic"} << "vorlane-gothic.ttf"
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
        // Where the cut cannot be loaded, the whole face it was cut from,
        // if there; RocknRoll One's file is the whole face.
        QCOMPARE(choices[0].orElse, QString(installed.contains("IPAPGothic") && choices[0].useFamily.isEmpty()
                                                ? "IPAPGothic"
                                                : ""));
        QVERIFY(choices[1].orElse.isEmpty());
    }

    // The substitutes load from the fonts folder beside the program, and
    // the window's fonts are theirs: the cut everywhere; RocknRoll One from
    // the folder on Windows, which has not its own, and the system's on
    // Debian (fonts-rocknroll).
    void theSubstitutesLoadFromTheProgramsFolder()
    {
        const QStringList standing =
            bundled_fonts::apply(QCoreApplication::applicationDirPath() + QStringLiteral("/../fonts"));
        QCOMPARE(standing, (QStringList{"Vorlane Gothic", "RocknRoll One"}));
        QCOMPARE(QFontInfo(QFont(design::gothicFamily)).family(), QStringLiteral("Vorlane Gothic"));
        QCOMPARE(QFontInfo(QFont(design::popFamily)).family(), QStringLiteral("RocknRoll One"));
    }
    // From a folder without them, the whole face the cut was made from
    // stands for it, and the system's RocknRoll One for itself, where the
    // system has them: Debian does (fonts-ipafont-gothic, fonts-rocknroll);
    // on Windows, which has neither, Qt's fallback draws. The tests' start-up function has loaded the fonts into this
    // process, so the check runs in a fresh one that loads nothing first.
    void withoutTheFolder()
    {
        if (!qEnvironmentVariableIsSet("VORLANE_EXPECT_NO_GAME_FONTS")) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("VORLANE_EXPECT_NO_GAME_FONTS"), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("withoutTheFolder")});
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            return;
        }
        QTemporaryDir empty;
        const QStringList standing = bundled_fonts::apply(empty.path());
#ifdef _WIN32
        // (Wine may show the system's faces; Windows has neither.)
        const QStringList installed = QFontDatabase::families();
        const auto ifInstalled = [&](const QString& family) { return installed.contains(family) ? family : QString(); };
        QCOMPARE(standing, (QStringList{ifInstalled("IPAPGothic"), ifInstalled("RocknRoll One")}));
        QVERIFY(QFontInfo(QFont(design::gothicFamily)).family() != QStringLiteral("Vorlane Gothic"));
#else
        QCOMPARE(standing, (QStringList{"IPAPGothic", "RocknRoll One"}));
        QCOMPARE(QFontInfo(QFont(design::gothicFamily)).family(), QStringLiteral("IPAPGothic"));
#endif
    }
};

QTEST_MAIN(BundledFonts)
#include "bundled_fonts.moc"
