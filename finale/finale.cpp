// The finale after "Lebel Sp" is won: the board resets, a message is spelled
// one cover at a time, then the slogan blinks over changing pictures to music.

#include "../play/game_model.h"
#include "../services/cues.h"

void GameModel::endT1_Timer()
{
    resetBoard();
    endT1_->stop();
    endT2_->start();
    emit finaleStarted();
}

void GameModel::endT2_Timer()
{
    if (endCnt_ >= 0 && endCnt_ < board::cells) {
        const int cell = endCnt_;
        services_.sound.send(cues::step);
        ++endCnt_;
        emit coverWritten(cell);
        return;
    }
    services_.sound.send(cues::music);
    showcaseShown_ = true;
    promptShown_ = false;
    endT3_->start();
    endT4_->start();
    endT2_->stop();
    ++endCnt_;
    emit sloganShown();
}

void GameModel::endT3_Timer()
{
    for (int i = 0; i < board::showcases; ++i) {
        reseed();
        showcase_[i] = rndPic();
        emit showcaseChanged(i, showcase_[i]);
    }
}

void GameModel::endT4_Timer()
{
    green_ = !green_;
    emit coloured(green_);
}
