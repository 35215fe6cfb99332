plivet_add_test(tst_prestige_entity SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prestige_entity.cpp)
