#pragma once
// Windows' opener: ShellExecuteW with the verb, the document or address and
// the working folder given, and no parameters, so that nothing the game is
// handed becomes a command line.

#include "../services/shell.h"

class WindowsShell : public Shell {
public:
    QString programFolder() override;
    QString environment(const QString& name) override;
    bool open(const QString& verb, const QString& file, const QString& workingDir) override;
};
