// Every caption the game can show, in every language it speaks (Japanese
// and every catalogue), is drawn whole and in its room: the label's own
// drawing holds all the ink that the same text has when nothing clips it,
// the label lies inside the window, its ink keeps clear of the window's
// edges, and it covers no control that its design's place does not.

#include "finale/texts.h"
#include "game.h"
#include "play/rules.h"
#include "desktop/language.h"

#include <QPainter>
#include <QTest>

namespace {

const QColor keyColour(0, 0, 0);  // no caption is drawn in black

// The bounding box of every pixel that differs from the background, in
// device pixels; empty when there is none.
QRect inkOf(const QImage& image, const QColor& background)
{
    const QRgb bg = background.rgba();
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != bg) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The label drawn alone at a device pixel ratio, on its own background.
QImage drawnByLabel(Label& label, qreal scale, const QColor& background)
{
    QImage image(label.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The same text with the same font and colour, far from any edge.
QImage drawnFreely(const Label& label, qreal scale, const QColor& background)
{
    const QSize room = label.size() + QSize(200, 200);
    QImage image(room * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.foreColor());
    painter.drawText(QRect(QPoint(100, 100), label.size()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     label.caption());
    return image;
}

Label* labelNamed(vorlane& w, const QString& name)
{
    if (name.startsWith(QLatin1String("lev")))
        return w.controls().lev[name.mid(3).toInt()];
    if (name.startsWith(QLatin1String("mask")))
        return w.controls().mask[name.mid(4).toInt()];
    const QMap<QString, Label*> byName{{"Label1", w.controls().Label1},
                                       {"ate", w.controls().ate},
                                       {"oyo", w.controls().oyo},
                                       {"retr", w.controls().retr},
                                       {"hp", w.controls().hp}};
    return byName.value(name);
}

// Every control of the window but the label, each with its name.
QList<QPair<QString, QWidget*>> othersThan(vorlane& w, const Label* label)
{
    QList<QPair<QString, QWidget*>> others;
    const VorlaneControls& c = w.controls();
    const auto add = [&](const QString& name, QWidget* control) {
        if (control != label)
            others.append({name, control});
    };
    for (int i = 0; i < board::cells; ++i) {
        add(QStringLiteral("mas%1").arg(i), c.mas[i]);
        add(QStringLiteral("mask%1").arg(i), c.mask[i]);
    }
    for (int i = 0; i < board::candidates; ++i)
        add(QStringLiteral("mas2_%1").arg(i), c.mas2[i]);
    for (int i = 0; i < board::showcases; ++i)
        add(QStringLiteral("mas3_%1").arg(i), c.mas3[i]);
    for (int i = 0; i < board::levels; ++i)
        add(QStringLiteral("lev%1").arg(i), c.lev[i]);
    add(QStringLiteral("Label1"), c.Label1);
    add(QStringLiteral("ate"), c.ate);
    add(QStringLiteral("oyo"), c.oyo);
    add(QStringLiteral("retr"), c.retr);
    add(QStringLiteral("hp"), c.hp);
    return others;
}

}  // namespace

class Captions : public QObject {
    Q_OBJECT

private slots:
    void eachCaptionIsDrawnWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qreal>("scale");
        for (const QString& language : QStringList{language::source} + language::catalogues()) {
            QVERIFY(language::use(language));
            for (qreal scale : {1.0, 2.0}) {
                const auto row = [&](const char* tag, const QString& name, const QString& caption, bool enabled = true) {
                    QTest::addRow("%s %s %gx", qPrintable(language), tag, scale)
                        << language << name << caption << enabled << scale;
                };
                row("title", "Label1", design::title.text());
                row("read-me link", "oyo", design::readMe.text());
                row("home-page link", "hp", design::homePage.text());
                row("retry link", "retr", design::retry.text());
                for (int k = 0; k < board::levels; ++k) {
                    const QString name = QStringLiteral("lev%1").arg(k);
                    const QString caption = design::levels[k].text();
                    row(qPrintable(name + " enabled"), name, caption, true);
                    row(qPrintable(name + " greyed"), name, caption, false);
                }
                row("prompt", "ate", design::prompt.text());
                for (int L = 0; L < board::levels; ++L) {
                    row(qPrintable(QStringLiteral("right verdict %1").arg(L)), "ate", rules::verdicts[L].right.shown());
                    row(qPrintable(QStringLiteral("wrong verdict %1").arg(L)), "ate", rules::verdicts[L].wrong.shown());
                }
                // A blank cover (a space between words) has nothing to draw.
                for (int i = 0; i < board::cells; ++i) {
                    const QString cover = QStringLiteral("mask%1").arg(i);
                    for (const auto& [text, tag] : {std::pair{&finale::message, "message"}, {&finale::slogan, "slogan"}})
                        if ((*text)[i].shown() != QLatin1String(" "))
                            row(qPrintable(QStringLiteral("%1 %2").arg(tag).arg(i)), cover, (*text)[i].shown());
                }
            }
        }
        language::use(language::source);
    }

    void eachCaptionIsDrawnWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QFETCH(qreal, scale);
        QVERIFY(language::use(language));
        Game game;
        vorlane& w = game.w();
        Label* label = labelNamed(w, name);
        QVERIFY(label);
        label->setCaption(caption);
        label->setEnabled(enabled);
        label->show();  // the prompt line is fitted to its caption when shown

        // Inside the window, and the prompt line clear of both edges.
        QVERIFY2(w.rect().contains(label->geometry()), qPrintable(QStringLiteral("label at %1,%2 %3x%4")
                     .arg(label->x()).arg(label->y()).arg(label->width()).arg(label->height())));

        const QColor background = label->isOpaque() ? label->backColor() : keyColour;
        const QImage own = drawnByLabel(*label, scale, background);
        const QRect ink = inkOf(own, background);
        QVERIFY(!ink.isEmpty());
        // Ink that reaches the label's edge has been cut there.
        QVERIFY2(ink.left() > 0 && ink.top() > 0 && ink.right() < own.width() - 1 && ink.bottom() < own.height() - 1,
                 qPrintable(QStringLiteral("ink %1..%2 x %3..%4 in %5x%6").arg(ink.left()).arg(ink.right())
                                .arg(ink.top()).arg(ink.bottom()).arg(own.width()).arg(own.height())));
        // As wide and as tall as the text with nothing to clip it (a cover
        // draws its character as an outline: allow one pixel of rounding).
        const QRect free = inkOf(drawnFreely(*label, scale, background), background);
        const int slack = int(scale);
        QVERIFY2(ink.width() >= free.width() - slack && ink.height() >= free.height() - slack,
                 qPrintable(QStringLiteral("ink %1x%2, unclipped %3x%4").arg(ink.width()).arg(ink.height())
                                .arg(free.width()).arg(free.height())));

        // Every caption's ink keeps clear of the window's four edges; the
        // title's top is the design's, 2 px from the window's (its ink 6 px).
        const qreal inkLeft = label->x() + ink.left() / scale;
        const qreal inkRight = label->x() + (ink.right() + 1) / scale;
        const qreal inkTop = label->y() + ink.top() / scale;
        const qreal inkBottom = label->y() + (ink.bottom() + 1) / scale;
        const QString margins = QStringLiteral("margins left %1, right %2, top %3, bottom %4 px")
                                    .arg(inkLeft).arg(w.width() - inkRight).arg(inkTop).arg(w.height() - inkBottom);
        const int topClearance = label == w.controls().Label1 ? 1 : Label::edgeClearance;
        QVERIFY2(inkLeft >= Label::edgeClearance && inkRight <= w.width() - Label::edgeClearance
                     && inkTop >= topClearance && inkBottom <= w.height() - Label::edgeClearance,
                 qPrintable(margins));
        if (scale == 1.0)
            qInfo("%s \"%s\": %s", qPrintable(language), qPrintable(caption), qPrintable(margins));

        // In its room: over no control that its design's place keeps clear
        // of (a level label too long for the column beside the board is not
        // moved onto the board; the line under it covers no picture).
        const QRect place = label->look().scale.rect(label->designGeometry());
        for (const auto& [other, control] : othersThan(w, label))
            QVERIFY2(!label->geometry().intersects(control->geometry()) || place.intersects(control->geometry()),
                     qPrintable(QStringLiteral("\"%1\" at %2,%3 %4x%5 covers %6").arg(caption).arg(label->x())
                                    .arg(label->y()).arg(label->width()).arg(label->height()).arg(other)));
    }

    void cleanup() { language::use(language::source); }

    // The prompt's place is the design's whenever its caption fits there; a
    // verdict too long for it is centred under the board, and the next
    // level's prompt is back at the design's place.
    void thePromptLineReturnsToItsPlace_data()
    {
        // A wrong verdict too long for the design's place, in each language.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("level");
        QTest::newRow("ja") << QStringLiteral("ja") << 0;
        QTest::newRow("en") << QStringLiteral("en") << 4;
    }

    void thePromptLineReturnsToItsPlace()
    {
        QFETCH(QString, language);
        QFETCH(int, level);
        QVERIFY(language::use(language));
        Game game;
        vorlane& w = game.w();
        w.controls().ate->show();
        const int designLeft = w.controls().ate->x();
        QCOMPARE(designLeft, qRound(design::prompt.left / 15.0));
        w.controls().ate->setCaption(rules::verdicts[level].wrong.shown());
        QVERIFY(w.controls().ate->x() < designLeft);
        QVERIFY(qAbs(w.controls().ate->x() + w.controls().ate->width() / 2.0 - w.width() / 2.0) <= 1);
        w.controls().ate->setCaption(rules::verdicts[0].right.shown());
        QCOMPARE(w.controls().ate->x(), designLeft);
    }
};

QTEST_MAIN(Captions)
#include "captions.moc"
