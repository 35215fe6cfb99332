#include "bench/soak/LiveObjects.h"

#include <QMetaObject>
#include <QObject>
#include <QtGlobal>

#include <mutex>
#include <unordered_map>

// Qt Core exports its hook table as `qtHookData`; its private header (qhooks_p.h) is not part of
// the distribution's development packages, so the layout is restated here and checked against
// the running library before use.
extern Q_DECL_IMPORT quintptr qtHookData[];

namespace plivetbench {

namespace {

enum HookIndex { HookDataVersion = 0, HookDataSize = 1, QtVersion = 2, AddQObject = 3, RemoveQObject = 4 };
using ObjectCallback = void (*)(QObject *);

std::mutex g_lock;
std::unordered_map<QObject *, quint64> g_live; // object -> serial number of its making
quint64 g_serial = 0;
quint64 g_mark = ~quint64(0);
ObjectCallback g_nextAdd = nullptr;
ObjectCallback g_nextRemove = nullptr;

void added(QObject *object)
{
    {
        const std::lock_guard lock(g_lock);
        g_live[object] = ++g_serial;
    }
    if (g_nextAdd)
        g_nextAdd(object);
}

void removed(QObject *object)
{
    {
        const std::lock_guard lock(g_lock);
        g_live.erase(object);
    }
    if (g_nextRemove)
        g_nextRemove(object);
}

} // namespace

bool LiveObjects::install()
{
    if (qtHookData[QtVersion] != QT_VERSION || qtHookData[HookDataSize] <= RemoveQObject)
        return false;
    g_nextAdd = reinterpret_cast<ObjectCallback>(qtHookData[AddQObject]);
    g_nextRemove = reinterpret_cast<ObjectCallback>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
    return true;
}

long long LiveObjects::count()
{
    const std::lock_guard lock(g_lock);
    return static_cast<long long>(g_live.size());
}

void LiveObjects::mark()
{
    const std::lock_guard lock(g_lock);
    g_mark = g_serial;
}

QMap<QString, int> LiveObjects::survivorsOfMark()
{
    const std::lock_guard lock(g_lock);
    QMap<QString, int> classes;
    for (const auto &[object, serial] : g_live) {
        if (serial > g_mark)
            ++classes[QString::fromLatin1(object->metaObject()->className())];
    }
    return classes;
}

} // namespace plivetbench
