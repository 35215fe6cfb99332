plivet_part(SOURCES PresitigeLocal.h PresitigeLocal.cpp)
