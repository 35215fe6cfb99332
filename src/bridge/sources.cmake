plivet_part(SOURCES OverlayLayer.h OverlayLayer.cpp)
