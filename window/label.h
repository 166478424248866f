#pragma once
// A caption drawn on the window: transparent (text only) or opaque (filled
// with its background colour), text centred horizontally. A label sized to
// text refits whenever its caption changes (a hidden one when it is shown),
// keeping its left and top edges and taking all the room its ink needs
// (italic overhang, bold, underline);
// a caption that would come closer than edgeClearance to the design's right
// edge at its place is centred on the design instead.
// Its font and place follow the window's scale (the font's pixel size
// scaled, so that text is drawn crisply at any size), its colours the
// window's look: in high contrast the caption is drawn at least 4.5 : 1
// against what lies under it.
// A disabled label draws its text greyed (in high contrast without the
// light shadow, which would read brighter than the text). It reports clicks as every
// Clickable does; whether one acts is the window's to say.

#include "clickable.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <array>

class Label : public Clickable {
    Q_OBJECT
public:
    struct Style {
        QColor foreColor;
        QFont font;
        bool opaque = false;
        QColor backColor = {};
        bool sizedToText = true;
        // Draw the caption's ink centred both ways (one big character per
        // cover), so no part of the glyph is cut off.
        bool centreInk = false;
    };

    Label(QWidget* parent, const QString& caption, const QRect& geometry, const Style& style);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor foreColor() const { return style_.foreColor; }
    void setForeColor(const QColor& colour);
    QColor backColor() const { return style_.backColor; }
    void setBackColor(const QColor& colour);
    bool isOpaque() const { return style_.opaque; }

    static constexpr int edgeClearance = 8;  // at the design's size
    static const QColor greyText;
    static const QColor greyHighlight;

protected:
    void lookChanged() override;
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void fitToText();
    QPixmap inkedCaption(qreal ratio, const QColor& colour, const QColor& back);
    // What the caption is drawn on: its own background, or the window's.
    QColor under() const;

    QString caption_;
    Style style_;
    int designPixelSize_;
    bool fitPending_ = false;
    struct Inked {
        QColor colour;
        QColor back;
        qreal ratio = 0;
        QPixmap pixmap;
    };
    std::array<Inked, 2> inked_;  // the drawn caption of a centred-ink label
    int nextInked_ = 0;
    QRect inkRect_;  // where a centred-ink label's caption has ink; empty until drawn
    int textTop_ = 0;  // room above the text for ink that rises past the ascent
};
