#pragma once

#include <QByteArray>
#include <QString>

namespace plivet::dev {

// Appends each accepted suggestion as one JSON line {"content","phone","cookie"} to a file
// that only its owner may read. The login cookie is kept as a fingerprint
// ("sha256:" + hex digest), never in the clear.
class SuggestionStore
{
public:
    explicit SuggestionStore(QString path) : m_path(std::move(path)) {}

    [[nodiscard]] const QString &path() const { return m_path; }
    bool append(const QString &content, const QString &phone, const QByteArray &cookie, QString *error = nullptr);

    [[nodiscard]] static QString cookieFingerprint(const QByteArray &cookie);

private:
    QString m_path;
};

} // namespace plivet::dev
