/*
 * Reports failures that no caller is left to receive. runDetached() wraps a task in a coroutine
 * that awaits it and hands whatever escapes to reportUnhandled(), which writes one warning line.
 * codeName() cuts a function signature down to the name.
 */
#include "common/async/Unhandled.h"

#include "common/async/Errors.h"
#include "common/console/Diagnostics.h"

namespace plivet {

namespace {

// The parameters are values, not references, because the frame outlives the call that started it.
QCoro::Task<> awaitReporting(QString what, QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        reportUnhandled(what, std::current_exception());
    }
}

} // namespace

void reportUnhandled(const QString &what, const std::exception_ptr &error)
{
    Diagnostics::warn(lcAsync(), u"UNHANDLED %1: %2"_qs.arg(what, errorText(error)));
}

QString codeName(const std::source_location &where)
{
    // g++ writes e.g. "void plivet::AlbumModel::initScanImages(QQuickItem*)"; a lambda's
    // enclosing function comes first, so the first "(" at nesting depth 0 ends the name.
    const QString signature = QString::fromUtf8(where.function_name());
    // Spaces and parentheses inside template arguments are skipped while depth is above 0, so they
    // neither move the name's start nor end it.
    int depth = 0;
    qsizetype nameStart = 0;
    for (qsizetype i = 0; i < signature.size(); ++i) {
        const QChar c = signature[i];
        if (c == u'<')
            ++depth;
        else if (c == u'>')
            --depth;
        else if (depth == 0 && c == u' ')
            nameStart = i + 1;
        else if (depth == 0 && c == u'(')
            return signature.mid(nameStart, i - nameStart);
    }
    return signature;
}

void runDetached(QString what, QCoro::Task<> task)
{
    awaitReporting(std::move(what), std::move(task));
}

} // namespace plivet
