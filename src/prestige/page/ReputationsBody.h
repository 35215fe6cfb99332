#pragma once

#include "prestige/entity/PrestigeEntity.h"

#include <QVariantMap>

// The reputation screen's body as plain data: everything the QML draws is decided here
// (which rows exist, counts, label texts, colours, which badge), so the QML only lays it out.
namespace plivet::prestige::body {

inline constexpr auto kDarkGrey = "#323232";
inline constexpr auto kGrey = "#8E8E8E";
inline constexpr auto kLightGrey = "#C4C4C4";
inline constexpr int kQuestionSize = 16;
inline constexpr int kAnswerSize = 13;
inline constexpr int kEndGap = 20;

// {"state": "list", "rows": [...]} for a success with a payload, else
// {"state": "error", "message": <the server's message, "null" when absent>}.
// Rows: {"kind": "question" or "answer", "text", "size", "color", "maxLines" (0: unlimited)},
//       {"kind": "section", ...reputationSection}, {"kind": "gap", "height"}.
[[nodiscard]] QVariantMap reputationsBody(const PrestigeEntity &entity);

// {"category", "progress": "attained/total", "cells": [badgeCell...]}.
[[nodiscard]] QVariantMap reputationSection(const Reputations &category);

// {"attained", "badge": an http(s) address or "" (the placeholder stays), "label", "labelColor"}.
[[nodiscard]] QVariantMap badgeCell(const ExpertTags &tag);

[[nodiscard]] bool isAttained(const ExpertTags &tag);

} // namespace plivet::prestige::body
