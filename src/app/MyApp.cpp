#include "app/MyApp.h"

#include "app/PageRegistry.h"
#include "bridge/ModuleFiles.h"
#include "bridge/ModuleThread.h"
#include "common/console/Console.h"

// Qt's generated registration of the `Plivet` QML types. A host that links the module
// statically gets that object file only through a reference, and every host calls main().
void qml_register_types_Plivet();
namespace {
[[gnu::used]] void (*const keepQmlTypeRegistration)() = &qml_register_types_Plivet;
}

namespace plivet {

MyApp::MyApp(QObject *parent)
    : QObject(parent)
{
    ContainerBridge::instance().setRoutePushedObserver(&MyApp::_onRoutePushed);
    app::MyAppState::initState();
}

void MyApp::_onRoutePushed(const QString &pageName, const QString &, const Params &, Page *, const PendingResult &)
{
    Console::print(u"PUSHED "_qs + pageName);
}

void app::MyAppState::initState()
{
    static bool initialised = false;
    if (initialised)
        return;
    initialised = true;
    ContainerBridge &bridge = ContainerBridge::instance();
    bridge.registerPageBuilders(pageRegistry());
    bridge.openStartPage();
    // The pages' QML is compiled while the host has nothing else to do, not when a user
    // opens the first page.
    bridge.prepareAhead({moduleFile(u"prestige/page/ReputationsView.qml"), moduleFile(u"album/page/AlbumPageView.qml"),
                         moduleFile(u"feedback/CommentSuggestApp.qml"), moduleFile(u"message/home/MessageHomeView.qml")});
}

void main()
{
    if (!onModuleThread("main"))
        return;
    Console::print(u"RESIGN!!!"_qs);
    static auto *app = new MyApp; // lives as long as the module; there is no teardown
    Q_UNUSED(app);
}

} // namespace plivet
