#pragma once

#include "devserver/DevHttpServer.h"
#include "devserver/MessageSamples.h"
#include "devserver/SuggestionStore.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace plivet::dev {

struct DevServerOptions
{
    quint16 port = 8765;          // 0 picks a free port
    int delayMs = 0;              // API answers wait this long
    std::optional<int> status;    // fixed status of API answers
    bool malformed = false;       // API answers carry a body that is not JSON
    QString storePath;            // empty: a file in the system temp dir
    int messageCount = MessageSamples::kSampleMessages; // messages in the message list
};

// The local API server for the demo and the tests, on 127.0.0.1 only:
//   GET  /api/v1/reputations?user_id=N   the reputation envelope with sample data
//   POST /api/v1/suggestion              stores {"content","phone"} with the caller's cookie
//   GET  /api/v1/messages/newest         the newest notifications (needs a Cookie)
//   GET  /api/v1/messages?page=N&size=S  one page of the message list (needs a Cookie)
//   GET  /badges/<tag id>-light.png, -gray.png   badge pictures drawn at start
//   GET  /avatars/<id>.png               senders' pictures drawn at start
// The fault options apply to the API routes only, so pictures keep loading.
class DevServer : public QObject
{
    Q_OBJECT

public:
    explicit DevServer(DevServerOptions options, QObject *parent = nullptr);

    bool start();
    [[nodiscard]] quint16 port() const { return m_http.port(); }
    [[nodiscard]] QString baseAddress() const; // "http://127.0.0.1:PORT"
    [[nodiscard]] QString storePath() const { return m_store.path(); }
    [[nodiscard]] QString errorString() const { return m_http.errorString(); }
    // The API requests received so far (pictures aside), answered or not.
    [[nodiscard]] int apiRequestCount() const { return m_apiRequests; }

    [[nodiscard]] static QString defaultStorePath();

private:
    void handle(const DevHttpRequest &request, DevResponder responder);
    [[nodiscard]] DevHttpResponse answerApi(const DevHttpRequest &request);
    [[nodiscard]] DevHttpResponse reputations(const DevHttpRequest &request) const;
    [[nodiscard]] DevHttpResponse suggestion(const DevHttpRequest &request);
    [[nodiscard]] DevHttpResponse badge(const QString &path) const;
    [[nodiscard]] DevHttpResponse avatar(const QString &path) const;
    [[nodiscard]] DevHttpResponse newestMessages(const DevHttpRequest &request) const;
    [[nodiscard]] DevHttpResponse messagePage(const DevHttpRequest &request) const;

    DevServerOptions m_options;
    DevHttpServer m_http;
    SuggestionStore m_store;
    QHash<QString, QByteArray> m_badges; // "101-light" -> PNG
    QHash<QString, QByteArray> m_avatars; // "3" -> PNG
    qint64 m_startedMs;                   // the messages are dated back from here
    int m_apiRequests = 0;
};

} // namespace plivet::dev
