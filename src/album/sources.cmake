plivet_part(SOURCES AlbumRouterImpl.h AlbumRouterImpl.cpp)
