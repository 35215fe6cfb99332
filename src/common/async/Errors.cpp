/*
 * Turns a stored exception into text by rethrowing it and letting the handlers, from most specific
 * to least, choose the wording.
 */
#include "common/async/Errors.h"

namespace plivet {

QString errorText(const std::exception_ptr &error)
{
    if (!error)
        return u"null"_qs;
    try {
        std::rethrow_exception(error);
    } catch (const PlivetError &e) {
        return e.toString();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"unknown error"_qs;
    }
}

} // namespace plivet
