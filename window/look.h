#pragma once
// How the window draws the design at a moment: at which scale, and whether
// in high contrast (contrast.h). Every control is told the window's look
// and draws from its design through it; the design's own colours are drawn
// as they are unless high contrast is on.

#include "contrast.h"
#include "scale.h"

#include <QColor>

struct Look {
    Scale scale;
    bool highContrast = false;

    QColor background(const QColor& design) const
    {
        return highContrast ? contrast::background(design) : design;
    }
    QColor text(const QColor& design, const QColor& under) const
    {
        return highContrast ? contrast::text(design, under) : design;
    }
    QColor outline(const QColor& design) const { return highContrast ? contrast::outline() : design; }

    bool operator==(const Look&) const = default;
};
