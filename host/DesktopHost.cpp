/*
 * Keeps a list of slots, oldest first, that ties a container id to its window, and opens and
 * releases containers through ContainerBridge. showContainer() is the one place that adds a slot.
 * A close asked for by the page or the host is animated first and drops the slot at the end, while
 * a window the user closes drops its slot at once; both signal when the list becomes empty.
 * Delayed steps run on Qt's event loop and look the slot up again by id.
 */
#include "host/DesktopHost.h"

#include "host/HostOptions.h"
#include "host/KeyboardStandIn.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"

#include <plivet/HostEnvironment.h>
#include <plivet/Lifecycle.h>
#include <plivet/Pages.h>

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimer>

namespace plivethost {

using plivet::ContainerBridge;

namespace {
constexpr int kCloseAnimationMs = 250;
}

DesktopHost::DesktopHost(QSize windowSize, std::optional<plivet::StartPageInfo> startPage, QObject *parent)
    : QObject(parent)
    , m_windowSize(windowSize)
    , m_startPage(std::move(startPage))
{
    // Ids count on from the start page's: after "7" the next one is "8". An id that is not a
    // number converts to 0, so counting then starts at "1".
    if (m_startPage)
        m_lastId = m_startPage->uniqueId.toInt();
}

DesktopHost::~DesktopHost()
{
    // Deleting a visible window emits visibleChanged, and without this flag the handler from
    // showContainer() would erase slots while the loop below walks them.
    m_shuttingDown = true;
    for (auto &slot : m_slots)
        delete slot.window;
}

QString DesktopHost::nextUniqueId()
{
    return QString::number(++m_lastId);
}

void DesktopHost::queryStartPage(std::function<void(std::optional<plivet::StartPageInfo>)> answer)
{
    // Answered on a later turn, as a native host answers over its channel.
    QTimer::singleShot(0, this, [this, answer = std::move(answer)] {
        if (m_startPage)
            hostLine(u"host: open %1 %2"_qs.arg(m_startPage->pageName, m_startPage->uniqueId));
        answer(m_startPage);
        // The answer has to open the page before it returns, because a container missing at this
        // point is taken as an unknown route.
        if (m_startPage && !ContainerBridge::instance().container(m_startPage->uniqueId)) {
            hostLine(u"host: no page for route "_qs + m_startPage->pageName);
            Q_EMIT allContainersClosed();
        }
    });
}

void DesktopHost::openRoute(const QString &pageName, const plivet::Params &params)
{
    const QString id = nextUniqueId();
    hostLine(u"host: open %1 %2"_qs.arg(pageName, id));
    if (!ContainerBridge::instance().openPage(pageName, params, id))
        hostLine(u"host: no page for route "_qs + pageName);
}

void DesktopHost::showContainer(QQuickItem *container, const QString &uniqueId, const QString &pageName)
{
    auto *window = new QQuickWindow;
    window->setTitle(u"plivet-host — "_qs + pageName);
    window->setColor(Qt::white);
    window->resize(m_windowSize);
    container->setParentItem(window->contentItem());
    container->setSize(window->contentItem()->size());
    connect(window->contentItem(), &QQuickItem::widthChanged, container,
            [container, window] { container->setWidth(window->contentItem()->width()); });
    connect(window->contentItem(), &QQuickItem::heightChanged, container,
            [container, window] { container->setHeight(window->contentItem()->height()); });
    showKeyboardStandIn(window, plivet::keyboardInset());
    const QString id = uniqueId;
    // A user closing the desktop window is the host closing the container.
    connect(window, &QWindow::visibleChanged, this, [this, id](bool visible) {
        // The signal also comes with true from show(), and with false when a close already under
        // way takes the window down; neither is a user's close.
        if (Slot *slot = slotFor(id); slot && !visible && !slot->closing && !m_shuttingDown) {
            hostLine(u"host: close %1 result=null"_qs.arg(id));
            slot->closing = true;
            ContainerBridge::instance().releaseContainer(id);
            // Deferred, because this runs inside a signal of the very window being deleted.
            slot->window->deleteLater();
            m_slots.erase(m_slots.begin() + (slot - m_slots.data()));
            if (m_slots.empty())
                Q_EMIT allContainersClosed();
        }
    });
    m_slots.push_back({id, window, false});
    window->show();
}

DesktopHost::Slot *DesktopHost::slotFor(const QString &uniqueId)
{
    for (auto &slot : m_slots) {
        if (slot.uniqueId == uniqueId)
            return &slot;
    }
    return nullptr;
}

void DesktopHost::closeContainer(const QString &uniqueId, const QString &, const plivet::Params &,
                                 const std::optional<QString> &result)
{
    Slot *slot = slotFor(uniqueId);
    if (!slot || slot->closing)
        return; // a second request while the first one animates changes nothing
    QString resultText = u"null"_qs;
    // Dumped as JSON so that a result holding the word null prints in quotes and differs from no
    // result at all.
    if (result)
        resultText = QString::fromStdString(plivet::Json(result->toStdString()).dump());
    hostLine(u"host: close %1 result=%2"_qs.arg(uniqueId, resultText));
    animateClose(*slot);
}

void DesktopHost::setContainerTitle(const QString &uniqueId, const QString &title)
{
    Slot *slot = slotFor(uniqueId);
    if (!slot || !slot->window || slot->window->title() == title)
        return;
    slot->window->setTitle(title);
    hostLine(u"host: title %1 %2"_qs.arg(uniqueId, title));
}

void DesktopHost::closeFront()
{
    // Newest first, passing over those already closing: with 1, 2 and 3 open, two quick calls
    // close 3 and then 2.
    for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it) {
        if (!it->closing) {
            hostLine(u"host: close %1 result=null"_qs.arg(it->uniqueId));
            animateClose(*it);
            return;
        }
    }
}

