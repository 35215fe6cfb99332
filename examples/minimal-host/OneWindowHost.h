#pragma once

// The host's half of the page-container bridge: one window, one page container.
#include <plivet/HostBridge.h>
#include <plivet/Pages.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

class OneWindowHost : public plivet::HostBridge
{
public:
    OneWindowHost(QString route, plivet::Params params, QSize size)
        : m_route(std::move(route))
        , m_params(std::move(params))
    {
        m_window.resize(size);
        m_window.setColor(Qt::white);
    }

    QQuickWindow &window() { return m_window; }

    // The module asks which page this host shows: the route of the command line.
    void queryStartPage(std::function<void(std::optional<plivet::StartPageInfo>)> answer) override
    {
        QTimer::singleShot(0, [this, answer = std::move(answer)] {
            answer(plivet::StartPageInfo{m_route, m_params, QStringLiteral("1")});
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

    // The page is done: take it off screen, hand the container back, and end the app.
    void closeContainer(const QString &uniqueId, const QString &pageName, const plivet::Params &,
                        const std::optional<QString> &result) override
    {
        if (m_closing)
            return;
        m_closing = true;
        const QString shown = result ? QString::fromStdString(plivet::Json(result->toStdString()).dump()) : QStringLiteral("null");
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
    QString m_route;
    plivet::Params m_params;
    QQuickWindow m_window;
    bool m_shown = false;
    bool m_closing = false;
};
