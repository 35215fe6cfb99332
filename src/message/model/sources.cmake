plivet_part(SOURCES ListItem.h EntryFields.h EntryFields.cpp MessageApiImpl.h MessageApiImpl.cpp)
