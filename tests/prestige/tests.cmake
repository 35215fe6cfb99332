plivet_add_test(tst_prestige_entity SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prestige_entity.cpp)

# The reputation API on 127.0.0.1 and a host window for the screen tests.
add_library(plivet_prestigetestsupport STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ReputationServer.h ${CMAKE_CURRENT_LIST_DIR}/ReputationServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReputationScreenHost.h ${CMAKE_CURRENT_LIST_DIR}/ReputationScreenHost.cpp)
target_include_directories(plivet_prestigetestsupport PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(plivet_prestigetestsupport PUBLIC plivetcore plivet_testsupport plivetdevserver Qt6::Quick)

plivet_add_test(tst_prestige_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_prestige_service.cpp
    LIBS plivet_prestigetestsupport)
plivet_add_test(tst_reputations_screen SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reputations_screen.cpp
    LIBS plivet_prestigetestsupport)
plivet_add_test(tst_reputations_offline SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reputations_offline.cpp
    LIBS plivet_prestigetestsupport)
