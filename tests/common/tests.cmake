plivet_add_test(tst_async_guard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_async_guard.cpp)
plivet_add_test(tst_stream SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_stream.cpp)
plivet_add_test(tst_live_binding SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_live_binding.cpp)
