#pragma once

#include "DevHttpServer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace plivet::test {

// One answer to a reputation request. Without a body the server answers with the sample
// envelope for the user asked about.
struct ReputationAnswer
{
    int status = 200;
    std::optional<QByteArray> body;
    bool held = false; // kept until releaseHeld()
};

// The reputation API on 127.0.0.1 for tests: reputation requests take the queued answers in
// order (then the sample envelope); /badges/<id>-light.png and -gray.png serve the sample
// badge pictures, cacheable for a day. Every request is recorded.
class ReputationServer
{
public:
    ReputationServer();
    ReputationServer(const ReputationServer &) = delete;
    ReputationServer &operator=(const ReputationServer &) = delete;

    void enqueue(ReputationAnswer answer) { m_answers.append(std::move(answer)); }
    // Answers every held request now, in arrival order.
    void releaseHeld();

    [[nodiscard]] QString address() const; // "http://127.0.0.1:PORT"
    [[nodiscard]] QString badgeUrl(int tagId, bool light) const;
    [[nodiscard]] const QList<dev::DevHttpRequest> &reputationRequests() const { return m_reputationRequests; }
    // The paths of the badge requests, in arrival order.
    [[nodiscard]] const QStringList &badgeRequests() const { return m_badgeRequests; }
    [[nodiscard]] qsizetype heldCount() const { return m_held.size(); }

private:
    struct Held
    {
        dev::DevResponder responder;
        dev::DevHttpResponse response;
    };

    void handle(const dev::DevHttpRequest &request, dev::DevResponder responder);
    [[nodiscard]] dev::DevHttpResponse badge(const QString &path) const;

    dev::DevHttpServer m_http;
    QList<ReputationAnswer> m_answers;
    QList<dev::DevHttpRequest> m_reputationRequests;
    QList<Held> m_held;
    QStringList m_badgeRequests;
};

} // namespace plivet::test
