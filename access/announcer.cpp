#include "announcer.h"
#include "../window/vorlane.h"

#include <QAccessible>

namespace {
constexpr bool toolkitAnnounces = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
}

Announcer::Announcer(vorlane& window)
    : w_(window)
{
    if (toolkitAnnounces)
        return;
    widget_ = new QWidget(&window);
    widget_->setGeometry(0, 0, 0, 0);
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget_->hide();  // until it has something to say
}

bool Announcer::say(const readings::Announcement& said)
{
    if (said.text.isEmpty() || !QAccessible::isActive())
        return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&w_, said.text);
    event.setPoliteness(said.assertive ? QAccessible::AnnouncementPoliteness::Assertive
                                       : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // Shown anew with its new name: screen readers speak a notification as
    // it appears, queued after what they are saying. The first time, it
    // comes into the window's tree, and is told so.
    const bool coming = widget_->isHidden();
    widget_->hide();
    widget_->setAccessibleName(said.text);
    widget_->show();
    if (coming) {
        QAccessibleEvent created(widget_, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
#endif
    return true;
}
