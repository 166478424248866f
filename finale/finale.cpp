// The finale after "Lebel Sp" is won: the board resets, a message is spelled
// one cover at a time, then the slogan blinks over changing pictures to music.

#include "../play/game_model.h"
#include "../services/cues.h"

void GameModel::endT1_Timer()
{
    const int covered = Text3_ != none && uncovered_[Text3_] ? Text3_ : none;
    resetBoard();
    endT1_->stop();
    endT2_->start();
    emit finaleStarted(covered);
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
        const int before = showcase_[i];
        showcase_[i] = rndPic();
        emit showcaseChanged(i, showcase_[i], before);
    }
}

void GameModel::endT4_Timer()
{
    green_ = !green_;
    emit coloured(green_);
}
