#include "tests/album/AlbumTestKit.h"

#include "plugin/ScanImagePlugn.h"
#include "plugin/VessikPlivetPlugin.h"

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
            if (m_holding.contains(call.method)) {
                m_held[call.method].push_back(result);
                return;
            }
            auto &queue = m_answers[call.method];
            if (queue.empty()) {
                result.notImplemented();
                return;
            }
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
    m_holding.remove(method);
    auto &held = m_held[method];
    while (!held.empty()) {
        held.front().success(value);
        held.pop_front();
    }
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
    container->setParentItem(window.contentItem());
    container->setSize(window.size());
}

} // namespace plivet::test
