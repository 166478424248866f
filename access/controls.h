#pragma once
// The window's controls as the keyboard and assistive technology know them,
// in reading order: the read-me link, the title, the home-page and Retry
// links, the twelve cells, the level labels from "Lebel Sp" down to
// "Lebel 1", the prompt, the 21 candidates, the showcase, and the announcer
// that speaks what happened (where there is one). The one list both the
// focus order and the accessibility tree are made from, and the one place
// in access/ that reads which control is which (vorlane::controls()).

#include "../window/design.h"
#include "next_step.h"

#include <QObject>
#include <array>
#include <vector>

class vorlane;
class QWidget;

// A control: which it is (next_step.h), and the object that stands for it.
struct Control : ControlId {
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
    Controls(const vorlane& window, const std::array<QObject*, board::cells>& cells, QWidget* announcer);

    const std::vector<Control>& list() const { return list_; }
    // The control the object is, if it is in the list.
    const Control* find(const QObject* object) const;
    // The control of that kind and index, if there is one.
    const Control* find(ControlId id) const;
    // The controls that can take the focus (the pressable ones), in the
    // order Tab visits them.
    const std::vector<QWidget*>& tabOrder() const { return tabOrder_; }

private:
    std::vector<Control> list_;
    std::vector<QWidget*> tabOrder_;
};
