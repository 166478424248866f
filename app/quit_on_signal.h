#pragma once
// SIGTERM (the desktop's session ending, a kill) and SIGINT (Ctrl+C in a
// terminal) end the game as closing its window does: through the event
// loop, so that main() goes on to its end and the choices the player has
// just made are written (settings_store.h). The signal handler only writes
// a byte to a pipe; the event loop reads it and closes the windows. A
// second signal before the event loop has taken the first (a loop that
// hangs) ends the game at once, as the signal does by default. Where the platform has no such signals, nothing.

namespace quit_on_signal {

// Once the application is made.
void install();

}  // namespace quit_on_signal
