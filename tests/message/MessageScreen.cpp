/*
 * Drives one opened message page for the tests: open() finds the page's state and controls, the
 * gesture methods act on its list, and settled() and waitForReports() tell when the outcome can be
 * read. open() must have returned true first, because the other methods use the pointers it sets
 * without checking them. aimNetUtil() stands apart and gives the shared NetUtil its address,
 * Cookie and time-outs.
 */
#include "tests/message/MessageScreen.h"

#include "tests/support/TestSupport.h"
#include "bridge/PageContainer.h"
#include "common/net/NetUtil.h"

namespace plivet::test {

bool MessageScreen::open(WindowHost &host, const Params &params)
{
    container = host.open(u"message_home"_qs, params);
    auto *page = container ? qobject_cast<MessageHomePage *>(container->page()) : nullptr;
    if (!page)
        return false;
    state = page->state();
    window = &host.window;
    controller()->setCompletedDuration(50);
    // Both connections write into this object, so it must neither move nor go away while the page
    // can still emit. With the state as context they end when it does.
    QObject::connect(state, &message::MessageHomePageState::pullReported, state,
                     [this](Report report) { reports.append({report, state->dataList().size()}); });
    QObject::connect(controller(), &RefreshController::headerStateChanged, state,
                     [this] { headerTexts << controller()->headerText(); });
    list = container->findChild<QQuickItem *>(u"message-list"_qs);
    header = container->findChild<QQuickItem *>(u"pullHeader"_qs);
    footer = container->findChild<QQuickItem *>(u"pullFooter"_qs);
    return list && header && footer;
}

bool MessageScreen::settled() const
{
    using Footer = RefreshController::FooterState;
    const Footer footerState = controller()->footerState();
    // An idle header must also be hidden, and an armed footer counts as busy just like a loading
    // one.
    return controller()->headerState() == RefreshController::HeaderState::Idle && !header->isVisible()
        && footerState != Footer::Loading && footerState != Footer::Armed && !list->property("moving").toBool();
}

bool MessageScreen::waitForReports(qsizetype count, int timeoutMs) const
{
    // The count is a total, as nothing here clears the reports: once one pull has been reported,
    // waiting for the next needs a count of 2.
    return waitUntil([&] { return reports.size() >= count && settled(); }, timeoutMs);
}

void MessageScreen::pullDown() const
{
    // What the control's QML forwards for a finger pulling past the top (the drag itself is
    // the pull-to-refresh tests' subject).
    scrollTo("positionViewAtBeginning", "atYBeginning");
    controller()->dragStarted();
    controller()->setOverscroll(RefreshController::defaultHeaderTrigger + 20, 0);
    controller()->dragReleased();
}

void MessageScreen::pullUp() const
{
    scrollTo("positionViewAtEnd", "atYEnd");
    drag(-300);
}

void MessageScreen::scrollTo(const char *position, const char *reached) const
{
    // Rows measured on the way change the list's estimated length: position again until the
    // list stays at that end. Positioning stops short of the room that the control holds open
    // for the header or footer ("没有更多数据了", a failure), which the list's ends include:
    // go on to the very end, as a flick would.
    const bool toEnd = qstrcmp(reached, "atYEnd") == 0;
    waitUntil([&] {
        if (list->property("moving").toBool())
            return false;
        QMetaObject::invokeMethod(list, position);
        processEvents();
        if (!list->property(reached).toBool()) {
            // With originY 0, contentHeight 1000, bottomMargin 50 and height 600 the end lies at
            // contentY 450; at the top a topMargin of 40 gives -40.
            const qreal origin = list->property("originY").toReal();
            const qreal edge = toEnd ? origin + list->property("contentHeight").toReal()
                    + list->property("bottomMargin").toReal() - list->height()
                                     : origin - list->property("topMargin").toReal();
            list->setProperty("contentY", edge);
        }
        return list->property(reached).toBool();
    });
}

void MessageScreen::drag(int dy) const
{
    // An upward drag starts low and a downward one high, to leave room: -300 runs from y 560 to
    // 260.
    const QPoint from(180, dy > 0 ? 160 : 560);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Multiplying before dividing keeps short drags moving: dy 20 at step 15 gives 10, where 20 /
    // 30 alone would be 0.
    for (int i = 1; i <= 30; ++i)
        QTest::mouseMove(window, from + QPoint(0, dy * i / 30), 16);
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, dy), 16);
}

QStringList MessageScreen::rowTitles() const
{
    QStringList titles;
    const MessageListModel *rows = state->rows();
    for (int i = 0; i < rows->rowCount(); ++i)
        titles << rows->row(i).title + u'|' + rows->row(i).text;
    return titles;
}

QString MessageScreen::footerText() const
{
    const QQuickItem *text = container->findChild<QQuickItem *>(u"pullFooterText"_qs);
    return text && footer->isVisible() ? text->property("text").toString() : QString();
}

void aimNetUtil(const QString &address, const std::optional<QString> &cookie)
{
    using namespace std::chrono_literals;
    HttpConfig config;
    config.options.baseUrl = address + u'/';
    config.options.connectTimeout = 2000ms;
    config.options.receiveTimeout = 600ms;
    // Without a cookie the key stays and holds a JSON null; an empty string stays an empty string.
    config.nativeCookie = Json{{"Cookie", cookie ? Json(toStd(*cookie)) : Json()}};
    NetUtil::instance().setConfig(config);
}

} // namespace plivet::test
