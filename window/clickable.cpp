/*
 * Turns a left release inside the control into clicked(), and keeps its geometry and painting in
 * step with the look it is given.
 */
#include "clickable.h"

#include <QMouseEvent>

Clickable::Clickable(QWidget* parent, const QRect& design)
    : QWidget(parent), design_(design)
{
    // The design's own rectangle holds until setLook() brings a look that differs from the default
    // one.
    setGeometry(design);
}

void Clickable::click()
{
    emit clicked();
}

void Clickable::setLook(const Look& look)
{
    if (look == look_)
        return;
    look_ = look;
    lookChanged();
}

void Clickable::lookChanged()
{
    setGeometry(look_.scale.rect(design_));
    update();
}

void Clickable::mouseReleaseEvent(QMouseEvent* event)
{
    // Whether the click acts is the window's to say.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

void Clickable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && isHidden()) {
        update();
        return;
    }
    QWidget::changeEvent(event);
}
