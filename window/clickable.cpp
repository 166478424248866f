#include "clickable.h"

#include <QMouseEvent>

void Clickable::click()
{
    emit clicked();
}

void Clickable::mouseReleaseEvent(QMouseEvent* event)
{
    // Whether the click acts is the window's to say.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}
