plivet_part(SOURCES PrestigeRepository.h PrestigeRepository.cpp)
