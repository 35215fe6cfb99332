/*
 * Plays a list of text steps against the host's front window, one after another. readScript turns
 * a file or standard input into lines, start launches the run coroutine, and run awaits runStep
 * for each line, which splits off the command word and either acts at once or awaits a helper. A
 * failed step is recorded and printed but does not end the run, and the outcome is emitted once,
 * after the last step. The event loop carries on while a step waits, so windows, the host and the
 * driver itself may go away between two steps or two polls.
 */
#include "host/driver/ScriptDriver.h"

#include "host/DesktopHost.h"
#include "host/HostOptions.h"
#include "host/KeyboardStandIn.h"
#include "host/driver/AccessibleItems.h"
#include "host/driver/ItemInspector.h"

#include "common/async/Unhandled.h"

#include <plivet/HostEnvironment.h>
#include <plivet/Lifecycle.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QTextStream>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <cstdio>

namespace plivethost {

using namespace std::chrono_literals;

namespace {

// Splits "WORD REST" at the first blank; REST keeps its blanks.
std::pair<QString, QString> head(const QString &line)
{
    // A line without a blank is all command: "close" gives "close" and an empty rest. "tap-text My
    // page" gives "tap-text" and "My page".
    const qsizetype blank = line.indexOf(u' ');
    if (blank < 0)
        return {line, QString()};
    return {line.left(blank), line.mid(blank + 1)};
}

// Splits "TEXT MS" at the last blank.
bool textAndNumber(const QString &rest, QString *text, int *number)
{
    // Searching from the end lets the text hold blanks itself: "Save draft 2000" gives "Save
    // draft" and 2000. Without a blank the outputs stay untouched, so callers look at the return
    // value first.
    const qsizetype blank = rest.lastIndexOf(u' ');
    if (blank < 0)
        return false;
    bool ok = false;
    *number = rest.mid(blank + 1).toInt(&ok);
    *text = rest.left(blank);
    return ok && *number >= 0;
}

// A step is one line, so a line break in typed text is written as a backslash and an n, and
// becomes a real one here.
QString unescapeNewlines(QString text)
{
    return text.replace(u"\\n"_qs, u"\n"_qs);
}

// As a keyboard types: inserted at the cursor.
void typeInto(QQuickItem *input, const QString &text)
{
    // Property and method are reached by name, so the input's C++ class need not be known here.
    const int cursor = input->property("cursorPosition").toInt();
    QMetaObject::invokeMethod(input, "insert", Q_ARG(int, cursor), Q_ARG(QString, text));
}

// What an input method sends while a word is being composed: shown, underlined, not yet part
// of the input's text.
void composeIn(QQuickItem *input, const QString &word)
{
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    // The format covers the whole word and the cursor stands behind it: for three characters,
    // underline from 0 over 3 and cursor at 3. A cursor length of 1 keeps it visible, 0 would hide
    // it.
    QInputMethodEvent event(word, {{QInputMethodEvent::TextFormat, 0, int(word.size()), underline},
                                   {QInputMethodEvent::Cursor, int(word.size()), 1, {}}});
    QCoreApplication::sendEvent(input, &event);
}

} // namespace

// Nothing runs until start is called. The host is not owned: the guarded pointer turns null when
// it is destroyed, so each use tests it.
ScriptDriver::ScriptDriver(DesktopHost *host, QStringList lines, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_lines(std::move(lines))
{
}

// An empty optional means the source could not be opened. A script of only blank and # lines is an
// empty list instead, which runs and ends with every expectation held.
std::optional<QStringList> ScriptDriver::readScript(const QString &fileOrDash)
{
    QFile file;
    bool opened = false;
    if (fileOrDash == u"-"_qs)
        opened = file.open(stdin, QIODevice::ReadOnly | QIODevice::Text);
    else {
        file.setFileName(fileOrDash);
        opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    }
    if (!opened)
        return std::nullopt;
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        QString line = in.readLine();
        // A carriage return left at the end would become part of the last word, and "close" would
        // no longer match its command.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        // Kept untrimmed, since blanks can belong to a step's text. A line that begins with a
        // blank therefore has an empty command word and fails as an unknown step.
        lines << line;
    }
    return lines;
}

// QCoro tasks start eagerly: the steps up to the first real suspension run inside this call, and a
// script that never waits emits finished before it returns. Connect to the signal first.
void ScriptDriver::start()
{
    plivet::runDetached(u"host script"_qs, run());
}

// Asked anew for each use instead of stored, because steps open and close windows.
QQuickWindow *ScriptDriver::front() const
{
    return m_host ? m_host->frontWindow() : nullptr;
}

// Only records and prints; run reads m_failures after the last step, so one run reports all
// failures. The two-argument arg fills both places in one pass, so a "%2" within the script line
// stays as it is.
void ScriptDriver::fail(const QString &line, const QString &why)
{
    m_failures << line;
    hostLine(u"host: FAILED %1 (%2)"_qs.arg(line, why));
}

QCoro::Task<> ScriptDriver::run()
{
    QPointer<ScriptDriver> self(this);
    // A copy in the coroutine's frame, so the loop's references stay valid even if the driver is
    // destroyed during a step.
    const QStringList lines = m_lines;
    for (const QString &line : lines) {
        co_await runStep(line);
        // The step may have outlasted the driver; neither its members nor its signal may be
        // touched then.
        if (!self)
            co_return;
    }
    Q_EMIT finished(m_failures.isEmpty());
}

void ScriptDriver::tapAt(QPointF pos)
{
    QQuickWindow *window = front();
    if (!window)
        return;
    QTest::mouseClick(window, Qt::LeftButton, {}, pos.toPoint());
}

// The condition is tested before the first sleep, so one that already holds passes even with 0 ms.
// With 60 ms the tests fall at about 0, 25, 50 and 75 ms, and only the last one gives up. `holds`
// is a reference and must live in the awaiting caller's frame.
QCoro::Task<bool> ScriptDriver::pollUntil(const std::function<bool()> &holds, int ms)
{
    QPointer<ScriptDriver> self(this);
    QElapsedTimer timer;
    timer.start();
    while (!holds()) {
        if (timer.elapsed() >= ms)
            co_return false;
        co_await QCoro::sleepFor(25ms);
        // Tested before `holds` runs again, because the callers' conditions capture the driver.
        if (!self)
            co_return true; // the host has gone: nothing left to hold or fail
    }
    co_return true;
}

QCoro::Task<> ScriptDriver::waitText(QString text, int ms)
{
    // Named checks, not temporaries: GCC 12 mishandled a temporary passed into a coroutine inside
    // a co_await expression (its captured text was freed twice).
    const std::function<bool()> shown = [this, text] { return ItemInspector(front()).topmostWithText(text) != nullptr; };
    // pollUntil also answers true when the driver is gone, so the failure branch, which uses
    // members, is entered only while it lives.
    if (!co_await pollUntil(shown, ms))
        fail(u"wait-text %1 %2"_qs.arg(text).arg(ms), u"not shown in time"_qs);
}

QCoro::Task<> ScriptDriver::waitAnnounced(QString text, int ms)
{
    // Matches a whole announcement, not a part of one.
    const std::function<bool()> announced = [this, text] { return accessible::announcements(front()).contains(text); };
    if (!co_await pollUntil(announced, ms))
        fail(u"wait-announced %1 %2"_qs.arg(text).arg(ms),
             u"announced instead: "_qs + accessible::announcements(front()).join(u" / "_qs));
}

QCoro::Task<> ScriptDriver::waitPictures(int count, int ms)
{
    // Shown pictures (images with a source) and how many of them are read and ready to draw
    // (QQuickImageBase::Ready); an image still loading, or one that failed, is not.
    const auto pictures = [this] {
        std::pair<int, int> shownAndReady{0, 0};
        for (const ItemInspector::Shown &shown : ItemInspector(front()).shownItems()) {
            if (shown.kind != ItemInspector::Kind::Image)
                continue;
            ++shownAndReady.first;
            if (shown.item->property("status").toInt() == 1)
                ++shownAndReady.second;
        }
        return shownAndReady;
    };
    const std::function<bool()> loaded = [pictures, count] {
        const auto [shown, ready] = pictures();
        // At least `count` pictures, and none of the shown ones may still be loading: with a count
        // of 2, three shown and two ready keeps waiting, three of three passes. A count of 0
        // passes at once when no picture is shown.
        return shown >= count && ready == shown;
    };
    if (!co_await pollUntil(loaded, ms)) {
        const auto [shown, ready] = pictures();
        fail(u"wait-pictures %1 %2"_qs.arg(count).arg(ms), u"%1 shown, %2 of them loaded"_qs.arg(shown).arg(ready));
    }
}

QCoro::Task<> ScriptDriver::waitChecked(int count, int ms)
{
    // The checked elements as a screen reader reads them, each once however many of its
    // items are shown (a picture cell is its picture, its mark and its tap area).
    const auto checked = [this] {
        QSet<const QObject *> elements;
        for (const ItemInspector::Shown &shown : ItemInspector(front()).shownItems()) {
            const QAccessibleInterface *element = accessible::owner(shown.item);
            if (element && element->state().checkable && element->state().checked)
                elements.insert(element->object());
        }
        return int(elements.size());
    };
    // Exactly `count`, unlike the pictures: a count of 1 does not hold while two are checked, and
    // 0 waits until nothing is checked.
    const std::function<bool()> reached = [checked, count] { return checked() == count; };
    if (!co_await pollUntil(reached, ms))
        fail(u"wait-checked %1 %2"_qs.arg(count).arg(ms), u"%1 checked"_qs.arg(checked()));
}

QCoro::Task<> ScriptDriver::waitClosed(int ms)
{
    // A host that is gone has no open pages, so it counts as closed.
    const std::function<bool()> closed = [this] { return !m_host || m_host->openWindowCount() == 0; };
    if (!co_await pollUntil(closed, ms))
        fail(u"wait-closed %1"_qs.arg(ms), u"%1 pages still open"_qs.arg(m_host ? m_host->openWindowCount() : 0));
}

QCoro::Task<> ScriptDriver::drag(QPointF from, QPointF to, int ms)
{
    QPointer<ScriptDriver> self(this);
    // Taken once, so the whole gesture goes to the window it began in, and guarded because that
    // window can close during the drag.
    QPointer<QQuickWindow> window = front();
    if (!window)
        co_return;
    constexpr int kStepMs = 16;
    // 300 ms gives 18 moves about 16 ms apart. Very short times still give two moves, so 0 ms
    // takes about 32 ms.
    const int steps = std::max(2, ms / kStepMs);
    QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= steps; ++i) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(kStepMs));
        if (!self || !window)
            co_return;
        // `i` starts at 1, so the first move already leaves the start and the last one lands on
        // `to`: from x 0 to 100 in four steps gives 25, 50, 75, 100.
        const QPointF p = from + (to - from) * (qreal(i) / steps);
        QTest::mouseMove(window, p.toPoint());
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint());
}

