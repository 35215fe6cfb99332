plivet_add_test(tst_toast SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_toast.cpp)
