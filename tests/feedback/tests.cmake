plivet_add_test(tst_comment_suggest SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_comment_suggest.cpp
                LIBS plivet_nettestsupport)

# The form end to end: the reference host process against the local API server process.
plivet_add_host_test(tst_comment_suggest_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_comment_suggest_host.cpp
                     LIBS plivetdevserver HOST DEVSERVER)
