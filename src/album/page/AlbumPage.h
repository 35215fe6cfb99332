#pragma once

#include "AlbumState.h"

#include "bridge/Page.h"

#include <QStringList>

#include <optional>

namespace plivet {

class AlbumModel;

// The page of the route "album": the photo picker. It makes its model from the three page
// parameters and keeps it for its whole life.
class AlbumPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the album router")
    Q_PROPERTY(plivet::AlbumState *state READ state CONSTANT)

public:
    AlbumPage(std::optional<bool> needCamera, std::optional<qint64> maxCount, std::optional<QStringList> selectedPath);

    [[nodiscard]] std::optional<bool> needCamera() const { return m_needCamera; }
    [[nodiscard]] std::optional<qint64> maxCount() const { return m_maxCount; }
    [[nodiscard]] const std::optional<QStringList> &selectedPath() const { return m_selectedPath; }
    [[nodiscard]] QUrl source() const override { return QUrl(u"qrc:/Plivet/src/album/page/AlbumPage.qml"_qs); }

    [[nodiscard]] AlbumModel *model() const { return m_model; }
    [[nodiscard]] AlbumState *state() const { return m_state; }

    void initState(QQuickItem *context) override;
    void dispose() override;

private:
    std::optional<bool> m_needCamera;
    std::optional<qint64> m_maxCount;
    std::optional<QStringList> m_selectedPath;
    AlbumModel *m_model;
    AlbumState *m_state;
};

} // namespace plivet