// `line` is taken by value because the coroutine outlives the call that starts it. `co_return
// fail(...)` ends this step only; run goes on with the next.
QCoro::Task<> ScriptDriver::runStep(QString line)
{
    const auto [command, rest] = head(line);
    if (command == u"wait"_qs) {
        bool ok = false;
        const int ms = rest.toInt(&ok);
        if (!ok || ms < 0)
            co_return fail(line, u"wait takes milliseconds"_qs);
        co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
    } else if (command == u"wait-text"_qs || command == u"wait-announced"_qs) {
        QString text;
        int ms = 0;
        if (!textAndNumber(rest, &text, &ms))
            co_return fail(line, command + u" takes TEXT MS"_qs);
        if (command == u"wait-text"_qs)
            co_await waitText(text, ms);
        else
            co_await waitAnnounced(text, ms);
    } else if (command == u"wait-pictures"_qs || command == u"wait-checked"_qs) {
        const QStringList n = rest.split(u' ', Qt::SkipEmptyParts);
        bool countOk = false;
        bool msOk = false;
        // value() gives an empty string for a missing word, so toInt reports it as no number
        // instead of reading past the end. The size test below catches extra words.
        const int count = n.value(0).toInt(&countOk);
        const int ms = n.value(1).toInt(&msOk);
        if (n.size() != 2 || !countOk || !msOk || count < 0 || ms < 0)
            co_return fail(line, command + u" takes COUNT MS"_qs);
        if (command == u"wait-pictures"_qs)
            co_await waitPictures(count, ms);
        else
            co_await waitChecked(count, ms);
    } else if (command == u"wait-closed"_qs) {
        bool ok = false;
        const int ms = rest.toInt(&ok);
        if (!ok || ms < 0)
            co_return fail(line, u"wait-closed takes milliseconds"_qs);
        co_await waitClosed(ms);
    } else if (command == u"tap-text"_qs) {
        QQuickItem *item = ItemInspector(front()).topmostWithText(rest);
        if (!item)
            co_return fail(line, u"no visible item shows this text"_qs);
        // The middle is in the item's own coordinates and has to be mapped: an unscaled item of 80
        // by 20 at (10, 100) in the window is tapped at (50, 110).
        tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    } else if (command == u"tap"_qs) {
        const QStringList xy = rest.split(u' ', Qt::SkipEmptyParts);
        if (xy.size() != 2)
            co_return fail(line, u"tap takes X Y"_qs);
        tapAt(QPointF(xy[0].toDouble(), xy[1].toDouble()));
    } else if (command == u"drag"_qs) {
        const QStringList n = rest.split(u' ', Qt::SkipEmptyParts);
        if (n.size() != 5)
            co_return fail(line, u"drag takes X1 Y1 X2 Y2 MS"_qs);
        co_await drag(QPointF(n[0].toDouble(), n[1].toDouble()), QPointF(n[2].toDouble(), n[3].toDouble()),
                      n[4].toInt());
    } else if (command == u"type-hint"_qs || command == u"preedit"_qs) {
        // A hint with blanks is written in double quotes: type-hint "Your feedback" TEXT.
        const auto [hint, text] = rest.startsWith(u'"') && rest.indexOf(u'"', 1) > 0
            ? std::pair(rest.mid(1, rest.indexOf(u'"', 1) - 1), rest.mid(rest.indexOf(u'"', 1) + 1).trimmed())
            : head(rest);
        // Without a closed pair of quotes the first blank ends the hint. Text after a quoted hint
        // is trimmed, text after a plain one keeps its blanks.
        QQuickItem *input = ItemInspector(front()).inputWithHint(hint);
        if (!input)
            co_return fail(line, u"no visible input with this hint"_qs);
        input->forceActiveFocus();
        if (command == u"type-hint"_qs)
            typeInto(input, unescapeNewlines(text));
        else
            composeIn(input, unescapeNewlines(text));
    } else if (command == u"action"_qs) {
        // What a screen reader's action menu does: the named action of the element offering it.
        QAccessibleInterface *element = accessible::offeringAction(front(), rest);
        if (!element)
            co_return fail(line, u"no element offers this action"_qs);
        element->actionInterface()->doAction(rest);
    } else if (command == u"close"_qs) {
        if (m_host)
            m_host->closeFront();
    } else if (command == u"back"_qs) {
        // The system back gesture, forwarded as a phone's host does.
        const QString id = m_host ? m_host->frontId() : QString();
        // The answer is only printed: a refused back does not fail the step, and nothing is closed
        // here.
        const plivet::BackResult result = plivet::handleBack(id);
        hostLine(u"host: back %1 %2"_qs.arg(id, result == plivet::BackResult::Handled ? u"handled"_qs
                                                : result == plivet::BackResult::WillClose ? u"will-close"_qs
                                                : result == plivet::BackResult::Refused   ? u"refused"_qs
                                                                                          : u"no-such-page"_qs));
    } else if (command == u"hide"_qs || command == u"show"_qs) {
        const QString id = m_host ? m_host->frontId() : QString();
        plivet::setPageVisible(id, command == u"show"_qs);
        hostLine(u"host: %1 %2"_qs.arg(command == u"show"_qs ? u"shown"_qs : u"hidden"_qs, id));
    } else if (command == u"background"_qs || command == u"foreground"_qs) {
        plivet::setAppActive(command == u"foreground"_qs);
        hostLine(u"host: "_qs + command);
    } else if (command == u"keyboard-inset"_qs) {
        // The on-screen keyboard comes up (a height) or goes (0), as a phone's host reports it.
        bool ok = false;
        const qreal height = rest.toDouble(&ok);
        if (!ok || height < 0)
            co_return fail(line, u"keyboard-inset takes a height of 0 or more"_qs);
        plivet::setKeyboardInset(height);
        showKeyboardStandIn(front(), height);
        hostLine(u"host: keyboard inset %1"_qs.arg(height));
    } else if (command == u"locale"_qs) {
        const std::optional<QLocale> locale = localeNamed(rest);
        if (!locale)
            co_return fail(line, u"unknown locale"_qs);
        plivet::setLocale(*locale);
        hostLine(u"host: locale "_qs + locale->name());
    } else if (command == u"memory-warning"_qs) {
        plivet::notifyMemoryWarning();
        hostLine(u"host: memory warning"_qs);
    } else if (command == u"save-restore"_qs) {
        if (m_host)
            m_host->recreateFront();
    } else if (command == u"dump"_qs) {
        // One line of compact JSON for each item, in paint order. The replace handler substitutes
        // invalid UTF-8, where the default one would throw.
        for (const auto &shown : ItemInspector(front()).shownItems())
            hostLine(u"dump: "_qs + QString::fromStdString(ItemInspector::describe(shown).dump(
                                        -1, ' ', false, plivet::Json::error_handler_t::replace)));
    } else if (command == u"shot"_qs) {
        QQuickWindow *window = front();
        if (!window)
            co_return fail(line, u"no window"_qs);
        // Saving an image does not create folders, so the target's folder is made first.
        QDir().mkpath(QFileInfo(rest).absolutePath());
        if (!window->grabWindow().save(rest))
            co_return fail(line, u"cannot write the picture"_qs);
        hostLine(u"host: shot "_qs + rest);
    } else if (command == u"expect-text"_qs) {
        // Looks once, without waiting; text that takes time to appear needs a wait-text step
        // before it.
        if (!ItemInspector(front()).topmostWithText(rest))
            fail(line, u"not shown"_qs);
    } else if (command == u"expect-no-text"_qs) {
        if (ItemInspector(front()).topmostWithText(rest))
            fail(line, u"shown"_qs);
    } else {
        // A misspelled command counts as a failure, so it cannot pass unnoticed.
        fail(line, u"unknown step"_qs);
    }
}

} // namespace plivethost
