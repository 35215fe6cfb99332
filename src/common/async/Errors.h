#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace plivet {

// Base of the module's failures. Every failure has a text form, which is what a toast shows
// and what the console prints.
class PlivetError : public std::exception
{
public:
    explicit PlivetError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] virtual QString toString() const { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A value of the wrong kind (wrong JSON type, wrong parameter type).
class TypeError : public PlivetError
{
public:
    using PlivetError::PlivetError;
    [[nodiscard]] QString toString() const override { return u"TypeError: "_qs + message(); }
};

// Text that is not in the expected format (for example a body that is not JSON).
class FormatException : public PlivetError
{
public:
    using PlivetError::PlivetError;
    [[nodiscard]] QString toString() const override { return u"FormatException: "_qs + message(); }
};

// An operation on an object in the wrong state (second listener, publishing after close).
class StateError : public PlivetError
{
public:
    using PlivetError::PlivetError;
    [[nodiscard]] QString toString() const override { return u"Bad state: "_qs + message(); }
};

// What NetUtil.get turns client failures into.
class HttpException : public PlivetError
{
public:
    using PlivetError::PlivetError;
    [[nodiscard]] QString toString() const override { return u"HttpException: "_qs + message(); }
};

// A failure reported by the native side of a platform channel.
class PlatformException : public PlivetError
{
public:
    PlatformException(QString code, QString message, QString details = {})
        : PlivetError(std::move(message)), m_code(std::move(code)), m_details(std::move(details)) {}
    [[nodiscard]] const QString &code() const { return m_code; }
    [[nodiscard]] const QString &details() const { return m_details; }
    [[nodiscard]] QString toString() const override
    {
        return u"PlatformException(%1, %2, %3)"_qs.arg(m_code, message(), m_details.isNull() ? u"null"_qs : m_details);
    }

private:
    QString m_code;
    QString m_details;
};

// No native handler answers a channel.
class MissingPluginException : public PlivetError
{
public:
    using PlivetError::PlivetError;
    [[nodiscard]] QString toString() const override { return u"MissingPluginException("_qs + message() + u')'; }
};

// The text form of any failure that travels as an exception_ptr.
QString errorText(const std::exception_ptr &error);

} // namespace plivet
