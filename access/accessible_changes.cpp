#include "accessible_changes.h"

#include <QWidget>
#include <cstring>

namespace {

quint64 bits(const QAccessible::State& state)
{
    static_assert(sizeof(QAccessible::State) == sizeof(quint64));
    quint64 value;
    std::memcpy(&value, &state, sizeof value);
    return value;
}

QAccessible::State fromBits(quint64 value)
{
    QAccessible::State state;
    std::memcpy(static_cast<void*>(&state), &value, sizeof state);
    return state;
}

void tell(QObject* control, QAccessible::Event type)
{
    QAccessibleEvent event(control, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void AccessibleChanges::report()
{
    if (!QAccessible::isActive()) {
        reported_.clear();
        return;
    }
    const bool report = reported_.size() == controls_.size();
    reported_.resize(controls_.size());
    for (size_t i = 0; i < controls_.size(); ++i) {
        QObject* control = controls_[i].object;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        if (!iface)
            continue;
        const auto* widget = qobject_cast<QWidget*>(control);
        Reported now{iface->text(QAccessible::Name), iface->text(QAccessible::Description), iface->state(),
                     !widget || widget->isEnabled(), controls_[i].present()};
        Reported& before = reported_[i];
        if (report) {
            // A control that comes into the tree or leaves it is told so,
            // nothing else: whoever reads it anew reads it whole.
            if (now.present != before.present) {
                tell(control, now.present ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
                before = std::move(now);
                continue;
            }
            // The announcer's new name is told by setAccessibleName itself.
            if (now.name != before.name && controls_[i].kind != Control::Kind::Announcer)
                tell(control, QAccessible::NameChanged);
            if (now.description != before.description)
                tell(control, QAccessible::DescriptionChanged);
            QAccessible::State changed = fromBits(bits(now.state) ^ bits(before.state));
            // Qt tells of the focus, and of a widget enabled or disabled:
            // telling it again says the focused control twice, and for 21
            // candidates at once makes screen readers drop events as a
            // flood, the announcement among them.
            changed.focused = false;
            if (now.enabled != before.enabled)
                changed.disabled = false;
            if (bits(changed) != 0) {
                QAccessibleStateChangeEvent stateChange(control, changed);
                QAccessible::updateAccessibility(&stateChange);
            }
        }
        before = std::move(now);
    }
}
