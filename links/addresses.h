#pragma once
// Where the two links lead.

#include "home_page.h"

#include <QString>

namespace links {

inline const QString readMeName = QStringLiteral("お読みくださいvorlane.txt");
// The home page is a build setting (VORLANE_HOME_PAGE).
inline const QString homePage = QStringLiteral(VORLANE_HOME_PAGE);

}  // namespace links
