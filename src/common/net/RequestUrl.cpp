/*
 * Joins an address and the entries of a JSON object into one QUrl, keeping a query that the path
 * already carries ahead of the new parameters.
 */
#include "common/net/RequestUrl.h"

#include <QStringList>

namespace plivet {

namespace {

bool isAbsoluteHttpUrl(const QString &path)
{
    return path.startsWith(u"http://"_qs, Qt::CaseInsensitive) || path.startsWith(u"https://"_qs, Qt::CaseInsensitive);
}

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QUrl requestUrl(const QString &baseUrl, const QString &path, const Json &queryParameters)
{
    QUrl url(isAbsoluteHttpUrl(path) ? path : baseUrl + path, QUrl::TolerantMode);
    if (!queryParameters.is_object() || queryParameters.empty())
        return url;

    QStringList items;
    if (url.hasQuery())
        items << url.query(QUrl::FullyEncoded);
    // A path ending in "?a=1" with the entry q = "x&y" gives "a=1&q=x%26y": the encoded "&" cannot
    // start another parameter.
    for (auto it = queryParameters.begin(); it != queryParameters.end(); ++it)
        items << encoded(toQString(it.key())) + u'=' + encoded(textForm(it.value()));
    url.setQuery(items.join(u'&'), QUrl::StrictMode);
    return url;
}

} // namespace plivet
