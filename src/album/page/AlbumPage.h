#pragma once

#include "album/page/AlbumState.h"

#include "bridge/Page.h"

#include <QStringList>

#include <optional>

namespace plivet {

class AlbumModel;

// The page of the route "album": the photo picker. It makes its model from the three page
// parameters (the model holds them) and keeps model and state for its whole life.
class AlbumPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the album router")
    Q_PROPERTY(plivet::AlbumState *state READ state CONSTANT)

public:
    AlbumPage(std::optional<bool> needCamera, std::optional<qint64> maxCount, std::optional<QStringList> selectedPath);

    // The page parameters as the router handed them over.
    [[nodiscard]] std::optional<bool> needCamera() const;
    [[nodiscard]] std::optional<qint64> maxCount() const;
    [[nodiscard]] const std::optional<QStringList> &selectedPath() const;
    [[nodiscard]] QUrl source() const override;

    [[nodiscard]] AlbumModel *model() const { return m_model; }
    [[nodiscard]] AlbumState *state() const { return m_state; }

    void initState(QQuickItem *context) override;
    void dispose() override;
    [[nodiscard]] QByteArray saveState() const override;
    void restoreState(const QByteArray &state) override;
    // Closes the preview when one is open.
    bool handleBack() override;
    [[nodiscard]] bool takesBack() const override;

private:
    AlbumModel *m_model;
    AlbumState *m_state;
    qreal m_restoredScroll = 0;
};

} // namespace plivet
