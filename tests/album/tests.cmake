set(_album_kit ${CMAKE_CURRENT_LIST_DIR}/AlbumTestKit.h ${CMAKE_CURRENT_LIST_DIR}/AlbumTestKit.cpp)
plivet_add_test(tst_album_model SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_album_model.cpp ${_album_kit})
plivet_add_test(tst_album_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_album_page.cpp ${_album_kit})
plivet_add_host_test(tst_album_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_album_host.cpp HOST)
