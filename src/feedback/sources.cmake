plivet_part(SOURCES CommentSuggest.h QML CommentSuggest.qml)
