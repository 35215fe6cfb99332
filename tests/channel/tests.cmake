plivet_add_test(tst_channelcodec SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_channelcodec.cpp)
plivet_add_test(tst_channels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_channels.cpp)
plivet_add_test(tst_scanimageplugn SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_scanimageplugn.cpp)
plivet_add_test(tst_desktopmediahost SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_desktopmediahost.cpp
    LIBS plivethostlib)
