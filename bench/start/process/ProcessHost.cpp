// A host process with the module: it links the installed library, starts the module and shows
// comment_suggest as its first page in one window.
#include "FirstFrame.h"

#include <plivet/Plivet.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {

// Answers the start-page query at once and puts the container it is handed into its single window.
class OnePageHost : public plivet::HostBridge
{
public:
    OnePageHost() { m_window.resize(360, 640); }

    QQuickWindow &window() { return m_window; }

    void queryStartPage(std::function<void(std::optional<plivet::StartPageInfo>)> answer) override
    {
        // The last value is the same "1" that main() passes to releaseContainer().
        answer(plivet::StartPageInfo{QStringLiteral("comment_suggest"), std::make_shared<plivet::Json>(plivet::Json::object()),
                                     QStringLiteral("1")});
    }
    void showContainer(QQuickItem *container, const QString &, const QString &) override
    {
        // The window is shown only after the page is in place and sized, so the first frame
        // already contains it.
        container->setParentItem(m_window.contentItem());
        container->setSize(m_window.size());
        m_window.show();
    }
    void closeContainer(const QString &, const QString &, const plivet::Params &, const std::optional<QString> &) override {}

private:
    QQuickWindow m_window;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    OnePageHost host;
    plivet::setHostBridge(&host);
    // Connected before the module starts, so the first frame cannot slip by unreported.
    reportFirstFrame(host.window());
    plivet::main();
    const int status = app.exec();
    // Runs while the host and the application object, both locals here, still exist.
    plivet::releaseContainer(QStringLiteral("1"));
    return status;
}
