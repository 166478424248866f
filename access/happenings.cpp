#include "happenings.h"
#include "../play/game_model.h"

Happenings::Happenings(const GameModel& game, QObject* parent)
    : QObject(parent)
{
    using H = readings::Happened;
    const auto note = [this](H what) { return [this, what] { last_ = what; }; };
    connect(&game, &GameModel::levelStarted, this, note(H::LevelStarted));
    connect(&game, &GameModel::questionOpened, this, note(H::QuestionOpened));
    connect(&game, &GameModel::blinked, this, note(H::Blinked));
    connect(&game, &GameModel::answered, this, note(H::Answered));
    connect(&game, &GameModel::finaleStarted, this, note(H::FinaleStarted));
    connect(&game, &GameModel::coverWritten, this, note(H::CoverWritten));
    connect(&game, &GameModel::sloganShown, this, note(H::SloganShown));
    connect(&game, &GameModel::showcaseChanged, this, note(H::ShowcaseChanged));
    connect(&game, &GameModel::coloured, this, note(H::Coloured));
}

readings::Happened Happenings::take()
{
    return std::exchange(last_, readings::Happened::Nothing);
}
