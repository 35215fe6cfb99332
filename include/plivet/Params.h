#pragma once

#include <nlohmann/json.hpp>

#include <memory>

namespace plivet {

// Dynamic values as the module reads them: key order is kept and 2 is told from 2.0.
using Json = nlohmann::ordered_json;

// The host's parameter map for a page: a JSON object (text keys; text, integer, boolean,
// list or map values) shared by reference, or nullptr when the host gives none.
using Params = std::shared_ptr<Json>;

} // namespace plivet
