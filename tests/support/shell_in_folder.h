#pragma once
// The real opener, with the program's folder chosen by the test.

#include "desktop/xdg_shell.h"

class ShellInFolder : public XdgShell {
public:
    explicit ShellInFolder(QString folder) : folder_(std::move(folder)) {}
    QString programFolder() override { return folder_; }

private:
    QString folder_;
};
