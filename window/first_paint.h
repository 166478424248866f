#pragma once
// Work that can wait until a window has shown itself: run once the window's
// first paint is done (the event loop's next turn after it), so that the
// first frame comes no later for it.

#include <functional>

class QWidget;

namespace first_paint {

// Runs then once, after the window's first paint; with the window, if it
// goes before that.
void then(QWidget& window, std::function<void()> work);

}  // namespace first_paint
