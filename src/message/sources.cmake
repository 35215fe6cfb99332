plivet_part(SOURCES MessageRouterImpl.h)
