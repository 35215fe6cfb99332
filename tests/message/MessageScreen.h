#pragma once

#include "tests/support/WindowHost.h"
#include "message/home/MessageHomePage.h"

#include <QStringList>

namespace plivet::test {

// One opened message page: its state, its control, the parts of the screen the tests read,
// and what the state told the control, each with the number of rows at that moment.
struct MessageScreen
{
    using Report = message::MessageHomePageState::PullReport;

    PageContainer *container = nullptr;
    QQuickWindow *window = nullptr;
    message::MessageHomePageState *state = nullptr;
    QQuickItem *list = nullptr;
    QQuickItem *header = nullptr;
    QQuickItem *footer = nullptr;
    QList<std::pair<Report, qsizetype>> reports;
    QStringList headerTexts; // every header text the control showed, in order

    bool open(WindowHost &host, const Params &params);
    [[nodiscard]] RefreshController *controller() const { return state->pullController(); }

    // Header and footer at rest (the footer may hold "没有更多数据了" or a failure) and the
    // list not moving.
    [[nodiscard]] bool settled() const;
    // Runs until `count` reports have come and the screen has settled.
    bool waitForReports(qsizetype count, int timeoutMs = 20000) const; // generous: sanitizer builds on a busy machine

    // The list scrolled to its top, then pulled down far enough; the list scrolled to its end,
    // then a finger pulls it up by 300 px and lets go.
    void pullDown() const;
    void pullUp() const;
    // A finger drags the list by `dy` (negative: up) and lets go.
    void drag(int dy) const;
    void scrollTo(const char *position, const char *reached) const;

    // The rows' titles as the list model holds them.
    [[nodiscard]] QStringList rowTitles() const;
    [[nodiscard]] QString footerText() const;
};

// The base address and Cookie of NetUtil's shared settings, with short time-outs.
void aimNetUtil(const QString &address, const std::optional<QString> &cookie);

} // namespace plivet::test
