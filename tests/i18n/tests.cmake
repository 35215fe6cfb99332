# The screens in the host's language: English on every route, switching an open page, times
# and counts by locale, mirrored layouts right to left.
plivet_add_test(tst_translations SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_translations.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ScreenTexts.h ${CMAKE_CURRENT_LIST_DIR}/ScreenTexts.cpp
                ${CMAKE_CURRENT_SOURCE_DIR}/album/AlbumTestKit.h ${CMAKE_CURRENT_SOURCE_DIR}/album/AlbumTestKit.cpp)
# Every text a screen shows goes through the translation functions (scripts/check-translations).
plivet_add_test(tst_texts_translated SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_texts_translated.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ScreenTexts.h ${CMAKE_CURRENT_LIST_DIR}/ScreenTexts.cpp
                ${CMAKE_CURRENT_SOURCE_DIR}/album/AlbumTestKit.h ${CMAKE_CURRENT_SOURCE_DIR}/album/AlbumTestKit.cpp)
