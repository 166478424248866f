#include "picture.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QSet>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

namespace {

QSize pixelSize(const QSizeF& target, qreal ratio)
{
    return (target * ratio).toSize();
}

// The pictures put in the pixmap cache, by key, with their size in pixels.
QHash<QString, QSize>& drawnPictures()
{
    static QHash<QString, QSize> drawn;
    return drawn;
}

// Once the window has shrunk and drawn at its new size, what the larger
// pictures and its larger image took goes back to the system: the C
// library keeps freed memory of that size for itself otherwise.
void returnFreedMemorySoon()
{
#ifdef __GLIBC__
    // One timer, the application's, made anew should the application be.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
    }
    timer->start();
#endif
}

}  // namespace

QString Picture::cacheKey(const QSizeF& target, qreal ratio, const QColor& ground) const
{
    const QSize pixels = pixelSize(target, ratio);
    QString key = QStringLiteral("%1@%2x%3@%4").arg(resource_).arg(pixels.width()).arg(pixels.height()).arg(ratio);
    if (ground.alpha() == 255)
        key += QLatin1Char('/') + ground.name();
    return key;
}

void Picture::paint(QPainter& painter, const QRectF& target, const QColor& ground) const
{
    // Drawn once for each size, pixel ratio and ground it is shown at, then
    // kept (within the pixmap cache's bound, see makeRoom) by the
    // resource's name, so that the finale's showcase, which changes every
    // three seconds among the same 21 pictures, and the window that Retry
    // makes, neither parse nor draw the drawing again. The ratio is set on
    // the pixmap before it is cached: set on the copy at every paint, it
    // would copy the pixels.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const bool opaque = ground.alpha() == 255;
    const QString key = cacheKey(target.size(), ratio, ground);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        if (!isValid())
            return;
        const QSize pixels = pixelSize(target.size(), ratio);
        drawn = QPixmap(pixels);
        drawn.fill(Qt::transparent);
        QPainter onto(&drawn);
        onto.setRenderHint(QPainter::Antialiasing);
        renderer().render(&onto, QRectF(QPointF(0, 0), QSizeF(pixels)));
        onto.end();
        if (opaque) {
            // Laid on its ground as a repaint would lay it; with no alpha
            // channel left, the pixmap is copied, not blended.
            QPixmap laid(pixels);
            laid.fill(ground);
            QPainter on(&laid);
            on.drawPixmap(0, 0, drawn);
            on.end();
            drawn = laid;
        }
        drawn.setDevicePixelRatio(ratio);
        if (QPixmapCache::insert(key, drawn))
            drawnPictures().insert(key, pixels);
    }
    painter.drawPixmap(target.topLeft(), drawn);
}

void Picture::makeRoom(const std::vector<QSize>& sizes, int count, qreal ratio)
{
    // Qt's default bound (10 MB) is meant for Qt's own pixmaps; ours come on
    // top. Set for the sizes drawn now, lowered as well as raised, so that
    // the pictures drawn at a larger size than the window's now go.
    constexpr qint64 qtDefaultKb = 10240;
    qint64 bytes = 0;
    for (const QSize& size : sizes) {
        const QSize pixels = pixelSize(QSizeF(size), ratio);
        bytes += qint64(pixels.width()) * pixels.height() * 4 * count;
    }
    const qint64 wanted = qtDefaultKb + (bytes + 1023) / 1024;
    // The pictures of sizes no longer drawn go, rather than stay as long as
    // Qt's own share of the cache leaves room for them.
    QSet<std::pair<int, int>> now;
    for (const QSize& size : sizes) {
        const QSize pixels = pixelSize(QSizeF(size), ratio);
        now.insert({pixels.width(), pixels.height()});
    }
    bool dropped = false;
    for (auto it = drawnPictures().begin(); it != drawnPictures().end();) {
        if (now.contains({it.value().width(), it.value().height()})) {
            ++it;
            continue;
        }
        QPixmapCache::remove(it.key());
        it = drawnPictures().erase(it);
        dropped = true;
    }
    if (wanted < QPixmapCache::cacheLimit() || dropped)
        returnFreedMemorySoon();
    if (wanted != QPixmapCache::cacheLimit())
        QPixmapCache::setCacheLimit(int(wanted));
}
