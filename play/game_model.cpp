/*
 * Ties six timers to their handlers and works out the phase and each cover's content from running
 * timers and counters instead of storing them. The constructor creates the timers, which phase()
 * and Form_Unload() dereference unchecked. Closing takes effect once, whether called directly or
 * by the destructor.
 */
#include "game_model.h"
#include "../services/cues.h"

GameModel::GameModel(const Services& services, QObject* parent)
    : QObject(parent), services_(services)
{
    // These arrays have no initialiser in the class, so their elements are indeterminate until
    // filled.
    dealt_.fill(none);
    showcase_.fill(none);
    levelShown_.fill(true);
    createTimers();
}

GameModel::~GameModel()
{
    Form_Unload();
}

void GameModel::createTimers()
{
    Clock& clock = services_.clock;
    const auto handler = [this](void (GameModel::*tick)()) {
        return [this, tick] {
            (this->*tick)();
            // Sent after the handler, so listeners read the state the tick left.
            emit ticked();
        };
    };
    maskT_ = clock.createTimer(maskInterval, handler(&GameModel::maskT_Timer));
    maskT2_ = clock.createTimer(blinkInterval, handler(&GameModel::maskT2_Timer));
    endT1_ = clock.createTimer(finaleStartInterval, handler(&GameModel::endT1_Timer));
    endT2_ = clock.createTimer(messageInterval, handler(&GameModel::endT2_Timer));
    endT3_ = clock.createTimer(showcaseInterval, handler(&GameModel::endT3_Timer));
    endT4_ = clock.createTimer(colourBlinkInterval, handler(&GameModel::endT4_Timer));
}

std::vector<const Timer*> GameModel::timers() const
{
    return {maskT_.get(), maskT2_.get(), endT1_.get(), endT2_.get(), endT3_.get(), endT4_.get()};
}

void GameModel::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    for (const auto* timer : {&maskT_, &maskT2_, &endT1_, &endT2_, &endT3_, &endT4_})
        (*timer)->stop();
    services_.sound.send(cues::closeMusic);
}

GameModel::Cover GameModel::cover(int cell) const
{
    // With endCnt_ at 5, cells 0 to 4 carry the message; 12 completes it and 13 means the slogan.
    if (endCnt_ > board::cells)
        return Cover::Slogan;
    return cell < endCnt_ ? Cover::Message : Cover::Plain;
}

GameModel::Phase GameModel::phase() const
{
    if (endT3_->isRunning())
        return Phase::Slogan;
    if (endT2_->isRunning())
        return Phase::Message;
    if (maskT_->isRunning())
        return Phase::Memorize;
    if (maskT2_->isRunning())
        return Phase::Question;
    // A judged pick leaves the candidates disabled under a shown prompt. endT1_ is not tested, so
    // the wait before the finale still reads as Right.
    if (promptShown_ && !candidatesEnabled_)
        return caption_ == Caption::Right ? Phase::Right : Phase::Wrong;
    return Phase::Idle;
}

void GameModel::resetBoard()
{
    hiddenCell_ = none;
    uncovered_.fill(false);
    lit_ = false;
    candidatesShown_ = false;
}
