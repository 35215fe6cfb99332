plivet_part(SOURCES Errors.h Errors.cpp Stream.h)
