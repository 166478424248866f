#include "picture.h"

#include <QPainter>

Picture::Picture(const QString& resource)
    : renderer_(resource)
{
    renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void Picture::paint(QPainter& painter, const QRectF& target) const
{
    if (renderer_.isValid())
        renderer_.render(&painter, target);
}
