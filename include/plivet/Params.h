#pragma once

#include <plivet/JsonAbi.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace plivet {

// Dynamic values as the module reads them: key order is kept and 2 is told from 2.0.
using Json = nlohmann::ordered_json;

// The host's parameter map for a page: a JSON object (text keys; text, integer, boolean,
// list or map values) shared by reference, or nullptr when the host gives none. The module
// keeps the very object the host passed (closeContainer hands it back) and never changes it.
using Params = std::shared_ptr<Json>;

} // namespace plivet

// Json is part of the library's ABI: its mangled names and layout carry nlohmann_json's
// version and the switches JSON_DIAGNOSTICS, JSON_USE_LEGACY_DISCARDED_VALUE_COMPARISON and
// NLOHMANN_JSON_NAMESPACE_NO_VERSION, which together name its namespace. A host compiled
// with another namespace would pass the library values of another layout.
#define PLIVET_JSON_STRINGIFY_(x) #x
#define PLIVET_JSON_STRINGIFY(x) PLIVET_JSON_STRINGIFY_(x)
static_assert(std::string_view(PLIVET_JSON_STRINGIFY(NLOHMANN_JSON_NAMESPACE)) == PLIVET_JSON_NAMESPACE,
              "plivet was built with nlohmann_json " PLIVET_JSON_VERSION " in namespace " PLIVET_JSON_NAMESPACE
              "; this file sees " PLIVET_JSON_STRINGIFY(NLOHMANN_JSON_NAMESPACE)
              ". Use nlohmann_json " PLIVET_JSON_VERSION " with the same JSON_DIAGNOSTICS, "
              "JSON_USE_LEGACY_DISCARDED_VALUE_COMPARISON and NLOHMANN_JSON_NAMESPACE_NO_VERSION as the library.");
#undef PLIVET_JSON_STRINGIFY
#undef PLIVET_JSON_STRINGIFY_
