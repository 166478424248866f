#include "label.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

const QColor Label::greyText(0x80, 0x80, 0x80);
const QColor Label::greyHighlight(0xFF, 0xFF, 0xFF);

Label::Label(QWidget* parent, const QString& caption, const QRect& geometry, const Style& style)
    : QWidget(parent), caption_(caption), style_(style)
{
    setFont(style.font);
    setGeometry(geometry);
    if (style_.opaque)
        setAttribute(Qt::WA_OpaquePaintEvent);
    fitToText();
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    fitToText();
    update();
}

void Label::setForeColor(const QColor& colour)
{
    if (colour == style_.foreColor)
        return;
    style_.foreColor = colour;
    update();
}

void Label::setBackColor(const QColor& colour)
{
    if (colour == style_.backColor)
        return;
    style_.backColor = colour;
    update();
}

void Label::fitToText()
{
    if (!style_.sizedToText)
        return;
    const QFontMetricsF metrics(font());
    const QSize fitted(int(std::ceil(metrics.horizontalAdvance(caption_))),
                       int(std::ceil(metrics.height())));
    QPoint topLeft = pos();
    if (parentWidget()) {
        const int room = parentWidget()->width() - fitted.width();
        if (topLeft.x() > room)
            topLeft.setX(std::max(0, room));
    }
    setGeometry(QRect(topLeft, fitted));
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (style_.opaque)
        painter.fillRect(rect(), style_.backColor);
    if (caption_.isEmpty())
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);

    if (style_.centreInk) {
        QPainterPath glyphs;
        glyphs.addText(0, 0, font(), caption_);
        const QRectF ink = glyphs.boundingRect();
        const QPointF shift = QRectF(rect()).center() - ink.center();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(glyphs.translated(shift), style_.foreColor);
        return;
    }

    const QRect box = rect();
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    if (isEnabled()) {
        painter.setPen(style_.foreColor);
        painter.drawText(box, flags, caption_);
    } else {
        painter.setPen(greyHighlight);
        painter.drawText(box.translated(1, 1), flags, caption_);
        painter.setPen(greyText);
        painter.drawText(box, flags, caption_);
    }
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && isVisible() && isEnabled())
        emit clicked();
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
