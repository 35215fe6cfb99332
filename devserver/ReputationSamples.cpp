/*
 * Produces the reputation answer from one fixed table of categories and tags. sampleTagIds() and
 * reputationEnvelope() both walk that table, so the server draws badges for the same ids that the
 * envelope links to. Levels are not stored but hashed from user id and tag id, which keeps them
 * repeatable across calls and runs.
 */
#include "devserver/ReputationSamples.h"

namespace plivet::dev {

namespace {

struct SampleTag
{
    int id;
    const char *name;
};

struct SampleCategory
{
    const char *name;
    QList<SampleTag> tags;
};

// Built on the first call and then shared by reference; a tag added here gets its badges and its
// envelope row without further changes.
const QList<SampleCategory> &categories()
{
    static const QList<SampleCategory> all{
        {"育儿", {{101, "辅食达人"}, {102, "早教先锋"}, {103, "睡眠顾问"}, {104, "亲子阅读"}}},
        {"美食", {{201, "家常菜能手"}, {202, "烘焙师"}, {203, "探店达人"}}},
        {"数码", {{301, "摄影高手"}, {302, "装机专家"}, {303, "手机测评"}, {304, "智能家居"}, {305, "游戏玩家"}}},
        {"旅行", {{401, "自驾游"}, {402, "亲子游攻略"}}},
    };
    return all;
}

// 0 (not attained) to 5, stable for one user and tag.
int levelFor(qint64 userId, int tagId)
{
    // Unsigned arithmetic wraps, so overflow is well defined. Different odd multipliers keep user
    // and tag from being interchangeable, and the shifts bring high bits down to where the
    // remainder below is affected by them.
    quint64 mixed = quint64(userId) * 0x9E3779B97F4A7C15u ^ quint64(tagId) * 0xBF58476D1CE4E5B9u;
    mixed ^= mixed >> 31;
    mixed *= 0x94D049BB133111EBu;
    mixed ^= mixed >> 29;
    // The remainder 0 to 8 becomes -3 to 5. Remainders 0 to 3 end as level 0, while 5 gives level
    // 2 and 8 gives level 5.
    const int level = int(mixed % 9) - 3; // about four in nine tags stay unattained
    return level < 0 ? 0 : level;
}

} // namespace

QList<int> sampleTagIds()
{
    QList<int> ids;
    for (const SampleCategory &category : categories()) {
        for (const SampleTag &tag : category.tags)
            ids << tag.id;
    }
    return ids;
}

nlohmann::ordered_json reputationEnvelope(qint64 userId, const QString &serverAddress)
{
    using Json = nlohmann::ordered_json;
    // The file names added below must follow the badge route's form, such as /badges/101-gray.png,
    // or the server answers 404.
    const std::string badges = serverAddress.toStdString() + "/badges/";

    Json introduce = Json::array();
    introduce.push_back({{"question", "什么是专家声望？"},
                         {"answer", "在某个领域持续分享优质内容、热心解答问题，就能点亮对应的专家标签。等级越高，说明你在这个领域越受认可。"}});
    introduce.push_back({{"question", "如何提升等级？"},
                         {"answer", "发布原创内容、获得点赞与收藏、被采纳为最佳回答，都会增加声望。"}});

    Json reputations = Json::array();
    for (const SampleCategory &category : categories()) {
        // A fresh array per category, because the previous one has been moved into its row.
        Json tags = Json::array();
        for (const SampleTag &tag : category.tags) {
            const std::string id = std::to_string(tag.id);
            tags.push_back({{"tag_id", tag.id},
                            {"tag_name", tag.name},
                            {"gray_badge", badges + id + "-gray.png"},
                            {"light_badge", badges + id + "-light.png"},
                            {"level", levelFor(userId, tag.id)}});
        }
        reputations.push_back({{"category", category.name}, {"expert_tags", std::move(tags)}});
    }

    return {{"error", 0},
            {"message", "ok"},
            {"data", {{"introduce", std::move(introduce)}, {"reputations", std::move(reputations)}}}};
}

} // namespace plivet::dev
