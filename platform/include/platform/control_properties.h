#pragma once

#include "platform/bounded.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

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

    Coordinate left() const { return control_.x(); }
    Coordinate top() const { return control_.y(); }
    Extent width() const { return control_.width(); }
    Extent height() const { return control_.height(); }
    Extent tabOrder() const { return tabOrderOf(control_); }
    void setLeft(Coordinate left) { control_.move(left, control_.y()); }
    void setTop(Coordinate top) { control_.move(control_.x(), top); }
    void setWidth(Extent width) { control_.resize(width, control_.height()); }
    void setHeight(Extent height) { control_.resize(control_.width(), height); }
    void setTabOrder(Extent order) { control_.setProperty(kTabOrder, int{order}); }

    // Where the control comes when the keyboard moves the focus: lower first, 0 unless a description
    // said otherwise.
    static int tabOrderOf(const QWidget& control) { return control.property(kTabOrder).toInt(); }

private:
    // Kept on the widget as one of Qt's dynamic properties: Qt knows only the keyboard order itself,
    // which the form makes from these numbers once every control has its own.
    static constexpr char kTabOrder[] = "TabOrder";

    QWidget& control_;
};

} // namespace platform
