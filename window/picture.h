#pragma once
// One illustration. Boxes that show it hold a pointer to the same object, so
// "the same picture" is a pointer comparison, never a pixel comparison.
// The drawing is read from its resource the first time it is needed, so a
// window that shows no pictures yet has parsed none.

#include <QColor>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <memory>
#include <vector>

class QPainter;
class QRectF;

class Picture {
public:
    explicit Picture(QString resource);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    bool isValid() const { return renderer().isValid(); }
    QSize size() const { return renderer().defaultSize(); }
    // Draws the picture stretched to fill target; the aspect ratio is not
    // kept. On an opaque ground, the picture is kept laid on it, as one
    // opaque pixmap that a repaint copies: the same pixels as the ground
    // filled and the picture blended on it.
    void paint(QPainter& painter, const QRectF& target, const QColor& ground = Qt::transparent) const;
    // The name under which the picture drawn to fill target on a device of
    // that pixel ratio, on that ground, is kept in the pixmap cache.
    QString cacheKey(const QSizeF& target, qreal ratio, const QColor& ground = Qt::transparent) const;

    // Sizes the pixmap cache for what it holds for others and count
    // pictures at each of the sizes at that pixel ratio: larger or smaller
    // as the pictures are drawn larger or smaller.
    static void makeRoom(const std::vector<QSize>& sizes, int count, qreal ratio);

private:
    QSvgRenderer& renderer() const;

    QString resource_;
    mutable std::unique_ptr<QSvgRenderer> renderer_;
};
