plivet_add_test(tst_refresh_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_refresh_controller.cpp)
plivet_add_test(tst_pull_to_refresh SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pull_to_refresh.cpp)
plivet_add_test(tst_vector_icon SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_vector_icon.cpp)

# Outside text laced with markup on every screen and in toasts: shown as it stands, nothing fetched;
# every screen, light and dark, read item by item: plain texts, the theme's colours and text sizes.
# The leak checker's thread tracer crashes at this test's exit while reading a thread's TLS
# (GCC 12's libasan, "Tracer caught signal 11"), nearly always under CTest: TLS is left out of
# its roots here; the test's heap is checked as everywhere else.
plivet_add_test(tst_outside_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_outside_text.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ScreenLook.h ${CMAKE_CURRENT_LIST_DIR}/ScreenLook.cpp LIBS plivet_screenkits
                LSAN_OPTIONS use_tls=0)
# Every text element of the module's QML is the plain-text one, or draws a text of the module's own.
plivet_add_test(tst_plain_text_guard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_plain_text_guard.cpp LIBS plivet_screenkits)
# Every colour and font size of the module's QML goes through Theme (scheme and text scale).
plivet_add_test(tst_theme_guard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_theme_guard.cpp LIBS plivet_screenkits)
# The host's colour scheme, text scale and insets reach open screens, the toast and the error page.
plivet_add_test(tst_host_environment SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_host_environment.cpp)
# The same through the reference host's --dark, --text-scale and --insets.
plivet_add_host_test(tst_host_environment_host SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_host_environment_host.cpp HOST)
