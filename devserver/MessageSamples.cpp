/*
 * Builds notification and message lists as JSON from fixed tables. Each message is computed from
 * its index alone, through remainders into the tables and the age and unread formulas, so nothing
 * is stored per message and the same index gives the same entry on repeated calls. page() turns a
 * page number into an index range and calls message() for each index in it.
 */
#include "devserver/MessageSamples.h"

#include <array>

namespace plivet::dev {

namespace {

using Json = nlohmann::ordered_json;

// The 64-bit type matters: 40 * kDay is 3,456,000,000 ms, too large for a 32-bit int.
constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kDay = 24 * 60 * kMinute;

constexpr std::array kSenders = {
    "林晓雨", "陈思远", "王一帆", "赵小满", "周可可", "Lucas", "孙明哲", "李娜",
    "摄影小组", "吴桐", "郑好", "何以琛", "冯唐唐", "Emma Chen", "许知远", "马可",
};

// There are 17 texts against 16 senders. As these counts share no factor, a sender and text pair
// would repeat only after 272 messages, so none repeats within the 47 samples.
constexpr std::array kContents = {
    "好的，明天上午十点在公司楼下见。",
    "你上次推荐的那本书我看完了，写得真不错！",
    "[图片]",
    "周末一起去爬山吗？天气预报说是晴天。",
    "收到，谢谢你的解答，问题已经解决了。",
    "这个方案我们再讨论一下细节，尤其是预算部分，我觉得还有压缩空间，另外时间表也需要重新排一下。",
    "哈哈哈哈，太好笑了",
    "请问这个镜头适合拍人像吗？",
    "会议纪要已经发到群里了，大家看一下。",
    "生日快乐！祝你天天开心。",
    "我到了，你在哪个门？",
    "晚安～",
    "那张照片的后期是怎么调的？色彩很舒服。",
    "下周三之前把初稿发我就行。",
    "OK",
    "感谢关注！有问题随时问我。",
    "猫咪今天又把花盆打翻了……",
};

// How long ago message `index` was sent: minutes for the first few, then days.
qint64 ageOf(int index)
{
    static constexpr std::array<qint64, 6> kRecent = {3, 17, 52, 128, 241, 395}; // minutes
    if (index < int(kRecent.size()))
        return kRecent[size_t(index)] * kMinute;
    // Indexes 6, 7 and 8 are one day old plus 0, 90 and 180 minutes.
    if (index < 9)
        return kDay + (index - 6) * 90 * kMinute; // about yesterday
    // Index 9 is 22 days and 117 minutes old, index 46 is 429 days and 598 minutes, so ages keep
    // growing through the sample set.
    return (index - 7) * 11 * kDay + index * 13 * kMinute;
}

qint64 unreadOf(int index)
{
    if (index == 4)
        return 128; // drawn as "99+"
    // Every third message has 1 to 7 unread: index 6 gives 7, index 9 gives 3, index 10 gives 0.
    return index % 3 == 0 ? index % 7 + 1 : 0;
}

} // namespace

MessageSamples::MessageSamples(qint64 anchorMs, QString serverAddress, int messageCount)
    : m_anchorMs(anchorMs), m_serverAddress(std::move(serverAddress)), m_messageCount(messageCount)
{
}

QList<int> MessageSamples::avatarIds()
{
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

Json MessageSamples::newest() const
{
    Json list = Json::array();
    list.push_back({{"type", "notification"}, {"id", 9001}, {"time", m_anchorMs - 25 * kMinute},
                    {"title", "系统通知"}, {"content", "您的账号已完成实名认证，现在可以发布专家回答了。"}});
    list.push_back({{"type", "notification"}, {"id", 9002}, {"time", m_anchorMs - kDay - 3 * 60 * kMinute},
                    {"title", "活动提醒"},
                    {"content", "本周六晚八点「春日摄影大赛」直播开始，点击查看活动详情与参赛规则，"
                                "优秀作品将获得专属徽章和精美礼品。"}});
    list.push_back({{"type", "notification"}, {"id", 9003}, {"time", m_anchorMs - 40 * kDay},
                    {"title", "版本更新"}, {"content", "新版本已发布：消息列表支持下拉刷新与上拉加载。"}});
    return {{"list", std::move(list)}};
}

Json MessageSamples::message(int index) const
{
    // Index 50 reuses sample 3, but keeps its own id 1050 and gets its number, 51, added to the
    // text.
    const int sample = index % kSampleMessages;
    std::string content = kContents[size_t(sample) % kContents.size()];
    if (index >= kSampleMessages)
        content += "（第" + std::to_string(index + 1) + "条）";
    // Stays empty for samples 0, 4, 8 and so on, giving messages without a picture address. Sample
    // 9 gets id 2, since 9 % 8 picks the second entry.
    std::string avatar;
    if (sample == 7)
        avatar = (m_serverAddress + u"/avatars/missing.png"_qs).toStdString(); // a picture that fails
    else if (sample % 4 != 0)
        avatar = (m_serverAddress + u"/avatars/%1.png"_qs.arg(avatarIds().at(sample % avatarIds().size()))).toStdString();
    return {{"type", "message"},
            {"id", 1000 + index},
            {"time", m_anchorMs - ageOf(sample) - qint64(index / kSampleMessages) * 30 * kDay},
            {"sender", kSenders[size_t(sample) % kSenders.size()]},
            {"avatar", avatar},
            {"content", content},
            {"unread", unreadOf(sample)}};
}

Json MessageSamples::page(int page, int size) const
{
    // Starting from an explicit array makes a page past the end serialise as [] and not null.
    Json list = Json::array();
    // With 47 messages and size 20, page 3 starts at 40 and holds 7 entries; has_more is 60 < 47,
    // so false. The 64-bit product keeps large page numbers from overflowing.
    const qint64 first = qint64(page - 1) * size;
    for (qint64 i = first; i < first + size && i < m_messageCount; ++i)
        list.push_back(message(int(i)));
    return {{"list", std::move(list)}, {"has_more", first + size < m_messageCount}};
}

} // namespace plivet::dev
