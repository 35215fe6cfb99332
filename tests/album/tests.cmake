set(_album_kit ${CMAKE_CURRENT_LIST_DIR}/AlbumTestKit.h ${CMAKE_CURRENT_LIST_DIR}/AlbumTestKit.cpp)
plivet_add_test(tst_album_model SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_album_model.cpp ${_album_kit})
plivet_add_test(tst_album_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_album_page.cpp ${_album_kit})
plivet_add_test(tst_album_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_album_host.cpp
    ${PROJECT_SOURCE_DIR}/tests/host/HostRun.h ${PROJECT_SOURCE_DIR}/tests/host/HostRun.cpp)
target_include_directories(tst_album_host PRIVATE ${PROJECT_SOURCE_DIR}/tests/host)
target_compile_definitions(tst_album_host PRIVATE PLIVET_HOST_BINARY="$<TARGET_FILE:plivet-host>")
add_dependencies(tst_album_host plivet-host)
