# `cmake --build build --target package` makes build/tarvo_VERSION_ARCH.deb of
# what `cmake --install` puts in place; its dependencies are computed from the
# programs (dpkg-shlibdeps), plus what they load or draw with at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvo)
set(CPACK_PACKAGE_VENDOR "Quorvik")
set(CPACK_PACKAGE_CONTACT "Quorvik TARVO <tarvo@quorvik.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer, browser and printer for JW_CAD drawings")
set(CPACK_PACKAGE_DESCRIPTION
    "TARVO shows, browses and prints two-dimensional CAD drawings in the JW_CAD data format\n(JWC drawings, JWK symbols and TVO files). tarvo-cli reports on, converts and renders\ndrawings without a window and makes their thumbnails for file managers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarvo.quorvik.jp/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (windows on X11 and Wayland) and the faces that stand
# in for the drawings' MS fonts are loaded at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
include(CPack)
