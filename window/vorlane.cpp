#include "vorlane.h"
#include "../services/cues.h"
#include "disc.h"
#include "stage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>

namespace {

QString illustrationResource(int index)
{
    return QStringLiteral(":/illustrations/%1.svg").arg(index, 2, 10, QLatin1Char('0'));
}

}  // namespace

vorlane::vorlane(const Services& services)
    : services_(services)
{
    setWindowTitle(design::windowTitle());
    setWindowIcon(discIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette palette;
    palette.setColor(QPalette::Window, design::windowColour);
    setPalette(palette);
    setAutoFillBackground(true);
    // Its size, place and look (stage.h).
    new Stage(*this);
    disc_ = discCursor(qGuiApp->devicePixelRatio());

    for (int j = 0; j < design::board::candidates; ++j)
        illustrations_.push_back(std::make_unique<Picture>(illustrationResource(j)));
    createControls();
    // Any illustration may come into a cell, among the candidates and into
    // the finale's showcase: room for all of them at the three sizes.
    Picture::makeRoom({mas[0]->pictureRect().size(), mas2[0]->pictureRect().size(), mas3[0]->pictureRect().size()},
                      design::board::candidates, qGuiApp->devicePixelRatio());
    createTimers();
    // Not through handle(): nobody can listen to handled() before the
    // window exists. Whoever follows the window reads it as it is.
    Form_Load();
}

vorlane::~vorlane()
{
    Form_Unload();
}

template <typename Handler>
void vorlane::handle(Handler handler)
{
    handler();
    if (!unloaded_)
        emit handled();
}

void vorlane::onClick(Clickable* control, std::function<void()> handler)
{
    clickHandlers_[control] = std::move(handler);
    connect(control, &Clickable::clicked, this, [this, control] { press(control); });
}

bool vorlane::canAct(const QWidget* control) const
{
    return !unloaded_ && control && control->parentWidget() == this && !control->isHidden()
           && control->isEnabled();
}

bool vorlane::press(QWidget* control)
{
    const auto handler = clickHandlers_.find(control);
    if (handler == clickHandlers_.end() || !canAct(control))
        return false;
    handle(handler->second);
    return true;
}

Label* vorlane::addLabel(const design::LabelDesign& d, const QFont& font, bool withDisc)
{
    Label::Style style;
    style.foreColor = d.colour;
    style.font = font;
    auto* label = new Label(this, d.text(),
                            design::twips(d.left, d.top, d.width, d.height), style);
    if (withDisc)
        label->setCursor(disc_);
    return label;
}

void vorlane::createControls()
{
    using namespace design;
    // Creation order is stacking order: covers over cells, showcase over candidates.
    for (int i = 0; i < design::board::cells; ++i) {
        const int row = board::row(i), column = board::column(i);
        mas[i] = new PictureBox(this, twips(cellLeft[column], cellTop[row], cellSize, cellSize), true);
    }
    for (int i = 0; i < design::board::cells; ++i) {
        const int row = board::row(i), column = board::column(i);
        Label::Style cover;
        cover.foreColor = coverTextColour;
        cover.font = popFont(coverPoints);
        cover.opaque = true;
        cover.backColor = windowColour;
        cover.sizedToText = false;
        cover.centreInk = true;
        mask[i] = new Label(this, QString(), twips(coverLeft[column], coverTop[row], coverSize, coverSize), cover);
    }
    for (int j = 0; j < design::board::candidates; ++j) {
        const int row = j / board::candidateColumns, column = j % board::candidateColumns;
        const int left = row == 0 ? candidateLeftRow0[column] : candidateLeft[column];
        mas2[j] = new PictureBox(this, twips(left, candidateTop[row], candidateSize, candidateSize), false);
        mas2[j]->setPicture(illustrations_[j].get());
        mas2[j]->hide();
        onClick(mas2[j], [this, j] { mas2_Click(j); });
    }
    for (int i = 0; i < design::board::showcases; ++i) {
        mas3[i] = new PictureBox(this, twips(showcaseLeft[i], showcaseTop, showcaseSize, showcaseSize), false);
        mas3[i]->hide();
    }

    const QFont levelFont = gothicFont(linkPoints, {.bold = true, .underline = true});
    for (int k = 0; k < design::board::levels; ++k) {
        lev[k] = addLabel(levels[k], levelFont, true);
        lev[k]->setEnabled(k == 0);
        onClick(lev[k], [this, k] { lev_Click(k); });
    }
    Label1 = addLabel(title, gothicFont(titlePoints, {.bold = true, .italic = true}), true);
    ate = addLabel(prompt, popFont(promptPoints), false);
    ate->hide();
    const QFont linkFont = gothicFont(linkPoints, {.bold = true, .italic = true, .underline = true});
    oyo = addLabel(readMe, linkFont, true);
    retr = addLabel(retry, linkFont, true);
    hp = addLabel(homePage, linkFont, true);
    onClick(oyo, [this] { oyo_Click(); });
    onClick(retr, [this] { retr_Click(); });
    onClick(hp, [this] { hp_Click(); });
}

void vorlane::createTimers()
{
    Clock& clock = services_.clock;
    const auto handler = [this](void (vorlane::*tick)()) {
        return [this, tick] { handle([this, tick] { (this->*tick)(); }); };
    };
    maskT = clock.createTimer(design::maskInterval, handler(&vorlane::maskT_Timer));
    maskT2 = clock.createTimer(design::blinkInterval, handler(&vorlane::maskT2_Timer));
    endT1 = clock.createTimer(design::finaleStartInterval, handler(&vorlane::endT1_Timer));
    endT2 = clock.createTimer(design::messageInterval, handler(&vorlane::endT2_Timer));
    endT3 = clock.createTimer(design::showcaseInterval, handler(&vorlane::endT3_Timer));
    endT4 = clock.createTimer(design::colourBlinkInterval, handler(&vorlane::endT4_Timer));
}

std::vector<Timer*> vorlane::timers() const
{
    return {maskT.get(), maskT2.get(), endT1.get(), endT2.get(), endT3.get(), endT4.get()};
}

void vorlane::Form_Load()
{
    endCnt = 0;
}

void vorlane::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    for (Timer* timer : timers())
        timer->stop();
    services_.sound.send(cues::closeMusic);
}

void vorlane::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void vorlane::retr_Click()
{
    Form_Unload();
    auto* fresh = new vorlane(services_);
    fresh->setAttribute(Qt::WA_DeleteOnClose);
    // Told before it shows, so that whoever follows the window is there
    // from its first frame.
    emit replaced(fresh);
    fresh->show();
    fresh->activateWindow();
    hide();
    deleteLater();
}
