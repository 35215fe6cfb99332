// Any bytes handed back as a page's saved state: the envelope and each route's reader either
// refuse them or read them, never throw, crash or recurse without bound. What a reader accepts
// it writes again and reads back the same.
#include "album/page/AlbumSavedState.h"
#include "bridge/SavedState.h"
#include "common/json/BoundedCbor.h"
#include "feedback/CommentSuggestSavedState.h"
#include "message/home/SavedRows.h"

#include <cstdlib>

using namespace plivet;

namespace {

void readAsEveryRoute(QByteArrayView bytes)
{
    QString why;
    if (const auto album = readAlbumState(bytes, &why)) {
        const auto again = readAlbumState(writeAlbumState(*album), &why);
        if (!again || again->selection != album->selection || again->dir != album->dir)
            std::abort();
    }
    if (const auto form = readCommentSuggestState(bytes, &why)) {
        const auto again = readCommentSuggestState(writeCommentSuggestState(*form), &why);
        if (!again || again->suggestion != form->suggestion || again->contact != form->contact)
            std::abort();
    }
    if (const auto list = readMessageHomeState(bytes, &why)) {
        if (list->page < 1 || list->page > (1 << 20) || list->rows.size() > bytes.size())
            std::abort();
    }
    if (const auto value = readCbor(bytes, &why)) {
        const QByteArray written = writeCbor(*value);
        const auto again = readCbor(written, &why);
        if (!again || writeCbor(*again) != written) // bytes, not values: NaN is not equal to itself
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    readAsEveryRoute(bytes);
    for (const QString route : {u"album"_qs, u"comment_suggest"_qs, u"message_home"_qs, u"prestige"_qs}) {
        QString why;
        if (const std::optional<QByteArray> pageState = SavedState::unwrap(bytes, route, &why))
            readAsEveryRoute(*pageState);
    }
    return 0;
}
