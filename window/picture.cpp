#include "picture.h"

#include <QPainter>

Picture::Picture(QString resource)
    : resource_(std::move(resource))
{
}

Picture::~Picture() = default;

QSvgRenderer& Picture::renderer() const
{
    if (!renderer_) {
        renderer_ = std::make_unique<QSvgRenderer>(resource_);
        renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    return *renderer_;
}

void Picture::paint(QPainter& painter, const QRectF& target) const
{
    if (isValid())
        renderer().render(&painter, target);
}
