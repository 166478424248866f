/*
 * Builds the window's controls and keeps them in step with the game model. Input goes one way: a
 * click, or any other caller of press(), is checked against the model and then runs the handler
 * registered for that control. Drawing comes back the other way, through the model's signals
 * connected in follow(), so the click handlers themselves draw nothing. The constructor's order
 * matters: the stage comes before the cursor is sized, the pictures before the controls that point
 * to them, and the notice after the controls it covers. Retry builds a second window from the same
 * services and then disposes of this one.
 */
#include "vorlane.h"
#include "../finale/texts.h"
#include "../play/rules.h"
#include "disc.h"
#include "first_paint.h"
#include "actions.h"
#include "context_menu.h"
#include "stage.h"

#include <QCloseEvent>
#include <QGuiApplication>

namespace {

QString illustrationResource(int index)
{
    // The index is padded to two digits: 3 gives ":/illustrations/03.svg".
    return QStringLiteral(":/illustrations/%1.svg").arg(index, 2, 10, QLatin1Char('0'));
}

// Shows a control that is hidden. One shown with the window, shown again,
// would be told to assistive technology as if it appeared (Qt 6.8 does).
void reveal(QWidget* control)
{
    if (control->isHidden())
        control->show();
}

}  // namespace

vorlane::vorlane(const Services& services)
    : services_(services), model_(services)
{
    setWindowTitle(design::windowTitle());
    // The icon is not needed for the first frame.
    first_paint::then(*this, [this] { setWindowIcon(discIcon()); });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette palette;
    palette.setColor(QPalette::Window, design::windowColour);
    setPalette(palette);
    setAutoFillBackground(true);
    // Its size, place and look (stage.h), and the commands that change
    // them (actions.h).
    auto* stage = new Stage(*this);
    new Actions(*this);
    new ContextMenu(*this);
    connect(stage, &Stage::lookChanged, this, &vorlane::sizeCursor);

    // The window owns the pictures; the boxes are handed plain pointers to them, so this list must
    // stay filled as long as the controls are in use.
    for (int j = 0; j < board::candidates; ++j)
        illustrations_.push_back(std::make_unique<Picture>(illustrationResource(j)));
    createControls();
    sizeCursor();
    // Over every control.
    notice_ = new Notice(this, services_.clock);
    connect(stage, &Stage::lookChanged, notice_, [this, stage] { notice_->setLook(stage->look()); });
    follow();
}

vorlane::~vorlane() = default;

template <typename Handler>
void vorlane::handle(Handler handler)
{
    // The handler may be Retry's, which ends the game and replaces the window. This object is
    // still there afterwards only because retr_Click() uses deleteLater(), and handled() is not
    // emitted once the model is unloaded.
    handler();
    if (!model_.unloaded())
        emit handled();
}

void vorlane::onClick(Clickable* control, std::function<bool()> open, std::function<void()> handler)
{
    // Register a control only once: a second call would replace the stored handler but add a
    // second connection, so each click would run the new handler twice.
    clicks_[control] = {std::move(open), std::move(handler)};
    connect(control, &Clickable::clicked, this, [this, control] { press(control); });
}

bool vorlane::canAct(const QWidget* control) const
{
    // A control that was never registered, such as a board cell or the title, is not found and
    // cannot act. The open test is asked afresh on each call, so the answer follows the game.
    const auto click = clicks_.find(control);
    return click != clicks_.end() && !model_.unloaded() && click->second.open();
}

bool vorlane::pressable(const QWidget* widget) const
{
    return widget && canAct(widget);
}

bool vorlane::press(QWidget* control)
{
    if (!canAct(control))
        return false;
    // at() cannot fail here, since canAct() has just found the control.
    handle(clicks_.at(control).handler);
    return true;
}

Label* vorlane::addLabel(const design::LabelDesign& d, const QFont& font, bool withDisc)
{
    Label::Style style;
    style.foreColor = d.colour;
    style.font = font;
    auto* label = new Label(this, d.text(),
                            design::twips(d.left, d.top, d.width, d.height), style);
    // Remembered so that sizeCursor() can give these labels a new cursor whenever its size
    // changes.
    if (withDisc)
        discLabels_.push_back(label);
    return label;
}

