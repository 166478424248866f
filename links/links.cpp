// The read-me and home-page links.

#include "../window/vorlane.h"
#include "addresses.h"

#include <QDir>

QString vorlane::fMyPath()
{
    if (myPath.isEmpty()) {
        myPath = services_.shell.programFolder();
        if (!myPath.endsWith(QDir::separator()))
            myPath += QDir::separator();
    }
    return myPath;
}

bool vorlane::ShellEx(const QString& FileName)
{
    return services_.shell.open(QStringLiteral("open"), FileName,
                                services_.shell.environment(QStringLiteral("windir")));
}

void vorlane::oyo_Click()
{
    Text1.setText(fMyPath() + links::readMeName);
    ShellEx(Text1.text());
}

void vorlane::hp_Click()
{
    services_.shell.open(QStringLiteral("open"), links::homePage, QString());
}