QString DesktopHost::frontId() const
{
    for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it) {
        if (!it->closing)
            return it->uniqueId;
    }
    return {};
}

void DesktopHost::recreateFront()
{
    const QString id = frontId();
    const plivet::PageContainer *container = ContainerBridge::instance().container(id);
    if (!container)
        return;
    // Name, parameters and state are copied out before the release, since the container must not
    // be read after it.
    const QString pageName = container->pageName();
    const plivet::Params params = container->params();
    const QByteArray state = plivet::savePageState(id);
    hostLine(u"host: recreate %1 %2 (%3 bytes of state)"_qs.arg(pageName, id).arg(state.size()));
    Slot *slot = slotFor(id);
    slot->closing = true; // its window going is not a user's close
    QPointer<QQuickWindow> window = slot->window;
    plivet::releaseContainer(id);
    // The old slot goes before the reopen, because showContainer() adds a new one under the same
    // id and slotFor() returns the first match. The list may be empty for a moment here, but
    // allContainersClosed is not emitted.
    m_slots.erase(m_slots.begin() + (slot - m_slots.data()));
    delete window.data();
    if (!plivet::openPage(pageName, params, id, state))
        hostLine(u"host: no page for route "_qs + pageName);
}

void DesktopHost::animateClose(Slot &slot)
{
    // The slot stays in the list until finish runs, marked so that a second close is ignored while
    // its window still counts as on screen.
    slot.closing = true;
    plivet::PageContainer *container = ContainerBridge::instance().container(slot.uniqueId);
    const QString id = slot.uniqueId;
    // Captures the id, not the slot: other opens and closes may move the slots during the
    // animation.
    auto finish = [this, id] {
        ContainerBridge::instance().releaseContainer(id);
        if (Slot *s = slotFor(id)) {
            if (s->window)
                s->window->deleteLater();
            m_slots.erase(m_slots.begin() + (s - m_slots.data()));
        }
        if (m_slots.empty())
            Q_EMIT allContainersClosed();
    };
    if (!container) {
        // With nothing to animate, the slot still goes on a later turn, so the caller's slot or
        // iterator stays valid until it returns.
        QTimer::singleShot(0, this, finish);
        return;
    }
    // Slide down and fade, as a phone's container does when it is popped.
    auto *group = new QParallelAnimationGroup(container);
    auto *fade = new QPropertyAnimation(container, "opacity", group);
    fade->setDuration(kCloseAnimationMs);
    fade->setEndValue(0.0);
    auto *slide = new QPropertyAnimation(container, "y", group);
    slide->setDuration(kCloseAnimationMs);
    // A container 640 pixels high ends at y = 96.
    slide->setEndValue(container->height() * 0.15);
    slide->setEasingCurve(QEasingCurve::InCubic);
    connect(group, &QAbstractAnimation::finished, this, finish);
    group->start();
}

QQuickWindow *DesktopHost::frontWindow() const
{
    for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it) {
        if (it->window)
            return it->window;
    }
    for (auto it = m_ownWindows.rbegin(); it != m_ownWindows.rend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

void DesktopHost::addOwnWindow(QQuickWindow *window)
{
    m_ownWindows.emplace_back(window);
}

int DesktopHost::openWindowCount() const
{
    return int(m_slots.size());
}

} // namespace plivethost
