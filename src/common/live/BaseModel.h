#pragma once

#include <QObject>

namespace plivet {

// Base of the page view models. By convention a model takes the page's parameters in its
// constructor, has one start operation that the screen calls once, and a dispose() that
// closes its LiveData values.
class BaseModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace plivet
