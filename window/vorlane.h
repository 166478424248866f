#pragma once
// The game's only window. It owns every control, timer and working value;
// the game's behaviour lives in the handlers below, one per control event,
// defined next to the subsystem they belong to:
//   window/vorlane.cpp   load, unload, Retry
//   play/level_start.cpp level labels, dealing, memorize phase, blinking
//   play/answer.cpp      the candidates' click and the verdicts
//   finale/finale.cpp    the four finale timers
//   links/links.cpp      read-me and home-page links
// Everything the handlers reach outside the window comes through Services.
// Whoever presents the game in other ways (keys, assistive technology)
// listens to handled() and replaced(), and presses controls through press().

#include "../services/shell.h"
#include "../services/random_source.h"
#include "../services/sound_commands.h"
#include "../services/clock.h"
#include "design.h"
#include "hidden_field.h"
#include "label.h"
#include "picture.h"
#include "picture_box.h"

#include <QCursor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class vorlane : public QWidget {
    Q_OBJECT
public:
    struct Services {
        Clock& clock;
        RandomSource& random;
        SoundCommands& sound;
        Shell& shell;
    };

    explicit vorlane(const Services& services);
    ~vorlane() override;

    // Controls, by their design names (the names are the design's; what
    // each holds is said here).
    // The 12 cells of the board, in rows of four: each holds the picture
    // dealt to it, framed by a one-pixel border.
    std::array<PictureBox*, design::board::cells> mas{};
    // The 12 covers over the cells, in the same order: opaque; the target's
    // blinks in the question; in the finale each carries one character of
    // the message, then of the slogan.
    std::array<Label*, design::board::cells> mask{};
    // The 21 candidates, in rows of seven below the board: candidate j
    // always holds illustration j; shown and enabled in the question.
    std::array<PictureBox*, design::board::candidates> mas2{};
    // The finale's showcase: three pictures over the candidates, changing.
    std::array<PictureBox*, design::board::showcases> mas3{};
    // The five level labels, "Lebel 1" to "Lebel Sp": each enabled once the
    // level before is won, hidden once its level starts.
    std::array<Label*, design::board::levels> lev{};
    // The title.
    Label* Label1 = nullptr;
    // The prompt in the question, then the verdict; hidden in the slogan.
    Label* ate = nullptr;
    // The read-me link (お読みください).
    Label* oyo = nullptr;
    // The Retry link: a fresh window in this one's place.
    Label* retr = nullptr;
    // The home-page link.
    Label* hp = nullptr;
    // Working values, kept as text in fields never shown:
    //   Text1: the read-me's full path, as the read-me link opens it;
    //   Text2: the level being played, 0 to 4, as text;
    //   Text3: the target cell's index, as text;
    //   Text4: the index of the candidate just picked, as text.
    HiddenField Text1, Text2, Text3, Text4;

    // maskT: ends the memorize phase (covers the cells, opens the question);
    // maskT2: blinks the target's cover, one change a tick;
    // endT1: starts the finale a moment after the last right answer;
    // endT2: spells the finale's message, one cover a tick, then the slogan;
    // endT3: changes the showcase's pictures, a tick at a time;
    // endT4: turns the slogan's colour between magenta and green.
    std::unique_ptr<Timer> maskT, maskT2, endT1, endT2, endT3, endT4;

    // Window-level variables.
    // The cover endT2 writes on next, 0 to 11; at 12 it writes the slogan.
    std::int32_t endCnt = 0;
    // The program's folder with a trailing separator, as fMyPath() found it
    // (empty until asked).
    QString myPath;

    // Event handlers.
    void Form_Load();
    void Form_Unload();
    void retr_Click();
    void lev_Click(int Index);
    void maskT_Timer();
    void maskT2_Timer();
    void mas2_Click(int Index);
    void endT1_Timer();
    void endT2_Timer();
    void endT3_Timer();
    void endT4_Timer();
    void oyo_Click();
    void hp_Click();

    // Helpers of the handlers.
    void dealPictures();
    void openMask(int n);
    void showAnswer();
    int rndCell();
    int rndPic();
    void reseed();
    QString fMyPath();
    bool ShellEx(const QString& FileName);

    std::vector<Timer*> timers() const;

    // Whether a press on the control acts now: it is shown and enabled, in
    // a window Retry has not replaced. The one answer for the mouse, the
    // keys and assistive technology.
    bool canAct(const QWidget* control) const;
    // Runs the handler of a link, level label or candidate, as its click
    // does, when it can act; false when it cannot. Clicks come here too.
    bool press(QWidget* control);

signals:
    // A handler has run (the window's state may have changed).
    void handled();
    // Retry has put a fresh window in this one's place; this one is gone
    // once control returns to the event loop.
    void replaced(vorlane* fresh);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createTimers();
    Label* addLabel(const design::LabelDesign& d, const QFont& font, bool discCursor);
    // Runs a handler and tells that it has run.
    template <typename Handler>
    void handle(Handler handler);
    // The control's click handler, run by press() when it can act.
    void onClick(Clickable* control, std::function<void()> handler);

    Services services_;
    std::vector<std::unique_ptr<Picture>> illustrations_;
    QCursor disc_;
    bool unloaded_ = false;
    std::unordered_map<const QWidget*, std::function<void()>> clickHandlers_;
};
