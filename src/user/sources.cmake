plivet_part(SOURCES UserRouterImpl.h)
