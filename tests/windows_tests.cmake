# The tests built for Windows and run under Wine (ctest runs each through
# CMAKE_CROSSCOMPILING_EMULATOR, set by scripts/windows-test.sh), on Qt's
# offscreen platform: the game, the rules, the window, keyboard play and the
# Windows layers. Left out, as they need Linux's own desktop: the AT-SPI and
# Orca tests, the desktop portal's (high_contrast), xdg-open's (links), the
# SDL2_mixer player's (sound_layer, assets, faults, signals_after_sound,
# exit_with_hung_sound), the choice of X11 or Wayland (platform_choice), the
# Debian install and the README's commands; windows_platform, mci_sound and
# bundled_fonts test the Windows layers in their place. captions runs on
# Windows' own platform, in an Xvfb of its own: on the offscreen platform
# under Windows the font engine slants a synthetic italic only as it draws
# it, not in its outline (the title's ink 13 px past its outline at 48 px),
# so ink fitted from the outline reaches the label's edge there, while
# Windows' own platform, the game's, draws the outline exactly (outline and
# ink both 11..184 px).
add_library(vorlane_test_support STATIC
  support/manual_clock.h support/manual_clock.cpp
  support/fakes.h support/shell_in_folder.h support/game.h support/game.cpp)
target_link_libraries(vorlane_test_support PUBLIC vorlane_access vorlane_sound vorlane_desktop Qt6::Test)
# The game's fonts, loaded at start as the program loads them (an object
# library, so that its start-up function is linked into every test).
add_library(vorlane_test_fonts OBJECT support/game_fonts.cpp)
target_link_libraries(vorlane_test_fonts PUBLIC vorlane_desktop)
add_dependencies(vorlane_test_fonts vorlane_fonts)
target_link_libraries(vorlane_test_support PUBLIC vorlane_test_fonts $<TARGET_OBJECTS:vorlane_test_fonts>)
target_include_directories(vorlane_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)

# Wine sees the build's files through its Z: drive; Qt and the compiler's
# libraries are found on WINEPATH (scripts/windows-test.sh).
# (A path without its drive: Qt splits the platform's arguments at colons.)
set(VORLANE_OFFSCREEN "offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/support/offscreen.json")
# Wine passes no QT_ variable: tests/wine/run.sh.in gives the platform on
# the command line.
set(VORLANE_TEST_ENV
  VORLANE_WINE_PLATFORM=${VORLANE_OFFSCREEN}
  VORLANE_WINE_QTEST=1)

function(vorlane_test group name)
  add_executable(${name} ${group}/${name}.cpp)
  target_link_libraries(${name} PRIVATE vorlane_test_support)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${VORLANE_TEST_ENV}" LABELS wine ${ARGN})
endfunction()

foreach(test IN ITEMS play/game_model play/level_start play/answer play/finale play/retry play/deals play/soak
                      rules/access_rules rules/subject_names
                      window/window_inventory window/screenshot window/scaling window/comfort window/pixel_ratio
                      window/settings_store
                      access/keyboard
                      sound/mci_sound desktop/bundled_fonts desktop/windows_platform)
  string(REPLACE "/" ";" test "${test}")
  vorlane_test(${test})
endforeach()
add_executable(captions window/captions.cpp)
target_link_libraries(captions PRIVATE vorlane_test_support)
add_test(NAME captions COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/support/with_xvfb.sh
                               sh ${PROJECT_BINARY_DIR}/wine-run.sh $<TARGET_FILE:captions>)
# A Wine prefix of its own: a Wine desktop started without a display (by
# the offscreen tests beside it) cannot show its windows.
set_tests_properties(captions PROPERTIES LABELS wine
                     ENVIRONMENT "VORLANE_WINE_QTEST=1;VORLANE_WINE_PLATFORM=windows;VORLANE_WINEPREFIX=${PROJECT_BINARY_DIR}/wine-x11")

# Not a test: pictures of every phase, drawn by the Windows build, for
# looking at (under Wine: build-windows/wine-run.sh tests/snapshot.exe DIR).
add_executable(snapshot window/snapshot.cpp)
target_link_libraries(snapshot PRIVATE vorlane_test_support)
target_compile_definitions(snapshot PRIVATE VORLANE_OFFSCREEN="${VORLANE_OFFSCREEN}")
# Its pictures against the Linux build's of the same moments.
add_test(NAME windows_pictures COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/window/windows_pictures.sh
                                       ${PROJECT_BINARY_DIR}/wine-run.sh $<TARGET_FILE:snapshot> ${PROJECT_SOURCE_DIR})
set_tests_properties(windows_pictures PROPERTIES LABELS wine)

# The tests without a GUI application take no -platform.
set_tests_properties(mci_sound game_model PROPERTIES ENVIRONMENT VORLANE_WINE_QTEST=1)
target_compile_definitions(window_inventory PRIVATE VORLANE_ASSETS_DIR="Z:${PROJECT_SOURCE_DIR}/assets")

# The installer, the installed game under Xvfb, and the uninstaller, in a
# Wine prefix of the test's own.
# What a screen reader finds there is read through UI Automation, by a
# client of its own (static: the test's Wine prefix has no libraries of ours).
add_executable(uia_tree session/wine/uia_tree.cpp)
target_link_libraries(uia_tree PRIVATE ole32 oleaut32 uuid)
target_link_options(uia_tree PRIVATE -static)
add_test(NAME wine_session COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/session/wine/play_installed.sh
                                   ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR} $<TARGET_FILE:uia_tree>)
set_tests_properties(wine_session PROPERTIES LABELS "session;wine" TIMEOUT 600)
