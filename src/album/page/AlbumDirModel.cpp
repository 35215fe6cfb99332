#include "album/page/AlbumDirModel.h"

#include "album/page/AlbumModel.h"
#include "common/i18n/Language.h"

#include <QUrl>

#include <algorithm>

namespace plivet {

AlbumDirModel::AlbumDirModel(AlbumModel *album, QObject *parent) : QAbstractListModel(parent)
{
    if (const auto &dirs = album->dirLive().value()) {
        m_dirs = *dirs;
        m_open = true;
    }
    album->dirLive().stream().listen([this](std::optional<QList<DirBean>> dirs) { apply(std::move(dirs)); }, {}, {},
                                     this);
    // The counts are written in the language's locale.
    connect(&Language::instance(), &Language::changed, this, [this] {
        if (!m_dirs.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_dirs.size()) - 1), {LabelRole});
    });
}

namespace {

// Whether `longer` starts with the directories of `shorter`, in the same order.
bool startsWith(const QList<DirBean> &longer, const QList<DirBean> &shorter)
{
    return longer.size() >= shorter.size()
           && std::equal(shorter.begin(), shorter.end(), longer.begin(),
                         [](const DirBean &x, const DirBean &y) { return x.dirKey == y.dirKey; });
}

} // namespace

void AlbumDirModel::apply(std::optional<QList<DirBean>> dirs)
{
    if (dirs && m_open && !m_dirs.isEmpty() && startsWith(*dirs, m_dirs)) {
        // The same directories with a new cover or count, maybe more after them (a later page
        // of the scan): rows change in place and new ones go to the end, so the open list keeps
        // its scroll position and the covers it has loaded.
        for (int row = 0; row < m_dirs.size(); ++row) {
            const DirBean &now = (*dirs)[row];
            QList<int> roles;
            if (m_dirs[row].pic != now.pic)
                roles << CoverRole;
            if (m_dirs[row].picCount != now.picCount || m_dirs[row].dirName != now.dirName)
                roles << LabelRole;
            if (!roles.isEmpty()) {
                m_dirs[row] = now;
                Q_EMIT dataChanged(index(row), index(row), roles);
            }
        }
        if (dirs->size() > m_dirs.size()) {
            beginInsertRows({}, int(m_dirs.size()), int(dirs->size()) - 1);
            m_dirs.append(dirs->mid(m_dirs.size()));
            endInsertRows();
        }
        return;
    }
    beginResetModel();
    m_dirs = dirs.value_or(QList<DirBean>());
    endResetModel();
    if (dirs.has_value() != m_open) {
        m_open = dirs.has_value();
        Q_EMIT openChanged();
    }
}

QString AlbumDirModel::label(const DirBean &dir)
{
    return u"%1 (%2)"_qs.arg(dir.dirName, Language::number(dir.picCount));
}

int AlbumDirModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_dirs.size());
}

QVariant AlbumDirModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DirBean &dir = m_dirs[index.row()];
    switch (role) {
    case LabelRole:
        return label(dir);
    case CoverRole:
        return dir.pic ? QUrl::fromLocalFile(*dir.pic) : QUrl();
    default:
        return {};
    }
}

QHash<int, QByteArray> AlbumDirModel::roleNames() const
{
    return {{LabelRole, "label"}, {CoverRole, "cover"}};
}

} // namespace plivet
