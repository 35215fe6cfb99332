plivet_add_test(tst_channelcodec SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_channelcodec.cpp)
