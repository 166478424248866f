/*
 * Answers assistive technology's questions about the game window and tells it when the answers
 * change. The factory accessibleControl gives a vorlane window a WindowAccessible and its child
 * controls a ControlAccessible, which asks identify what its widget is at each question. Names are
 * put together from the live pictures, covers and captions, not stored in the interfaces.
 * AccessibleChanges takes remember before a handler and announce after it; both go through record,
 * which compares the controls from accessibleChildren with reported_ and sends events for the
 * differences.
 */
#include "accessible_controls.h"
#include "focus_chain.h"
#include "subjects.h"
#include "vorlane.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <cstring>

namespace {

enum class Kind { Link, Level, Candidate, Cell, Cover, Showcase, Title, Prompt, Other };

struct Identity {
    Kind kind = Kind::Other;
    int index = 0;
};

template <typename Array>
int indexIn(const Array& controls, const QWidget* widget)
{
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == widget)
            return int(i);
    return -1;
}

// Which control the widget is; looked up on every question, so that an
// interface made while the window was still being built answers right.
Identity identify(const vorlane* w, const QWidget* widget)
{
    // Without a window the kind is Other, so code that sees another kind can dereference the
    // window.
    if (!w)
        return {};
    if (int i = indexIn(w->mas, widget); i >= 0)
        return {Kind::Cell, i};
    if (int i = indexIn(w->mask, widget); i >= 0)
        return {Kind::Cover, i};
    if (int j = indexIn(w->mas2, widget); j >= 0)
        return {Kind::Candidate, j};
    if (int i = indexIn(w->mas3, widget); i >= 0)
        return {Kind::Showcase, i};
    if (int k = indexIn(w->lev, widget); k >= 0)
        return {Kind::Level, k};
    if (widget == w->oyo || widget == w->hp || widget == w->retr)
        return {Kind::Link, 0};
    if (widget == w->Label1)
        return {Kind::Title, 0};
    if (widget == w->ate)
        return {Kind::Prompt, 0};
    return {};
}

// Matches by address, not by content: the picture has to be the very object a candidate holds.
// Null or an unmatched picture gives an empty string, which callers turn into 絵なし.
QString subjectOf(const vorlane& w, const Picture* picture)
{
    if (picture)
        for (int j = 0; j < vorlane::candidateCount; ++j)
            if (w.mas2[j]->picture() == picture)
                return subjects::illustration[j];
    return {};
}

// Cells count from 0 along each row of four: cell 6 gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3, so
// 2行3列.
QString position(int cell)
{
    return QStringLiteral("%1行%2列").arg(cell / 4 + 1).arg(cell % 4 + 1);
}

bool covered(const vorlane& w, int cell)
{
    // isHidden reads the cover's own flag; isVisible would also be false while the window itself
    // is not shown, and the cell would then read as uncovered.
    return !w.mask[cell]->isHidden();
}

bool blinking(const vorlane& w, int cell)
{
    return covered(w, cell) && w.maskT2->isRunning() && w.Text3.number() == cell;
}

QString cellName(const vorlane& w, int cell)
{
    // A caption on the cover replaces the whole name, position included; cellDescription still
    // gives the position. Without one, cell 6 covered and blinking reads 2行3列 伏せてある 点滅中, and its
    // picture stays unnamed.
    if (covered(w, cell)) {
        const QString character = w.mask[cell]->caption();
        if (!character.isEmpty())
            return character;
        return position(cell) + QStringLiteral(" 伏せてある")
               + (blinking(w, cell) ? QStringLiteral(" 点滅中") : QString());
    }
    const QString subject = subjectOf(w, w.mas[cell]->picture());
    return position(cell) + u' ' + (subject.isEmpty() ? QStringLiteral("絵なし") : subject);
}

QString cellDescription(const vorlane& w, int cell)
{
    return position(cell) + (covered(w, cell) ? QStringLiteral("、伏せてある") : QStringLiteral("、開いている"))
           + (blinking(w, cell) ? QStringLiteral("、点滅中") : QString());
}

