plivet_part(SOURCES AsyncGuard.h Errors.h Errors.cpp Stream.h Unhandled.h Unhandled.cpp)
