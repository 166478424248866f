/*
 * Opens a document through the Windows shell, and tells the program's folder and the values of
 * environment variables.
 */
#include "windows_shell.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>
#include <shellapi.h>

QString WindowsShell::programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString WindowsShell::environment(const QString& name)
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

bool WindowsShell::open(const QString& verb, const QString& file, const QString& workingDir)
{
    if (verb != QLatin1String("open") || file.isEmpty())
        return false;
    // Held in a local because the pointer from utf16() must stay valid through the call. An empty
    // folder is passed as null, which leaves the program's current directory in force.
    const QString folder = QDir::toNativeSeparators(workingDir);
    const auto result = ShellExecuteW(nullptr, reinterpret_cast<const wchar_t*>(verb.utf16()),
                                      reinterpret_cast<const wchar_t*>(file.utf16()), nullptr,
                                      folder.isEmpty() ? nullptr : reinterpret_cast<const wchar_t*>(folder.utf16()),
                                      SW_SHOWNORMAL);
    // ShellExecute's result is greater than 32 where it started the program.
    return reinterpret_cast<INT_PTR>(result) > 32;
}
