plivet_part(SOURCES AlbumRepository.h AlbumRepository.cpp)
