// Starting a level: dealing the illustrations, the memorize phase, and the
// question with its blinking target.

#include "game_model.h"
#include "rules.h"

void GameModel::lev_Click(int Index)
{
    // The old board is copied before it is reset, so that levelStarted can carry both the new deal
    // and the one it replaces.
    const Deal before{dealt_, uncovered_};
    caption_ = Caption::Prompt;
    promptShown_ = false;
    resetBoard();
    Text2_ = Index;
    levelShown_[Text2_] = false;
    promptColour_ = Text2_;
    dealPictures();
    openMask(rules::cellsUncovered[Text2_]);
    emit levelStarted(Text2_, Deal{dealt_, uncovered_}, before);
}

void GameModel::dealPictures()
{
    // Each cell is drawn on its own, so one illustration may turn up in several cells.
    for (int& cell : dealt_) {
        reseed();
        cell = rndPic();
    }
}

void GameModel::openMask(int n)
{
    reseed();
    const int t = rndCell();
    // The first cell drawn is the target and counts towards n: with n = 3 the loop adds two more.
    // n must not exceed board::cells, or the redraw below would never end.
    uncovered_[t] = true;
    Text3_ = t;
    for (int shown = 1; shown < n; ++shown) {
        int c = rndCell();
        while (uncovered_[c])
            c = rndCell();
        uncovered_[c] = true;
    }
    maskT_->start();
}

void GameModel::maskT_Timer()
{
    // Kept before the fill covers every cell, because questionOpened still reports which ones were
    // uncovered.
    const std::array<bool, board::cells> covered = uncovered_;
    uncovered_.fill(false);
    candidatesShown_ = true;
    candidatesEnabled_ = true;
    hiddenCell_ = Text3_;
    promptShown_ = true;
    maskT_->stop();
    maskT2_->start();
    emit questionOpened(Text2_, Text3_, covered);
}

void GameModel::maskT2_Timer()
{
    lit_ = !lit_;
    emit blinked(Text3_, lit_);
}

void GameModel::reseed()
{
    services_.random.reseed();
}

int GameModel::rndCell()
{
    // Multiplying in double keeps a float just under 1 from rounding up to board::cells.
    return int(board::cells * double(services_.random.next()));
}

int GameModel::rndPic()
{
    return int(board::candidates * double(services_.random.next()));
}
