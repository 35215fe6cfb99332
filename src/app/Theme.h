#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// The root application's theme. The feedback form and the error page have roots of their
// own and do not use it: they take the toolkit's plain look, whose body text is smaller.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primaryColor MEMBER m_primary CONSTANT)
    Q_PROPERTY(QColor backgroundColor MEMBER m_background CONSTANT)
    Q_PROPERTY(QColor accentColor MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor bodyTextColor MEMBER m_bodyText CONSTANT)
    Q_PROPERTY(int bodyTextSize MEMBER m_bodyTextSize CONSTANT)
    Q_PROPERTY(QColor iconColor MEMBER m_icon CONSTANT)
    Q_PROPERTY(int iconSize MEMBER m_iconSize CONSTANT)
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(int plainBodyTextSize MEMBER m_plainBodyTextSize CONSTANT)
public:
    static constexpr int kBodyTextSize = 16;
    static constexpr int kPlainBodyTextSize = 14; // the toolkit's default body text

    using QObject::QObject;

private:
    QColor m_primary{0xFF, 0xFF, 0xFF};
    QColor m_background{0xEF, 0xEF, 0xEF};
    QColor m_accent{0x88, 0x88, 0x88};
    QColor m_bodyText{0x88, 0x88, 0x88};
    int m_bodyTextSize = kBodyTextSize;
    int m_plainBodyTextSize = kPlainBodyTextSize;
    QColor m_icon{0xEF, 0xEF, 0xEF};
    int m_iconSize = 35;
    QString m_title = u"plivet"_qs;
};

} // namespace plivet
