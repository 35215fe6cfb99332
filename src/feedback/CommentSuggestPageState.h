#pragma once

#include "TextInputController.h"
#include "common/json/Json.h"
#include "common/net/BaseRespR.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

namespace plivet {

class CommentSuggestPage;

// The feedback form's state: the two inputs' controllers, and sending the form. It keeps no
// mark of a request in flight: every tap on "提交" sends, and each answer is handled on its
// own, also after the page has gone (then nothing of the page is touched).
class _CommentSuggestPageState : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CommentSuggestPageState)
    QML_UNCREATABLE("Made by CommentSuggestPage")
    Q_PROPERTY(plivet::TextInputController *suggestionController READ suggestionController CONSTANT)
    Q_PROPERTY(plivet::TextInputController *contactController READ contactController CONSTANT)

public:
    explicit _CommentSuggestPageState(CommentSuggestPage *widget);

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

private:
    QCoro::Task<> _reportAnswer(QCoro::Task<BaseRespR<Json>> request);

    CommentSuggestPage *m_widget;
    QPointer<QQuickItem> m_context;
    TextInputController *m_suggestionController;
    TextInputController *m_contactController;
};

} // namespace plivet
