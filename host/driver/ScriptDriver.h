#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

#include <qcoro/qcorotask.h>

class QQuickWindow;

namespace plivethost {

class DesktopHost;

// Runs driver steps, one per line, against the host's front window: waits, taps, drags,
// typing, reading and screenshots, with expectations. Runs to the end even after containers
// close; `finished` carries whether every expectation held.
class ScriptDriver : public QObject
{
    Q_OBJECT
public:
    ScriptDriver(DesktopHost *host, QStringList lines, QObject *parent = nullptr);

    static std::optional<QStringList> readScript(const QString &fileOrDash);

    void start();
    [[nodiscard]] const QStringList &failures() const { return m_failures; }

Q_SIGNALS:
    void finished(bool allHeld);

private:
    QCoro::Task<> run();
    QCoro::Task<> runStep(QString line);
    // Checks `holds` every 25 ms for up to `ms`; true once it holds (or the driver is gone).
    QCoro::Task<bool> pollUntil(const std::function<bool()> &holds, int ms);
    QCoro::Task<> waitText(QString text, int ms);
    QCoro::Task<> waitAnnounced(QString text, int ms);
    QCoro::Task<> waitPictures(int count, int ms);
    QCoro::Task<> waitChecked(int count, int ms);
    QCoro::Task<> waitClosed(int ms);
    QCoro::Task<> drag(QPointF from, QPointF to, int ms);
    void tapAt(QPointF pos);
    void fail(const QString &line, const QString &why);
    [[nodiscard]] QQuickWindow *front() const;

    QPointer<DesktopHost> m_host;
    QStringList m_lines;
    QStringList m_failures;
};

} // namespace plivethost
