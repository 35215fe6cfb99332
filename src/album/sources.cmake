plivet_part(SOURCES AlbumRouterImpl.h AlbumRouterImpl.cpp AlbumClosing.h AlbumClosing.cpp)