void vorlane::setDesktopCursorSize(int size)
{
    desktopCursorSize_ = size;
    sizeCursor();
}

void vorlane::sizeCursor()
{
    const int desktop = desktopCursorSize_ > 0 ? desktopCursorSize_ : environmentCursorSize();
    const int size = discCursorSize(Stage::of(*this).look().scale.factor, desktop);
    // While there are no labels the size is not recorded, so that the call after createControls()
    // still draws the cursor and sets it.
    if (size == discSize_ || discLabels_.empty())
        return;
    discSize_ = size;
    disc_ = ::discCursor(qGuiApp->devicePixelRatio(), size);
    for (Label* label : discLabels_)
        label->setCursor(disc_);
}

void vorlane::createControls()
{
    using namespace design;
    // Creation order is stacking order: covers over cells, showcase over candidates.
    for (int i = 0; i < board::cells; ++i) {
        const int row = board::row(i), column = board::column(i);
        mas[i] = new PictureBox(this, twips(cellLeft[column], cellTop[row], cellSize, cellSize), true);
    }
    // A loop of its own, not joined to the one above: each cover must be created after all the
    // cells to lie over them.
    for (int i = 0; i < board::cells; ++i) {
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
    for (int j = 0; j < board::candidates; ++j) {
        // Candidates fill the rows from the left: with seven columns, candidate 9 falls in row 1,
        // column 2. Row 0 takes its left edges from a table of its own.
        const int row = j / board::candidateColumns, column = j % board::candidateColumns;
        const int left = row == 0 ? candidateLeftRow0[column] : candidateLeft[column];
        mas2[j] = new PictureBox(this, twips(left, candidateTop[row], candidateSize, candidateSize), false);
        mas2[j]->setPicture(illustrations_[j].get());
        mas2[j]->hide();
        onClick(mas2[j], [this] { return model_.candidatesOpen(); }, [this, j] { model_.mas2_Click(j); });
    }
    for (int i = 0; i < board::showcases; ++i) {
        mas3[i] = new PictureBox(this, twips(showcaseLeft[i], showcaseTop, showcaseSize, showcaseSize), false);
        mas3[i]->hide();
    }

    const QFont levelFont = gothicFont(linkPoints, {.bold = true, .underline = true});
    for (int k = 0; k < board::levels; ++k) {
        lev[k] = addLabel(levels[k], levelFont, true);
        // The model decides which levels are open at the start; later ones are enabled by
        // drawAnswer() as they are unlocked.
        lev[k]->setEnabled(model_.levelOpen(k));
        onClick(lev[k], [this, k] { return model_.levelOpen(k); }, [this, k] { model_.lev_Click(k); });
    }
    Label1 = addLabel(title, gothicFont(titlePoints, {.bold = true, .italic = true}), true);
    ate = addLabel(prompt, popFont(promptPoints), false);
    ate->hide();
    const QFont linkFont = gothicFont(linkPoints, {.bold = true, .italic = true, .underline = true});
    oyo = addLabel(readMe, linkFont, true);
    retr = addLabel(retry, linkFont, true);
    hp = addLabel(homePage, linkFont, true);
    // The links act whenever the game runs.
    const auto always = [] { return true; };
    // Even these stop acting once the game is unloaded, because canAct() checks that before it
    // asks the open test.
    onClick(oyo, always, [this] { model_.oyo_Click(); });
    onClick(retr, always, [this] { retr_Click(); });
    onClick(hp, always, [this] { model_.hp_Click(); });
}

void vorlane::follow()
{
    connect(&model_, &GameModel::levelStarted, this, &vorlane::drawLevelStarted);
    // Only the target is passed on; the signal's first argument is not needed for drawing.
    connect(&model_, &GameModel::questionOpened, this, [this](int, int target) { drawQuestion(target); });
    connect(&model_, &GameModel::blinked, this, &vorlane::drawTargetLight);
    connect(&model_, &GameModel::answered, this, &vorlane::drawAnswer);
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

// The common ground for a level's start and the finale: cells and covers all present, no cover
// lit, no candidates. Captions and pictures are left as they are.
void vorlane::drawPlainBoard()
{
    for (int i = 0; i < board::cells; ++i) {
        reveal(mas[i]);
        reveal(mask[i]);
        mask[i]->setBackColor(design::windowColour);
    }
    for (PictureBox* candidate : mas2)
        candidate->hide();
}

void vorlane::drawLevelStarted(int level, const GameModel::Deal& deal)
{
    // The last answer left its verdict in this label, so the prompt's text is put back before the
    // next question shows it.
    ate->setCaption(design::prompt.text());
    ate->hide();
    // Must come before the loop below: it reveals every cover, and would put back those that the
    // deal leaves off.
    drawPlainBoard();
    lev[level]->hide();
    ate->setForeColor(design::levels[level].colour);
    for (int i = 0; i < board::cells; ++i) {
        mas[i]->setPicture(illustrations_[deal.pictures[i]].get());
        if (deal.uncovered[i])
            mask[i]->hide();
    }
}

void vorlane::drawQuestion(int target)
{
    for (Label* cover : mask)
        reveal(cover);
    // Enabled while still hidden: they come into the tree as they are.
    for (PictureBox* candidate : mas2) {
        candidate->setEnabled(true);
        candidate->show();
    }
    // The target's own box is hidden as well as covered; drawAnswer() shows it again.
    mas[target]->hide();
    ate->show();
    drawTargetLight();
}

void vorlane::drawTargetLight()
{
    // setSteadyTarget() can call this at any time, and outside the question no cover may be lit.
    // The phase and target are read from the model, which must therefore be in the question before
    // drawQuestion() runs.
    if (model_.phase() != GameModel::Phase::Question)
        return;
    const int target = model_.Text3();
    mask[target]->setBackColor(steadyTarget_ || model_.lit(target) ? design::blinkColour : design::windowColour);
}

void vorlane::setSteadyTarget(bool steady)
{
    if (steady == steadyTarget_)
        return;
    steadyTarget_ = steady;
    // Redrawn at once, so the change does not wait for the next blink.
    drawTargetLight();
}

void vorlane::drawAnswer(int level, int, bool right, int unlocked, int target)
{
    const rules::Verdict& verdict = rules::verdicts[level];
    ate->setCaption(right ? verdict.right.shown() : verdict.wrong.shown());
    // The target is uncovered whether the answer was right or wrong.
    mas[target]->show();
    mask[target]->hide();
    if (unlocked != GameModel::none)
        lev[unlocked]->setEnabled(true);
    // The candidates stay in view but disabled until drawPlainBoard() hides them; drawQuestion()
    // enables them again.
    for (PictureBox* candidate : mas2)
        candidate->setEnabled(false);
}

void vorlane::drawSlogan()
{
    // Replaces the message, which was written one cover at a time, on all the covers at once.
    for (int i = 0; i < board::cells; ++i)
        mask[i]->setCaption(finale::slogan[i].shown());
    for (PictureBox* showcase : mas3)
        showcase->show();
    ate->hide();
}

void vorlane::drawCoverColour(bool green)
{
    for (Label* cover : mask)
        cover->setForeColor(green ? design::finaleGreen : design::finaleMagenta);
}

void vorlane::closeEvent(QCloseEvent* event)
{
    model_.Form_Unload();
    event->accept();
}

void vorlane::retr_Click()
{
    // The game ends first, so that from here on canAct() refuses every control of this window.
    model_.Form_Unload();
    auto* fresh = new vorlane(services_);
    // The fresh window has no parent to delete it, so it deletes itself when closed.
    fresh->setAttribute(Qt::WA_DeleteOnClose);
    // Told before it shows, so that whoever follows the window is there
    // from its first frame.
    emit replaced(fresh);
    // The fresh window is shown before this one hides, so there is no moment without a window.
    // Deletion waits for the event loop because the caller, handle(), still reads the model after
    // this returns.
    fresh->show();
    fresh->activateWindow();
    hide();
    deleteLater();
}
