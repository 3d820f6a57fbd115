// blackwhite's window as a competent Qt developer writes it plainly on Qt Widgets, for the on-screen
// timings to compare with (bench/onscreen): the same title, outer size and place, the stored source
// picture on the left and a white one on the right where Form1 has them at 96 dpi, each shown one
// image pixel per device pixel at any ratio, and Button1, whose click converts the left picture into
// the right one in the same order (x outside, y inside; red above 127 white, anything else black).
// Nothing in it is tuned.

#include "bench/form1_look.h"

#include <QApplication>
#include <QImage>
#include <QMargins>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdio>

namespace {

constexpr QSize kOuterSize(696, 480);

// Paints its image unscaled from its top-left corner, and is just large enough for it at the window's
// ratio of device pixels to logical ones, which changes with the screen.
class PictureView : public QWidget
{
public:
    PictureView(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        fitToRatio();
    }

    QImage& image() { return image_; }

    void fitToRatio()
    {
        const qreal ratio = devicePixelRatioF();
        setFixedSize(static_cast<int>(std::ceil(image_.width() / ratio)),
                     static_cast<int>(std::ceil(image_.height() / ratio)));
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        image_.setDevicePixelRatio(devicePixelRatioF());
        QPainter painter(this);
        painter.fillRect(rect(), palette().window()); // what a ratio's rounding leaves beside the image
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

// A scroll area that has the form's outer size once the window manager has framed it, and keeps the
// focused control in view as its size changes.
class Window : public QScrollArea
{
protected:
    void moveEvent(QMoveEvent* event) override
    {
        QScrollArea::moveEvent(event);
        fitToFrame();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        fitToFrame();
        if (QWidget* focused = focusWidget()) {
            ensureWidgetVisible(focused, 0, 0);
        }
    }

private:
    void fitToFrame()
    {
        const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
        if (fitted_ || frame.isNull()) {
            return;
        }
        fitted_ = true;
        resize(kOuterSize - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    }

    bool fitted_ = false;
};

void convert(const QImage& source, QImage& target)
{
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    for (int x = 0; x < source.width(); ++x) {
        for (int y = 0; y < source.height(); ++y) {
            const QRgb pixel = reinterpret_cast<const QRgb*>(source.constScanLine(y))[x];
            reinterpret_cast<QRgb*>(target.scanLine(y))[x] = qRed(pixel) > 127 ? white : black;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    const QImage source = QImage(QStringLiteral(":/source.bmp")).convertToFormat(QImage::Format_RGB32);
    if (source.isNull()) {
        std::fprintf(stderr, "error: the built-in source picture cannot be read\n");
        return 1;
    }
    QImage white(source.size(), QImage::Format_RGB32);
    white.fill(Qt::white);

    Window window;
    bench::dressAsForm1(window);

    auto* client = new QWidget;
    auto* image1 = new PictureView(source, client);
    image1->move(112, 16);
    auto* image2 = new PictureView(white, client);
    image2->move(507, 16);
    auto* button = new QPushButton(QStringLiteral("Button1"), client);
    button->setGeometry(448, 544, 105, 41);
    client->resize(864, 585); // the right edge of the pictures, the bottom of the button
    window.setWidget(client);
    QObject::connect(button, &QPushButton::clicked, [image1, image2] {
        convert(image1->image(), image2->image());
        image2->update();
    });

    window.move(265, 314);
    window.resize(kOuterSize);
    button->setFocus();
    window.ensureWidgetVisible(button, 0, 0);
    window.show();
    QObject::connect(window.windowHandle(), &QWindow::screenChanged, [image1, image2] {
        image1->fitToRatio();
        image2->fitToRatio();
    });
    return application.exec();
}
