#pragma once

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

namespace plivet::dev {

// The message API's sample set: a few notifications and a list of messages, newest first,
// dated back from `anchorMs` (milliseconds since the epoch, the server's start) so that the
// list shows times of today, yesterday, this year and earlier years. The first 47 messages
// are the fixed sample set; a larger count repeats their senders with numbered texts.
class MessageSamples
{
public:
    static constexpr int kSampleMessages = 47;

    MessageSamples(qint64 anchorMs, QString serverAddress, int messageCount = kSampleMessages);

    [[nodiscard]] int messageCount() const { return m_messageCount; }
    // The ids of the avatar pictures that the messages point to (served under /avatars/).
    [[nodiscard]] static QList<int> avatarIds();

    // data of GET api/v1/messages/newest: {"list": [...]}
    [[nodiscard]] nlohmann::ordered_json newest() const;
    // data of GET api/v1/messages?page=N&size=S (page from 1): {"list": [...], "has_more": b}
    [[nodiscard]] nlohmann::ordered_json page(int page, int size) const;

private:
    [[nodiscard]] nlohmann::ordered_json message(int index) const;

    qint64 m_anchorMs;
    QString m_serverAddress;
    int m_messageCount;
};

} // namespace plivet::dev
