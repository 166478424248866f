#pragma once
// A Windows GUI program has no console of its own: what --help, --version
// or a wrong argument prints goes to the console of the program that
// started it (cmd, PowerShell) when there is one, else to the output it was
// handed (a pipe, a file), else into a message box, which Qt's command-line
// parser shows where it finds neither.

#ifdef _WIN32
#include <QtGlobal>
#include <cstdio>
#include <windows.h>

namespace windows_console {

inline bool handedOutput()
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    return out && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN;
}

// Called before the command line is read, only when it holds arguments.
inline void useParents()
{
    if (handedOutput()) {
        qputenv("QT_COMMAND_LINE_PARSER_NO_GUI_MESSAGE_BOXES", "1");
        return;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

}  // namespace windows_console
#endif
