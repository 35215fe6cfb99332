/*
 * Reads the command line into options, starts the server and runs the event loop. Values are
 * range-checked before the server exists, and a bad value or a failed start ends the process with
 * code 2.
 */
#include "devserver/DevServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using plivet::dev::DevServer;
using plivet::dev::DevServerOptions;

namespace {

// Being noreturn, it lets callers carry on below the call as if the value were valid.
[[noreturn]] void usageError(const QString &message)
{
    std::fprintf(stderr, "devserver: %s\n", qPrintable(message));
    std::exit(2);
}

int integerOption(const QCommandLineParser &parser, const QString &name, int low, int high)
{
    bool ok = false;
    // An option that was not given yields its declared default, which passes through the same
    // check.
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high)
        usageError(u"--%1 takes a whole number from %2 to %3"_qs.arg(name).arg(low).arg(high));
    return value;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"plivet-devserver"_qs);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Local API server with sample data, on 127.0.0.1 only."_qs);
    parser.addHelpOption();
    parser.addOptions({
        {u"port"_qs, u"Port to listen on (0 picks a free one)."_qs, u"N"_qs, u"8765"_qs},
        {u"store"_qs, u"File that receives one JSON line per accepted suggestion."_qs, u"FILE"_qs},
        {u"delay"_qs, u"Delay every API answer by MS milliseconds."_qs, u"MS"_qs, u"0"_qs},
        {u"status"_qs, u"Answer every API request with status N."_qs, u"N"_qs},
        {u"malformed"_qs, u"Answer API requests with a body that is not JSON."_qs},
        {u"messages"_qs, u"Serve N messages in the message list (default: the 47 samples)."_qs, u"N"_qs, u"47"_qs},
    });
    // Handles --help and unknown options itself, ending the process in both cases.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        usageError(u"unexpected argument "_qs + parser.positionalArguments().constFirst());

    DevServerOptions options;
    // The range check comes before the cast, so the conversion to 16 bits loses nothing.
    options.port = quint16(integerOption(parser, u"port"_qs, 0, 65535));
    options.delayMs = integerOption(parser, u"delay"_qs, 0, 600000);
    // This option has no default, so it is read only when set; otherwise the routes choose their
    // own status.
    if (parser.isSet(u"status"_qs))
        options.status = integerOption(parser, u"status"_qs, 100, 599);
    options.malformed = parser.isSet(u"malformed"_qs);
    options.messageCount = integerOption(parser, u"messages"_qs, 0, 1000000);
    // Without --store this is empty, and the server falls back to its default path.
    options.storePath = parser.value(u"store"_qs);

    DevServer server(options);
    if (!server.start())
        usageError(u"cannot listen on 127.0.0.1:%1: %2"_qs.arg(options.port).arg(server.errorString()));
    // Printed after start(), so it shows the real port even for --port 0.
    std::fprintf(stdout, "devserver: listening on %s\n", qPrintable(server.baseAddress()));
    // Output to a pipe is usually buffered in full, so without the flush a parent process could
    // wait for the address indefinitely.
    std::fflush(stdout);
    std::fprintf(stderr, "devserver: suggestions go to %s\n", qPrintable(server.storePath()));
    return QCoreApplication::exec();
}
