#pragma once

#include "CommentSuggestPageState.h"
#include "common/json/Json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// The feedback form: its title and the host's map, and the state that sends the form.
class CommentSuggestPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CommentSuggest")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(plivet::_CommentSuggestPageState *state READ state CONSTANT)

public:
    CommentSuggestPage(QString title, Params params, QObject *parent = nullptr);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] const Params &params() const { return m_params; }
    [[nodiscard]] _CommentSuggestPageState *state() const { return m_state; }

private:
    QString m_title;
    Params m_params;
    _CommentSuggestPageState *m_state;
};

} // namespace plivet
