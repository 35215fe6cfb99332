#pragma once

// An album page on screen, as the tests of the grid, the preview and the selection use it:
// opened through the container bridge with the real route builder, its items found by name,
// its cells as the grid lays them out, taps on the window.
#include "tests/album/AlbumTestKit.h"

#include "album/page/AlbumModel.h"
#include "album/page/AlbumPage.h"
#include "app/PageRegistry.h"
#include <plivet/Platform.h>

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

namespace plivet::test {

inline const QString kAllImages = u"IsVessikAlbumAllImages"_qs;

// The host's window the album tests open their pages in, 360 × 640 on a desktop platform, with
// the real route builder; and its end.
inline void showAlbumHost(RecordingHost &host)
{
    ContainerBridge::instance().setHost(&host);
    ContainerBridge::instance().registerPageBuilders({{u"album"_qs, buildAlbumPage}});
    Platform::setAndroid(false);
    host.window.resize(360, 640);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
}

inline void closeAlbumHost()
{
    ContainerBridge::instance().setHost(nullptr);
    collectFreedPages();
}

// Real picture files to show, each of its own colour; picture i is sizeOf(i) large.
struct PictureFiles
{
    QTemporaryDir dir;
    QStringList files;

    static QSize small(int) { return {64, 48}; }

    explicit PictureFiles(int count, QSize (*sizeOf)(int) = small)
    {
        for (int i = 0; i < count; ++i) {
            QImage image(sizeOf(i), QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 30 % 360, 160, 215));
            files << dir.filePath(u"p%1.jpg"_qs.arg(i, 2, 10, QChar(u'0')));
            image.save(files.last(), "JPEG");
        }
    }
    // Pictures [from, to) as a whole-list reply lists them.
    [[nodiscard]] List pictures(int from = 0, int to = -1) const
    {
        List list;
        for (int i = from; i < (to < 0 ? files.size() : to); ++i)
            list.push_back(picture(files[i], files[i]));
        return list;
    }
    // A whole-list reply of all pictures, or of those named.
    [[nodiscard]] ChannelValue wholeList() const { return Map{{kAllImages, pictures()}}; }
    [[nodiscard]] ChannelValue wholeList(const QList<int> &which) const
    {
        List list;
        for (int i : which)
            list.push_back(picture(files[i], files[i]));
        return Map{{kAllImages, list}};
    }
    // Pictures [from, to) of a scan page: even ones in "Camera", odd ones from `screensFrom` on in
    // "Screens", the others in no folder.
    [[nodiscard]] List page(int from, int to, int screensFrom = 0) const
    {
        List list;
        for (int i = from; i < to; ++i)
            list.push_back(pagePicture(files[i], i % 2 == 0 ? u"Camera"_qs : i >= screensFrom ? u"Screens"_qs : QString()));
        return list;
    }
};

inline QQuickItem *named(QQuickItem *root, const char *name)
{
    return root ? root->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
}

inline bool shown(QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0;
}

inline QPoint centre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

inline void tap(QQuickItem *item)
{
    QVERIFY(item);
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre(item));
    processEvents();
}

// The delegate of the page's grid that shows `row` now, once the view has laid it out.
inline QQuickItem *albumCell(QQuickItem *page, int row)
{
    QQuickItem *found = nullptr;
    waitUntil([&] {
        QQuickItem *grid = named(page, "albumGrid");
        const auto content = grid ? grid->property("contentItem").value<QQuickItem *>() : nullptr;
        for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>()) {
            if (child->objectName() == u"albumCell" && child->isVisible() && child->property("index").toInt() == row)
                found = child;
        }
        return found != nullptr;
    });
    return found;
}

struct OpenAlbum
{
    RecordingHost &host;
    PageContainer *container = nullptr;

    OpenAlbum(RecordingHost &h, const char *params) : host(h)
    {
        static int id = 0;
        container = ContainerBridge::instance().openPage(u"album"_qs, std::make_shared<Json>(Json::parse(params)),
                                                         u"album%1"_qs.arg(++id));
    }
    ~OpenAlbum()
    {
        if (container)
            ContainerBridge::instance().releaseContainer(container->uniqueId());
        processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    OpenAlbum(const OpenAlbum &) = delete;
    OpenAlbum &operator=(const OpenAlbum &) = delete;

    [[nodiscard]] QQuickItem *root() const { return container->pageItem(); }
    [[nodiscard]] AlbumPage *page() const { return qobject_cast<AlbumPage *>(container->page()); }
    [[nodiscard]] AlbumModel *model() const { return page()->model(); }
    [[nodiscard]] AlbumState *state() const { return page()->state(); }
    [[nodiscard]] AlbumGridModel *grid() const { return page()->state()->grid(); }
    [[nodiscard]] AlbumPreview *preview() const { return page()->state()->preview(); }
    [[nodiscard]] QQuickItem *item(const char *name) const { return named(root(), name); }
    [[nodiscard]] QQuickItem *gridView() const { return item("albumGrid"); }
    [[nodiscard]] int cellCount() const { return gridView()->property("count").toInt(); }
    [[nodiscard]] QQuickItem *cell(int row) const { return albumCell(root(), row); }
    [[nodiscard]] bool waitForCells(int count) const
    {
        return waitUntil([&] { return shown(gridView()) && cellCount() == count && cell(count > 6 ? 5 : count - 1); });
    }
    void tap(QQuickItem *item) const { test::tap(item); }
    void tapCell(int row) const { tap(cell(row)); }
    [[nodiscard]] bool checked(int row) const { return named(cell(row), "checkMark")->property("checked").toBool(); }
    [[nodiscard]] bool veiled(int row) const { return shown(named(cell(row), "veil")); }

    // Texts in the overlay (toasts).
    [[nodiscard]] QStringList toasts() const
    {
        QStringList texts;
        for (QQuickItem *item : container->overlay()->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickText"))
                texts << item->property("text").toString();
        }
        return texts;
    }
};

} // namespace plivet::test
