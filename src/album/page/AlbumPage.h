#pragma once

#include "bridge/Page.h"

#include <QStringList>

#include <optional>

namespace plivet {

// The page of the route "album".
class AlbumPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the album router")
public:
    AlbumPage(std::optional<bool> needCamera, std::optional<qint64> maxCount, std::optional<QStringList> selectedPath)
        : m_needCamera(needCamera), m_maxCount(maxCount), m_selectedPath(std::move(selectedPath))
    {
    }

    [[nodiscard]] std::optional<bool> needCamera() const { return m_needCamera; }
    [[nodiscard]] std::optional<qint64> maxCount() const { return m_maxCount; }
    [[nodiscard]] const std::optional<QStringList> &selectedPath() const { return m_selectedPath; }
    [[nodiscard]] QUrl source() const override { return QUrl(u"qrc:/Plivet/src/album/page/AlbumPage.qml"_qs); }

private:
    std::optional<bool> m_needCamera;
    std::optional<qint64> m_maxCount;
    std::optional<QStringList> m_selectedPath;
};

} // namespace plivet
