#pragma once

#include <QColor>

namespace plivet {

// The colours of one colour scheme, by the role they play on the screens.
struct ThemePalette
{
    QColor primary;     // the message page's title bar
    QColor background;  // the message page behind its rows
    QColor accent;      // busy marks
    QColor bodyText;    // secondary text: message previews, notes
    QColor icon;
    QColor surface;     // pages, rows, panels, title bars
    QColor plainText;   // text drawn in the toolkit's default colour
    QColor ink;         // titles and primary text
    QColor heading;     // the album's title and directory names
    QColor controlText; // a title bar's word control ("取消")
    QColor action;      // the album's "下一步"
    QColor hint;        // times, chevrons
    QColor line;        // the feedback form's lines and hints
    QColor divider;     // under a title bar
    QColor subtleLine;  // between directory rows
    QColor placeholder; // a picture still loading
    QColor cover;       // behind a directory's cover
    QColor noPathTile;
    QColor noPathIcon;
    QColor warmAccent;  // the album's busy mark
    QColor dim;         // over the album while its directory list is open
    QColor veil;        // over pictures that can no longer be selected
    QColor splash;      // a pressed control
    QColor shadow;      // below a title bar
    QColor section;     // a reputation category's header bar
    QColor onSection;
    QColor pull;        // the pull-to-refresh drop and marks
    QColor pullFailed;
    QColor pullText;
    QColor toast;
    QColor onToast;
};

// Today's colours.
const ThemePalette &lightPalette();
// "Graphite": near-black surfaces; each text and line has the contrast against its surface
// that it has in the light scheme, and the category headers read better than in light.
const ThemePalette &darkPalette();

} // namespace plivet
