plivet_part(SOURCES Console.h Console.cpp)
