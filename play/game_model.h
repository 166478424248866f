#pragma once
// The game: every value it keeps, typed, and the handlers that change them,
// one per press or timer tick, named as the design names them and defined
// beside the subsystem they belong to:
//   play/game_model.cpp  the timers, closing, the state as others read it
//   play/level_start.cpp dealing, memorize phase, blinking
//   play/answer.cpp      the candidates' click and the verdicts
//   finale/finale.cpp    the four finale timers
//   links/links.cpp      read-me and home-page links
// Time, randomness, sound and the desktop come through the services alone.
// Whoever draws the game (the window) or presents it otherwise (keys,
// assistive technology) reads the state below and follows the signals,
// which carry what changed; a press comes in as a call to its handler.

#include "../services/clock.h"
#include "../services/random_source.h"
#include "../services/shell.h"
#include "../services/sound_commands.h"
#include "board.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class GameModel : public QObject {
    Q_OBJECT
public:
    struct Services {
        Clock& clock;
        RandomSource& random;
        SoundCommands& sound;
        Shell& shell;
    };
    static constexpr int none = -1;
    // The timers' intervals in milliseconds.
    static constexpr int maskInterval = 5000;
    static constexpr int blinkInterval = 500;
    static constexpr int finaleStartInterval = 2000;
    static constexpr int messageInterval = 850;
    static constexpr int showcaseInterval = 3000;
    static constexpr int colourBlinkInterval = 1000;

    // The phases as the player faces them.
    enum class Phase {
        Idle,      // a fresh game: "Lebel 1" waits
        Memorize,  // the dealt cells are uncovered for five seconds
        Question,  // the target blinks, the candidates wait for a pick
        Right,     // a right verdict; the next level (or the finale) follows
        Wrong,     // a miss; Retry starts over
        Message,   // the finale spells its message on the covers
        Slogan,    // the slogan blinks over the showcase, to music
    };
    // What the line under the board (`ate`) holds: the question's prompt,
    // or the verdict on the level Text2.
    enum class Caption { Prompt, Right, Wrong };
    // What a cover carries in the finale: nothing, its character of the
    // message, or of the slogan.
    enum class Cover { Plain, Message, Slogan };

    // A level's deal: the illustration dealt to each cell (a candidate
    // index), and the cells uncovered for the memorize phase.
    struct Deal {
        std::array<int, board::cells> pictures{};
        std::array<bool, board::cells> uncovered{};
        bool operator==(const Deal&) const = default;
    };

    explicit GameModel(const Services& services, QObject* parent = nullptr);
    ~GameModel() override;

    // Presses: the click of a level label, a candidate, the read-me and the
    // home-page link. Whoever calls them has made sure the control is shown
    // and enabled.
    void lev_Click(int Index);
    void mas2_Click(int Index);
    void oyo_Click();
    void hp_Click();
    // Closing the game (closing the window, Retry): every timer stops and
    // the finale's tune is closed; once.
    void Form_Unload();
    bool unloaded() const { return unloaded_; }

    // The working values, by the design's names.
    // Text1: the read-me's full path, as the read-me link last opened it.
    QString Text1() const { return Text1_; }
    // Text2: the level being played, a level index (none before the first).
    int Text2() const { return Text2_; }
    // Text3: the target cell (none before the first level).
    int Text3() const { return Text3_; }
    // Text4: the candidate just picked (none before the first pick).
    int Text4() const { return Text4_; }
    // endCnt: the cover endT2 writes on next, 0 to 11; 12 then writes the
    // slogan, after which it is 13.
    std::int32_t endCnt() const { return endCnt_; }
    // The program's folder with a trailing separator, as fMyPath() found it
    // (empty until asked).
    QString myPath() const { return myPath_; }

    // The board as drawn. A cell (`mas`): the illustration dealt to it (a
    // candidate index, or none) and whether its picture box shows; its
    // cover (`mask`): whether it shows, whether it is lit (the blink's light
    // yellow, else the window's colour), what it carries in the finale, and
    // whether the finale's text is green (else magenta).
    int dealt(int cell) const { return dealt_[cell]; }
    bool cellShown(int cell) const { return cell != hiddenCell_; }
    bool covered(int cell) const { return !uncovered_[cell]; }
    bool lit(int cell) const { return cell == Text3_ && lit_; }
    Cover cover(int cell) const;
    bool green() const { return green_; }
    // The candidates (`mas2`): all shown or hidden, all enabled or not, and
    // open: a press on one would be judged.
    bool candidatesShown() const { return candidatesShown_; }
    bool candidatesEnabled() const { return candidatesEnabled_; }
    bool candidatesOpen() const { return !unloaded_ && candidatesShown_ && candidatesEnabled_; }
    // The showcase (`mas3`): shown or hidden, and the illustration of each
    // picture (a candidate index, or none).
    bool showcaseShown() const { return showcaseShown_; }
    int showcase(int index) const { return showcase_[index]; }
    // A level label (`lev`): shown (hidden once its level starts), and open:
    // shown and enabled (once the level before is won), a press would start
    // it.
    bool levelShown(int level) const { return levelShown_[level]; }
    bool levelOpen(int level) const { return !unloaded_ && levelShown_[level] && levelEnabled_[level]; }
    // The line under the board (`ate`): shown or not, what it holds, and
    // the level whose colour it takes (none: its own, before any level).
    bool promptShown() const { return promptShown_; }
    Caption caption() const { return caption_; }
    int promptColour() const { return promptColour_; }

    Phase phase() const;

    // maskT: ends the memorize phase (covers the cells, opens the question);
    // maskT2: blinks the target's cover, one change a tick;
    // endT1: starts the finale a moment after the last right answer;
    // endT2: spells the finale's message, one cover a tick, then the slogan;
    // endT3: changes the showcase's pictures, a tick at a time;
    // endT4: turns the slogan's colour between magenta and green.
    const Timer& maskT() const { return *maskT_; }
    const Timer& maskT2() const { return *maskT2_; }
    const Timer& endT1() const { return *endT1_; }
    const Timer& endT2() const { return *endT2_; }
    const Timer& endT3() const { return *endT3_; }
    const Timer& endT4() const { return *endT4_; }
    std::vector<const Timer*> timers() const;

