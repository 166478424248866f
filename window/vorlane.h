#pragma once
// The game's only window, a view of the game (play/game_model.h): it owns
// the controls, draws what the game holds as the game tells what changed,
// and takes a press on a control to the game's handler. Retry, which puts a
// fresh window (with a fresh game) in this one's place, is the window's own.
// Whoever presents the game in other ways (keys, assistive technology)
// listens to handled() and replaced(), and presses controls through press().

#include "../play/game_model.h"
#include "design.h"
#include "label.h"
#include "notice.h"
#include "picture.h"
#include "picture_box.h"

#include <QCursor>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// The window's controls, by their design names (the names are the
// design's; what each holds is said here). The window keeps them to
// itself; whoever presents it in other ways (keyboard play and assistive
// technology) and the tests learn which control is which through
// vorlane::controls(), and press them through vorlane::press().
struct VorlaneControls {
    // The 12 cells of the board, in rows of four: each holds the picture
    // dealt to it, framed by a one-pixel border.
    std::array<PictureBox*, board::cells> mas{};
    // The 12 covers over the cells, in the same order: opaque; the target's
    // blinks in the question; in the finale each carries one character of
    // the message, then of the slogan.
    std::array<Label*, board::cells> mask{};
    // The 21 candidates, in rows of seven below the board: candidate j
    // always holds illustration j; shown and enabled in the question.
    std::array<PictureBox*, board::candidates> mas2{};
    // The finale's showcase: three pictures over the candidates, changing.
    std::array<PictureBox*, board::showcases> mas3{};
    // The five level labels, "Lebel 1" to "Lebel Sp": each enabled once the
    // level before is won, hidden once its level starts.
    std::array<Label*, board::levels> lev{};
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
};

class vorlane : public QWidget, private VorlaneControls {
    Q_OBJECT
public:
    using Services = GameModel::Services;

    explicit vorlane(const Services& services);
    ~vorlane() override;

    // Its controls, read-only: which control is which.
    const VorlaneControls& controls() const { return *this; }
    // The game this window draws.
    const GameModel& model() const { return model_; }
    GameModel& model() { return model_; }

    // Retry's click: the game ends, and a fresh window with a fresh game
    // takes this one's place.
    void retr_Click();

    // Whether a press on the control acts now, as the game answers it (a
    // level label or the candidates open, a link while the game runs), in a
    // window Retry has not replaced. The one answer for the mouse, the keys
    // and assistive technology.
    bool canAct(const QWidget* control) const;
    // Runs the handler of a link, level label or candidate, as its click
    // does, when it can act; false when it cannot. Clicks come here too.
    bool press(QWidget* control);
    // Whether a click on the widget would act now (a control with a
    // handler that can act).
    bool pressable(const QWidget* widget) const;

    // The cursor over the links, of its size at the game's factor and the
    // desktop's cursor size (disc.h): the size its portal tells, or where
    // it tells none (0) the environment's.
    const QCursor& discCursor() const { return disc_; }
    void setDesktopCursorSize(int size);

    // The notice drawn over the design for a moment (notice.h).
    Notice& notice() { return *notice_; }
    const Notice& notice() const { return *notice_; }

    // A steady target: in the question the target's cover stays lit
    // instead of blinking, for a player who wants less motion. The game's
    // timeline and what assistive technology is told stay as they are.
    bool steadyTarget() const { return steadyTarget_; }
    void setSteadyTarget(bool steady);

signals:
    // A handler of the game has run (the game, and the window with it, may
    // have changed).
    void handled();
    // Retry has put a fresh window in this one's place; this one is gone
    // once control returns to the event loop.
    void replaced(vorlane* fresh);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The covers, where QWidget's mask() would be named too.
    using VorlaneControls::mask;

    void createControls();
    // Drawing what the game tells has changed.
    void follow();
    void drawLevelStarted(int level, const GameModel::Deal& deal);
    void drawQuestion(int target);
    void drawAnswer(int level, int pick, bool right, int unlocked, int target);
    void drawPlainBoard();
    void drawSlogan();
    void drawCoverColour(bool green);
    // The target's cover in the question: lit as the blink has it, or
    // steadily.
    void drawTargetLight();
    Label* addLabel(const design::LabelDesign& d, const QFont& font, bool discCursor);
    // Runs a handler and tells that it has run.
    template <typename Handler>
    void handle(Handler handler);
    // The control's click handler, run by press() when the game answers
    // that it is open.
    void onClick(Clickable* control, std::function<bool()> open, std::function<void()> handler);
    // Draws the cursor anew where its size has changed.
    void sizeCursor();

    Services services_;
    GameModel model_;
    std::vector<std::unique_ptr<Picture>> illustrations_;
    QCursor disc_;
    int discSize_ = 0;
    int desktopCursorSize_ = 0;
    bool steadyTarget_ = false;
    Notice* notice_ = nullptr;
    std::vector<Label*> discLabels_;
    struct Click {
        std::function<bool()> open;
        std::function<void()> handler;
    };
    std::unordered_map<const QWidget*, Click> clicks_;
};
