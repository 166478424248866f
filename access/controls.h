#pragma once
// The window's controls as the keyboard and assistive technology know them,
// in reading order: the read-me link, the title, the home-page and Retry
// links, the twelve cells, the level labels from "Lebel Sp" down to
// "Lebel 1", the prompt, the 21 candidates, the showcase, and the announcer
// that speaks what happened (where there is one). The one list both the
// focus order and the accessibility tree are made from, and the one place
// in access/ that knows the window's members.

#include "../play/player_view.h"

#include <QObject>
#include <array>
#include <vector>

class vorlane;
class QWidget;

struct Control {
    enum class Kind { Link, Title, Cell, Level, Prompt, Candidate, Showcase, Announcer };
    // The links, by their index.
    enum Link { ReadMe = 0, HomePage = 1, Retry = 2 };

    Kind kind;
    int index;  // within its kind: link, cell, level, candidate or showcase index
    QObject* object;
    // A cell: its picture box, whose place on the window it takes.
    const QWidget* area = nullptr;

    // A link, a level label or a candidate: it acts when pressed.
    bool pressable() const { return kind == Kind::Link || kind == Kind::Level || kind == Kind::Candidate; }
    // Among the window's children for assistive technology: a hidden
    // control is left out.
    bool present() const;
    QWidget* widget() const;
};

class Controls {
public:
    // The window's controls, with the objects that stand for its twelve
    // cells and the announcer (or none).
    Controls(const vorlane& window, const std::array<QObject*, design::board::cells>& cells, QWidget* announcer);

    const std::vector<Control>& list() const { return list_; }
    // The control the object is, if it is in the list.
    const Control* find(const QObject* object) const;
    // The control of that kind and index, if there is one.
    const Control* find(Control::Kind kind, int index) const;

    // The control whose press brought this one into play, by the player's
    // view: for the candidates, the level label being played; for the level
    // label or Retry the focus goes to after a verdict, the candidate
    // picked. Told to assistive technology as its controller, so that a
    // screen reader takes the focus's move here after that press as
    // following from it.
    const Control* controller(const Control& control, const PlayerView& view) const;

private:
    std::vector<Control> list_;
};
