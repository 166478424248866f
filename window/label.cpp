#include "label.h"
#include "design.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

const QColor Label::greyText(0x80, 0x80, 0x80);
const QColor Label::greyHighlight(0xFF, 0xFF, 0xFF);

Label::Label(QWidget* parent, const QString& caption, const QRect& geometry, const Style& style)
    : Clickable(parent, geometry), caption_(caption), style_(style), designPixelSize_(style.font.pixelSize())
{
    setFont(style.font);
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
    inkRect_ = {};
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
    // A big character on its background changes colour only where its ink
    // lies (with a pixel round it for the antialiased edge).
    if (style_.centreInk && style_.opaque && !inkRect_.isEmpty())
        update(inkRect_);
    else
        update();
}

void Label::setBackColor(const QColor& colour)
{
    if (colour == style_.backColor)
        return;
    style_.backColor = colour;
    update();
}

void Label::lookChanged()
{
    QFont scaled = font();
    scaled.setPixelSize(look().scale.length(designPixelSize_));
    setFont(scaled);
    inked_ = {};
    inkRect_ = {};
    // A hidden label sized to text is fitted when it is shown; until then
    // it keeps the design's box at the new scale.
    setGeometry(look().scale.rect(designGeometry()));
    if (style_.sizedToText) {
        fitPending_ = true;
        if (isVisible())
            fitToText();
    }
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
    // the underline, and the greyed text's shadow a pixel (at the design's
    // size) to the right and below. Two more pixels each way for
    // antialiasing and hinting, which can move an edge by a pixel on the
    // screen's grid.
    QRectF ink;
    if (!caption_.isEmpty()) {
        QPainterPath glyphs;
        glyphs.addText(0, metrics.ascent(), font(), caption_);
        const int shadow = look().scale.length(1);
        ink = glyphs.boundingRect().adjusted(-2, -2, 2 + shadow, 2 + shadow);
    }
    // The text stays centred in the label, so the label grows alike on both
    // sides; its left and top edges stay where the design puts them.
    const int width = int(std::ceil(advance));
    const qreal centring = (width - advance) / 2;
    const int side = int(std::ceil(std::max({0.0, -(ink.left() + centring), ink.right() + centring - width})));
    textTop_ = int(std::ceil(std::max(0.0, -ink.top())));
    const QSize fitted(width + 2 * side,
                       textTop_ + int(std::ceil(std::max(metrics.height(), ink.bottom()))));

    // A caption too long for its place is centred on the design instead,
    // clear of both edges.
    const Scale& scale = look().scale;
    QPoint topLeft = scale.point(designGeometry().topLeft());
    const QRect room = scale.area();
    if (topLeft.x() + fitted.width() > room.right() + 1 - scale.length(edgeClearance))
        topLeft.setX(room.left() + std::max(0, (room.width() - fitted.width()) / 2));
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
    const QColor back = under();
    // A big character is drawn whole, background and all, from the picture
    // kept of it: one opaque copy, not a fill and a blend at every repaint.
    if (style_.centreInk && !caption_.isEmpty()) {
        painter.drawPixmap(0, 0, inkedCaption(painter.device()->devicePixelRatioF(), look().text(style_.foreColor, back), back));
        return;
    }
    if (style_.opaque)
        painter.fillRect(rect(), back);
    if (caption_.isEmpty())
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRect box = rect().adjusted(0, textTop_, 0, 0);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    if (isEnabled()) {
        painter.setPen(look().text(style_.foreColor, back));
        painter.drawText(box, flags, caption_);
    } else {
        if (!look().highContrast) {
            const int shadow = look().scale.length(1);
            painter.setPen(greyHighlight);
            painter.drawText(box.translated(shadow, shadow), flags, caption_);
        }
        painter.setPen(look().text(greyText, back));
        painter.drawText(box, flags, caption_);
    }
}

QColor Label::under() const
{
    if (style_.opaque)
        return look().background(style_.backColor);
    return parentWidget() ? parentWidget()->palette().color(QPalette::Window) : look().background(design::windowColour);
}

// A big character is drawn as its outline: the glyph cache does not keep
// glyphs that size. The outline is drawn once for each colour the label
// shows it in (the finale blinks between two) and kept, on the label's
// background where it has one: the glyph drawn alone, then laid on the
// background, as a repaint laid it before, so that the pixels are the same.
QPixmap Label::inkedCaption(qreal ratio, const QColor& colour, const QColor& back)
{
    const QColor ground = style_.opaque ? back : QColor(Qt::transparent);
    for (const Inked& kept : inked_)
        if (!kept.pixmap.isNull() && kept.colour == colour && kept.back == ground && kept.ratio == ratio)
            return kept.pixmap;
    QPainterPath glyphs;
    glyphs.addText(0, 0, font(), caption_);
    const QPointF shift = QRectF(rect()).center() - glyphs.boundingRect().center();
    inkRect_ = glyphs.boundingRect().translated(shift).toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
    QPixmap ink(size() * ratio);
    ink.setDevicePixelRatio(ratio);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyphs.translated(shift), colour);
    painter.end();
    QPixmap pixmap = ink;
    if (style_.opaque) {
        // An opaque pixmap holds no alpha channel, so it is copied, not blended.
        pixmap = QPixmap(size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(ground);
        QPainter onto(&pixmap);
        onto.drawPixmap(0, 0, ink);
    }
    Inked& slot = inked_[nextInked_];
    nextInked_ = (nextInked_ + 1) % int(inked_.size());
    slot = {colour, ground, ratio, pixmap};
    return pixmap;
}

