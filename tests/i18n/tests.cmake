# The screens in the host's language: English on every route, switching an open page, times
# and counts by locale, mirrored layouts right to left.
plivet_add_test(tst_translations SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_translations.cpp LIBS plivet_screenkits)
# Every text a screen shows goes through the translation functions (scripts/check-translations).
plivet_add_test(tst_texts_translated SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_texts_translated.cpp LIBS plivet_screenkits)
# The reference host: the system's locale by default, --locale, and the script step `locale`.
plivet_add_host_test(tst_host_locale SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_host_locale.cpp HOST)
