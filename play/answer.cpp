// Judging the player's pick: the cue, the verdict, the uncovered answer and
// the next level.

#include "../services/cues.h"
#include "../window/vorlane.h"
#include "rules.h"

void vorlane::mas2_Click(int Index)
{
    maskT2->stop();
    Text4.setNumber(Index);
    const int t = Text3.number();
    const int c = Text4.number();
    if (mas[t]->picture() == mas2[c]->picture()) {
        services_.sound.send(cues::hit);
        int L = Text2.number();
        ate->setCaption(rules::verdicts[L].right.shown());
        if (L == design::board::levels - 1)
            endT1->start();
        showAnswer();
        L = Text2.number();
        const QColor played = lev[L]->foreColor();
        for (int m = 0; m < design::board::levels - 1; ++m) {
            if (lev[m]->foreColor() == played) {
                lev[m + 1]->setEnabled(true);
                break;
            }
        }
    } else {
        services_.sound.send(cues::miss);
        const int L = Text2.number();
        ate->setCaption(rules::verdicts[L].wrong.shown());
        showAnswer();
    }
    for (PictureBox* candidate : mas2)
        candidate->setEnabled(false);
}

void vorlane::showAnswer()
{
    const int t = Text3.number();
    mas[t]->show();
    mask[t]->hide();
}
