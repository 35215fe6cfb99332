plivet_part(SOURCES
    PrestigeFields.h PrestigeFields.cpp
    Introduce.h Introduce.cpp
    ExpertTags.h ExpertTags.cpp
    Reputations.h Reputations.cpp
    PrestigeData.h PrestigeData.cpp
    PrestigeEntity.h PrestigeEntity.cpp)
