#pragma once

#include <plivet/Params.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace plivet {

// What readCbor accepts at most. The defaults fit every page's saved state with a wide margin
// (a message list of some thousand rows is well under a megabyte).
struct CborLimits
{
    qsizetype maxBytes = 4 * 1024 * 1024;
    int maxDepth = 16;            // arrays and maps inside one another
    qsizetype maxValues = 250000; // every value counts, containers and map keys included
};

// Reads bytes from outside (a host hands back a page's saved state) as exactly one CBOR value,
// without throwing and without recursing deeper than the limit. Accepts maps with text keys,
// arrays, integers, floating-point numbers, texts (valid UTF-8), booleans and null, as
// writeCbor writes them; anything else, a declared length the bytes do not hold, trailing
// bytes or a limit passed give nullopt with `why` filled in.
[[nodiscard]] std::optional<Json> readCbor(QByteArrayView bytes, QString *why, const CborLimits &limits = {});

[[nodiscard]] QByteArray writeCbor(const Json &value);

} // namespace plivet
