#pragma once

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

namespace plivet::dev {

// The tag ids that have badge pictures.
[[nodiscard]] QList<int> sampleTagIds();

// The reputation envelope for one user: introduction rows and categories of expert tags,
// some attained (level 1 or more) and some not. Badge addresses point to `serverAddress`
// (e.g. "http://127.0.0.1:8765"). Levels vary with the user id; the same id gives the same
// answer every time.
[[nodiscard]] nlohmann::ordered_json reputationEnvelope(qint64 userId, const QString &serverAddress);

} // namespace plivet::dev
