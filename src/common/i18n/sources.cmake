plivet_part(SOURCES Language.h Language.cpp MonthDay.h MonthDay.cpp)