bool clickable(Kind kind)
{
    return kind == Kind::Link || kind == Kind::Level || kind == Kind::Candidate;
}

// Serves all kinds of control, as the kind is found only when asked. The text interface's methods
// are reached through interface_cast, which offers them for the title and the prompt alone.
class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        switch (identity().kind) {
        case Kind::Link: return QAccessible::Link;
        case Kind::Level:
        case Kind::Candidate: return QAccessible::Button;
        case Kind::Cell:
        case Kind::Cover:
        case Kind::Showcase: return QAccessible::Graphic;
        case Kind::Title:
        case Kind::Prompt: return QAccessible::StaticText;
        case Kind::Other: break;
        }
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        const Identity id = identity();
        const vorlane* w = game();
        if (t == QAccessible::Description && (id.kind == Kind::Cell || id.kind == Kind::Cover))
            return cellDescription(*w, id.index);
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        switch (id.kind) {
        case Kind::Link:
            // Retry's caption spaces its letters apart; it is read as one word.
            return caption().remove(u' ');
        case Kind::Level:
        case Kind::Title:
        case Kind::Prompt: return caption();
        case Kind::Candidate: return subjects::illustration[id.index];
        case Kind::Cell:
        case Kind::Cover: return cellName(*w, id.index);
        case Kind::Showcase: {
            const QString subject = subjectOf(*w, w->mas3[id.index]->picture());
            return subject.isEmpty() ? QStringLiteral("絵なし") : subject;
        }
        case Kind::Other: break;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const Identity id = identity();
        if (clickable(id.kind)) {
            // Enabled means a click would act now: never when hidden.
            const bool acts = FocusChain::canAct(widget());
            s.disabled = !acts;
            s.focusable = acts;
        } else if (id.kind == Kind::Cell) {
            const vorlane& w = *game();
            // The cell stands for two widgets, its picture box and its cover, and is there while
            // either shows.
            s.invisible = !(w.mas[id.index]->isVisible() || w.mask[id.index]->isVisible());
            s.animated = blinking(w, id.index);
        } else if (id.kind == Kind::Cover) {
            s.invisible = true;  // its cell speaks for it
        }
        return s;
    }

    QRect rect() const override
    {
        const Identity id = identity();
        if (id.kind != Kind::Cell)
            return QAccessibleWidget::rect();
        // The box's place is used even while only the cover shows, so the cell keeps one rectangle
        // whether covered or not.
        const QWidget* box = game()->mas[id.index];
        return QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
    }

    QStringList actionNames() const override
    {
        if (clickable(identity().kind))
            return {pressAction(), setFocusAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!clickable(identity().kind))
            return QAccessibleWidget::doAction(action);
        // A press is handed to FocusChain without a check here, while setting the focus first asks
        // canAct, the test state() reports by.
        if (action == pressAction())
            FocusChain::press(widget());
        else if (action == setFocusAction() && FocusChain::canAct(widget()))
            widget()->setFocus(Qt::OtherFocusReason);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (clickable(identity().kind) && action == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        const Kind kind = identity().kind;
        // The result is a void*, so the cast matters: it moves the pointer to the text interface's
        // part of the object, where a plain this would point to the first base.
        if (type == QAccessible::TextInterface && (kind == Kind::Prompt || kind == Kind::Title))
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The caption as read-only text, without caret or selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return caption().mid(start, end - start); }
    int characterCount() const override { return int(caption().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    const vorlane* game() const { return qobject_cast<const vorlane*>(widget()->parentWidget()); }
    Identity identity() const { return identify(game(), widget()); }
    QString caption() const
    {
        const auto* label = qobject_cast<const Label*>(widget());
        return label ? label->caption() : QString();
    }
};

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(vorlane* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto list = children();
        if (index < 0 || index >= int(list.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(list[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const auto list = children();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == child->object())
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Topmost first: the showcase lies over the candidates.
        const auto list = children();
        // A hidden showcase is passed over and the candidate under it can answer. Covers are not
        // in the list, so a point on one finds its cell.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(*it);
            if (iface && !iface->state().invisible && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }

private:
    std::vector<QWidget*> children() const { return accessibleChildren(*static_cast<vorlane*>(widget())); }
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (auto* w = qobject_cast<vorlane*>(object))
        return new WindowAccessible(w);
    // Only direct children count; separate windows and Qt's focus frame are left out. Returning
    // null lets Qt go on to its own interfaces.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && !widget->isWindow() && !qobject_cast<QFocusFrame*>(object)
        && qobject_cast<vorlane*>(widget->parentWidget()))
        return new ControlAccessible(widget);
    return nullptr;
}

// State is a set of bit-fields; as one integer, two of them can be compared and XORed. The
// assertion stops the build if the sizes ever differ.
quint64 bits(const QAccessible::State& state)
{
    static_assert(sizeof(QAccessible::State) == sizeof(quint64));
    quint64 value;
    std::memcpy(&value, &state, sizeof value);
    return value;
}

}  // namespace

void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

// The order is the reading order, and also the index that child, indexOfChild and record go by.
// Controls not yet made are skipped, so the list can be shorter while the window is being built.
std::vector<QWidget*> accessibleChildren(const vorlane& w)
{
    std::vector<QWidget*> list;
    const auto add = [&list](QWidget* control) {
        if (control)
            list.push_back(control);
    };
    add(w.oyo);
    add(w.Label1);
    add(w.hp);
    add(w.retr);
    for (PictureBox* cell : w.mas)
        add(cell);
    // From the last level to the first, which is top to bottom: design::levels puts index 4 at
    // 2220 twips and index 0 at 4800.
    for (int k = vorlane::levelCount - 1; k >= 0; --k)
        add(w.lev[k]);
    add(w.ate);
    for (PictureBox* candidate : w.mas2)
        add(candidate);
    for (PictureBox* showcase : w.mas3)
        add(showcase);
    return list;
}

void AccessibleChanges::remember()
{
    // Only an empty list needs a baseline; after that, announce leaves the latest one behind.
    if (QAccessible::isActive() && reported_.empty())
        record(false);
}

void AccessibleChanges::announce()
{
    // Forgetting while nobody listens makes the next remember take a fresh baseline, instead of
    // comparing with names long out of date.
    if (QAccessible::isActive())
        record(true);
    else
        reported_.clear();
}

void AccessibleChanges::record(bool report)
{
    const std::vector<QWidget*> controls = accessibleChildren(w_);
    // Has to come before the resize, after which the sizes always agree. When they differ, entries
    // could be matched to the wrong controls, so this round only records.
    report = report && reported_.size() == controls.size();
    reported_.resize(controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        if (!iface)
            continue;
        Reported now{iface->text(QAccessible::Name), iface->state()};
        Reported& before = reported_[i];
        if (report && now.name != before.name) {
            QAccessibleEvent named(control, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            // A control with a text interface gets a second event, replacing the old caption from
            // position 0 with the new.
            if (iface->textInterface()) {
                QAccessibleTextUpdateEvent text(control, 0, before.name, now.name);
                QAccessible::updateAccessibility(&text);
            }
        }
        if (report && bits(now.state) != bits(before.state)) {
            QAccessible::State changed;
            // The event carries which flags changed, not their new values: a control going from
            // disabled to focusable has both bits set in flipped.
            const quint64 flipped = bits(now.state) ^ bits(before.state);
            std::memcpy(static_cast<void*>(&changed), &flipped, sizeof changed);
            QAccessibleStateChangeEvent stateChange(control, changed);
            QAccessible::updateAccessibility(&stateChange);
        }
        // Last, since it overwrites what the comparisons and the text event read.
        before = std::move(now);
    }
}
