plivet_part(SOURCES DirBean.h)
