#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace plivet {

// A day of the current year as a list shows it, in the locale's own words and order, without
// the year and the weekday: "Jan 3" (en_US), "3. Jan." (de), "1月3日" (zh, ja). Derived from
// the locale's long date format, so every locale gets its own order and separators.
[[nodiscard]] QString monthDayFormat(const QLocale &locale);
[[nodiscard]] QString monthDay(const QLocale &locale, QDate date);

} // namespace plivet
