plivet_part(SOURCES
    CommentSuggest.h CommentSuggest.cpp
    CommentSuggestSavedState.h CommentSuggestSavedState.cpp
    CommentSuggestPage.h
    CommentSuggestPageState.h CommentSuggestPageState.cpp
    TextInputController.h
    PendingInputCommit.h PendingInputCommit.cpp
    TintedIcon.h TintedIcon.cpp
    QML CommentSuggestApp.qml CommentSuggestForm.qml
    RESOURCES images/nav_back.png)
