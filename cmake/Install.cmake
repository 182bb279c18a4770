# What `cmake --install` puts where the desktop expects it, and the Debian package made of that.
include(GNUInstallDirs)

set(QEL_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
set(QEL_APP_ID org.example.qel)

install(TARGETS qel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The companion files: the program reads them from here when its NotePad folder has none.
install(FILES ${CMAKE_SOURCE_DIR}/resources/ReadMe.txt ${CMAKE_SOURCE_DIR}/resources/Qel.hlp
              ${CMAKE_SOURCE_DIR}/resources/FILE_ID.DIZ
        DESTINATION ${CMAKE_INSTALL_DATADIR}/qel)

# Debian wants the terms beside every package's documentation, under the package's own name.
install(FILES ${CMAKE_SOURCE_DIR}/resources/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/qel)

# The translations need nothing here: they are compiled into the program (app/CMakeLists.txt).
# Qt's own come with the system's Qt (qt6-translations-l10n, recommended below).

# The manual page (compressed, as Debian keeps them; "man Qel" finds it through a link page), the
# bash completion under the command's name, and the session bus interface's description.
install(FILES ${QEL_MANPAGE_INSTALLED} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
file(WRITE ${CMAKE_BINARY_DIR}/Qel.1 ".so man1/qel.1\n")
install(FILES ${CMAKE_BINARY_DIR}/Qel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QEL_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME Qel)
install(FILES ${CMAKE_SOURCE_DIR}/resources/dbus/org.example.qel.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/interfaces)

install(FILES ${QEL_DESKTOP_DIR}/qel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QEL_DESKTOP_DIR}/${QEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${QEL_DESKTOP_DIR}/icons/qel-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME qel.png)
endforeach()
install(FILES ${QEL_DESKTOP_DIR}/qel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The program finds its companion files from its own place, so every prefix works.
file(RELATIVE_PATH QEL_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/qel)
target_compile_definitions(qel_platform INTERFACE QEL_DATA_FROM_BIN="${QEL_DATA_FROM_BIN}")

# The entry and the metainfo as the desktop's own tools judge them.
find_program(QEL_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(QEL_APPSTREAMCLI appstreamcli)
if(QEL_DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry COMMAND ${QEL_DESKTOP_FILE_VALIDATE} ${QEL_DESKTOP_DIR}/qel.desktop)
    set_tests_properties(desktop_entry PROPERTIES LABELS desktop)
endif()
if(QEL_APPSTREAMCLI)
    add_test(NAME desktop_metainfo
             COMMAND ${QEL_APPSTREAMCLI} validate --no-net --explain
                     ${QEL_DESKTOP_DIR}/${QEL_APP_ID}.metainfo.xml)
    set_tests_properties(desktop_metainfo PROPERTIES LABELS desktop)
endif()

set(CPACK_PACKAGE_NAME qel)
set(CPACK_PACKAGE_VENDOR "Brenhold")
set(CPACK_PACKAGE_CONTACT "Brenhold <qel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "notes manager and scheduler in the system tray")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/qel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Qel keeps NotePads of up to 64 tabbed sheets of plain text, records the clipboard's\n\
history into a sheet, rings alarms and starts programs on a schedule, and offers text\n\
tools: sorting, justifying, column sums, find and replace, statistics and printing.")
# The libraries the binary links come from dpkg-shlibdeps. What it only loads or starts is
# recommended: Qt's Wayland plugin, wl-paste for the clipboard history on native Wayland,
# libcanberra with its sound server output and the sound theme for the alarm and beep sounds, and
# Qt's translations for its dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, wl-clipboard, libcanberra0, libcanberra-pulse, sound-theme-freedesktop, \
qt6-translations-l10n")
include(CPack)
