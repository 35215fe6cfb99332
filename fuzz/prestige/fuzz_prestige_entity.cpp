// Outside bytes through the reputation answer's path to the screen: parse, read the entity,
// write it back, then make the rows the screen draws. Type errors are the expected refusal;
// anything else that escapes is a finding, and so is an entity that does not read back equal
// from its own toJson(), a body that disagrees with the entity (state, one section per
// category, each section's count), and a badge picture that is not a web address.
#include "common/async/Errors.h"
#include "common/json/Json.h"
#include "prestige/entity/PrestigeEntity.h"
#include "prestige/page/ReputationsBody.h"

#include <QUrl>
#include <QVariantList>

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

void checkSection(const QVariantMap &section, const prestige::Reputations &category)
{
    const QList<prestige::ExpertTags> tags = category.expertTags.value_or(QList<prestige::ExpertTags>());
    const QVariantList cells = section.value(u"cells"_qs).toList();
    require(cells.size() == tags.size());
    qsizetype attained = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QVariantMap cell = cells[i].toMap();
        require(cell.value(u"attained"_qs).toBool() == prestige::body::isAttained(tags[i]));
        attained += cell.value(u"attained"_qs).toBool() ? 1 : 0;
        const QString badge = cell.value(u"badge"_qs).toString();
        if (!badge.isEmpty()) { // the picture loaded: never a file, a resource or a relative path
            const QUrl url(badge, QUrl::StrictMode);
            require(url.isValid() && !url.host().isEmpty());
            require(url.scheme() == u"http"_qs || url.scheme() == u"https"_qs);
        }
    }
    require(section.value(u"progress"_qs).toString() == u"%1/%2"_qs.arg(attained).arg(tags.size()));
}

void checkBody(const prestige::PrestigeEntity &entity)
{
    const QVariantMap body = prestige::body::reputationsBody(entity);
    if (entity.error != 0 || !entity.data) {
        require(body.value(u"state"_qs).toString() == u"error"_qs);
        return;
    }
    require(body.value(u"state"_qs).toString() == u"list"_qs);
    const QVariantList rows = body.value(u"rows"_qs).toList();
    require(!rows.isEmpty() && rows.last().toMap().value(u"kind"_qs).toString() == u"gap"_qs);
    const QList<prestige::Reputations> categories = entity.data->reputations.value_or(QList<prestige::Reputations>());
    qsizetype next = 0;
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        if (map.value(u"kind"_qs).toString() != u"section"_qs)
            continue;
        require(next < categories.size());
        checkSection(map, categories[next++]);
    }
    require(next == categories.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const auto json = parseJson(std::string_view(reinterpret_cast<const char *>(bytes), size));
    if (!json)
        return 0;
    prestige::PrestigeEntity entity;
    try {
        entity = prestige::PrestigeEntity::fromJson(*json);
    } catch (const TypeError &) {
        return 0;
    }
    const Json written = entity.toJson();
    (void)written.dump();
    if (!(prestige::PrestigeEntity::fromJson(written) == entity))
        std::abort();
    checkBody(entity);
    return 0;
}
