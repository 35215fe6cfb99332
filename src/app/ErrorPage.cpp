/*
 * Builds the messages of the page shown when a route's page fails, and keeps them in the current
 * language. A message is stored as a function, not as text, so each read of it translates afresh.
 * A language change only emits textsChanged, and QML then reads message and title again.
 */
#include "app/ErrorPage.h"

#include "app/ParamReader.h"
#include "common/i18n/Language.h"

#include <QCoreApplication>

namespace plivet {

ErrorPage::ErrorPage(MessageText message, QObject *parent) : Page(parent), m_message(std::move(message))
{
    // Naming this page as the receiver ends the connection when the page is destroyed.
    connect(&Language::instance(), &Language::changed, this, &ErrorPage::textsChanged);
}

ErrorPage::ErrorPage(QString message, QObject *parent)
    : ErrorPage([message = std::move(message)] { return message; }, parent)
{
}

QString ErrorPage::title()
{
    return QCoreApplication::translate("ErrorPage", "出错页面");
}

ErrorPage::MessageText ErrorPage::messageFor(const PlivetError &error)
{
    if (const auto *typeError = dynamic_cast<const ParamTypeError *>(&error)) {
        // The closure copies key and kind because it may run long after the error object is gone.
        // Both are filled in by one arg() call, so a key that itself contains "%2" is left as it
        // is.
        return [key = typeError->key(), kind = typeError->expectedKind().toUtf8()] {
            return QCoreApplication::translate("ErrorPage", "出错：参数 %1 的类型错误，应为%2")
                .arg(key, QCoreApplication::translate("ParamReader", kind.constData()));
        };
    }
    return describing(error.toString());
}

ErrorPage::MessageText ErrorPage::describing(QString what)
{
    return [what = std::move(what)] { return QCoreApplication::translate("ErrorPage", "出错：%1").arg(what); };
}

ErrorPage::MessageText ErrorPage::failure(const char *sourceText)
{
    // Only the pointer is captured, so sourceText must outlive the page, as a string literal does.
    return [sourceText] {
        return QCoreApplication::translate("ErrorPage", "出错：%1")
            .arg(QCoreApplication::translate("ErrorPage", sourceText));
    };
}

} // namespace plivet
