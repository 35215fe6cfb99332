/*
 * Turns the command line into a HostOptions and prints the host's console lines. Parsing starts
 * from the struct's defaults and lays the given options over them; the first value that fails its
 * check is explained through hostLine() and ends the parse with nullopt. The checks run in a fixed
 * order, not in the order typed, so of two bad values only the first in that order is reported.
 */
#include "host/HostOptions.h"

#include <QCommandLineParser>

#include <cstdio>

namespace plivethost {

// Writes UTF-8 whatever the console's own encoding is, and flushes at once: a stdout that goes to
// a pipe is usually buffered in blocks, and a reading program would otherwise get the lines late.
void hostLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Also returns nullopt for --help, after printing the help text, so nullopt means that the host is
// not to go on rather than that something was wrong.
std::optional<HostOptions> parseHostOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Reference desktop host of the plivet module"_qs);
    parser.addHelpOption();
    // An option with a value name, such as NAME here, needs a value after it; those declared
    // without one are plain switches.
    const QCommandLineOption route(u"route"_qs, u"Route of the page the host is already showing."_qs, u"NAME"_qs);
    const QCommandLineOption params(u"params"_qs, u"Parameter map (JSON) for that page; omitted: no map."_qs, u"JSON"_qs);
    const QCommandLineOption size(u"size"_qs, u"Window size in logical pixels."_qs, u"WxH"_qs);
    const QCommandLineOption apiBase(u"api-base"_qs, u"Base address of the app's API."_qs, u"URL"_qs);
    const QCommandLineOption pictures(u"pictures"_qs, u"Folder the native media half scans."_qs, u"DIR"_qs);
    const QCommandLineOption android(u"platform-android"_qs, u"Behave like an Android host."_qs);
    const QCommandLineOption camera(u"camera-photo"_qs, u"Photo the cameras answer with."_qs, u"FILE"_qs);
    const QCommandLineOption photoAccess(u"photo-access"_qs, u"The app's access to the pictures: full, limited or denied."_qs,
                                         u"ACCESS"_qs);
    const QCommandLineOption script(u"script"_qs, u"Driver steps to run (- for standard input)."_qs, u"FILE"_qs);
    const QCommandLineOption dark(u"dark"_qs, u"The system is in dark mode."_qs);
    const QCommandLineOption textScale(u"text-scale"_qs, u"The system's text scale, for example 1.5."_qs, u"SCALE"_qs);
    const QCommandLineOption insets(u"insets"_qs, u"The system bars' insets in logical pixels."_qs,
                                    u"TOP,BOTTOM,LEFT,RIGHT"_qs);
    const QCommandLineOption keyboard(u"keyboard-inset"_qs, u"An on-screen keyboard's height in logical pixels."_qs,
                                      u"HEIGHT"_qs);
    const QCommandLineOption locale(u"locale"_qs, u"The user's locale, for example en_US or ar_EG."_qs, u"NAME"_qs);
    parser.addOptions({route, params, size, apiBase, pictures, android, camera, photoAccess, script, dark, textScale,
                       insets, keyboard, locale});
    // parse() only reports, where process() would print and exit by itself; errors and --help are
    // therefore handled here.
    if (!parser.parse(arguments)) {
        hostLine(u"host: "_qs + parser.errorText());
        return std::nullopt;
    }
    if (parser.isSet(u"help"_qs)) {
        hostLine(parser.helpText());
        return std::nullopt;
    }

    HostOptions options;
    if (parser.isSet(route))
        options.route = parser.value(route);
    if (parser.isSet(params)) {
        QString error;
        auto parsed = plivet::parseJson(parser.value(params).toStdString(), &error);
        if (!parsed) {
            hostLine(u"host: --params is not JSON: "_qs + error);
            return std::nullopt;
        }
        // A JSON null counts as no map, the same as leaving the option out, while {} gives an
        // empty map.
        if (!parsed->is_null())
            options.params = std::make_shared<plivet::Json>(std::move(*parsed));
    }
    if (parser.isSet(size)) {
        const QStringList parts = parser.value(size).split(u'x');
        bool okW = false, okH = false;
        // value() gives an empty string for a missing part, which fails the conversion: "360" is
        // refused that way, and "360x640x2" by the count of parts. The limits 100 and 4000 are
        // themselves allowed.
        const int w = parts.value(0).toInt(&okW), h = parts.value(1).toInt(&okH);
        if (parts.size() != 2 || !okW || !okH || w < 100 || h < 100 || w > 4000 || h > 4000) {
            hostLine(u"host: --size must be WxH, for example 360x640"_qs);
            return std::nullopt;
        }
        options.size = QSize(w, h);
    }
    if (parser.isSet(apiBase))
        options.apiBase = parser.value(apiBase);
    if (parser.isSet(photoAccess)) {
        options.photoAccess = parser.value(photoAccess);
        // The comparison is case-sensitive, so "Full" is refused.
        if (!QStringList{u"full"_qs, u"limited"_qs, u"denied"_qs}.contains(options.photoAccess)) {
            hostLine(u"host: --photo-access must be full, limited or denied"_qs);
            return std::nullopt;
        }
    }
    if (parser.isSet(pictures))
        options.picturesDir = parser.value(pictures);
    options.platformAndroid = parser.isSet(android);
    if (parser.isSet(camera))
        options.cameraPhoto = parser.value(camera);
    if (parser.isSet(script))
        options.script = parser.value(script);
    options.dark = parser.isSet(dark);
    if (parser.isSet(textScale)) {
        bool ok = false;
        options.textScale = parser.value(textScale).toDouble(&ok);
        if (!ok || options.textScale < 0.5 || options.textScale > 3.0) {
            hostLine(u"host: --text-scale must be a number from 0.5 to 3, for example 1.5"_qs);
            return std::nullopt;
        }
    }
    if (parser.isSet(insets)) {
        const QStringList parts = parser.value(insets).split(u',');
        QList<qreal> values;
        for (const QString &part : parts) {
            bool ok = false;
            const qreal value = part.trimmed().toDouble(&ok);
            if (ok && value >= 0 && value <= 400)
                values << value;
        }
        // Parts that do not convert or are out of range were left out above, so both counts are
        // needed: "24,16,0,500" has four parts but three values, and "24,16,0,0,x" has four values
        // but five parts.
        if (parts.size() != 4 || values.size() != 4) {
            hostLine(u"host: --insets must be TOP,BOTTOM,LEFT,RIGHT in pixels, for example 24,16,0,0"_qs);
            return std::nullopt;
        }
        options.insets = {values[0], values[1], values[2], values[3]};
    }
    if (parser.isSet(keyboard)) {
        bool ok = false;
        options.keyboardInset = parser.value(keyboard).toDouble(&ok);
        if (!ok || options.keyboardInset < 0 || options.keyboardInset > 2000) {
            hostLine(u"host: --keyboard-inset must be a height in pixels, for example 260"_qs);
            return std::nullopt;
        }
    }
    if (parser.isSet(locale)) {
        options.locale = localeNamed(parser.value(locale));
        if (!options.locale) {
            hostLine(u"host: --locale must name a locale, for example en_US, zh_TW or ar_EG"_qs);
            return std::nullopt;
        }
    }
    return options;
}

std::optional<QLocale> localeNamed(const QString &name)
{
    const QLocale locale(name);
    const bool namedC = name == u"C"_qs || name == u"POSIX"_qs;
    // C is what QLocale falls back to, so it counts as a real answer only when the name asked for
    // it: "C" and "POSIX" pass, a made-up name does not.
    if (locale.language() == QLocale::C && !namedC)
        return std::nullopt;
    return locale;
}

} // namespace plivethost
