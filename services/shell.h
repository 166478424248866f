#pragma once
// What the links need from the desktop: the program's folder, the
// environment, and a way to open a document or an address with its
// default program.

#include <QString>

class Shell {
public:
    virtual ~Shell() = default;
    virtual QString programFolder() = 0;
    virtual QString environment(const QString& name) = 0;
    // Opens file (a path or a URL) with verb, in workingDir when it is not
    // empty. True when the opener was started.
    virtual bool open(const QString& verb, const QString& file, const QString& workingDir) = 0;
};
