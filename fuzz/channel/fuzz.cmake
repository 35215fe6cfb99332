# The channel codec, the scan conversion and the media events read outside bytes: fuzz them.
plivet_add_fuzz_sources(plivet_fuzz_channel_codec SOURCES
    ${PROJECT_SOURCE_DIR}/src/channel/ChannelValue.cpp
    ${PROJECT_SOURCE_DIR}/src/channel/ChannelCodec.cpp
    ${PROJECT_SOURCE_DIR}/src/channel/ChannelMessages.cpp)
plivet_add_fuzzer(fuzz_channel_codec SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_channel_codec.cpp
    LIBS plivet_fuzz_channel_codec)
# The scan's picture lists, which both the scan answers and the later events change.
plivet_add_fuzz_sources(plivet_fuzz_scan_lists SOURCES
    ${PROJECT_SOURCE_DIR}/src/plugin/ScanImageItem.cpp
    ${PROJECT_SOURCE_DIR}/src/plugin/ScanImageList.cpp
    ${PROJECT_SOURCE_DIR}/src/plugin/ScanPictureReading.cpp
    ${PROJECT_SOURCE_DIR}/src/plugin/ScanImageConversion.cpp)
plivet_add_fuzzer(fuzz_scan_conversion LIBS plivet_fuzz_channel_codec plivet_fuzz_scan_lists SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_scan_conversion.cpp
    ${PROJECT_SOURCE_DIR}/src/plugin/ScanPageReading.cpp)
plivet_add_fuzzer(fuzz_media_events LIBS plivet_fuzz_channel_codec plivet_fuzz_scan_lists SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_media_events.cpp
    ${PROJECT_SOURCE_DIR}/src/plugin/ScanImageEvents.cpp)
