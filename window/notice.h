#pragma once
// A short notice drawn over the design for a moment when the player changes
// how the game is seen or heard ("Sound off · Ctrl+M"): light text on a dark
// box, centred on the design, at the game's factor. It lets clicks through
// and is no control: assistive technology is told the change in words of
// its own, and passes the notice by. A new notice takes the place of the
// one showing; each shows for shownFor from its own start, on the window's
// clock.

#include "look.h"

#include <QString>
#include <QWidget>
#include <memory>

class Clock;
class Timer;

class Notice : public QWidget {
    Q_OBJECT
public:
    Notice(QWidget* window, Clock& clock);
    ~Notice() override;

    static constexpr int shownFor = 2000;  // ms
    // At the design's size: the text's pixel size and the box's margin.
    static constexpr int pixelSize = 21;
    static constexpr int margin = 10;

    void tell(const QString& text);
    QString text() const { return text_; }
    // The window's look: where it is placed and how it is drawn.
    void setLook(const Look& look);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void place();

    QString text_;
    Look look_;
    std::unique_ptr<Timer> timer_;
};
