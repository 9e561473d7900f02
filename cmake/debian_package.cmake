# The Debian package of the two programs and their desktop files:
# `make package` (cpack -G DEB) writes cardwise_VERSION_ARCH.deb. Its
# Depends come from the binaries (dpkg-shlibdeps, in dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cardwise)
set(CPACK_PACKAGE_VENDOR "Cardwise")
# Debian wants a real address here: -DCARDWISE_MAINTAINER="Name <mail>".
set(CARDWISE_MAINTAINER "Cardwise developers <cardwise@localhost>" CACHE STRING "The package's Maintainer field")
set(CPACK_PACKAGE_CONTACT "${CARDWISE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design and print QSL cards for radio amateurs")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Cardwise lays out QSL cards from rectangles, circles, lines, texts and
pictures, fills field codes (call, date, band, mode ...) from the contacts
of its print queue or of an ADIF log, and prints one card or label per
contact on QSL card stock, label sheets or plain paper, on a CUPS printer
or into a PDF. cardwise-cli imports, prints and renders without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# libqpdf (every PDF's finishing pass) comes in through the binaries too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The ledger of cards sent needs Qt SQL's SQLite driver, a plugin that
# no binary links and dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# The fonts that templates name (Arial, Times New Roman, Courier New have
# metric twins in Liberation) and those for other scripts; the program
# runs without them, with other fonts. Qt's translations put its own
# dialogs (print, file, colour) in the user's language. hamradio-files
# brings the country file that bureau order sorts by; Qt SQL's MySQL
# driver reads CQRLOG's log.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation2, fonts-dejavu-core, fonts-wqy-microhei, cups-client, qt6-translations-l10n, hamradio-files, libqt6sql6-mysql")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion, cups")
# Only what `install` names: the programs and the files for the desktop.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
