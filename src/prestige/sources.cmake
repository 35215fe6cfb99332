plivet_part(SOURCES PrestigeImpl.h PrestigeImpl.cpp)
