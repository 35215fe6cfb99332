#pragma once

#include <QString>

#include <optional>

namespace plivet {

// One entry of the directory pop-up.
struct DirBean
{
    QString dirName;            // the directory's key, or "全部相片" for all pictures
    std::optional<QString> pic; // the cover file: its first picture's path; absent while it has none
    qint64 picCount = 0;

    friend bool operator==(const DirBean &, const DirBean &) = default;
};

} // namespace plivet
