# The Windows build's files: the program with its Qt and MinGW libraries,
# Qt's plugins, the sounds, the read-me, the two substitute fonts with their
# licences, and every licence, all in one folder, the one the installer
# (windows/installer.nsi.in) copies to the player's machine.
#   cmake --install build --prefix FOLDER   fills FOLDER
#   cmake --build build --target installer  makes vorlane-VERSION-setup.exe
string(REPLACE "." "," VORLANE_RC_COMMAS "${PROJECT_VERSION}")
set(VORLANE_RC_VERSION "${PROJECT_VERSION}")
foreach(i RANGE 2)
  string(REGEX MATCHALL "[0-9]+" parts "${VORLANE_RC_VERSION}")
  list(LENGTH parts n)
  if(n LESS 4)
    string(APPEND VORLANE_RC_VERSION ".0")
    string(APPEND VORLANE_RC_COMMAS ",0")
  endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/windows/vorlane.manifest ${PROJECT_BINARY_DIR}/generated/vorlane.manifest @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/windows/vorlane.rc.in ${PROJECT_BINARY_DIR}/generated/vorlane.rc @ONLY)
# The program's icon (the disc), version information and manifest.
target_sources(vorlane PRIVATE ${PROJECT_BINARY_DIR}/generated/vorlane.rc)

# Qt's installation and the compiler's runtime.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
  get_target_property(qt_core_dll Qt6::Core LOCATION)
endif()
get_filename_component(VORLANE_QT_BIN "${qt_core_dll}" DIRECTORY)
get_filename_component(VORLANE_QT_PREFIX "${VORLANE_QT_BIN}" DIRECTORY)
set(VORLANE_QT_PLUGINS "${VORLANE_QT_PREFIX}/plugins")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(VORLANE_GCC_DLLS "${stdcxx_dll}" DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE pthread_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS "${pthread_dll}")
  set(pthread_dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
endif()
get_filename_component(VORLANE_PTHREAD_DLLS "${pthread_dll}" DIRECTORY)
set(VORLANE_RUNTIME_DLLS
  ${VORLANE_QT_BIN}/Qt6Core.dll ${VORLANE_QT_BIN}/Qt6Gui.dll ${VORLANE_QT_BIN}/Qt6Widgets.dll ${VORLANE_QT_BIN}/Qt6Svg.dll
  ${VORLANE_GCC_DLLS}/libstdc++-6.dll ${VORLANE_GCC_DLLS}/libgcc_s_seh-1.dll ${pthread_dll})
set(VORLANE_PLUGINS platforms/qwindows.dll imageformats/qsvg.dll iconengines/qsvgicon.dll
                    styles/qmodernwindowsstyle.dll)

# What runs this build's programs under Wine, ctest's emulator where the
# build is a cross-build.
configure_file(${PROJECT_SOURCE_DIR}/tests/support/wine_run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh @ONLY)
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR sh ${PROJECT_BINARY_DIR}/wine-run.sh)
endif()

# The substitute fonts and the licences, from the Debian system building it
# (fonts-rocknroll, and the game's cut of fonts-ipafont-gothic's face, made
# in the top folder; Qt's and the compiler's copyright files).
set(VORLANE_FONT_FILES
  "/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf")
set(VORLANE_FONT_LICENCES
  "/usr/share/doc/fonts-rocknroll/copyright=RocknRollOne.txt")
set(VORLANE_LICENCES
  "${PROJECT_SOURCE_DIR}/LICENSE=GPL-3.0.txt"
  "${PROJECT_SOURCE_DIR}/LICENSE-assets=CC-BY-SA-4.0.txt"
  "/usr/share/doc/libqt6core6t64/copyright=Qt.txt"
  "/usr/share/common-licenses/LGPL-3=LGPL-3.0.txt"
  "/usr/share/doc/gcc-mingw-w64-base/copyright=GCC-runtime.txt"
  "/usr/share/doc/mingw-w64-common/copyright=MinGW-w64.txt")
foreach(file IN LISTS VORLANE_FONT_FILES)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: install fonts-rocknroll")
  endif()
endforeach()

install(TARGETS vorlane RUNTIME DESTINATION .)
install(FILES ${VORLANE_RUNTIME_DLLS} DESTINATION .)
foreach(plugin IN LISTS VORLANE_PLUGINS)
  get_filename_component(folder "${plugin}" DIRECTORY)
  install(FILES "${VORLANE_QT_PLUGINS}/${plugin}" DESTINATION ${folder})
endforeach()
foreach(file IN LISTS VORLANE_SOUNDS)
  install(FILES assets/sounds/${file} DESTINATION .)
endforeach()
foreach(file IN LISTS VORLANE_README)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${file}" DESTINATION .)
endforeach()
install(FILES ${VORLANE_FONT_FILES} "${VORLANE_GOTHIC}" "${VORLANE_GOTHIC_LICENCE}" DESTINATION fonts)
foreach(pair IN LISTS VORLANE_FONT_LICENCES)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  install(FILES "${from}" DESTINATION fonts RENAME "${to}")
endforeach()
foreach(pair IN LISTS VORLANE_LICENCES)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  install(FILES "${from}" DESTINATION licences RENAME "${to}")
endforeach()
# Stripped, as the cached Qt is: the program and the compiler's libraries
# (libstdc++ comes with its debugging symbols, 25 MB).
foreach(file vorlane.exe libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\")")
endforeach()

# The fonts beside the build's program too, where the tests run it.
foreach(file IN LISTS VORLANE_FONT_FILES)
  get_filename_component(name "${file}" NAME)
  configure_file("${file}" "${PROJECT_BINARY_DIR}/fonts/${name}" COPYONLY)
endforeach()

# The installer, made with NSIS (Debian's nsis) from the installed folder.
find_program(VORLANE_MAKENSIS makensis)
configure_file(${PROJECT_SOURCE_DIR}/windows/installer.nsi.in ${PROJECT_BINARY_DIR}/installer.nsi @ONLY)
set(VORLANE_SETUP "${PROJECT_BINARY_DIR}/vorlane-${PROJECT_VERSION}-setup.exe")
add_custom_target(installer
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/staging
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${PROJECT_BINARY_DIR}/staging
  COMMAND ${CMAKE_COMMAND} -DSTAGING=${PROJECT_BINARY_DIR}/staging -DOUT=${PROJECT_BINARY_DIR}
          -P ${PROJECT_SOURCE_DIR}/windows/installer_files.cmake
  COMMAND ${VORLANE_MAKENSIS} -V2 -INPUTCHARSET UTF8 ${PROJECT_BINARY_DIR}/installer.nsi
  BYPRODUCTS ${VORLANE_SETUP}
  DEPENDS vorlane
  COMMENT "Making vorlane-${PROJECT_VERSION}-setup.exe"
  VERBATIM)
