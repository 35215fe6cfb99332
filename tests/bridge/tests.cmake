plivet_add_test(tst_host_calls SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_host_calls.cpp)
plivet_add_test(tst_idle_turns SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_idle_turns.cpp)
plivet_add_test(tst_host_contract SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_host_contract.cpp)
plivet_add_test(tst_lifecycle SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_lifecycle.cpp
                LIBS plivet_screenkits plivet_nettestsupport)
# A host's pages opened, and the start page answered, with Qt types.
plivet_add_test(tst_qt_pages SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qt_pages.cpp)
