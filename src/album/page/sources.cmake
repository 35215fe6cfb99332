plivet_part(SOURCES
    AlbumPictureList.h
    AlbumSelection.h AlbumSelection.cpp
    AlbumModel.h AlbumModel.cpp
    AlbumGridModel.h AlbumGridModel.cpp
    AlbumDirModel.h AlbumDirModel.cpp
    AlbumPreviewPages.h AlbumPreviewPages.cpp
    AlbumPreview.h AlbumPreview.cpp
    AlbumState.h AlbumState.cpp
    AlbumSavedState.h AlbumSavedState.cpp
    AlbumPage.h AlbumPage.cpp
    QML
    AlbumPageView.qml AlbumBarWord.qml AlbumMainView.qml AlbumGridCell.qml AlbumPopWindow.qml AlbumDirRow.qml AlbumPreviewView.qml
    AlbumNoticeBar.qml AlbumDeniedView.qml
    icons/AlbumChevron.qml icons/AlbumCameraIcon.qml icons/AlbumPhotoIcon.qml icons/AlbumCheckMark.qml)
