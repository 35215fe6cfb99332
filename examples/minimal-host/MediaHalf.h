#pragma once

// A small native half of the media plugin: it answers the module's method calls on the
// plugin channel with the pictures of one folder, in the channel byte format.
#include <plivet/BinaryMessenger.h>

#include <QHash>

class MediaHalf : public plivet::BinaryMessenger
{
public:
    explicit MediaHalf(QString picturesDir);

    void send(const QString &channel, const QByteArray &message, ReplyCallback onReply) override;
    void setMessageHandler(const QString &channel, MessageHandler handler) override;

private:
    [[nodiscard]] QByteArray answer(const QString &channel, const QByteArray &call) const;
    [[nodiscard]] QByteArray scanReply() const;

    QString m_picturesDir;
    // The module's handlers; this half sends no events, so they are only kept.
    QHash<QString, MessageHandler> m_handlers;
};
