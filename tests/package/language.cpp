// The language the game speaks: chosen from the desktop's languages as
// desktop programs choose, with Japanese, the design's own, where the
// session names none; every catalogue built into the program and complete
// in what it must hold, with no Japanese left in it; the menu's and the
// software centre's words, as the build writes them from the catalogues, in
// every language under its own tag. Every row runs for every catalogue.

#include "finale/texts.h"
#include "links/addresses.h"
#include "links/menu_texts.h"
#include "play/rules.h"
#include "window/design.h"
#include "desktop/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>

namespace {

// Kana, kanji, Japanese punctuation and the full-width forms.
bool isJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Every text the game shows or reads aloud, and the read-me's name, in the
// language spoken, each with what it is.
QList<QPair<QString, QString>> everyText()
{
    QList<QPair<QString, QString>> texts;
    texts.append({QStringLiteral("window title"), design::windowTitle()});
    for (const design::LabelDesign* label : {&design::title, &design::prompt, &design::readMe, &design::retry,
                                             &design::homePage}) {
        texts.append({QStringLiteral("caption"), label->text()});
        texts.append({QStringLiteral("reading"), label->spoken()});
    }
    for (const design::LabelDesign& level : design::levels) {
        texts.append({QStringLiteral("level"), level.text()});
        texts.append({QStringLiteral("level's reading"), level.spoken()});
    }
    for (const rules::Verdict& verdict : rules::verdicts)
        for (const rules::Line* line : {&verdict.right, &verdict.wrong}) {
            texts.append({QStringLiteral("verdict"), line->shown()});
            texts.append({QStringLiteral("verdict's reading"), line->read()});
        }
    for (const finale::CoverText* text : {&finale::message, &finale::slogan})
        for (const finale::Character& character : *text) {
            texts.append({QStringLiteral("cover"), character.shown()});
            texts.append({QStringLiteral("cover's reading"), character.reading()});
        }
    texts.append({QStringLiteral("message's reading"), finale::messageReading.translated()});
    texts.append({QStringLiteral("slogan's reading"), finale::sloganReading.translated()});
    texts.append({QStringLiteral("read-me"), links::readMeName()});
    for (const links::menu::Field* field : links::menu::fields)
        texts.append({QStringLiteral("menu's %1").arg(QLatin1String(field->key)), field->translated()});
    return texts;
}

QStringList everyLanguage()
{
    return QStringList{language::source} + language::catalogues();
}

// The key's value in the desktop entry, by its exact key ("Name[ja]").
QString desktopValue(const QString& key)
{
    QFile file(QStringLiteral(VORLANE_BINARY_DIR "/generated/vorlane.desktop.in"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no desktop entry)");
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    return {};
}

// The texts of the AppStream data's elements at the path ("component/
// description/p") in the language ("" for the untagged ones), in their
// order, as the build wrote them.
QStringList metainfoTexts(const QString& path, const QString& lang)
{
    QFile file(QStringLiteral(VORLANE_BINARY_DIR "/org.example.vorlane.metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no AppStream data)")};
    QStringList texts;
    QStringList at;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            at.append(xml.name().toString());
            if (at.join(u'/') == path && xml.attributes().value(QStringLiteral("xml:lang")) == lang) {
                texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
                at.removeLast();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            at.removeLast();
        }
    }
    return texts;
}

}  // namespace

