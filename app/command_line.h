#pragma once
// The command line, read with Qt's own parser once QApplication has taken
// the options that are Qt's (-platform, -style, ...): --help and --version
// print and end the program with 0; anything else that is not ours says
// what is wrong and ends it with 1, before the window is made.

class QCoreApplication;

namespace command_line {

// Ends the program when the command line asks for anything but a game;
// sets the application's version.
void read(const QCoreApplication& app);

}  // namespace command_line
