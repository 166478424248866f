#pragma once
// The disc: the window's icon and the cursor over its links. The icon comes
// from the ready-made drawings of the icon theme (16, 32, 48 and 64
// pixels), which need no decoder and no renderer; the cursor grows with the
// game, drawn from the disc's vector drawing at any other size.

#include <QCursor>
#include <QIcon>

// The cursor's size in the window's pixels: the design's 32 at the game's
// factor, and never smaller than the desktop's cursor size (0 where the
// desktop tells none: then never smaller than the desktops' usual 24).
int discCursorSize(double factor, int desktopSize);
constexpr int usualDesktopCursorSize = 24;
// The cursor of that size at a device pixel ratio: the ready-made drawing
// of exactly its size in device pixels where there is one, else the vector
// drawing rendered at that size. Its hot spot is the disc's centre.
QCursor discCursor(qreal ratio, int size = 32);
// The cursor size the desktop asks for in its environment (XCURSOR_SIZE),
// 0 where it asks none.
int environmentCursorSize();
QIcon discIcon();
