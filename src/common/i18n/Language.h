#pragma once

#include <QLocale>
#include <QObject>

#include <memory>

class QTranslator;

namespace plivet {

// The language the screens speak: the module's translation for the host's locale, installed
// on the application beside any translator of the host's own. The texts in the sources are
// the Chinese originals; a locale without a translation of its own keeps them.
//
// Translations are looked up as "plivet_<language>.qm" under the resource folder
// `kTranslationsFolder`: those built into the module, and any a host compiles into its own
// binary under the same folder for a language the module lacks.
class Language : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QStringView kTranslationsFolder = u":/plivet/i18n";

    static Language &instance();

    // Loads the translation for `locale` (from the host's locale at first use), installs it
    // and tells every screen to re-read its texts (`changed`). Idempotent for the same locale.
    void follow(const QLocale &locale);
    // Makes sure the translation for the host's current locale is installed.
    void ensureFollowing();

    [[nodiscard]] QLocale locale() const { return m_locale; }
    // The name of the translation in use ("en", "zh_Hant"); empty while the source texts show.
    [[nodiscard]] QString translationName() const { return m_translationName; }
    [[nodiscard]] bool rightToLeft() const { return m_locale.textDirection() == Qt::RightToLeft; }
    // The locale dates and numbers are written in: the host's, while its translation shows;
    // Chinese (China) with the source texts, so a screen never mixes two languages, and
    // without group separators there, as the Chinese screens always wrote counts.
    [[nodiscard]] QLocale formatLocale() const;
    // A count as the screens write it: in formatLocale(), with its digits and grouping.
    [[nodiscard]] static QString number(qint64 count);

    // A translated text about `count` things: `sourceText` holds "%1" for the count, which
    // is written in formatLocale(); the translation picks its plural form by the count.
    [[nodiscard]] static QString counted(const char *context, const char *sourceText, qint64 count);

Q_SIGNALS:
    // After the translation changed: open screens re-read their texts (QML engines retranslate).
    void changed();

private:
    Language();
    ~Language() override;

    bool m_following = false;
    QLocale m_locale;
    QString m_translationName;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace plivet
