plivet_part(SOURCES
    ChannelValue.h ChannelValue.cpp
    ChannelCodec.h ChannelCodec.cpp
    ChannelMessages.h ChannelMessages.cpp
    BinaryMessenger.cpp
    OwnedBytes.h
    InProcessMessenger.h InProcessMessenger.cpp
    MethodChannel.h MethodChannel.cpp
    EventChannel.h EventChannel.cpp
    PlatformInfo.cpp)
