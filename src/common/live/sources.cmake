plivet_part(SOURCES LiveData.h BaseModel.h LiveBinding.h)
