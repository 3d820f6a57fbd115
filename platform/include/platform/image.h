#pragma once

#include "platform/device_ratio_follower.h"
#include "platform/graphics.h"

#include <QWidget>

// A picture control: draws its picture unscaled from its top-left corner, one pixel of it on each
// device pixel, opaque, and repaints when the picture changes. With AutoSize it is held at its
// picture's size. A paint that fails leaves the rest of the picture unpainted and is reported by the
// application once the paint is over, once until a paint succeeds again, and tried once more.
class TImage : public QWidget, public platform::DeviceRatioFollower
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(TPicture* Picture MEMBER Picture CONSTANT)

public:
    Q_INVOKABLE explicit TImage(QWidget* parent = nullptr);

    TPicture* const Picture{&picture_};

    bool AutoSize() const noexcept { return autoSize_; }
    void setAutoSize(bool autoSize);

    void followDeviceRatio(double ratio) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPicture(const QRect& exposed);
    void pictureChanged();
    void holdSize();

    TPicture picture_;
    bool autoSize_ = false;
    double ratio_ = 1; // the ratio its form laid it out at
    bool paintFailureReported_ = false;
};
