plivet_part(SOURCES Json.h Json.cpp VariantJson.h VariantJson.cpp)
