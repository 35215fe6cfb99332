plivet_part(SOURCES Json.h Json.cpp VariantJson.h VariantJson.cpp BoundedCbor.h BoundedCbor.cpp)
