#pragma once

#include "feedback/TextInputController.h"
#include "common/async/AsyncGuard.h"
#include "common/json/Json.h"
#include "common/net/BaseRespR.h"
#include "common/net/PageLogin.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace plivet {
struct CommentSuggestPage;
}

namespace plivet::feedback {

// The feedback form's state: the two inputs' controllers, and sending the form. It keeps no
// mark of a request in flight: every tap on "提交" sends, and each answer is handled on its
// own, also after the page has gone (then nothing of the page is touched).
class CommentSuggestPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CommentSuggest")
    Q_PROPERTY(plivet::TextInputController *suggestionController READ suggestionController CONSTANT)
    Q_PROPERTY(plivet::TextInputController *contactController READ contactController CONSTANT)

public:
    CommentSuggestPageState(const CommentSuggestPage &widget, QObject *parent);

    // `context` is the page's root item: toasts and closing start from it.
    void initState(QQuickItem *context);

    [[nodiscard]] TextInputController *suggestionController() const { return m_suggestionController; }
    [[nodiscard]] TextInputController *contactController() const { return m_contactController; }

    // The submit button.
    Q_INVOKABLE void confirmClick();
    // The back control: closes the page; nothing is sent.
    Q_INVOKABLE void back();

    // Sends the form through the shared NetUtil; returns at once, the answer arrives later.
    void confimSuggestInfo();
    // The page closes: the form's Cookie leaves the shared settings (unless another page
    // wrote it since).
    void releaseLogin();

private:
    void _showAnswer(const BaseRespR<Json> &answer);

    const CommentSuggestPage &m_widget;
    QPointer<QQuickItem> m_context;
    TextInputController *m_suggestionController;
    TextInputController *m_contactController;
    PageLogin m_login; // of the last submit
    AsyncGuard m_guard;
};

} // namespace plivet::feedback
