/*
 * An event filter, owned by the window it watches, waits for the first paint event, then takes
 * itself off and hands the work to a zero timer.
 */
#include "first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class Watch : public QObject {
public:
    Watch(QWidget& window, std::function<void()> work) : QObject(&window), window_(window), work_(std::move(work))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            // Deletion is deferred, so the filter comes off now: a second paint would otherwise
            // post work already moved out.
            window_.removeEventFilter(this);
            // After the paint and the flush that follows it.
            QTimer::singleShot(0, &window_, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> work_;
};

}  // namespace

namespace first_paint {

void then(QWidget& window, std::function<void()> work)
{
    new Watch(window, std::move(work));
}

}  // namespace first_paint
