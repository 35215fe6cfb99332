#pragma once

#include "album/page/AlbumPreviewPages.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace plivet {

class AlbumGridModel;

// The full-screen preview of the album page: whether it is open, which picture of the current
// directory it shows (its index in the list, as the grid orders it), "N/M", and that picture's
// selection mark. The view draws the pages and forwards swipes and taps; selecting goes through
// the page's state, which applies the grid tap's rules. A new list (another directory, or none)
// closes the preview, since the pictures it walked through are gone.
class AlbumPreview : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the album page")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int count READ count NOTIFY indexChanged)
    Q_PROPERTY(QString position READ position NOTIFY indexChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY markChanged)
    Q_PROPERTY(bool selectable READ selectable NOTIFY markChanged)
    // The shown picture's place in the order of choice (from 1), 0 when not chosen.
    Q_PROPERTY(int choice READ choice NOTIFY markChanged)
    Q_PROPERTY(plivet::AlbumPreviewPages *pages READ pages CONSTANT)

public:
    explicit AlbumPreview(AlbumGridModel *grid, QObject *parent = nullptr);

    [[nodiscard]] bool isOpen() const { return m_index >= 0; }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] int count() const;
    [[nodiscard]] QString position() const;
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] bool selectable() const { return m_selectable; }
    [[nodiscard]] int choice() const { return m_choice; }
    [[nodiscard]] AlbumPreviewPages *pages() const { return m_pages; }
    // The grid cell of the picture shown; -1 while closed.
    [[nodiscard]] int gridRow() const;

    // Opens on the picture of grid cell `row`; camera tiles and pictures without a file do not open.
    bool openAt(int row);
    // The view settled on another page (a swipe).
    Q_INVOKABLE void showPicture(int index);
    // True when it was open.
    Q_INVOKABLE bool close();

Q_SIGNALS:
    void openChanged();
    void indexChanged();
    void markChanged();

private:
    void readMark();

    QPointer<AlbumGridModel> m_grid;
    AlbumPreviewPages *m_pages;
    int m_index = -1;
    bool m_selected = false;
    bool m_selectable = false;
    int m_choice = 0;
};

} // namespace plivet
