#pragma once

#include "album/bean/DirBean.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace plivet {

class AlbumModel;

// The rows of the directory pop-up, drawn from what dirLive publishes (its one listener): a
// list opens the pop-up with those rows, no value closes it. The model pushes the list again
// while the pop-up is open when the scan arrives (the rows fill in), when a cover arrives and
// when a later page of the scan grows the counts or brings directories (those rows change in
// place, new ones go to the end).
class AlbumDirModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the album page")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    enum Role { LabelRole = Qt::UserRole + 1, CoverRole };

    explicit AlbumDirModel(AlbumModel *album, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool isOpen() const { return m_open; }

    // "Camera (7)"
    [[nodiscard]] static QString label(const DirBean &dir);

Q_SIGNALS:
    void openChanged();

private:
    void apply(std::optional<QList<DirBean>> dirs);

    QList<DirBean> m_dirs;
    bool m_open = false;
};

} // namespace plivet
