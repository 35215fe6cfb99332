plivet_part(SOURCES
    ScanImageItem.h ScanImageItem.cpp
    ScanImageConversion.h ScanImageConversion.cpp
    ScanImagePlugn.h ScanImagePlugn.cpp
    VessikPlivetPlugin.h VessikPlivetPlugin.cpp)
