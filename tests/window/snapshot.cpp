// Saves pictures of the window at each phase of a game, played in virtual
// time: the start, a level's memorize phase and question, each level's right
// verdict and miss, the finale's whole message and its slogan; then of the
// focus ring, the menu, a notice and a steady target:
//   snapshot OUT_DIR [SCALE [WIDTHxHEIGHT [high-contrast]]]
// SCALE (default 1) is the device pixel ratio to render at; WIDTHxHEIGHT
// the window's size (default: the size it opens at, the design's on the
// 1280 x 1024 screen it is given); high-contrast draws it so. The game
// speaks the desktop's language, as the program does (LANGUAGE=en
// snapshot DIR).

#include "access/focus_mark.h"
#include "finale/texts.h"
#include "game.h"
#include "desktop/language.h"
#include "window/actions.h"
#include "window/context_menu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTest>

namespace {

void save(vorlane& w, const QString& dir, const QString& name, qreal scale)
{
    QPixmap pixmap(w.size() * scale);
    pixmap.setDevicePixelRatio(scale);
    w.render(&pixmap);
    pixmap.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// The window with its menu open over it, where the Menu key opens it (moved
// in where it would reach past the window's edge, as the picture ends
// there).
void saveWithMenu(vorlane& w, const QString& dir, const QString& name, qreal scale)
{
    QMenu& menu = ContextMenu::of(w).menu();
    QTest::keyClick(w.windowHandle(), Qt::Key_Menu);
    QPixmap pixmap(w.size() * scale);
    pixmap.setDevicePixelRatio(scale);
    w.render(&pixmap);
    QPainter painter(&pixmap);
    const QPixmap shown = menu.grab();
    QPoint at = w.mapFromGlobal(menu.pos());
    at.setX(std::min(at.x(), w.width() - shown.width()));
    at.setY(std::min(at.y(), w.height() - shown.height()));
    painter.drawPixmap(at, shown);
    painter.end();
    pixmap.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    menu.close();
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

    // A game of the same deals each time, at the size and contrast asked.
    const auto prepare = [&](Game& game) {
        if (argc > 3) {
            const QStringList size = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
            if (size.size() == 2)
                game.w().resize(size[0].toInt(), size[1].toInt());
        }
        if (argc > 4 && QByteArray(argv[4]) == "high-contrast")
            game.preferences.setContrastChoice(true);
        Game::settle();
    };
    Game game(7);
    prepare(game);
    save(game.w(), dir, QStringLiteral("1-fresh"), scale);
    game.startLevel(0);
    save(game.w(), dir, QStringLiteral("2-memorize"), scale);
    game.toQuestion();
    game.clock.advance(500);
    save(game.w(), dir, QStringLiteral("3-question"), scale);
    game.click(game.controls().mas2[game.answer()]);
    save(game.w(), dir, QStringLiteral("4-verdict"), scale);
    // Each level's right verdict (the first two levels share theirs).
    for (int level = 1; level < 4; ++level) {
        game.winLevel(level);
        save(game.w(), dir, QStringLiteral("4-verdict-lebel-%1").arg(level + 1), scale);
    }
    game.startLevel(4);
    save(game.w(), dir, QStringLiteral("5-lebel-sp"), scale);
    game.toQuestion();
    game.click(game.controls().mas2[game.wrongAnswer()]);
    save(game.w(), dir, QStringLiteral("6-miss"), scale);
    // Each level's miss.
    for (int missed = 0; missed < 4; ++missed) {
        game.click(game.controls().retr);
        Game::settle();
        for (int level = 0; level < missed; ++level)
            game.winLevel(level);
        game.startLevel(missed);
        game.toQuestion();
        game.click(game.controls().mas2[game.wrongAnswer()]);
        save(game.w(), dir, QStringLiteral("6-miss-lebel-%1").arg(missed + 1), scale);
    }
    game.click(game.controls().retr);
    Game::settle();
    game.winAllLevels();
    save(game.w(), dir, QStringLiteral("7-won"), scale);
    // The whole message, once its last cover is written; then the slogan.
    const auto shows = [&](const finale::CoverText& text) {
        for (int i = 0; i < board::cells; ++i)
            if (game.controls().mask[i]->caption() != text[i].shown())
                return false;
        return true;
    };
    for (int waited = 0; !shows(finale::message) && waited < 60000; waited += 50)
        game.clock.advance(50);
    save(game.w(), dir, QStringLiteral("8-message"), scale);
    for (int waited = 0; !shows(finale::slogan) && waited < 60000; waited += 50)
        game.clock.advance(50);
    save(game.w(), dir, QStringLiteral("9-slogan"), scale);
    game.clock.advance(3000);
    save(game.w(), dir, QStringLiteral("10-slogan-pictures"), scale);

    // In a game of its own, so that the pictures above stay as they were:
    // the focus ring, the menu, a notice, and the question's moment with a
    // steady target, its cover lit where it would be off.
    Game more(7);
    prepare(more);
    more.access().mark().setKeyboardUsed(true);
    save(more.w(), dir, QStringLiteral("11-focus"), scale);
    more.access().mark().setKeyboardUsed(false);
    saveWithMenu(more.w(), dir, QStringLiteral("12-menu"), scale);
    Actions::of(more.w()).action(Actions::Command::Sound)->trigger();
    save(more.w(), dir, QStringLiteral("13-notice"), scale);
    more.startLevel(0);
    more.toQuestion();
    more.clock.advance(1000);
    Actions::of(more.w()).action(Actions::Command::SteadyTarget)->trigger();
    more.clock.advance(Notice::shownFor);
    save(more.w(), dir, QStringLiteral("14-steady-target"), scale);
    return 0;
}
