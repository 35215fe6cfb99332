plivet_add_host_test(tst_host_driver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_host_driver.cpp HOST)
plivet_add_host_test(tst_host_lifecycle SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_host_lifecycle.cpp HOST)
