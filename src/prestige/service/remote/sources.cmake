plivet_part(SOURCES PrestigeRemote.h PrestigeRemote.cpp)
