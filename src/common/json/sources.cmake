plivet_part(SOURCES Json.h Json.cpp)
