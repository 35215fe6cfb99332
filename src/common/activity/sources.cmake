plivet_part(SOURCES
    Activity.h Activity.cpp
    ActivityTimer.h ActivityTimer.cpp
    HeldAnimations.h HeldAnimations.cpp)
