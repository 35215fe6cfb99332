plivet_part(SOURCES
    ScanImageList.h ScanImageList.cpp
    ScanImageItem.h ScanImageItem.cpp
    ScanPictureReading.h ScanPictureReading.cpp
    ScanImageConversion.h ScanImageConversion.cpp
    ScanImageEvents.h ScanImageEvents.cpp
    ScanPageReading.h ScanPageReading.cpp
    BackgroundScanRead.h BackgroundScanRead.cpp
    ScanImagePlugn.h ScanImagePlugn.cpp
    VessikPlivetPlugin.h VessikPlivetPlugin.cpp)
