/*
 * Builds the channel values of the album plugin's replies and plays its native side over an
 * in-process link. The constructor makes the link's module side the default messenger and puts
 * handlers on its host side, so it has to run before the code under test makes a call. A call is
 * logged, then held, answered from the front of its method's queue or, with the queue empty,
 * refused as not implemented. Events travel the other way through the sink that the latest listen
 * left; without a sink they are dropped.
 */
#include "tests/album/AlbumTestKit.h"

#include "album/page/AlbumPage.h"
#include "plugin/ScanImagePlugn.h"
#include "plugin/VessikPlivetPlugin.h"

#include <QTest>

namespace plivet::test {

ChannelValue picture(const QString &path, const QString &realPath)
{
    return Map{{u"path"_qs, path}, {u"size"_qs, std::int64_t(1000)}, {u"realPath"_qs, realPath}};
}

ChannelValue pictureWithoutPath(const QString &realPath)
{
    return picture(u""_qs, realPath);
}

ChannelValue newPath(const QString &path)
{
    return Map{{u"path"_qs, path}};
}

ScriptedMediaHost::ScriptedMediaHost()
{
    BinaryMessenger::setDefaultMessenger(&m_link.moduleSide());
    MethodChannel(QString::fromLatin1(VessikPlivetPlugin::kChannelName), &m_link.hostSide())
        .setMethodCallHandler([this](const MethodCall &call, const MethodResult &result) {
            m_requests << call.method;
            m_arguments.insert(call.method, call.arguments);
            // Holding goes before the queue, so answers already queued for a held method stay
            // there for calls made after its release.
            if (m_holding.contains(call.method)) {
                m_held[call.method].push_back(result);
                return;
            }
            auto &queue = m_answers[call.method];
            if (queue.empty()) {
                result.notImplemented();
                return;
            }
            // The answer is off the queue before it runs, so it can queue the next answer for its
            // own method.
            Answer answer = std::move(queue.front());
            queue.pop_front();
            answer(result);
        });
    EventChannel(QString::fromLatin1(VessikPlivetPlugin::kEventChannelName), &m_link.hostSide())
        .setStreamHandler({[this](const ChannelValue &, const EventSink &sink) {
                               m_requests << u"listen"_qs;
                               m_sink = sink;
                           },
                           [this](const ChannelValue &) {
                               m_requests << u"cancel"_qs;
                               m_sink.reset();
                           }});
}

ScriptedMediaHost::~ScriptedMediaHost()
{
    BinaryMessenger::setDefaultMessenger(nullptr);
}

void ScriptedMediaHost::answerValue(const QString &method, const ChannelValue &value)
{
    answer(method, [value](const MethodResult &result) { result.success(value); });
}

void ScriptedMediaHost::answerError(const QString &method, const QString &code, const QString &message)
{
    answer(method, [code, message](const MethodResult &result) { result.error(code, message); });
}

void ScriptedMediaHost::hold(const QString &method)
{
    m_holding.insert(method);
}

void ScriptedMediaHost::release(const QString &method, const ChannelValue &value)
{
    // Lifting the hold first sends later calls to the queue; the calls held so far all get this
    // one value, oldest first.
    m_holding.remove(method);
    auto &held = m_held[method];
    while (!held.empty()) {
        held.front().success(value);
        held.pop_front();
    }
}

void ScriptedMediaHost::serveAccess(const QString &state)
{
    EventChannel(QString::fromLatin1(VessikPlivetPlugin::kAccessChannelName), &m_link.hostSide())
        .setStreamHandler({[this, state](const ChannelValue &arguments, const EventSink &sink) {
                               m_requests << u"listen access"_qs;
                               m_arguments.insert(u"listen access"_qs, arguments);
                               m_accessSink = sink;
                               // The state goes out inside the listen call, so the module is sent
                               // it ahead of any later sendAccess change.
                               sink.success(state);
                           },
                           [this](const ChannelValue &) { m_accessSink.reset(); }});
}

void ScriptedMediaHost::sendAccess(const QString &state) const
{
    if (m_accessSink)
        m_accessSink->success(state);
}

ChannelValue scanPage(const List &pictures, bool more, const QString &scan)
{
    return Map{{u"scanPage"_qs, Map{{u"scan"_qs, scan}, {u"pictures"_qs, pictures}, {u"more"_qs, more}}}};
}

ChannelValue pagePicture(const QString &path, const QString &dir)
{
    Map fields{{u"path"_qs, path}, {u"size"_qs, std::int64_t(1000)}};
    // Without a folder the key is missing altogether, not present with empty text.
    if (!dir.isEmpty())
        fields.emplace_back(u"dir"_qs, dir);
    return fields;
}

void ScriptedMediaHost::sendEvent(const ChannelValue &event) const
{
    if (m_sink)
        m_sink->success(event);
}

void ScriptedMediaHost::sendErrorEvent(const QString &code, const QString &message) const
{
    if (m_sink)
        m_sink->error(code, message);
}

void RecordingHost::showContainer(QQuickItem *container, const QString &, const QString &)
{
    // The size is copied once, so a test resizes the window before it opens a page.
    container->setParentItem(window.contentItem());
    container->setSize(window.size());
}

QQuickItem *findItem(QQuickItem *root, const char *name)
{
    return root ? root->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
}

bool onScreen(QQuickItem *item)
{
    // An item's own opacity says nothing of its parents', so each one up to the root is asked; a
    // null item skips the loop and gives false.
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    }
    return item != nullptr;
}

} // namespace plivet::test
