// The read-me and home-page links.

#include "../window/vorlane.h"
#include "addresses.h"

#include <QDir>
#include <QFileInfo>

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
    // The read-me in the language spoken, or the Japanese one where there is
    // none in it.
    QString readMe = fMyPath() + links::readMeName();
    if (!QFileInfo::exists(readMe))
        readMe = fMyPath() + QString::fromUtf8(links::sourceReadMeName);
    Text1.setText(readMe);
    ShellEx(Text1.text());
}

void vorlane::hp_Click()
{
    services_.shell.open(QStringLiteral("open"), links::homePage, QString());
}
