plivet_part(SOURCES PrestigeApiImpl.h PrestigeApiImpl.cpp)
