#pragma once

#include "bridge/ModuleFiles.h"
#include "bridge/Page.h"

namespace plivet {

class PlivetError;

// The page shown in place of a route's page when it cannot be built: its body is the
// message, centred, under an application root of its own ("出错页面", plain theme).
class ErrorPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page registry")
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    explicit ErrorPage(QString message, QObject *parent = nullptr) : Page(parent), m_message(std::move(message)) {}

    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] static QString title() { return u"出错页面"_qs; }
    [[nodiscard]] QUrl source() const override { return moduleFile(u"app/ErrorPageView.qml"); }

    // The Chinese text shown for a builder's failure.
    [[nodiscard]] static QString messageFor(const PlivetError &error);

private:
    QString m_message;
};

} // namespace plivet
