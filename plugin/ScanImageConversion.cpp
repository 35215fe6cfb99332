/*
 * Turns a decoded channel reply into the scan result, a map from directory to its pictures, or
 * into a camera path. toScanImageMap walks the directories and hands each list element to toItem,
 * which reads its text fields through textField. The reply is taken apart on the way: path strings
 * are moved out of it rather than copied. A value of the wrong shape throws TypeError, so the
 * caller gets a whole map or none.
 */
#include "ScanImageConversion.h"

#include "common/async/Errors.h"

namespace plivet {

namespace {

QString dirLabel(const QString &dir)
{
    return u'"' + dir + u'"';
}

// Null gives nullopt. Text is moved out of value, so the same field must not be read again
// afterwards.
std::optional<QString> textField(ChannelValue &value, QLatin1StringView field, const QString &dir, qsizetype index)
{
    if (value.isNull())
        return std::nullopt;
    QString *text = value.asString();
    // The directory and the type name go in through one two-string arg call. With chained calls a
    // directory named %4 would have its own name replaced by the type name.
    if (!text)
        throw TypeError(u"Scan reply: \"%1\" of picture %2 in directory %3 is %4, not a text"_qs.arg(field)
                            .arg(index)
                            .arg(dirLabel(dir), value.typeName()));
    return std::move(*text);
}

ScanImageItem toItem(ChannelValue &element, const QString &dir, qsizetype index)
{
    ChannelValue::Map *fields = element.asMap();
    if (!fields)
        throw TypeError(u"Scan reply: picture %1 in directory %2 is %3, not a map"_qs.arg(index).arg(dirLabel(dir),
                                                                                              element.typeName()));
    ScanImageItem item;
    // Keys that are not text and names not handled below are skipped; a missing field leaves the
    // item as it was constructed.
    for (auto &[key, value] : *fields) {
        const QString *name = key.asString();
        if (!name)
            continue;
        if (*name == u"path") {
            item.path = textField(value, QLatin1StringView("path"), dir, index);
        } else if (*name == u"realPath") {
            item.realPath = textField(value, QLatin1StringView("realPath"), dir, index);
        } else if (*name == u"size") {
            bool isInteger = false;
            // The flag, not the number, tells whether the read worked: a size of 0 is stored as 0,
            // while null leaves the size absent.
            const std::int64_t size = value.toInt64(&isInteger);
            if (isInteger)
                item.size = size;
            else if (value.isNull())
                item.size.reset();
            else
                throw TypeError(u"Scan reply: \"size\" of picture %1 in directory %2 is %3, not an integer"_qs.arg(index)
                                    .arg(dirLabel(dir), value.typeName()));
        }
    }
    return item;
}

} // namespace

ScanImageMap toScanImageMap(ChannelValue reply)
{
    if (reply.isNull())
        throw TypeError(u"Scan reply: the native side answered null"_qs);
    ChannelValue::Map *dirs = reply.asMap();
    if (!dirs)
        throw TypeError(u"Scan reply: the reply is %1, not a map"_qs.arg(reply.typeName()));
    ScanImageMap result;
    result.reserve(qsizetype(dirs->size()));
    for (auto &[key, value] : *dirs) {
        QString *dir = key.asString();
        if (!dir)
            throw TypeError(u"Scan reply: a directory key is %1, not a text"_qs.arg(key.typeName()));
        ChannelValue::List *elements = value.asList();
        if (!elements)
            throw TypeError(u"Scan reply: directory %1 holds %2, not a list"_qs.arg(dirLabel(*dir), value.typeName()));
        ScanImageMap::Items items;
        items.reserve(qsizetype(elements->size()));
        for (std::size_t i = 0; i < elements->size(); ++i)
            items.append(toItem((*elements)[i], *dir, qsizetype(i)));
        // Free this directory's decoded elements now: the next directories' pictures then reuse
        // that memory instead of claiming fresh pages (a large reply holds 100,000s of them).
        ChannelValue::List().swap(*elements);
        // The key stays intact up to here because toItem names the directory in its errors.
        result.insert(*dir, std::move(items));
    }
    return result;
}

// Null means there is no path and is no error here, unlike in toScanImageMap. The method name is
// used only in the error text.
std::optional<QString> toCameraPath(ChannelValue reply, const QString &method)
{
    if (reply.isNull())
        return std::nullopt;
    if (QString *path = reply.asString())
        return std::move(*path);
    throw TypeError(u"The reply of %1 is %2, not a text"_qs.arg(method, reply.typeName()));
}

} // namespace plivet
