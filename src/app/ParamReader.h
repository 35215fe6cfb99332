#pragma once

#include "common/async/Errors.h"
#include "common/json/Json.h"

#include <QStringList>

#include <optional>

namespace plivet {

// A page parameter of the wrong kind. Names the key so the error page can say which one.
class ParamTypeError : public TypeError
{
public:
    ParamTypeError(QString key, QString expectedKind)
        : TypeError(u"parameter \"%1\" must be %2"_qs.arg(key, kindInEnglish(expectedKind)))
        , m_key(std::move(key))
        , m_expectedKind(std::move(expectedKind))
    {
    }
    [[nodiscard]] const QString &key() const { return m_key; }
    [[nodiscard]] const QString &expectedKind() const { return m_expectedKind; }

private:
    static QString kindInEnglish(const QString &kind);
    QString m_key;
    QString m_expectedKind;
};

// Typed reads of a parameter map: a missing key or a null value is "none"; any other kind
// than the one asked for throws ParamTypeError.
class ParamReader
{
public:
    explicit ParamReader(const Params &params) : m_params(params) {}

    [[nodiscard]] bool present(const char *key) const;
    [[nodiscard]] std::optional<QString> text(const char *key) const;
    [[nodiscard]] std::optional<qint64> integer(const char *key) const;
    [[nodiscard]] std::optional<bool> boolean(const char *key) const;
    [[nodiscard]] std::optional<QStringList> textList(const char *key) const;

private:
    [[nodiscard]] const Json *find(const char *key) const;
    const Params &m_params;
};

} // namespace plivet
