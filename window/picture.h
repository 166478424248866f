#pragma once
// One illustration. Boxes that show it hold a pointer to the same object, so
// "the same picture" is a pointer comparison, never a pixel comparison.

#include <QSize>
#include <QString>
#include <QSvgRenderer>

class QPainter;
class QRectF;

class Picture {
public:
    explicit Picture(const QString& resource);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool isValid() const { return renderer_.isValid(); }
    QSize size() const { return renderer_.defaultSize(); }
    // Draws the picture stretched to fill target; the aspect ratio is not kept.
    void paint(QPainter& painter, const QRectF& target) const;

private:
    mutable QSvgRenderer renderer_;
};
