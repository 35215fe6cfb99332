#include "bridge/ModuleThread.h"

#include "common/console/Console.h"

#include <QCoreApplication>
#include <QThread>

namespace plivet {

bool onModuleThread(const char *call)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return true;
    Console::print(u"%1: called from another thread than the module's; the call is refused. "
                   "Post it to the application's thread: QMetaObject::invokeMethod(qApp, [...] { ... }, "
                   "Qt::QueuedConnection)"_qs.arg(QString::fromUtf8(call)));
    return false;
}

} // namespace plivet
