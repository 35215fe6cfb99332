/*
 * Builds the light and dark colour sets, each as one constant table made on the first call and
 * shared by every later caller. Two small helpers turn hex literals into colours, one for opaque
 * values and one for values that carry their own alpha.
 */
#include "app/ThemePalette.h"

namespace plivet {

namespace {

// Takes 0xRRGGBB; the literals carry no alpha byte, which would otherwise read as fully
// transparent.
QColor rgb(QRgb value)
{
    // fromRgb ignores the top byte and sets alpha to 255, so 0xF57C00 comes out opaque.
    return QColor::fromRgb(value);
}

// Takes 0xAARRGGBB, alpha first: 0x8A000000 is black at 138/255, about 54%. A six-digit value here
// would be invisible.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

} // namespace

const ThemePalette &lightPalette()
{
    // Designated initialisers must keep the field order of ThemePalette; a field left out becomes
    // an invalid QColor without an error.
    static const ThemePalette palette{
        .primary = rgb(0xFFFFFF),
        .background = rgb(0xEFEFEF),
        .accent = rgb(0x888888),
        .bodyText = rgb(0x888888),
        .icon = rgb(0xEFEFEF),
        .surface = rgb(0xFFFFFF),
        .plainText = rgb(0x000000),
        .ink = rgb(0x323232),
        .heading = rgb(0x222222),
        .controlText = rgb(0x333333),
        .action = rgb(0xF57C00),
        .hint = rgb(0x9E9E9E),
        .line = rgb(0xC4C4C4),
        .divider = rgb(0xE6E6E6),
        .subtleLine = rgb(0xEEEEEE),
        .placeholder = rgb(0xEEEEEE),
        .cover = rgb(0xF0F0F0),
        .noPathTile = rgb(0xF4F4F4),
        .noPathIcon = rgb(0xBDBDBD),
        .warmAccent = rgb(0xFF9800),
        .dim = argb(0x8A000000),
        .veil = argb(0x99FFFFFF),
        .splash = QColor::fromRgbF(1, 1, 1, 0.1f),
        .shadow = QColor::fromRgbF(0, 0, 0, 0.1f),
        .section = rgb(0xDADADA),
        .onSection = rgb(0xFFFFFF),
        .pull = rgb(0x3C8CE7),
        .pullFailed = rgb(0xE8684A),
        .pullText = rgb(0x999999),
        .toast = argb(0x99000000),
        .onToast = rgb(0xFFFFFF),
    };
    return palette;
}

const ThemePalette &darkPalette()
{
    // Translucent roles are tuned separately from light: veil keeps alpha 0x99 but turns from
    // white to black, and shadow rises from 0.1 to 0.4.
    static const ThemePalette palette{
        .primary = rgb(0x1C1C1E),
        .background = rgb(0x121212),
        .accent = rgb(0x727272),
        .bodyText = rgb(0x727272),
        .icon = rgb(0x2A2A2C),
        .surface = rgb(0x1C1C1E),
        .plainText = rgb(0xF2F2F2),
        .ink = rgb(0xDFDFDF),
        .heading = rgb(0xF7F7F7),
        .controlText = rgb(0xDEDEDE),
        .action = rgb(0xF08A24),
        .hint = rgb(0x6A6A6A),
        .line = rgb(0x4A4A4A),
        .divider = rgb(0x2E2E2E),
        .subtleLine = rgb(0x282828),
        .placeholder = rgb(0x2C2C2E),
        .cover = rgb(0x2A2A2C),
        .noPathTile = rgb(0x262628),
        .noPathIcon = rgb(0x4E4E4E),
        .warmAccent = rgb(0xFF9800),
        .dim = argb(0xB3000000),
        .veil = argb(0x99000000),
        .splash = QColor::fromRgbF(1, 1, 1, 0.1f),
        .shadow = QColor::fromRgbF(0, 0, 0, 0.4f),
        .section = rgb(0x6A6A6C),
        .onSection = rgb(0xFFFFFF),
        .pull = rgb(0x4A9AF0),
        .pullFailed = rgb(0xE8684A),
        .pullText = rgb(0x626262),
        .toast = argb(0xE63A3A3C),
        .onToast = rgb(0xFFFFFF),
    };
    return palette;
}

} // namespace plivet
