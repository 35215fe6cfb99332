list(APPEND PLIVET_HOST_SOURCES
    media/DesktopMediaHost.h media/DesktopMediaHost.cpp
    media/PictureScanner.h media/PictureScanner.cpp
    media/ScanPager.h media/ScanPager.cpp
    media/ThumbnailMaker.h media/ThumbnailMaker.cpp
    media/ThumbnailFeed.h media/ThumbnailFeed.cpp)
