#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

namespace plivet {

// Where the module's QML and pictures live: the QML module "Plivet" keeps its files in the
// library's resources under its URI, each at its path below src/.
inline constexpr QStringView kModuleImportPath = u"qrc:/";

// The address of one of the module's files, from its path below src/ ("album/page/AlbumPageView.qml").
[[nodiscard]] inline QUrl moduleFile(QStringView pathBelowSources)
{
    QString address = kModuleImportPath.toString();
    address += u"Plivet/src/";
    address += pathBelowSources;
    return QUrl(address);
}

} // namespace plivet
