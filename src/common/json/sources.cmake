plivet_part(SOURCES Json.h Json.cpp BoundedCbor.h BoundedCbor.cpp)
