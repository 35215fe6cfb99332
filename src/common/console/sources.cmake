plivet_part(SOURCES Console.h ConsoleOutput.h Console.cpp Diagnostics.h Diagnostics.cpp)
