#pragma once

#include "common/json/Json.h"

#include <plivet/HostEnvironment.h>

#include <QLocale>
#include <QSize>
#include <QString>

#include <optional>

namespace plivethost {

// What plivet-host was started with.
struct HostOptions
{
    std::optional<QString> route;
    plivet::Params params; // null: the host passes no map
    QSize size{360, 640};
    std::optional<QString> apiBase;
    std::optional<QString> picturesDir;
    bool platformAndroid = false;
    std::optional<QString> cameraPhoto;
    QString photoAccess = u"full"_qs; // what the media half says of the app's access to pictures
    std::optional<QString> script; // a file, or "-" for standard input
    // The phone's system settings the host passes on.
    bool dark = false;
    qreal textScale = 1.0;
    plivet::SafeAreaInsets insets;
    qreal keyboardInset = 0; // an on-screen keyboard's height; 0: none shows
    std::optional<QLocale> locale; // absent: the module follows the system's locale
};

// The locale of a name like "en_US", "zh_TW" or "ar_EG"; nullopt for a name Qt does not know
// (which it would silently take as the C locale).
std::optional<QLocale> localeNamed(const QString &name);

// Parses the command line; on a bad argument prints why and returns nullopt.
std::optional<HostOptions> parseHostOptions(const QStringList &arguments);

// The host's own console lines ("host: ...").
void hostLine(const QString &line);

} // namespace plivethost
