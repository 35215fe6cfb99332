#pragma once

// The host's half of the page-container bridge, in its Qt form: one window, one page container.
#include <plivet/QtHostBridge.h>
#include <plivet/QtPages.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

class OneWindowHost : public plivet::QtHostBridge
{
public:
    OneWindowHost(QString route, QVariantMap params, QSize size)
        : m_route(std::move(route))
        , m_params(std::move(params))
    {
        m_window.resize(size);
        m_window.setColor(Qt::white);
    }

    QQuickWindow &window() { return m_window; }

    // The module asks which page this host shows: the route of the command line.
    void queryStartPage(std::function<void(std::optional<plivet::QtStartPageInfo>)> answer) override
    {
        QTimer::singleShot(0, [this, answer = std::move(answer)] {
            answer(plivet::QtStartPageInfo{m_route, m_params, QStringLiteral("1")});
            if (!m_shown) {
                std::printf("minimal-host: no page for route %s\n", qPrintable(m_route));
                QCoreApplication::exit(3);
            }
        });
    }

    void showContainer(QQuickItem *container, const QString &uniqueId, const QString &pageName) override
    {
        m_shown = true;
        QQuickItem *root = m_window.contentItem();
        container->setParentItem(root);
        container->setSize(root->size());
        QObject::connect(root, &QQuickItem::widthChanged, container, [container, root] { container->setWidth(root->width()); });
        QObject::connect(root, &QQuickItem::heightChanged, container, [container, root] { container->setHeight(root->height()); });
        m_window.setTitle(pageName);
        m_window.show();
        std::printf("minimal-host: showing %s in container %s\n", qPrintable(pageName), qPrintable(uniqueId));
        std::fflush(stdout);
    }

    // The page's title, offered when it shows and whenever it changes.
    void setContainerTitle(const QString &, const QString &title) override { m_window.setTitle(title); }

    // The page is done: take it off screen, hand the container back, and end the app.
    void closeContainer(const QString &uniqueId, const QString &pageName, const QVariantMap &,
                        const std::optional<QString> &result) override
    {
        if (m_closing)
            return;
        m_closing = true;
        const QString shown = result ? jsonText(*result) : QStringLiteral("null");
        std::printf("minimal-host: close requested for %s (container %s), result %s\n", qPrintable(pageName),
                    qPrintable(uniqueId), qPrintable(shown));
        std::fflush(stdout);
        m_window.hide();
        QTimer::singleShot(0, [uniqueId] {
            plivet::releaseContainer(uniqueId);
            QCoreApplication::quit();
        });
    }

private:
    static QString jsonText(const QString &text)
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }

    QString m_route;
    QVariantMap m_params;
    QQuickWindow m_window;
    bool m_shown = false;
    bool m_closing = false;
};
