/*
 * Shows one line of text over the window for a set time. tell() stores the text, sizes and centres
 * the box for it, shows it and starts the timer, whose callback hides it. setLook() places a
 * visible box again; a hidden one waits for the next tell().
 */
#include "notice.h"
#include "../services/clock.h"
#include "design.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor box{0x00, 0x00, 0x00, 0xD8};
const QColor boxHighContrast{0x00, 0x00, 0x00};
const QColor textColour{0xFF, 0xFF, 0xFF};

}  // namespace

Notice::Notice(QWidget* window, Clock& clock)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    timer_ = clock.createTimer(shownFor, [this] {
        timer_->stop();
        hide();
    });
}

// Defined here, where Timer is a complete type, as the unique_ptr needs to delete it.
Notice::~Notice() = default;

void Notice::tell(const QString& text)
{
    text_ = text;
    place();
    raise();
    show();
    update();
    timer_->start();
}

void Notice::setLook(const Look& look)
{
    look_ = look;
    if (isVisible())
        place();
    update();
}

void Notice::place()
{
    QFont scaled = design::gothicFont(design::linkPoints, {.bold = true});
    scaled.setPixelSize(look_.scale.length(pixelSize));
    setFont(scaled);
    const QFontMetrics metrics(font());
    const int inset = look_.scale.length(margin);
    QRect placed(0, 0, metrics.horizontalAdvance(text_) + 2 * inset, metrics.height() + 2 * inset);
    placed.moveCenter(look_.scale.area().center());
    setGeometry(placed);
}

void Notice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = look_.scale.length(6);
    painter.setPen(look_.highContrast ? QPen(textColour, look_.scale.length(2)) : Qt::NoPen);
    painter.setBrush(look_.highContrast ? boxHighContrast : box);
    // A pen straddles its outline, so the box is drawn in by half the pen's width to keep the
    // border inside the widget: at factor 1, a 2-pixel pen and an inset of 1.
    const qreal inset = look_.highContrast ? look_.scale.length(2) / 2.0 : 0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.setPen(textColour);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}
