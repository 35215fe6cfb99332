#pragma once

#include <QtCore/qcompilerdetection.h>

// Marks the library's public API. The library is built with hidden visibility: what this
// macro does not mark stays inside it. The static build (PLIVET_STATIC) exports nothing.
#if defined(PLIVET_STATIC_LIBRARY)
#    define PLIVET_EXPORT
#elif defined(PLIVET_BUILDING_LIBRARY)
#    define PLIVET_EXPORT Q_DECL_EXPORT
#else
#    define PLIVET_EXPORT Q_DECL_IMPORT
#endif
