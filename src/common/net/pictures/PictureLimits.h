#pragma once

#include <QNetworkAccessManager>

#include <chrono>

namespace plivet {

// The bounds of one network picture (an avatar, a badge): far above any real one, low enough
// that a hostile server cannot fill a phone's memory or hold a picture request forever.
struct PictureLimits
{
    qint64 maxBytes = 8LL * 1024 * 1024;
    std::chrono::milliseconds deadline{60000};
};

// The network access of the QML engine's picture views: every reply is ended when its
// declared or received size passes the limit, or when the deadline passes; the view then
// shows its error state. Redirects follow Qt's default policy (never from https to http);
// picture requests carry no login.
class BoundedPictureAccess : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit BoundedPictureAccess(PictureLimits limits, QObject *parent = nullptr);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    const PictureLimits m_limits;
};

} // namespace plivet
