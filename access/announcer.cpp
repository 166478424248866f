#include "announcer.h"
#include "../window/vorlane.h"
#include "readings.h"

#include <QAccessible>

namespace {

constexpr bool toolkitAnnounces = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// The uncovered cells row by row, each by its column and the short name of
// its picture: "1ぎょう 2 しろくま、4 ペンギン。3ぎょう 1 くも。" Twelve are said
// within 20 s at a screen reader's default rate.
QString cellList(const PlayerView& v)
{
    QStringList rows;
    using namespace design;
    for (int row = 0; row < board::rows; ++row) {
        QStringList cells;
        for (int column = 0; column < board::columns; ++column) {
            const int i = row * board::columns + column;
            if (!v.covered[i])
                cells << QString::number(column + 1) + u' ' + readings::picture(v.picture[i]);
        }
        if (!cells.isEmpty())
            rows << readings::row(row) + u' ' + cells.join(u'、');
    }
    return rows.join(u'。') + u'。';
}

}  // namespace

Announcement announcement(const PlayerView& before, const PlayerView& now)
{
    using Phase = PlayerView::Phase;
    if (now.phase != before.phase) {
        switch (now.phase) {
        case Phase::Memorize: return {readings::memorize + cellList(now), true};
        case Phase::Question: return {readings::blinkingIs + readings::position(now.blinking) + u'。', false};
        case Phase::Right:
        case Phase::Wrong: return {readings::of(now.verdict), true};
        case Phase::Idle:
        case Phase::Message:
        case Phase::Slogan: break;
        }
    }
    if (!now.coverText.isEmpty() && now.coverText != before.coverText)
        return {readings::of(now.coverText), false};
    return {};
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

bool Announcer::say(const Announcement& said)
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
    // it appears, queued after what they are saying.
    widget_->hide();
    widget_->setAccessibleName(said.text);
    widget_->show();
#endif
    return true;
}
