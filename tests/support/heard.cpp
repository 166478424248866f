#include "heard.h"

#include "access/happenings.h"
#include "access/readings.h"
#include "game.h"

#include <QAccessible>
#include <QSet>

namespace {

class Listener {
public:
    explicit Listener(Game& game) : game_(game)
    {
        follow(game.window());
        take();
    }

    // The window's handlers, and those of every window Retry puts in its
    // place, whose game tells its own happenings.
    void follow(vorlane* window)
    {
        happenings_ = new Happenings(window->model(), window);
        QObject::connect(window, &vorlane::handled, window, [this] { take(); });
        QObject::connect(window, &vorlane::replaced, window, [this](vorlane* fresh) { follow(fresh); });
    }

    // The controls present, and what the game told has happened says.
    void take()
    {
        const PlayerView now = playerView(game_.model());
        const readings::Announcement said = readings::announcement(kindOf(happenings_->take()), now);
        if (!said.text.isEmpty())
            add({QStringLiteral("announcement"), said.text, now.phase, now.level});
        for (const Control& control : game_.access().controls().list()) {
            if (!control.present())
                continue;
            if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control.object)) {
                add({QStringLiteral("name"), read->text(QAccessible::Name)});
                add({QStringLiteral("description"), read->text(QAccessible::Description)});
            }
        }
    }

    QList<Heard> heard;

private:
    void add(const Heard& h)
    {
        if (h.text.isEmpty() || seen_.contains(h.what + u'\n' + h.text))
            return;
        seen_.insert(h.what + u'\n' + h.text);
        heard.append(h);
    }

    Game& game_;
    Happenings* happenings_ = nullptr;
    QSet<QString> seen_;
};

}  // namespace

QList<Heard> everythingHeard()
{
    Game game(7);
    Listener listener(game);
    // Each level missed once, and Retry.
    for (int level = 0; level < board::levels; ++level) {
        for (int won = 0; won < level; ++won)
            game.winLevel(won);
        game.startLevel(level);
        game.toQuestion();
        game.click(game.controls().mas2[game.wrongAnswer()]);
        game.click(game.controls().retr);
        Game::settle();
    }
    // Every level won, and the finale to its slogan with its pictures.
    game.winAllLevels();
    game.clock.advance(2000 + 850 * 13 + 3000 * 4);
    return listener.heard;
}
