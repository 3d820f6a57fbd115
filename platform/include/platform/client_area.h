#pragma once

#include <QWidget>

namespace platform {

// A form's client area: the components' parent, filled with the form's colour where it covers the
// device at any ratio. Below a ratio of 1 Qt 6.4 fills a widget's background unscaled from its logical
// place (see device_pixels.h), over the scroll bars beside the client area, which then stay plain
// strips until they are next painted; with Qt 6.8 the fill lands where Qt's own would.
class ClientArea : public QWidget
{
public:
    explicit ClientArea(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