signals:
    // A level has started: dealt, its cells uncovered, the target drawn,
    // the prompt and the candidates hidden. Before is the board the deal
    // replaced: a fresh game's (nothing dealt, nothing uncovered), or the
    // last level's with its verdict's answer uncovered.
    void levelStarted(int level, const GameModel::Deal& deal, const GameModel::Deal& before);
    // The memorize phase is over: the cells covered (those uncovered until
    // now), the target's picture box hidden, the candidates and the prompt
    // shown.
    void questionOpened(int level, int target, const std::array<bool, board::cells>& covered);
    // The target's cover has turned lit or back.
    void blinked(int cell, bool lit);
    // The pick is judged; unlocked is the level it opened, or none; the
    // target's cell is uncovered.
    void answered(int level, int pick, bool right, int unlocked, int target);
    // The board is reset for the finale: the last answer's cell covered
    // again, the candidates hidden.
    void finaleStarted(int covered);
    // The message's character is written on that cover.
    void coverWritten(int cell);
    // The slogan is on the covers and the showcase shows.
    void sloganShown();
    // The showcase's picture shows that illustration, in place of the one
    // before (none the first time).
    void showcaseChanged(int index, int illustration, int before);
    // The finale's text has turned green, or back to magenta.
    void coloured(bool green);
    // A timer's tick has been handled.
    void ticked();

private:
    void createTimers();
    // Helpers of the handlers.
    void dealPictures();
    void openMask(int n);
    void showAnswer();
    int rndCell();
    int rndPic();
    void reseed();
    QString fMyPath();
    bool ShellEx(const QString& FileName);
    // The timers' handlers.
    void maskT_Timer();
    void maskT2_Timer();
    void endT1_Timer();
    void endT2_Timer();
    void endT3_Timer();
    void endT4_Timer();
    // The board reset to plain covers over every cell, with no candidate.
    void resetBoard();

    Services services_;
    std::unique_ptr<Timer> maskT_, maskT2_, endT1_, endT2_, endT3_, endT4_;
    QString Text1_;
    int Text2_ = none, Text3_ = none, Text4_ = none;
    std::int32_t endCnt_ = 0;
    QString myPath_;

    std::array<int, board::cells> dealt_;
    std::array<bool, board::cells> uncovered_{};
    int hiddenCell_ = none;  // the cell whose picture box is hidden
    bool lit_ = false;
    bool green_ = false;
    bool candidatesShown_ = false;
    bool candidatesEnabled_ = true;
    bool showcaseShown_ = false;
    std::array<int, board::showcases> showcase_;
    std::array<bool, board::levels> levelShown_;
    std::array<bool, board::levels> levelEnabled_{true};
    bool promptShown_ = false;
    Caption caption_ = Caption::Prompt;
    int promptColour_ = none;
    bool unloaded_ = false;
};
