# Helpers of the network tests: listeners that stall a connection, and the options the tests
# share.
add_library(plivet_nettestsupport STATIC
    ${CMAKE_CURRENT_LIST_DIR}/StalledListener.h ${CMAKE_CURRENT_LIST_DIR}/StalledListener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RawAnswerServer.h ${CMAKE_CURRENT_LIST_DIR}/RawAnswerServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetTestOptions.h)
target_include_directories(plivet_nettestsupport PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(plivet_nettestsupport PUBLIC plivetdevserver Qt6::Network QCoro6::Core)

plivet_add_test(tst_netutil SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_netutil.cpp LIBS plivet_nettestsupport)
plivet_add_test(tst_httpclient SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_httpclient.cpp LIBS plivet_nettestsupport)
plivet_add_host_test(tst_devserver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_devserver.cpp LIBS plivet_nettestsupport
                     DEVSERVER)
plivet_add_test(tst_page_logins SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_page_logins.cpp LIBS plivet_nettestsupport)
plivet_add_test(tst_picture_limits SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_picture_limits.cpp LIBS plivet_nettestsupport)
