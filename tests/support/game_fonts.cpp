// The tests' windows draw with the game's two fonts as the program's do:
// loaded, before any test runs, from the fonts folder that the build puts
// beside the program. A run that plays without them
// (VORLANE_EXPECT_NO_GAME_FONTS) loads nothing.

#include "desktop/bundled_fonts.h"

#include <QGuiApplication>

namespace {

void loadTheGameFonts()
{
    // Fonts need a GUI application; the tests without one draw nothing.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (qEnvironmentVariableIsSet("VORLANE_EXPECT_NO_GAME_FONTS"))
        return;
    bundled_fonts::apply(QCoreApplication::applicationDirPath() + QStringLiteral("/../fonts"));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(loadTheGameFonts)
