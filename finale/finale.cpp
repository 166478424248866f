// The finale after "Lebel Sp" is won: the board resets, a message is spelled
// one cover at a time, then the slogan blinks over changing pictures to music.

#include "../services/cues.h"
#include "../window/vorlane.h"
#include "texts.h"

void vorlane::endT1_Timer()
{
    for (int i = 0; i < design::board::cells; ++i) {
        mas[i]->show();
        mask[i]->show();
        mask[i]->setBackColor(design::windowColour);
    }
    for (PictureBox* candidate : mas2)
        candidate->hide();
    endT1->stop();
    endT2->start();
}

void vorlane::endT2_Timer()
{
    if (endCnt >= 0 && endCnt < design::board::cells) {
        mask[endCnt]->setCaption(finale::message[endCnt].shown());
        services_.sound.send(cues::step);
        ++endCnt;
        return;
    }
    for (int i = 0; i < design::board::cells; ++i)
        mask[i]->setCaption(finale::slogan[i].shown());
    services_.sound.send(cues::music);
    for (PictureBox* showcase : mas3)
        showcase->show();
    ate->hide();
    endT3->start();
    endT4->start();
    endT2->stop();
    ++endCnt;
}

void vorlane::endT3_Timer()
{
    for (PictureBox* showcase : mas3) {
        reseed();
        showcase->setPicture(mas2[rndPic()]->picture());
    }
}

void vorlane::endT4_Timer()
{
    const QColor next = mask[0]->foreColor() == finale::magenta ? finale::green : finale::magenta;
    for (Label* cover : mask)
        cover->setForeColor(next);
}
