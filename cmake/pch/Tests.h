// The tests' precompiled headers: the library's, and Qt Test. Built once for the test
// support library; every test reuses it (their compile flags are the same).
#include "Library.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
