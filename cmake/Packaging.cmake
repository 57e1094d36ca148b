# `cmake --build build --target package` makes build/tarvo_VERSION_ARCH.deb of
# what `cmake --install` puts in place; its dependencies are computed from the
# programs (dpkg-shlibdeps), plus what they load or draw with at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvo)
set(CPACK_PACKAGE_VENDOR "Quorvik")
set(CPACK_PACKAGE_CONTACT "Quorvik TARVO <tarvo@quorvik.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer, browser and printer for JW_CAD drawings")
# The long description as Debian shows it: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "TARVO shows, browses and prints two-dimensional CAD drawings in the\n"
    "JW_CAD data format (JWC drawings, JWK symbols and TVO files).\n"
    "tarvo-cli reports on, converts and renders drawings without a window\n"
    "and makes their thumbnails for file managers.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# A stripped install (the package's, the distribution folder's) also drops
# the sections a program never reads: the compilers' names and the notes
# without a type, as Debian strips its programs.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                foreach(program tarvo tarvo-cli)
                  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\"
                                  COMMAND_ERROR_IS_FATAL ANY)
                endforeach()
              endif()")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarvo.quorvik.jp/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (windows on X11 and Wayland) and the faces that stand
# in for the drawings' MS fonts are loaded at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
include(CPack)
