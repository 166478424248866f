#pragma once
// The window's controls as the keyboard and assistive technology know them,
// in reading order: the read-me link, the title, the home-page and Retry
// links, the twelve cells, the level labels from "Lebel Sp" down to
// "Lebel 1", the prompt, the 21 candidates, the showcase, and the announcer
// that speaks what happened (where there is one). The one list both the
// focus order and the accessibility tree are made from.

#include <QObject>
#include <array>
#include <vector>

class vorlane;
class QWidget;

struct Control {
    enum class Kind { Link, Title, Cell, Level, Prompt, Candidate, Showcase, Announcer };
    Kind kind;
    int index;  // within its kind: cell, level, candidate or showcase index
    QObject* object;

    // A link, a level label or a candidate: it acts when pressed.
    bool pressable() const { return kind == Kind::Link || kind == Kind::Level || kind == Kind::Candidate; }
    // Among the window's children for assistive technology: a hidden
    // control is left out.
    bool present() const;
};

// The window's controls, with the objects that stand for its twelve cells
// and the announcer (or none).
std::vector<Control> controls(const vorlane& window, const std::array<QObject*, 12>& cells, QWidget* announcer);
// The control the object is, if it is in the list.
const Control* findControl(const std::vector<Control>& list, const QObject* object);
