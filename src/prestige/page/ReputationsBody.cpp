#include "prestige/page/ReputationsBody.h"

#include <QUrl>
#include <QVariantList>

namespace plivet::prestige::body {

namespace {

QVariantMap textRow(const QString &kind, const QString &text, int size, const char *color, int maxLines)
{
    return {{u"kind"_qs, kind},
            {u"text"_qs, text},
            {u"size"_qs, size},
            {u"color"_qs, QString::fromLatin1(color)},
            {u"maxLines"_qs, maxLines}};
}

// Badge addresses come from the server: only network pictures are loaded, never a local
// file or a resource that an address like file:// or qrc: would name.
QString networkAddress(const std::optional<QString> &address)
{
    if (!address)
        return {};
    const QUrl url(*address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_qs && scheme != u"https"_qs))
        return {};
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

bool isAttained(const ExpertTags &tag)
{
    return tag.level.value_or(0) >= 1; // a tag without a level is not attained
}

QVariantMap badgeCell(const ExpertTags &tag)
{
    const bool attained = isAttained(tag);
    const QString name = tag.tagName.value_or(QString());
    QString label = name;
    if (attained)
        label = name.isEmpty() ? u"Lv%1"_qs.arg(*tag.level) : u"Lv%1 %2"_qs.arg(*tag.level).arg(name);
    return {{u"attained"_qs, attained},
            {u"badge"_qs, networkAddress(attained ? tag.lightBadge : tag.grayBadge)},
            {u"label"_qs, label},
            {u"labelColor"_qs, QString::fromLatin1(attained ? kGrey : kLightGrey)}};
}

QVariantMap reputationSection(const Reputations &category)
{
    QVariantList cells;
    qsizetype attained = 0;
    const QList<ExpertTags> tags = category.expertTags.value_or(QList<ExpertTags>());
    for (const ExpertTags &tag : tags) {
        attained += isAttained(tag) ? 1 : 0;
        cells.append(badgeCell(tag));
    }
    return {{u"kind"_qs, u"section"_qs},
            {u"category"_qs, category.category.value_or(QString())},
            {u"progress"_qs, u"%1/%2"_qs.arg(attained).arg(tags.size())},
            {u"cells"_qs, cells}};
}

QVariantMap reputationsBody(const PrestigeEntity &entity)
{
    if (entity.error != 0 || !entity.data)
        return {{u"state"_qs, u"error"_qs}, {u"message"_qs, entity.message.value_or(u"null"_qs)}};

    QVariantList rows;
    const Data &data = *entity.data;
    // Without an introduction the list starts with its first category; an introduction row
    // that lacks one of its texts shows the other alone.
    if (data.introduce && !data.introduce->isEmpty()) {
        const Introduce &first = data.introduce->first();
        if (first.question)
            rows.append(textRow(u"question"_qs, *first.question, kQuestionSize, kDarkGrey, 2));
        if (first.answer)
            rows.append(textRow(u"answer"_qs, *first.answer, kAnswerSize, kGrey, 0));
    }
    for (const Reputations &category : data.reputations.value_or(QList<Reputations>()))
        rows.append(reputationSection(category));
    rows.append(QVariantMap{{u"kind"_qs, u"gap"_qs}, {u"height"_qs, kEndGap}});
    return {{u"state"_qs, u"list"_qs}, {u"rows"_qs, rows}};
}

} // namespace plivet::prestige::body
