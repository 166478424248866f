/*
 * Turns each connected game signal into a Happening and appends it to one list, which take() hands
 * over and empties.
 */
#include "happenings.h"

Happenings::Happenings(const GameModel& game, QObject* parent)
    : QObject(parent)
{
    namespace h = happened;
    // Every connection below holds its own copy of this lambda, and with it the captured this.
    // Passing this as the context object to connect ends the connections when this object is
    // destroyed, so no later signal reaches a dead told_.
    const auto note = [this](Happening what) { told_.push_back(std::move(what)); };
    connect(&game, &GameModel::levelStarted, this,
            [note](int level, const GameModel::Deal& deal, const GameModel::Deal& before) {
                // Both deals are copied into the entry, since the references need not outlive the
                // signal while the entry waits for take().
                note(h::LevelStarted{level, deal, before});
            });
    connect(&game, &GameModel::questionOpened, this,
            [note](int level, int target, const std::array<bool, board::cells>& covered) {
                note(h::QuestionOpened{level, target, covered});
            });
    connect(&game, &GameModel::blinked, this, [note](int cell, bool lit) { note(h::Blinked{cell, lit}); });
    connect(&game, &GameModel::answered, this, [note](int level, int pick, bool right, int unlocked, int target) {
        note(h::Answered{level, pick, right, unlocked, target});
    });
    connect(&game, &GameModel::finaleStarted, this, [note](int covered) { note(h::FinaleStarted{covered}); });
    connect(&game, &GameModel::coverWritten, this, [note](int cell) { note(h::CoverWritten{cell}); });
    connect(&game, &GameModel::sloganShown, this, [note] { note(h::SloganShown{}); });
    connect(&game, &GameModel::showcaseChanged, this, [note](int index, int illustration, int before) {
        note(h::ShowcaseChanged{index, illustration, before});
    });
    connect(&game, &GameModel::coloured, this, [note](bool green) { note(h::Coloured{green}); });
}

std::vector<Happening> Happenings::take()
{
    // The exchange leaves told_ empty, so a second call with no signal between returns an empty
    // list.
    return std::exchange(told_, {});
}
