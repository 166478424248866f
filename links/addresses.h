#pragma once
// Where the two links lead.

#include "home_page.h"

#include <QCoreApplication>
#include <QString>

namespace links {

// The read-me beside the program, in the design's Japanese; a translation
// names its own, and where that is missing the Japanese one is opened.
//: The file name of the read-me in this language, beside the program (for English, readme-vorlane.txt); where it is missing the Japanese one is opened.
inline const char* const sourceReadMeName = QT_TRANSLATE_NOOP("links", "お読みくださいvorlane.txt");
inline QString readMeName()
{
    return QCoreApplication::translate("links", sourceReadMeName);
}
// The home page is a build setting (VORLANE_HOME_PAGE).
inline const QString homePage = QStringLiteral(VORLANE_HOME_PAGE);

}  // namespace links
