#pragma once

#include <QString>

#include <optional>

namespace plivet {

// One entry of the directory pop-up. Choosing it goes by its key; the name is only shown, so a
// real directory called like the all-pictures entry stays that directory.
struct DirBean
{
    QString dirName;            // the name shown: the key, or "全部相片" for all pictures
    std::optional<QString> pic; // the cover file: its first picture's path; absent while it has none
    qint64 picCount = 0;
    QString dirKey; // the directory's key in the scan result

    friend bool operator==(const DirBean &, const DirBean &) = default;
};

} // namespace plivet
