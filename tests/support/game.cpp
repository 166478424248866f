/*
 * Plays a whole game from a test: clicks go in through the native window, and game time passes
 * when the virtual clock is advanced. The helpers build on one another, from a single click
 * through a won level to playTo(), which brings a fresh game to a given phase and checks that it
 * got there. They all work on the current window, which is swapped for its successor whenever it
 * announces a replacement. A separate function lists how a window differs from a fresh one.
 */
#include "game.h"
#include "access/accessible_controls.h"
#include "window/actions.h"

#include <QCoreApplication>
#include <QTest>

// The generator gets a function that reads the clock when called, not a time fixed here. The clock
// is declared before base, so it already exists.
Game::Game(std::uint64_t seed)
    : base(seed, [this] { return std::uint64_t(clock.now()); })
{
    installAccessibleControls();
    QObject::connect(&preferences, &Preferences::changed, &preferences,
                     [this] { soundSwitch.setOn(preferences.soundOn()); });
    auto* first = new vorlane({clock, random, soundSwitch, shell});
    // A closed window deletes itself, and window_, a QPointer, then turns null.
    first->setAttribute(Qt::WA_DeleteOnClose);
    Actions::of(*first).follow(preferences);
    WindowAccess::attach(*first);
    adopt(first);
    first->show();
    // Clicks are sent to windowHandle(), so the native window has to be there before a test goes
    // on.
    QVERIFY(QTest::qWaitForWindowExposed(first));
}

Game::~Game()
{
    // Deleting null does nothing, so this also holds after a test has closed the window and
    // settled.
    delete window_.data();
    settle();
}

void Game::adopt(vorlane* window)
{
    window_ = window;
    // Each adopted window is connected in turn, so a second and third Retry are followed too; the
    // connection ends with the window that made it.
    QObject::connect(window, &vorlane::replaced, window, [this](vorlane* fresh) { adopt(fresh); });
}

void Game::settle()
{
    // processEvents() alone does not carry out deleteLater() requests, so they are sent explicitly
    // first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void Game::clickAt(QPoint windowPos, Qt::MouseButton button)
{
    QTest::mouseClick(window_->windowHandle(), button, Qt::NoModifier, windowPos);
}

void Game::click(QWidget* control, Qt::MouseButton button)
{
    clickAt(control->mapTo(window_.data(), control->rect().center()), button);
}

void Game::pressAndLeave(QWidget* control)
{
    const QPoint centre = control->rect().center();
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(window_.data(), centre));
    // Two past the width is outside the control: one 100 wide ends at x = 99 and the release lands
    // at 102.
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        control->mapTo(window_.data(), QPoint(control->width() + 2, centre.y())));
}

void Game::startLevel(int level)
{
    click(controls().lev[level]);
}

void Game::toQuestion()
{
    clock.advance(5000);
}

int Game::target() const
{
    return window_->model().Text3();
}

int Game::answer() const
{
    return answerFor(target());
}

int Game::answerFor(int cell) const
{
    // Pictures are matched by address, not by content, so cell and candidate must share the same
    // object; -1 means that no candidate does.
    const Picture* dealt = controls().mas[cell]->picture();
    for (int j = 0; j < design::board::candidates; ++j)
        if (controls().mas2[j]->picture() == dealt)
            return j;
    return -1;
}

int Game::wrongAnswer() const
{
    // The next candidate, wrapping round: if the answer is the last one, this gives 0.
    return (answer() + 1) % design::board::candidates;
}

void Game::winLevel(int level, int blinks)
{
    startLevel(level);
    toQuestion();
    // Widened before multiplying, so a large count of blinks cannot overflow an int; with the
    // default of 0 the clock stays put.
    clock.advance(std::int64_t(GameModel::blinkInterval) * blinks);
    click(controls().mas2[answer()]);
}

void Game::winAllLevels()
{
    for (int level = 0; level < design::board::levels; ++level)
        winLevel(level);
}

