/*
 * Turns the changes it is given into Qt accessibility events, control by control in list order: a
 * name, description or tree change goes out as soon as it is met, while state changes are gathered
 * and sent last.
 */
#include "accessible_changes.h"

#include <QAccessible>

namespace {

void tell(QObject* control, QAccessible::Event type)
{
    QAccessibleEvent event(control, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void AccessibleChanges::tell(const std::vector<ControlChange>& changes) const
{
    if (changes.empty() || !QAccessible::isActive())
        return;
    using What = ControlChange::What;
    for (const Control& control : controls_.list()) {
        QAccessible::State states;
        bool stateChanged = false;
        for (const ControlChange& change : changes) {
            // Only the ControlId part is compared; a change whose id matches no listed control
            // sends nothing.
            if (change.control != static_cast<const ControlId&>(control))
                continue;
            switch (change.what) {
            case What::Name: ::tell(control.object, QAccessible::NameChanged); break;
            case What::Description: ::tell(control.object, QAccessible::DescriptionChanged); break;
            case What::Came: ::tell(control.object, QAccessible::ObjectCreated); break;
            case What::Left: ::tell(control.object, QAccessible::ObjectDestroyed); break;
            case What::Animated:
                states.animated = true;
                stateChanged = true;
                break;
            }
        }
        // The state names which flags changed, not their new values, so a cell that stops blinking
        // also sends animated set to true.
        if (stateChanged) {
            QAccessibleStateChangeEvent event(control.object, states);
            QAccessible::updateAccessibility(&event);
        }
    }
}
