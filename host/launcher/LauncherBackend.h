#pragma once

#include <QObject>
#include <QVariantList>

namespace plivethost {

class DesktopHost;

// The launcher's entries: one per route, with the sample parameters the host passes.
class LauncherBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
public:
    LauncherBackend(DesktopHost *host, QString apiBase, QObject *parent = nullptr);

    [[nodiscard]] QVariantList entries() const { return m_entries; }
    Q_INVOKABLE void open(int index);

private:
    DesktopHost *m_host;
    QVariantList m_entries;
};

} // namespace plivethost
