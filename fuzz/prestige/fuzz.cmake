file(GLOB _prestige_entity_sources ${PROJECT_SOURCE_DIR}/src/prestige/entity/*.cpp)
plivet_add_fuzzer(fuzz_prestige_entity SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_prestige_entity.cpp
    ${_prestige_entity_sources}
    ${PROJECT_SOURCE_DIR}/src/prestige/page/ReputationsBody.cpp
    ${PROJECT_SOURCE_DIR}/src/common/json/Json.cpp
    ${PROJECT_SOURCE_DIR}/src/common/async/Errors.cpp)
