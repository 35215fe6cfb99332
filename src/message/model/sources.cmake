plivet_part(SOURCES ListItem.h)
