#include "common/i18n/MonthDay.h"

#include <algorithm>
#include <vector>

namespace plivet {

namespace {

// A piece of a date format: a field ("d", "MMMM", "yyyy") or the literal text between two
// fields, kept as written (quotes included).
struct Piece
{
    QString text;
    bool field = false;
    [[nodiscard]] bool isYear() const { return field && text.startsWith(u'y'); }
    [[nodiscard]] bool isWeekday() const { return field && text.startsWith(u'd') && text.size() >= 3; }
};

std::vector<Piece> piecesOf(const QString &format)
{
    std::vector<Piece> pieces;
    auto literal = [&pieces](QStringView text) {
        if (!pieces.empty() && !pieces.back().field)
            pieces.back().text += text;
        else
            pieces.push_back({text.toString(), false});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            qsizetype end = format.indexOf(u'\'', i + 1);
            end = end < 0 ? format.size() : end + 1;
            literal(QStringView(format).mid(i, end - i));
            i = end;
        } else if (c == u'd' || c == u'M' || c == u'y') {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == c)
                ++end;
            pieces.push_back({format.mid(i, end - i), true});
            i = end;
        } else {
            literal(QStringView(format).mid(i, 1));
            ++i;
        }
    }
    return pieces;
}

// The separator at the end of a literal: blanks, punctuation and quoted words (", ", " 'de' ");
// a letter written against the field before it ("日", "일") stays with that field.
QString withoutTrailingSeparator(QString text)
{
    while (!text.isEmpty()) {
        const QChar last = text.back();
        if (last == u'\'') {
            const qsizetype open = text.lastIndexOf(u'\'', text.size() - 2);
            text.truncate(open < 0 ? 0 : open);
        } else if (last.isSpace() || last.isPunct()) {
            text.chop(1);
        } else {
            break;
        }
    }
    return text;
}

// Drops the field at `index` with the text that only belongs to it.
void dropField(std::vector<Piece> &pieces, size_t index)
{
    auto isField = [](const Piece &p) { return p.field; };
    const bool first = std::none_of(pieces.begin(), pieces.begin() + qsizetype(index), isField);
    const bool last = std::none_of(pieces.begin() + qsizetype(index) + 1, pieces.end(), isField);
    if (last) {
        pieces.erase(pieces.begin() + qsizetype(index), pieces.end());
        if (!first && !pieces.empty() && !pieces.back().field)
            pieces.back().text = withoutTrailingSeparator(pieces.back().text);
        return;
    }
    // Leading or in the middle: the field goes with the literal after it (its suffix or
    // separator); a leading one also with anything before it.
    size_t from = first ? 0 : index;
    size_t to = index + 1;
    if (to < pieces.size() && !pieces[to].field)
        ++to;
    pieces.erase(pieces.begin() + qsizetype(from), pieces.begin() + qsizetype(to));
}

void dropAll(std::vector<Piece> &pieces, bool (Piece::*which)() const)
{
    for (size_t i = 0; i < pieces.size();) {
        if ((pieces[i].*which)())
            dropField(pieces, i);
        else
            ++i;
    }
}

bool isChinese(const QLocale &locale)
{
    return locale.language() == QLocale::Chinese;
}

} // namespace

QString monthDayFormat(const QLocale &locale)
{
    if (isChinese(locale))
        return u"M月d日"_qs;
    std::vector<Piece> pieces = piecesOf(locale.dateFormat(QLocale::LongFormat));
    dropAll(pieces, &Piece::isWeekday);
    dropAll(pieces, &Piece::isYear);
    QString format;
    for (const Piece &piece : pieces)
        format += piece.field && piece.text == u"MMMM" ? u"MMM"_qs : piece.text;
    return format.trimmed().isEmpty() ? locale.dateFormat(QLocale::ShortFormat) : format.trimmed();
}

QString monthDay(const QLocale &locale, QDate date)
{
    return locale.toString(date, monthDayFormat(locale));
}

} // namespace plivet
