# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues of the programs' texts: complete, and holding every text of the sources.
pace_add_tests(catalogue_tests translations/CataloguesTest.cpp)
list(JOIN PACE_LUPDATE_OPTIONS "|" lupdate_options)
list(JOIN PACE_TRANSLATED_FOLDERS "|" translated_folders)
target_compile_definitions(catalogue_tests PRIVATE
                           PACE_TRANSLATIONS_SOURCE="${PROJECT_SOURCE_DIR}/translations"
                           PACE_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
                           PACE_LUPDATE_OPTIONS="${lupdate_options}"
                           PACE_TRANSLATED_FOLDERS="${translated_folders}")
