#include "label.h"

#include <QFontMetricsF>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

const QColor Label::greyText(0x80, 0x80, 0x80);
const QColor Label::greyHighlight(0xFF, 0xFF, 0xFF);

Label::Label(QWidget* parent, const QString& caption, const QRect& geometry, const Style& style)
    : Clickable(parent), caption_(caption), style_(style), designPos_(geometry.topLeft())
{
    setFont(style.font);
    setGeometry(geometry);
    if (style_.opaque)
        setAttribute(Qt::WA_OpaquePaintEvent);
    fitPending_ = true;  // fitted when first shown
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    inked_ = {};
    fitPending_ = true;
    if (isVisible())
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
    fitPending_ = false;
    if (!style_.sizedToText)
        return;
    const QFontMetricsF metrics(font());
    const qreal advance = metrics.horizontalAdvance(caption_);
    // The ink can reach past the advance: italic overhang, synthetic bold,
    // the underline, and the greyed text's shadow one pixel to the right and
    // below. Two more pixels each way for antialiasing and hinting, which can
    // move an edge by a pixel on the screen's grid.
    QRectF ink;
    if (!caption_.isEmpty()) {
        QPainterPath glyphs;
        glyphs.addText(0, metrics.ascent(), font(), caption_);
        ink = glyphs.boundingRect().adjusted(-2, -2, 3, 3);
    }
    // The text stays centred in the label, so the label grows alike on both
    // sides; its left and top edges stay where the design puts them.
    const int width = int(std::ceil(advance));
    const qreal centring = (width - advance) / 2;
    const int side = int(std::ceil(std::max({0.0, -(ink.left() + centring), ink.right() + centring - width})));
    textTop_ = int(std::ceil(std::max(0.0, -ink.top())));
    const QSize fitted(width + 2 * side,
                       textTop_ + int(std::ceil(std::max(metrics.height(), ink.bottom()))));

    // A caption too long for its place is centred on the window instead,
    // clear of both edges.
    QPoint topLeft = designPos_;
    if (parentWidget()) {
        const int room = parentWidget()->width();
        if (topLeft.x() + fitted.width() > room - edgeClearance)
            topLeft.setX(std::max(0, (room - fitted.width()) / 2));
    }
    setGeometry(QRect(topLeft, fitted));
}

void Label::showEvent(QShowEvent*)
{
    // A hidden label is fitted to its caption only when it is shown: the
    // prompt's face is not even loaded until the question opens.
    if (fitPending_)
        fitToText();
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
        painter.drawPixmap(0, 0, inkedCaption(painter.device()->devicePixelRatioF()));
        return;
    }

    const QRect box = rect().adjusted(0, textTop_, 0, 0);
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

// A big character is drawn as its outline: the glyph cache does not keep
// glyphs that size. The outline is drawn once for each colour the label
// shows it in (the finale blinks between two) and kept.
QPixmap Label::inkedCaption(qreal ratio)
{
    for (const Inked& kept : inked_)
        if (!kept.pixmap.isNull() && kept.colour == style_.foreColor && kept.ratio == ratio)
            return kept.pixmap;
    QPainterPath glyphs;
    glyphs.addText(0, 0, font(), caption_);
    const QPointF shift = QRectF(rect()).center() - glyphs.boundingRect().center();
    QPixmap pixmap(size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyphs.translated(shift), style_.foreColor);
    painter.end();
    Inked& slot = inked_[nextInked_];
    nextInked_ = (nextInked_ + 1) % int(inked_.size());
    slot = {style_.foreColor, ratio, pixmap};
    return pixmap;
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
