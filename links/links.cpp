// The read-me and home-page links.

#include "../play/game_model.h"
#include "addresses.h"

#include <QDir>
#include <QFileInfo>

QString GameModel::fMyPath()
{
    if (myPath_.isEmpty()) {
        myPath_ = services_.shell.programFolder();
        if (!myPath_.endsWith(QDir::separator()))
            myPath_ += QDir::separator();
    }
    return myPath_;
}

bool GameModel::ShellEx(const QString& FileName)
{
    return services_.shell.open(QStringLiteral("open"), FileName,
                                services_.shell.environment(QStringLiteral("windir")));
}

void GameModel::oyo_Click()
{
    // The read-me in the language spoken, or the Japanese one where there is
    // none in it.
    QString readMe = fMyPath() + links::readMeName();
    if (!QFileInfo::exists(readMe))
        readMe = fMyPath() + QString::fromUtf8(links::sourceReadMeName);
    Text1_ = readMe;
    ShellEx(Text1_);
}

void GameModel::hp_Click()
{
    services_.shell.open(QStringLiteral("open"), links::homePage, QString());
}
