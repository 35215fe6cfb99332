#pragma once

#include "common/live/LiveBinding.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace plivet {

class ReputationsModel;

// The reputation page's state: starts and disposes the page's model, gives the view the body
// to draw from the model's `prestigeLive`, and takes the back tap.
class ReputationsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the reputation page")
    // The stream-driven builder of the body: no value = loading; else a map made by
    // prestige::body::reputationsBody.
    Q_PROPERTY(plivet::LiveBinding *prestige READ prestige CONSTANT)

public:
    ReputationsState(ReputationsModel *model, QObject *parent);

    [[nodiscard]] LiveBinding *prestige() const { return m_prestige; }

    // `context` is the page's root item: toasts and closing start from it.
    void initState(QQuickItem *context);
    void dispose();

    // The back control: asks the host to close this page's container.
    Q_INVOKABLE void back() const;

private:
    ReputationsModel *m_model;
    LiveBinding *m_prestige;
    QPointer<QQuickItem> m_context;
};

} // namespace plivet
