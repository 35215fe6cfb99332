plivet_part(SOURCES RouterBaser.h FeatureRouters.h RouterCenterImpl.h RouterCenterImpl.cpp)
