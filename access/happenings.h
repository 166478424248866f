#pragma once
// What the game tells has happened, by its signals, with what each carried
// (happening.h): all a handler told, in order, until it is taken.

#include "happening.h"

#include <QObject>
#include <vector>

class Happenings : public QObject {
    Q_OBJECT
public:
    Happenings(const GameModel& game, QObject* parent);

    // What happened since the last time it was taken, in order; empty if
    // nothing.
    std::vector<Happening> take();

private:
    std::vector<Happening> told_;
};
