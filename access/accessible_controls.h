#pragma once
// What assistive technology (a screen reader, switch access) reads of the
// window, through Qt's accessibility and AT-SPI on Linux:
// - the window "vorlane", its controls in reading order (controls.h);
// - the links およみください, ホームページ and リトライ, the level labels and the
//   21 candidates as links and buttons with a press action, which runs the
//   same handler as a click; a disabled one is disabled, and a
//   level that cannot be played yet says so in its name ("Lebel 2
//   つかえません"); a hidden control is left out of the window's children;
//   the one the focus goes to after a press names the pressed one as its
//   controller (next_step.h);
// - a candidate, and any cell or showcase picture holding its illustration,
//   named by what the illustration shows (subjects.h);
// - each of the 12 cells as one picture, always there, named by its row and
//   column and whether it is covered, with the illustration once uncovered,
//   and the blinking target saying that it blinks; in the finale, by the
//   character on its cover;
// - the title and the prompt as labels named by their captions;
// - where the toolkit has no announcements of its own, the announcer, a
//   notification that speaks what just happened (announcer.h).
// What each says is worked out in readings.h, written as it is read aloud,
// from its control or the game as they stand whenever it is asked.
// The window answers only once it has its attachment (window_access.h).

// Lets Qt build the interfaces above for every vorlane window; before the
// first window is made.
void installAccessibleControls();
