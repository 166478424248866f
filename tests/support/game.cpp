#include "game.h"

#include <QCoreApplication>
#include <QTest>

Game::Game(std::uint64_t seed)
    : base(seed, [this] { return std::uint64_t(clock.now()); })
{
    auto* first = new vorlane({clock, random, sound, shell});
    first->setAttribute(Qt::WA_DeleteOnClose);
    adopt(first);
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
}

Game::~Game()
{
    delete window_.data();
    settle();
}

void Game::adopt(vorlane* window)
{
    window_ = window;
    QObject::connect(window, &vorlane::replaced, window, [this](vorlane* fresh) { adopt(fresh); });
}

void Game::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void Game::clickAt(QPoint windowPos)
{
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, windowPos);
}

void Game::click(QWidget* control)
{
    clickAt(control->mapTo(window_.data(), control->rect().center()));
}

void Game::startLevel(int level)
{
    click(w().lev[level]);
}

void Game::toQuestion()
{
    clock.advance(5000);
}

int Game::target() const
{
    return window_->Text3.number();
}

int Game::answer() const
{
    const Picture* dealt = window_->mas[target()]->picture();
    for (int j = 0; j < vorlane::candidateCount; ++j)
        if (window_->mas2[j]->picture() == dealt)
            return j;
    return -1;
}

int Game::wrongAnswer() const
{
    return (answer() + 1) % vorlane::candidateCount;
}

void Game::winLevel(int level)
{
    startLevel(level);
    toQuestion();
    click(w().mas2[answer()]);
}

void Game::winAllLevels()
{
    for (int level = 0; level < vorlane::levelCount; ++level)
        winLevel(level);
}

QSet<int> Game::uncoveredCells() const
{
    QSet<int> cells;
    for (int i = 0; i < vorlane::cellCount; ++i)
        if (window_->mask[i]->isHidden())
            cells.insert(i);
    return cells;
}
