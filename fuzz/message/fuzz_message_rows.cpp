// Outside bytes as the message API's list: each entry becomes an entry of its kind (or the
// unknown one) and then the row the list draws. Nothing may escape; a row must agree with its
// entry (kind, title), load only web pictures, and show the unread count and the time in
// their drawn forms.
#include "message/home/MessageEntries.h"
#include "message/home/MessageItem.h"
#include "message/home/MessageNotificationItem.h"
#include "message/home/MessageRow.h"
#include "common/json/Json.h"

#include <QDateTime>
#include <QUrl>

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace plivet;

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

// The entries of an answer ({"data": {"list": [...]}}), a bare list, or one entry alone.
Json entriesOf(const Json &json)
{
    if (json.is_array())
        return json;
    if (json.is_object()) {
        const auto data = json.find("data");
        if (data != json.end() && data->is_object()) {
            const auto list = data->find("list");
            if (list != data->end() && list->is_array())
                return *list;
        }
    }
    return Json::array({json});
}

void checkRow(const ListItem *item, const MessageRow &row)
{
    require(!row.accessibleName.isEmpty()); // a screen reader has something to say for every row
    if (const auto *message = dynamic_cast<const MessageItem *>(item)) {
        require(row.kind == MessageRow::Kind::Message);
        require(row.title == message->sender);
        require(row.time.isEmpty() == (message->time == 0));
        require(row.initial.size() <= 2);
        if (!row.avatar.isEmpty()) {
            const QUrl url(row.avatar, QUrl::StrictMode);
            require(url.isValid() && !url.host().isEmpty());
            require(url.scheme() == u"http"_qs || url.scheme() == u"https"_qs);
        }
        if (message->unread <= 0)
            require(row.badge.isEmpty());
        else if (message->unread > 99)
            require(row.badge == u"99+"_qs);
        else
            require(row.badge == QString::number(message->unread));
    } else if (const auto *notice = dynamic_cast<const MessageNotificationItem *>(item)) {
        require(row.kind == MessageRow::Kind::Notification);
        require(row.title == notice->title);
        require(row.time.isEmpty() == (notice->time == 0));
        require(row.avatar.isEmpty() && row.badge.isEmpty());
        require(row.accessibleName.startsWith(u"通知"_qs));
    } else {
        require(dynamic_cast<const UnknownListItem *>(item) != nullptr);
        require(row.kind == MessageRow::Kind::Unknown);
        require(row.text.isEmpty() && row.avatar.isEmpty() && row.badge.isEmpty());
        require(row.accessibleName == row.title);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const auto json = parseJson(std::string_view(reinterpret_cast<const char *>(bytes), size));
    if (!json)
        return 0;
    static const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);
    for (const Json &entry : entriesOf(*json)) {
        const ListItemPtr item = messageEntryOf(entry);
        require(item != nullptr);
        checkRow(item.get(), MessageRow::of(item.get(), now));
    }
    return 0;
}
