# A page's saved state comes back from the host: the envelope and every route's reader.
plivet_add_fuzzer(fuzz_saved_state SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_saved_state.cpp
    ${PROJECT_SOURCE_DIR}/src/bridge/SavedState.cpp
    ${PROJECT_SOURCE_DIR}/src/common/json/BoundedCbor.cpp
    ${PROJECT_SOURCE_DIR}/src/common/json/Json.cpp
    ${PROJECT_SOURCE_DIR}/src/common/async/Errors.cpp
    ${PROJECT_SOURCE_DIR}/src/album/page/AlbumSavedState.cpp
    ${PROJECT_SOURCE_DIR}/src/feedback/CommentSuggestSavedState.cpp
    ${PROJECT_SOURCE_DIR}/src/message/home/SavedRows.cpp
    ${PROJECT_SOURCE_DIR}/src/message/home/MessageEntries.cpp
    ${PROJECT_SOURCE_DIR}/src/message/home/MessageItem.cpp
    ${PROJECT_SOURCE_DIR}/src/message/home/MessageNotificationItem.cpp
    ${PROJECT_SOURCE_DIR}/src/message/model/EntryFields.cpp)
