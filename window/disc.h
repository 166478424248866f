#pragma once
// The disc: the window's icon and the cursor over its links, from the
// ready-made drawings of the icon theme (16, 32, 48 and 64 pixels), which
// need no decoder and no renderer.

#include <QCursor>
#include <QIcon>

// The cursor at a device pixel ratio: the drawing of exactly its size where
// there is one, else the next larger (or the largest) smoothly scaled.
QCursor discCursor(qreal ratio);
QIcon discIcon();
