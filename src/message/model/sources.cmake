plivet_part(SOURCES ListItem.h DatedEntry.h EntryFields.h EntryFields.cpp MessageApiImpl.h MessageApiImpl.cpp)
