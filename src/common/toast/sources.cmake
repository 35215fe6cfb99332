plivet_part(SOURCES
    BounceOutCurve.h
    AnimationClock.h AnimationClock.cpp
    FrameAnimationClock.h FrameAnimationClock.cpp
    AnimationDriver.h AnimationDriver.cpp
    ToastWidget.h ToastWidget.cpp
    ToastView.h ToastView.cpp
    Toast.h Toast.cpp
    QML ToastBox.qml)
