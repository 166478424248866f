#pragma once
// What the game tells has happened, by its signals, as the rules of what
// is said take it (readings::Happened): the last a handler told, until it
// is taken.

#include "readings.h"

#include <QObject>

class GameModel;

class Happenings : public QObject {
    Q_OBJECT
public:
    Happenings(const GameModel& game, QObject* parent);

    // What happened since the last time it was taken; Nothing if nothing.
    readings::Happened take();

private:
    readings::Happened last_ = readings::Happened::Nothing;
};
