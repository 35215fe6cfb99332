#pragma once

#include "common/json/Json.h"

#include <QString>

namespace plivet {

// The feedback form as its route describes it: its title and the host's map, exactly as the
// route's page received it (possibly none). The form's state reads the map from here.
struct CommentSuggestPage
{
    QString title;
    Params params;
};

} // namespace plivet
