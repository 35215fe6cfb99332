#pragma once

#include "bridge/ModuleFiles.h"
#include "bridge/Page.h"

#include <functional>

namespace plivet {

class PlivetError;

// The page shown in place of a route's page when it cannot be built: its body is the
// message, centred, under an application root of its own ("出错页面", plain theme). Message
// and title follow the screens' language.
class ErrorPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page registry")
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
public:
    // Writes the message in the language of the moment.
    using MessageText = std::function<QString()>;

    explicit ErrorPage(MessageText message, QObject *parent = nullptr);
    // A message that is the same in every language.
    explicit ErrorPage(QString message, QObject *parent = nullptr);

    [[nodiscard]] QString message() const { return m_message(); }
    [[nodiscard]] static QString title();
    [[nodiscard]] QUrl source() const override { return moduleFile(u"app/ErrorPageView.qml"); }

    // "出错：" and what went wrong: the failure's own text form, or for a parameter of the
    // wrong kind which one it is and the kind it must be.
    [[nodiscard]] static MessageText messageFor(const PlivetError &error);
    // "出错：" and a failure's text as it stands.
    [[nodiscard]] static MessageText describing(QString what);
    // "出错：" and a text of the module's own, translated when shown.
    [[nodiscard]] static MessageText failure(const char *sourceText);

Q_SIGNALS:
    void textsChanged();

private:
    MessageText m_message;
};

} // namespace plivet