void Game::playTo(Phase phase)
{
    // Each case starts from level 0 of a fresh window, so playTo() is meant to be called once per
    // game. The later phases are reached by time alone after the fifth win: 2000 + 4250 = 6250 for
    // Message and 2000 + 11050 + 4500 = 17550 for Slogan.
    switch (phase) {
    case Phase::Idle: break;
    case Phase::Memorize: startLevel(0); clock.advance(2000); break;
    case Phase::Question: startLevel(0); toQuestion(); clock.advance(750); break;
    case Phase::Right: winLevel(0); break;
    case Phase::Wrong: startLevel(0); toQuestion(); click(controls().mas2[wrongAnswer()]); break;
    case Phase::Message: winAllLevels(); clock.advance(2000 + 850 * 5); break;
    case Phase::Slogan: winAllLevels(); clock.advance(2000 + 850 * 13 + 4500); break;
    }
    // qFail() records the failure but does not stop the test; the caller carries on after it.
    if (playerView(w().model()).phase != phase)
        QTest::qFail("the game is not in the phase it was played to", __FILE__, __LINE__);
}

QSet<int> Game::uncoveredCells() const
{
    QSet<int> cells;
    // isHidden() tells whether the cover itself was hidden, whatever the state of the window
    // around it.
    for (int i = 0; i < design::board::cells; ++i)
        if (controls().mask[i]->isHidden())
            cells.insert(i);
    return cells;
}

QStringList differencesFromFresh(const vorlane& w)
{
    QStringList faults;
    // Faults are collected instead of stopping at the first, so one failing comparison shows
    // everything that differs.
    const auto expect = [&faults](bool ok, const QString& what) {
        if (!ok)
            faults << what;
    };
    const QColor window(0x80, 0x80, 0xFF), magenta(0xFF, 0x00, 0xFF);
    for (int i = 0; i < design::board::cells; ++i) {
        // isVisible() also needs the window to be shown, so a window that is not on screen reports
        // all its cells.
        expect(w.controls().mas[i]->isVisible() && !w.controls().mas[i]->picture(),
               QStringLiteral("cell %1 not empty and shown").arg(i));
        const Label* cover = w.controls().mask[i];
        expect(cover->isVisible() && cover->backColor() == window && cover->foreColor() == magenta
                   && cover->caption().isEmpty(),
               QStringLiteral("cover %1 not plain").arg(i));
    }
    for (int j = 0; j < design::board::candidates; ++j)
        expect(w.controls().mas2[j]->isHidden() && w.controls().mas2[j]->isEnabled(),
               QStringLiteral("candidate %1 shown or disabled").arg(j));
    for (int i = 0; i < design::board::showcases; ++i)
        expect(w.controls().mas3[i]->isHidden() && !w.controls().mas3[i]->picture(),
               QStringLiteral("showcase %1 not hidden and blank").arg(i));
    // Only level 0 may be enabled at the start: for k = 0 isEnabled() must be true, for the others
    // false.
    for (int k = 0; k < design::board::levels; ++k)
        expect(w.controls().lev[k]->isVisible() && w.controls().lev[k]->isEnabled() == (k == 0),
               QStringLiteral("level label %1").arg(k));
    expect(w.controls().ate->isHidden(), QStringLiteral("prompt shown"));
    expect(w.controls().ate->caption() == QStringLiteral("点滅している環境イラストを当ててください"),
           QStringLiteral("prompt caption"));
    expect(w.controls().ate->foreColor() == QColor(0xFF, 0xFF, 0x00), QStringLiteral("prompt colour"));
    for (const Timer* timer : w.model().timers())
        expect(!timer->isRunning(), QStringLiteral("a timer runs"));
    expect(w.model().endCnt() == 0, QStringLiteral("endCnt %1").arg(w.model().endCnt()));
    return faults;
}
