#include "vorlane.h"
#include "../finale/texts.h"
#include "../play/rules.h"
#include "disc.h"
#include "actions.h"
#include "stage.h"

#include <QCloseEvent>
#include <QGuiApplication>

namespace {

QString illustrationResource(int index)
{
    return QStringLiteral(":/illustrations/%1.svg").arg(index, 2, 10, QLatin1Char('0'));
}

}  // namespace

vorlane::vorlane(const Services& services)
    : services_(services), model_(services)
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
    // Its size, place and look (stage.h), and the commands that change
    // them (actions.h).
    new Stage(*this);
    new Actions(*this);
    disc_ = discCursor(qGuiApp->devicePixelRatio());

    for (int j = 0; j < design::board::candidates; ++j)
        illustrations_.push_back(std::make_unique<Picture>(illustrationResource(j)));
    createControls();
    // Any illustration may come into a cell, among the candidates and into
    // the finale's showcase: room for all of them at the three sizes.
    Picture::makeRoom({mas[0]->pictureRect().size(), mas2[0]->pictureRect().size(), mas3[0]->pictureRect().size()},
                      design::board::candidates, qGuiApp->devicePixelRatio());
    follow();
}

vorlane::~vorlane() = default;

template <typename Handler>
void vorlane::handle(Handler handler)
{
    handler();
    if (!model_.unloaded())
        emit handled();
}

void vorlane::onClick(Clickable* control, std::function<void()> handler)
{
    clickHandlers_[control] = std::move(handler);
    connect(control, &Clickable::clicked, this, [this, control] { press(control); });
}

bool vorlane::canAct(const QWidget* control) const
{
    return !model_.unloaded() && control && control->parentWidget() == this && !control->isHidden()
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
        onClick(mas2[j], [this, j] { model_.mas2_Click(j); });
    }
    for (int i = 0; i < design::board::showcases; ++i) {
        mas3[i] = new PictureBox(this, twips(showcaseLeft[i], showcaseTop, showcaseSize, showcaseSize), false);
        mas3[i]->hide();
    }

    const QFont levelFont = gothicFont(linkPoints, {.bold = true, .underline = true});
    for (int k = 0; k < design::board::levels; ++k) {
        lev[k] = addLabel(levels[k], levelFont, true);
        lev[k]->setEnabled(k == 0);
        onClick(lev[k], [this, k] { model_.lev_Click(k); });
    }
    Label1 = addLabel(title, gothicFont(titlePoints, {.bold = true, .italic = true}), true);
    ate = addLabel(prompt, popFont(promptPoints), false);
    ate->hide();
    const QFont linkFont = gothicFont(linkPoints, {.bold = true, .italic = true, .underline = true});
    oyo = addLabel(readMe, linkFont, true);
    retr = addLabel(retry, linkFont, true);
    hp = addLabel(homePage, linkFont, true);
    onClick(oyo, [this] { model_.oyo_Click(); });
    onClick(retr, [this] { retr_Click(); });
    onClick(hp, [this] { model_.hp_Click(); });
}

void vorlane::follow()
{
    connect(&model_, &GameModel::levelStarted, this, &vorlane::drawLevelStarted);
    connect(&model_, &GameModel::questionOpened, this, [this](int, int target) { drawQuestion(target); });
    connect(&model_, &GameModel::blinked, this, [this](int cell, bool lit) {
        mask[cell]->setBackColor(lit ? design::blinkColour : design::windowColour);
    });
    connect(&model_, &GameModel::answered, this, [this](int level, int, bool, int unlocked) { drawAnswer(level, unlocked); });
    connect(&model_, &GameModel::finaleStarted, this, &vorlane::drawPlainBoard);
    connect(&model_, &GameModel::coverWritten, this,
            [this](int cell) { mask[cell]->setCaption(finale::message[cell].shown()); });
    connect(&model_, &GameModel::sloganShown, this, &vorlane::drawSlogan);
    connect(&model_, &GameModel::showcaseChanged, this,
            [this](int index, int illustration) { mas3[index]->setPicture(illustrations_[illustration].get()); });
    connect(&model_, &GameModel::coloured, this, &vorlane::drawCoverColour);
    connect(&model_, &GameModel::ticked, this, [this] {
        if (!model_.unloaded())
            emit handled();
    });
}

void vorlane::drawPlainBoard()
{
    for (int i = 0; i < design::board::cells; ++i) {
        mas[i]->show();
        mask[i]->show();
        mask[i]->setBackColor(design::windowColour);
    }
    for (PictureBox* candidate : mas2)
        candidate->hide();
}

void vorlane::drawLevelStarted(int level)
{
    ate->setCaption(design::prompt.text());
    ate->hide();
    drawPlainBoard();
    lev[level]->hide();
    ate->setForeColor(design::levels[level].colour);
    for (int i = 0; i < design::board::cells; ++i) {
        mas[i]->setPicture(illustrations_[model_.dealt(i)].get());
        if (!model_.covered(i))
            mask[i]->hide();
    }
}

void vorlane::drawQuestion(int target)
{
    for (Label* cover : mask)
        cover->show();
    for (PictureBox* candidate : mas2) {
        candidate->show();
        candidate->setEnabled(true);
    }
    mas[target]->hide();
    ate->show();
}

void vorlane::drawAnswer(int level, int unlocked)
{
    const rules::Verdict& verdict = rules::verdicts[level];
    ate->setCaption(model_.caption() == GameModel::Caption::Right ? verdict.right.shown() : verdict.wrong.shown());
    const int t = model_.Text3();
    mas[t]->show();
    mask[t]->hide();
    if (unlocked != GameModel::none)
        lev[unlocked]->setEnabled(true);
    for (PictureBox* candidate : mas2)
        candidate->setEnabled(false);
}

void vorlane::drawSlogan()
{
    for (int i = 0; i < design::board::cells; ++i)
        mask[i]->setCaption(finale::slogan[i].shown());
    for (PictureBox* showcase : mas3)
        showcase->show();
    ate->hide();
}

void vorlane::drawCoverColour(bool green)
{
    for (Label* cover : mask)
        cover->setForeColor(green ? finale::green : finale::magenta);
}

void vorlane::closeEvent(QCloseEvent* event)
{
    model_.Form_Unload();
    event->accept();
}

void vorlane::retr_Click()
{
    model_.Form_Unload();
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
