/*
 * Opens a document by starting the opener as a detached process with the document as its sole
 * argument.
 */
#include "xdg_shell.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

XdgShell::XdgShell(QString opener)
    : opener_(std::move(opener))
{
}

QString XdgShell::programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString XdgShell::environment(const QString& name)
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

bool XdgShell::open(const QString& verb, const QString& file, const QString& workingDir)
{
    if (verb != QLatin1String("open") || file.isEmpty())
        return false;
    // Looked up at each call, so where the opener is not found, open() gives false without
    // starting a process.
    const QString program = QStandardPaths::findExecutable(opener_);
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments({file});
    process.setWorkingDirectory(workingDir);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // True means that the opener was started, not that it managed to open the document.
    return process.startDetached();
}
