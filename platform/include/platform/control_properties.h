#pragma once

#include "platform/bounded.h"

#include <QObject>

class QWidget;

namespace platform {

// What every control has, the form included, as a description names it: its place, its size and its
// place in the keyboard order. The loader sets these on any widget through this view of it, so that a
// component class declares none of them; a class whose property of the same name means something else
// (the form's Width is its outer width) declares its own, which is found first.
class ControlProperties : public QObject
{
    Q_OBJECT
    Q_PROPERTY(platform::Coordinate Left READ left WRITE setLeft)
    Q_PROPERTY(platform::Coordinate Top READ top WRITE setTop)
    Q_PROPERTY(platform::Extent Width READ width WRITE setWidth)
    Q_PROPERTY(platform::Extent Height READ height WRITE setHeight)
    Q_PROPERTY(platform::Extent TabOrder READ tabOrder WRITE setTabOrder)

public:
    explicit ControlProperties(QWidget& control) noexcept : control_(control) {}

    Coordinate left() const;
    Coordinate top() const;
    Extent width() const;
    Extent height() const;
    Extent tabOrder() const { return tabOrderOf(control_); }
    void setLeft(Coordinate left);
    void setTop(Coordinate top);
    void setWidth(Extent width);
    void setHeight(Extent height);
    void setTabOrder(Extent order);

    // Where the control comes when the keyboard moves the focus: lower first, 0 unless a description
    // said otherwise.
    static int tabOrderOf(const QWidget& control);

private:
    QWidget& control_;
};

} // namespace platform
