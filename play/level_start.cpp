// Starting a level: dealing the illustrations, the memorize phase, and the
// question with its blinking target.

#include "../window/vorlane.h"
#include "rules.h"

void vorlane::lev_Click(int Index)
{
    ate->setCaption(design::prompt.text());
    ate->hide();
    for (int i = 0; i < design::board::cells; ++i) {
        mas[i]->show();
        mask[i]->show();
        mask[i]->setBackColor(design::windowColour);
    }
    for (PictureBox* candidate : mas2)
        candidate->hide();
    Text2.setNumber(Index);
    int L = Text2.number();
    lev[L]->hide();
    ate->setForeColor(lev[L]->foreColor());
    dealPictures();
    L = Text2.number();
    openMask(rules::cellsUncovered[L]);
}

void vorlane::dealPictures()
{
    for (PictureBox* cell : mas) {
        reseed();
        cell->setPicture(mas2[rndPic()]->picture());
    }
}

void vorlane::openMask(int n)
{
    reseed();
    const int t = rndCell();
    mask[t]->hide();
    Text3.setNumber(t);
    std::array<bool, design::board::cells> uncovered{};
    uncovered[t] = true;
    for (int shown = 1; shown < n; ++shown) {
        int c = rndCell();
        while (uncovered[c])
            c = rndCell();
        uncovered[c] = true;
        mask[c]->hide();
    }
    maskT->start();
}

void vorlane::maskT_Timer()
{
    for (Label* cover : mask)
        cover->show();
    for (PictureBox* candidate : mas2) {
        candidate->show();
        candidate->setEnabled(true);
    }
    mas[Text3.number()]->hide();
    ate->show();
    maskT->stop();
    maskT2->start();
}

void vorlane::maskT2_Timer()
{
    Label* target = mask[Text3.number()];
    target->setBackColor(target->backColor() == design::windowColour ? rules::blinkColour
                                                                     : design::windowColour);
}

void vorlane::reseed()
{
    services_.random.reseed();
}

int vorlane::rndCell()
{
    return int(design::board::cells * double(services_.random.next()));
}

int vorlane::rndPic()
{
    return int(design::board::candidates * double(services_.random.next()));
}
