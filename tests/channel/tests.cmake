plivet_add_test(tst_channelcodec SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_channelcodec.cpp)
plivet_add_test(tst_channels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_channels.cpp ${CMAKE_CURRENT_LIST_DIR}/ChannelTestKit.h)
plivet_add_test(tst_scanimageplugn SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_scanimageplugn.cpp ${CMAKE_CURRENT_LIST_DIR}/ChannelTestKit.h)
plivet_add_test(tst_desktopmediahost SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_desktopmediahost.cpp ${CMAKE_CURRENT_LIST_DIR}/ChannelTestKit.h
    LIBS plivethostlib)
