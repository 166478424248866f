#include "picture.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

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
    // Drawn once for each size it is shown at, then kept (within the
    // pixmap cache's bound) by the resource's name, so that the finale's
    // showcase, which changes every three seconds among the same 21
    // pictures, and the window that Retry makes, neither parse nor draw the
    // drawing again.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (target.size() * ratio).toSize();
    const QString key = QStringLiteral("%1@%2x%3").arg(resource_).arg(pixels.width()).arg(pixels.height());
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        if (!isValid())
            return;
        drawn = QPixmap(pixels);
        drawn.fill(Qt::transparent);
        QPainter onto(&drawn);
        onto.setRenderHint(QPainter::Antialiasing);
        renderer().render(&onto, QRectF(QPointF(0, 0), QSizeF(pixels)));
        onto.end();
        QPixmapCache::insert(key, drawn);
    }
    drawn.setDevicePixelRatio(ratio);
    painter.drawPixmap(target.topLeft(), drawn);
}
