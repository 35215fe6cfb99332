list(APPEND PLIVET_HOST_SOURCES
    media/DesktopMediaHost.h media/DesktopMediaHost.cpp
    media/PictureScanner.h media/PictureScanner.cpp
    media/ThumbnailMaker.h media/ThumbnailMaker.cpp
    media/ThumbnailFeed.h media/ThumbnailFeed.cpp)
