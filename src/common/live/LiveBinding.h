#pragma once

#include "common/live/LiveData.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace plivet {

// The stream-driven builder's QML side: starts from a LiveData's current value and re-emits
// every value that arrives on its stream, so the QML that reads `value` redraws on each
// notifyView. It is the LiveData's one listener.
class LiveBinding : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view models")
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY valueChanged)
    Q_PROPERTY(int revision READ revision NOTIFY valueChanged)

public:
    template<class T>
    static LiveBinding *bind(const LiveData<T> &live, std::function<QVariant(const T &)> toVariant, QObject *parent)
    {
        auto *binding = new LiveBinding(parent);
        auto convert = [toVariant](const std::optional<T> &v) { return v ? toVariant(*v) : QVariant(); };
        binding->m_value = convert(live.value());
        binding->m_hasValue = live.value().has_value();
        live.stream().listen(
            [binding, convert](std::optional<T> v) { binding->publish(convert(v), v.has_value()); }, {}, {}, binding);
        return binding;
    }

    [[nodiscard]] QVariant value() const { return m_value; }
    [[nodiscard]] bool hasValue() const { return m_hasValue; }
    // Counts the values received, so QML can redraw even when a value repeats.
    [[nodiscard]] int revision() const { return m_revision; }

Q_SIGNALS:
    void valueChanged();

private:
    explicit LiveBinding(QObject *parent) : QObject(parent) {}
    void publish(QVariant value, bool hasValue)
    {
        m_value = std::move(value);
        m_hasValue = hasValue;
        ++m_revision;
        Q_EMIT valueChanged();
    }

    QVariant m_value;
    bool m_hasValue = false;
    int m_revision = 0;
};

} // namespace plivet
