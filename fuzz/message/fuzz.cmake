# The message API's entries read outside bytes and become the rows the list draws: fuzz both.
plivet_add_fuzzer(fuzz_message_rows SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_message_rows.cpp
    ${PROJECT_SOURCE_DIR}/src/message/home/MessageEntries.cpp
    ${PROJECT_SOURCE_DIR}/src/message/home/MessageItem.cpp
    ${PROJECT_SOURCE_DIR}/src/message/home/MessageNotificationItem.cpp
    ${PROJECT_SOURCE_DIR}/src/message/home/MessageRow.cpp
    ${PROJECT_SOURCE_DIR}/src/message/model/EntryFields.cpp
    ${PROJECT_SOURCE_DIR}/src/common/json/Json.cpp
    ${PROJECT_SOURCE_DIR}/src/common/async/Errors.cpp
    ${PROJECT_SOURCE_DIR}/src/common/i18n/Language.cpp
    ${PROJECT_SOURCE_DIR}/src/common/i18n/MonthDay.cpp
    ${PROJECT_SOURCE_DIR}/src/app/HostEnvironmentState.cpp
    LIBS Qt6::Gui)
