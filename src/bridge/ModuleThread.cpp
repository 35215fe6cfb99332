/*
 * Compares the calling thread with the application object's thread and, when they differ, warns
 * with the name of the call and how to post it.
 */
#include "bridge/ModuleThread.h"

#include "common/console/Diagnostics.h"

#include <QCoreApplication>
#include <QThread>

namespace plivet {

bool onModuleThread(const char *call)
{
    const QCoreApplication *app = QCoreApplication::instance();
    // Both threads are looked up anew each time, so the check takes effect as soon as an
    // application object exists.
    if (!app || QThread::currentThread() == app->thread())
        return true;
    Diagnostics::warn(lcPlivet(), u"%1: called from another thread than the module's thread; the call is refused. "
                                "Post it to the module's thread: QMetaObject::invokeMethod(qApp, [...] { ... }, "
                                "Qt::QueuedConnection)"_qs.arg(QString::fromUtf8(call)));
    return false;
}

} // namespace plivet
