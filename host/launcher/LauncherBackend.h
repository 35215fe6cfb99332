#pragma once

#include <QLocale>
#include <QObject>
#include <QVariantList>

namespace plivethost {

class DesktopHost;

// The launcher's entries: one per route, with the sample parameters the host passes. Its own
// texts are in the language the module's screens show for `locale` (English, Traditional
// Chinese, else the Chinese of the sources), and it mirrors where the locale writes right to left.
class LauncherBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
    Q_PROPERTY(QString heading MEMBER m_heading CONSTANT)
    Q_PROPERTY(QString hint MEMBER m_hint CONSTANT)
    Q_PROPERTY(bool rightToLeft MEMBER m_rightToLeft CONSTANT)
public:
    LauncherBackend(DesktopHost *host, QString apiBase, const QLocale &locale, QObject *parent = nullptr);

    [[nodiscard]] QVariantList entries() const { return m_entries; }
    Q_INVOKABLE void open(int index);

private:
    DesktopHost *m_host;
    QVariantList m_entries;
    QString m_heading;
    QString m_hint;
    bool m_rightToLeft = false;
};

} // namespace plivethost
