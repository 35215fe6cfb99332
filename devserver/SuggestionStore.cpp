/*
 * Turns a suggestion into one line of JSON and appends it to the file, opening and closing that
 * file on each call.
 */
#include "devserver/SuggestionStore.h"

#include <nlohmann/json.hpp>

#include <QCryptographicHash>
#include <QFile>

namespace plivet::dev {

QString SuggestionStore::cookieFingerprint(const QByteArray &cookie)
{
    return u"sha256:"_qs + QString::fromLatin1(QCryptographicHash::hash(cookie, QCryptographicHash::Sha256).toHex());
}

bool SuggestionStore::append(const QString &content, const QString &phone, const QByteArray &cookie, QString *error)
{
    const nlohmann::ordered_json line{{"content", content.toStdString()},
                                      {"phone", phone.toStdString()},
                                      {"cookie", cookieFingerprint(cookie).toStdString()}};
    QFile file(m_path);
    // The owner-only permissions take effect when this call creates the file; an existing file
    // keeps its own.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Invalid UTF-8 is replaced instead of making dump() throw, and line breaks inside a text are
    // escaped, so each record stays on one line.
    const QByteArray bytes = QByteArray::fromStdString(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)) + '\n';
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace plivet::dev
