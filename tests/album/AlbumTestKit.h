#pragma once

#include "tests/support/TestSupport.h"

#include "bridge/ContainerBridge.h"
#include <plivet/HostBridge.h>
#include "bridge/PageContainer.h"
#include "channel/ChannelValue.h"
#include "channel/EventChannel.h"
#include "channel/InProcessMessenger.h"
#include "channel/MethodChannel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace plivet::test {

using Map = ChannelValue::Map;
using List = ChannelValue::List;

// One element of a scan reply.
ChannelValue picture(const QString &path, const QString &realPath);
// A picture whose displayable path is still empty (Android before its thumbnail).
ChannelValue pictureWithoutPath(const QString &realPath);
// An update event element.
ChannelValue newPath(const QString &path);

// The media plugin's native half, scripted by the test, on real channel bytes. It answers
// each call with the reply queued for that method (or holds it until release() when the
// queue says so), and serves the event channel with a sink the test pushes events into.
class ScriptedMediaHost
{
public:
    using Answer = std::function<void(const MethodResult &)>;

    // Installs itself as the module's default messenger; the destructor restores it.
    ScriptedMediaHost();
    ~ScriptedMediaHost();

    void answer(const QString &method, Answer answer) { m_answers[method].push_back(std::move(answer)); }
    void answerValue(const QString &method, const ChannelValue &value);
    void answerError(const QString &method, const QString &code, const QString &message);
    // Calls of this method wait until release().
    void hold(const QString &method);
    void release(const QString &method, const ChannelValue &value);

    // Serves the access channel: `state` goes out when the module listens; later changes with
    // sendAccess. Without it the channel has no handler, as with a native half that predates it.
    void serveAccess(const QString &state);
    void sendAccess(const QString &state) const;
    // The argument map of the latest call of `method`.
    [[nodiscard]] ChannelValue arguments(const QString &method) const { return m_arguments.value(method); }

    void sendEvent(const ChannelValue &event) const;
    void sendErrorEvent(const QString &code, const QString &message) const;

    // Every request as it reached the native side: "scan_image_picker", "listen", "cancel" ...
    [[nodiscard]] const QStringList &requests() const { return m_requests; }
    [[nodiscard]] bool listening() const { return m_sink.has_value(); }

private:
    InProcessMessenger m_link;
    QHash<QString, std::deque<Answer>> m_answers;
    QHash<QString, std::deque<MethodResult>> m_held;
    QSet<QString> m_holding;
    QStringList m_requests;
    std::optional<EventSink> m_sink;
    std::optional<EventSink> m_accessSink;
    QHash<QString, ChannelValue> m_arguments;
};

// One page of a paged scan answer: {"scanPage": {"scan", "pictures", "more"}}.
ChannelValue scanPage(const List &pictures, bool more, const QString &scan = u"s1"_qs);
// A picture of a page: its path and its folder (none when empty); realPath is left out.
ChannelValue pagePicture(const QString &path, const QString &dir = {});

// The host's half of the container bridge, recording close requests and offered titles.
class RecordingHost : public HostBridge
{
public:
    QList<std::optional<QString>> closes;
    QStringList titles;
    QQuickWindow window;

    void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) override { answer(std::nullopt); }
    void showContainer(QQuickItem *container, const QString &, const QString &) override;
    void closeContainer(const QString &, const QString &, const Params &, const std::optional<QString> &result) override
    {
        closes << result;
    }
    void setContainerTitle(const QString &, const QString &title) override { titles << title; }
};

// A context item inside a page container, as the model gets it from its page. The item has no
// QML engine, so toasts print their text to the console, where a ConsoleCapture reads them.
struct PlainContext
{
    QQuickItem *item = new QQuickItem;
    PageContainer container{u"album"_qs, nullptr, u"1"_qs, nullptr, item};
};

// The item called `name` below `root` (none without a root).
QQuickItem *findItem(QQuickItem *root, const char *name);
// Visible with every item above it, and not transparent.
bool onScreen(QQuickItem *item);

} // namespace plivet::test
