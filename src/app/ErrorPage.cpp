#include "app/ErrorPage.h"

#include "app/ParamReader.h"

namespace plivet {

QString ErrorPage::messageFor(const PlivetError &error)
{
    if (const auto *typeError = dynamic_cast<const ParamTypeError *>(&error))
        return u"出错：参数 %1 的类型错误，应为%2"_qs.arg(typeError->key(), typeError->expectedKind());
    return u"出错："_qs + error.toString();
}

} // namespace plivet
