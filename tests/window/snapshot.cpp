// Saves pictures of the window at each phase of a winning game, played in
// virtual time:  snapshot OUT_DIR [SCALE [WIDTHxHEIGHT [high-contrast]]]
// SCALE (default 1) is the device pixel ratio to render at; WIDTHxHEIGHT
// the window's size (default: the size it opens at, the design's on the
// 1280 x 1024 screen it is given); high-contrast draws it so. The game
// speaks the desktop's language, as the program does (LANGUAGE=en
// snapshot DIR).

#include "game.h"
#include "desktop/language.h"

#include <QApplication>
#include <QDir>

namespace {

void save(vorlane& w, const QString& dir, const QString& name, qreal scale)
{
    QPixmap pixmap(w.size() * scale);
    pixmap.setDevicePixelRatio(scale);
    w.render(&pixmap);
    pixmap.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", VORLANE_OFFSCREEN);
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const qreal scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;
    QDir().mkpath(dir);
    language::useDesktop();

    Game game(7);
    if (argc > 3) {
        const QStringList size = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
        if (size.size() == 2)
            game.w().resize(size[0].toInt(), size[1].toInt());
    }
    if (argc > 4 && QByteArray(argv[4]) == "high-contrast")
        game.preferences.setContrastChoice(true);
    Game::settle();
    save(game.w(), dir, QStringLiteral("1-fresh"), scale);
    game.startLevel(0);
    save(game.w(), dir, QStringLiteral("2-memorize"), scale);
    game.toQuestion();
    game.clock.advance(500);
    save(game.w(), dir, QStringLiteral("3-question"), scale);
    game.click(game.controls().mas2[game.answer()]);
    save(game.w(), dir, QStringLiteral("4-verdict"), scale);
    for (int level = 1; level < 4; ++level)
        game.winLevel(level);
    game.startLevel(4);
    save(game.w(), dir, QStringLiteral("5-lebel-sp"), scale);
    game.toQuestion();
    game.click(game.controls().mas2[game.wrongAnswer()]);
    save(game.w(), dir, QStringLiteral("6-miss"), scale);
    game.click(game.controls().retr);
    Game::settle();
    game.startLevel(0);
    game.toQuestion();
    game.click(game.controls().mas2[game.wrongAnswer()]);
    save(game.w(), dir, QStringLiteral("6-miss-lebel-1"), scale);
    game.click(game.controls().retr);
    Game::settle();
    game.winAllLevels();
    save(game.w(), dir, QStringLiteral("7-won"), scale);
    game.clock.advance(2000 + 850 * 7);
    save(game.w(), dir, QStringLiteral("8-message"), scale);
    game.clock.advance(850 * 6);
    save(game.w(), dir, QStringLiteral("9-slogan"), scale);
    game.clock.advance(3000);
    save(game.w(), dir, QStringLiteral("10-slogan-pictures"), scale);
    return 0;
}