class Language : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::use(language::source); }

    void theFirstOfTheDesktopsLanguagesThatTheGameHas_data()
    {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QStringList>("catalogues");
        QTest::addColumn<QString>("chosen");
        const QStringList en{"en"};
        QTest::newRow("C session") << QStringList{"C"} << en << "ja";
        QTest::newRow("C.UTF-8 session") << QStringList{"C.UTF-8"} << en << "ja";
        QTest::newRow("POSIX session") << QStringList{"POSIX"} << en << "ja";
        QTest::newRow("none named") << QStringList{} << en << "ja";
        QTest::newRow("Japanese") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << en << "ja";
        QTest::newRow("Japanese, no catalogue") << QStringList{"ja"} << QStringList{} << "ja";
        QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << en << "en";
        QTest::newRow("British English") << QStringList{"en-GB", "en-Latn-GB", "en"} << en << "en";
        QTest::newRow("German, no catalogue") << QStringList{"de-DE", "de-Latn-DE", "de"} << en << "en";
        QTest::newRow("German with its catalogue") << QStringList{"de-DE", "de-Latn-DE", "de"}
                                                   << QStringList{"de", "en"} << "de";
        QTest::newRow("French then Japanese") << QStringList{"fr", "fr-Latn-FR", "fr-FR", "ja", "ja-Jpan-JP"} << en
                                              << "ja";
        QTest::newRow("English then Japanese") << QStringList{"en", "ja"} << en << "en";
        QTest::newRow("Japanese then English") << QStringList{"ja", "en"} << en << "ja";
        QTest::newRow("French then German, no catalogue") << QStringList{"fr", "de"} << en << "en";
    }
    void theFirstOfTheDesktopsLanguagesThatTheGameHas()
    {
        QFETCH(QStringList, desktop);
        QFETCH(QStringList, catalogues);
        QFETCH(QString, chosen);
        QCOMPARE(language::choose(desktop, catalogues), chosen);
    }

    // The whole road, as the program takes it: the environment as Qt reads
    // it, the choice and the catalogue, in a process of its own.
    void theEnvironmentChoosesTheLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "ja";
        QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "ja";
        QTest::newRow("nothing set") << QStringList{} << "ja";
        QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << "ja";
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en";
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("LANGUAGE=en, LANG=C.UTF-8") << QStringList{"LANGUAGE=en", "LANG=C.UTF-8"} << "en";
        QTest::newRow("LANGUAGE=ja, LANG=en_US.UTF-8") << QStringList{"LANGUAGE=ja", "LANG=en_US.UTF-8"} << "ja";
        QTest::newRow("LANGUAGE=en, LC_ALL=C") << QStringList{"LANGUAGE=en", "LC_ALL=C"} << "en";
        QTest::newRow("LC_ALL=ja_JP.UTF-8, LANG=en_US.UTF-8") << QStringList{"LC_ALL=ja_JP.UTF-8", "LANG=en_US.UTF-8"}
                                                              << "ja";
        QTest::newRow("LC_MESSAGES=en_GB.UTF-8, LANG=ja_JP.UTF-8")
            << QStringList{"LC_MESSAGES=en_GB.UTF-8", "LANG=ja_JP.UTF-8"} << "en";
        // Every catalogue, by LANGUAGE and by LANG with its region.
        for (const QString& language : language::catalogues()) {
            QTest::addRow("LANGUAGE=%s, LANG=C.UTF-8", qPrintable(language))
                << QStringList{"LANGUAGE=" + language, "LANG=C.UTF-8"} << language;
            const QString region = language == QLatin1String("en") ? QStringLiteral("US") : language.toUpper();
            QTest::addRow("LANG=%s_%s.UTF-8", qPrintable(language), qPrintable(region))
                << QStringList{QStringLiteral("LANG=%1_%2.UTF-8").arg(language, region)} << language;
        }
    }
    void theEnvironmentChoosesTheLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, spoken);
        QProcess self;
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        self.setProcessEnvironment(env);
        self.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--spoken")});
        QVERIFY(self.waitForFinished(60000));
        const QStringList said = QString::fromUtf8(self.readAllStandardOutput()).trimmed().split(u'\n');
        QCOMPARE(said.value(0), spoken);
        // The catalogue is loaded: the first level's label in that language,
        // the Japanese "Lebel 1" only in Japanese.
        QVERIFY(language::use(spoken));
        QCOMPARE(said.value(1), design::levels[0].text());
        QVERIFY((said.value(1) == QLatin1String("Lebel 1")) == (spoken == language::source));
    }

    void theEnglishCatalogueIsBuiltIn()
    {
        QVERIFY(language::catalogues().contains(QStringLiteral("en")));
        QVERIFY(language::use(QStringLiteral("en")));
        QCOMPARE(language::current(), QStringLiteral("en"));
        QCOMPARE(design::levels[4].text(), QStringLiteral("Level Sp"));
        // Shown short, said in full: a voice spells "Sp" out letter by letter.
        QCOMPARE(design::levels[4].spoken(), QStringLiteral("Level Special"));
        QCOMPARE(design::levels[0].spoken(), QStringLiteral("Level 1"));
        QVERIFY(language::use(language::source));
        QCOMPARE(design::levels[4].text(), QStringLiteral("Lebel Sp"));
        QCOMPARE(design::levels[4].spoken(), QStringLiteral("Lebel Sp"));
        // A language without a catalogue leaves the game in Japanese.
        QVERIFY(language::use(QStringLiteral("en")));
        QVERIFY(!language::use(QStringLiteral("xx")));
        QCOMPARE(language::current(), language::source);
        QCOMPARE(design::levels[4].text(), QStringLiteral("Lebel Sp"));
    }

    // Every catalogue in the translations/ folder is built into the program.
    void everyCatalogueIsBuiltIn()
    {
        QStringList files = QDir(QStringLiteral(VORLANE_SOURCE_DIR "/translations"))
                                .entryList({QStringLiteral("vorlane_*.ts")}, QDir::Files, QDir::Name);
        QStringList built;
        for (const QString& language : language::catalogues())
            built << QStringLiteral("vorlane_%1.ts").arg(language);
        built.sort();
        QCOMPARE(built, files);
    }

    // No kana, kanji or full-width form in any text shown or read, in every
    // language but Japanese, nor a text left as its Japanese source.
    void noJapaneseOutsideJapanese_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : language::catalogues())
            QTest::newRow(qPrintable(language)) << language;
    }
    void noJapaneseOutsideJapanese()
    {
        QFETCH(QString, language);
        QVERIFY(language::use(language));
        for (const auto& [what, text] : everyText()) {
            QVERIFY2(!text.isEmpty(), qPrintable(what));
            for (QChar c : text)
                QVERIFY2(!isJapanese(c), qPrintable(QStringLiteral("%1: %2").arg(what, text)));
        }
    }

    // In a translation, the finale's message and slogan break into words
    // at the ends of the covers' rows, never within a word: the rows, read
    // one after the other, are the words of the phrase as read aloud.
    void theFinaleWordsEndAtTheRowsEnds_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : language::catalogues())
            QTest::newRow(qPrintable(language)) << language;
    }
    void theFinaleWordsEndAtTheRowsEnds()
    {
        QFETCH(QString, language);
        QVERIFY(language::use(language));
        const auto words = [](const QString& text) {
            QString letters;
            for (QChar c : text)
                letters += c.isLetterOrNumber() ? c.toUpper() : u' ';
            return letters.split(u' ', Qt::SkipEmptyParts);
        };
        const std::pair<const finale::CoverText*, const finale::Text*> phrases[] = {
            {&finale::message, &finale::messageReading}, {&finale::slogan, &finale::sloganReading}};
        for (const auto& [covers, reading] : phrases) {
            QStringList rows;
            for (int row = 0; row < board::rows; ++row) {
                QString text;
                for (int column = 0; column < board::columns; ++column)
                    text += (*covers)[row * board::columns + column].shown();
                // A row of marks alone (" !! ") holds no word.
                if (const QStringList inRow = words(text); !inRow.isEmpty())
                    rows += inRow.join(u' ');
            }
            QCOMPARE(rows.join(u' '), words(reading->translated()).join(u' '));
        }
    }

    // In every language: one character a cover (a space leaves it blank),
    // each with a reading; the read-me it names is in the sources, and is
    // its own, not another language's.
    void everyLanguageFitsTheCoversAndHasItsReadMe_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : everyLanguage())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguageFitsTheCoversAndHasItsReadMe()
    {
        QFETCH(QString, language);
        QMultiMap<QString, QString> readMes;  // read-me -> languages that name it
        for (const QString& other : everyLanguage()) {
            QVERIFY(language::use(other));
            readMes.insert(links::readMeName(), other);
        }
        QVERIFY(language::use(language));
        for (const finale::CoverText* text : {&finale::message, &finale::slogan}) {
            for (const finale::Character& character : *text) {
                QCOMPARE(character.shown().toUcs4().size(), 1);
                QVERIFY(!character.reading().trimmed().isEmpty());
            }
            QVERIFY(!finale::whole(*text).trimmed().isEmpty());
        }
        QVERIFY2(QFile::exists(QStringLiteral(VORLANE_SOURCE_DIR "/assets/readme/") + links::readMeName()),
                 qPrintable(links::readMeName()));
        const QStringList sharing = readMes.values(links::readMeName());
        QVERIFY2(sharing == QStringList{language},
                 qPrintable(QStringLiteral("the read-me %1 is named by %2").arg(links::readMeName(), sharing.join(u' '))));
    }

    // The desktop entry and the AppStream data, as the build wrote them,
    // say in every language what its catalogue says: English untagged,
    // every other language under its own tag.
    void theMenuSaysWhatTheCatalogueSays_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : everyLanguage())
            QTest::newRow(qPrintable(language)) << language;
    }
    void theMenuSaysWhatTheCatalogueSays()
    {
        QFETCH(QString, language);
        QVERIFY(language::use(language));
        namespace menu = links::menu;
        const QString tag = language == language::fallback ? QString() : language;
        const auto key = [&](const char* name) {
            return tag.isEmpty() ? QString::fromLatin1(name) : QStringLiteral("%1[%2]").arg(QLatin1String(name), tag);
        };
        for (const menu::Field* field : {&menu::name, &menu::genericName, &menu::comment})
            QCOMPARE(desktopValue(key(field->key)), field->translated());
        QCOMPARE(metainfoTexts(QStringLiteral("component/name"), tag), QStringList{menu::name.translated()});
        QCOMPARE(metainfoTexts(QStringLiteral("component/summary"), tag), QStringList{menu::summary.translated()});
        QCOMPARE(metainfoTexts(QStringLiteral("component/developer/name"), tag),
                 QStringList{menu::developer.translated()});
        QCOMPARE(metainfoTexts(QStringLiteral("component/description/p"), tag),
                 (QStringList{menu::description1.translated(), menu::description2.translated(),
                              menu::description3.translated()}));
        QCOMPARE(metainfoTexts(QStringLiteral("component/screenshots/screenshot/caption"), tag),
                 (QStringList{menu::screenshot1.translated(), menu::screenshot2.translated(),
                              menu::screenshot3.translated(), menu::screenshot4.translated()}));
        QVERIFY2(metainfoTexts(QStringLiteral("component/languages/lang"), {}).contains(language), qPrintable(language));
        // A software centre shows 35 characters of the summary at most.
        QVERIFY2(menu::summary.translated().size() <= 35, qPrintable(menu::summary.translated()));
        // The keywords a menu and a software centre search, the same in
        // both, each language's under its own tag: none in Japanese under
        // the untagged key, where every desktop would search them.
        const QStringList keywords = desktopValue(key("Keywords")).split(u';', Qt::SkipEmptyParts);
        QVERIFY2(keywords.size() >= 3, qPrintable(key("Keywords")));
        QCOMPARE(metainfoTexts(QStringLiteral("component/keywords/keyword"), tag), keywords);
        for (const QString& keyword : keywords)
            QVERIFY2(std::any_of(keyword.begin(), keyword.end(), isJapanese) == (language == QLatin1String("ja")),
                     qPrintable(keyword));
    }

    // A language's screenshots are named where its folder holds them, and
    // only there; English's are the untagged ones too.
    void theScreenshotsNamedAreThere()
    {
        if (links::homePage != QLatin1String("https://vorlane.example.org/"))
            QSKIP("built with a home page of its own");
        const QString folder = QStringLiteral("https://vorlane.example.org/screenshots/");
        const QStringList shots{"start.png", "question.png", "verdict.png", "finale.png"};
        for (const QString& language : everyLanguage()) {
            const QStringList images = metainfoTexts(QStringLiteral("component/screenshots/screenshot/image"),
                                                     language);
            QStringList expected;
            for (const QString& shot : shots)
                if (QFile::exists(QStringLiteral(VORLANE_SOURCE_DIR "/assets/screenshots/%1/%2").arg(language, shot)))
                    expected << QStringLiteral("%1%2/%3").arg(folder, language, shot);
            QCOMPARE(images, expected);
        }
        QCOMPARE(metainfoTexts(QStringLiteral("component/screenshots/screenshot/image"), {}),
                 metainfoTexts(QStringLiteral("component/screenshots/screenshot/image"), language::fallback));
        QCOMPARE(metainfoTexts(QStringLiteral("component/screenshots/screenshot/image"), {}).size(), shots.size());
    }
};

int main(int argc, char* argv[])
{
    // The language a process started with this environment speaks, and its
    // first level's label.
    if (argc > 1 && qstrcmp(argv[1], "--spoken") == 0) {
        QCoreApplication app(argc, argv);
        const QString spoken = language::useDesktop();
        std::printf("%s\n%s\n", qPrintable(spoken), design::levels[0].text().toUtf8().constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    Language test;
    return QTest::qExec(&test, argc, argv);
}

#include "language.moc"
