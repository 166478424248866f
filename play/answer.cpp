// Judging the player's pick: the cue, the verdict, the uncovered answer and
// the next level.

#include "../services/cues.h"
#include "game_model.h"

void GameModel::mas2_Click(int Index)
{
    maskT2_->stop();
    Text4_ = Index;
    // A cell holds the very illustration of the candidate dealt to it.
    const bool right = dealt_[Text3_] == Text4_;
    int unlocked = none;
    if (right) {
        services_.sound.send(cues::hit);
        caption_ = Caption::Right;
        if (Text2_ == board::levels - 1)
            endT1_->start();
        showAnswer();
        // Each level label but the last unlocks the one after it.
        if (Text2_ < board::levels - 1) {
            unlocked = Text2_ + 1;
            levelEnabled_[unlocked] = true;
        }
    } else {
        services_.sound.send(cues::miss);
        caption_ = Caption::Wrong;
        showAnswer();
    }
    candidatesEnabled_ = false;
    emit answered(Text2_, Text4_, right, unlocked, Text3_);
}

void GameModel::showAnswer()
{
    hiddenCell_ = none;
    uncovered_[Text3_] = true;
}
