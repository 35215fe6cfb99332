/*
 * Loads the translation that matches a locale, installs it on the application and announces the
 * change, and writes counts in the number style of the language on show. follow() does the switch;
 * formatLocale() then depends on whether a translator is held, and number() and counted() build on
 * it through instance().
 */
#include "common/i18n/Language.h"

#include "app/HostEnvironmentState.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <algorithm>
#include <limits>

namespace plivet {

Language &Language::instance()
{
    // Never deleted: a translator must stay installed as long as the application may ask it.
    static Language *language = [] {
        auto *made = new Language;
        // Runs inside the static's initialisation, so code reached from here must not call
        // instance().
        made->ensureFollowing();
        return made;
    }();
    return *language;
}

Language::Language() = default;
Language::~Language() = default;

void Language::ensureFollowing()
{
    if (!m_following)
        follow(HostEnvironmentState::instance().locale());
}

void Language::follow(const QLocale &locale)
{
    // m_following matters because the default m_locale could equal the requested locale before
    // anything was loaded.
    if (m_following && locale == m_locale)
        return;
    m_following = true;
    m_locale = locale;

    auto translator = std::make_unique<QTranslator>();
    const bool found = translator->load(locale, u"plivet"_qs, u"_"_qs, kTranslationsFolder.toString());
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_translationName.clear();
    if (found) {
        // "plivet_zh_Hant.qm" gives "zh_Hant".
        m_translationName = QFileInfo(translator->filePath()).completeBaseName().mid(int(qstrlen("plivet_")));
        m_translator = std::move(translator);
        QCoreApplication::installTranslator(m_translator.get());
    }
    Q_EMIT changed();
}

QString Language::counted(const char *context, const char *sourceText, qint64 count)
{
    const qint64 most = std::numeric_limits<int>::max();
    // The plural form is chosen by an int, so 3000000000 selects as 2147483647 and -1 as 0, while
    // the text still shows the real count.
    const int pluralBy = int(std::clamp<qint64>(count, 0, most));
    return QCoreApplication::translate(context, sourceText, nullptr, pluralBy)
        .arg(number(count));
}

QString Language::number(qint64 count)
{
    return instance().formatLocale().toString(count);
}

QLocale Language::formatLocale() const
{
    if (m_translator)
        return m_locale;
    // The source texts' numbers are written as they always were: no group separators.
    QLocale chinese(QLocale::Chinese, QLocale::China);
    chinese.setNumberOptions(QLocale::OmitGroupSeparator);
    return chinese;
}

} // namespace plivet
