// The game's cut of IPAPGothic (fonts/vorlane-gothic.ttf, made by
// assets/fonts/cut_gothic.py) against the whole face it was cut from: it
// holds every character of every catalogue's texts, its metrics are the
// whole face's, and each text draws pixel for pixel as from the whole face,
// in every size and style the window uses. A cut that lacked the
// characters FreeType's auto-hinter measures a face by would hint apart and
// move its captions by a pixel here and there.

#include "window/design.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QDir>
#include <QTest>
#include <QXmlStreamReader>
#include <set>
#include <string>

namespace {

const QString whole = QStringLiteral("IPAPGothic");

// Every line of every source text and translation in the catalogues.
QStringList catalogueTexts()
{
    std::set<QString> lines;
    const QDir folder(QStringLiteral(VORLANE_SOURCE_DIR "/translations"));
    for (const QString& name : folder.entryList({QStringLiteral("vorlane_*.ts")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() != u"source" && xml.name() != u"translation" && xml.name() != u"numerusform")
                continue;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (!line.trimmed().isEmpty())
                    lines.insert(line);
        }
    }
    return QStringList(lines.begin(), lines.end());
}

QImage drawn(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QSize size(qCeil(metrics.horizontalAdvance(text) + metrics.height() * 2), qCeil(metrics.height() * 2));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(metrics.height(), metrics.ascent() + metrics.height() / 2), text);
    painter.end();
    return image;
}

}  // namespace

class GothicCut : public QObject {
    Q_OBJECT

    QStringList texts;

private slots:
    void initTestCase()
    {
        if (!QFontDatabase::families().contains(whole))
            QSKIP("IPAPGothic, the whole face, is not installed (fonts-ipafont-gothic)");
        QCOMPARE(QFontInfo(QFont(design::gothicFamily)).family(), design::gothicFamily);
        texts = catalogueTexts();
        QVERIFY2(texts.size() > 100, qPrintable(QString::number(texts.size())));
    }

    void holdsEveryCharacterOfTheTexts()
    {
        const QRawFont cut = QRawFont::fromFont(QFont(design::gothicFamily));
        const QRawFont full = QRawFont::fromFont(QFont(whole));
        QVERIFY(cut.isValid());
        QCOMPARE(cut.familyName(), design::gothicFamily);
        std::set<char32_t> missing;
        for (const QString& text : texts)
            for (const char32_t c : text.toUcs4())
                if (!QChar::isSpace(c) && full.supportsCharacter(c) && !cut.supportsCharacter(c))
                    missing.insert(c);
        const std::u32string listed(missing.begin(), missing.end());
        QVERIFY2(missing.empty(), qPrintable(QStringLiteral("not in the cut: ") + QString::fromStdU32String(listed)));
    }

    void drawsAsTheWholeFace_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        // The window's sizes and styles: the links and prompts, the levels,
        // the notice, the title and the finale's large characters, at the
        // design's size and as the window grows.
        for (const double points : {9.0, 12.0, 14.25, 18.0, 26.25, 36.0, 72.0}) {
            const QByteArray size = QByteArray::number(points);
            QTest::newRow("regular " + size) << points << false << false << false;
            QTest::newRow("bold underlined " + size) << points << true << false << true;
            QTest::newRow("italic " + size) << points << false << true << false;
            QTest::newRow("bold italic " + size) << points << true << true << false;
        }
    }
    void drawsAsTheWholeFace()
    {
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        const QFont cut = design::gothicFont(points, {bold, italic, underline});
        QFont full = cut;
        full.setFamily(whole);
        QCOMPARE(QFontInfo(full).family(), whole);
        const QFontMetricsF a(cut);
        const QFontMetricsF b(full);
        QCOMPARE(a.ascent(), b.ascent());
        QCOMPARE(a.descent(), b.descent());
        QCOMPARE(a.leading(), b.leading());
        QCOMPARE(a.underlinePos(), b.underlinePos());
        QCOMPARE(a.lineWidth(), b.lineWidth());
        int differing = 0;
        QString first;
        for (const QString& text : texts) {
            if (drawn(text, cut) != drawn(text, full)) {
                if (differing++ == 0)
                    first = text;
            }
        }
        QVERIFY2(differing == 0,
                 qPrintable(QStringLiteral("%1 of %2 texts draw otherwise, the first: %3")
                                .arg(differing)
                                .arg(texts.size())
                                .arg(first)));
    }
};

QTEST_MAIN(GothicCut)
#include "gothic_cut.moc"
