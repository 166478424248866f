#pragma once
// Where the two links lead.

#include <QString>

namespace links {

inline const QString readMeName = QStringLiteral("お読みくださいvorlane.txt");
inline const QString homePage = QStringLiteral("https://vorlane.example.org/");

}  // namespace links
