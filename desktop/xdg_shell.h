#pragma once
// The desktop's opener: documents and addresses go to xdg-open as a single
// argument, started directly, never through a command interpreter.

#include "../services/shell.h"

class XdgShell : public Shell {
public:
    explicit XdgShell(QString opener = QStringLiteral("xdg-open"));
    QString programFolder() override;
    QString environment(const QString& name) override;
    bool open(const QString& verb, const QString& file, const QString& workingDir) override;

private:
    QString opener_;
};
