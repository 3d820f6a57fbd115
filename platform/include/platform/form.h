#pragma once

#include "platform/colors.h"
#include "platform/control.h"
#include "platform/font.h"

#include <QList>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <vector>

// A form: an ordinary top-level window whose components sit on a client area that scrolls by itself.
// The scroll range is the largest right and bottom edge of the visible components, with no margin.
//
// Forms are filled from their descriptions (see the loader), whose places and sizes are device pixels.
// Left and Top place the window's frame, Width and Height are its outer size, frame and caption bar
// included.
class TForm : public QScrollArea, public TControl
{
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // The components, in the order they were created.
    QWidget* client() const noexcept { return client_; }
    QList<QWidget*> components() const;

    QString Caption() const { return windowTitle(); }
    TColor Color() const noexcept { return color_; }
    const TFont& Font() const noexcept { return font_; }
    int PixelsPerInch() const noexcept { return pixelsPerInch_; }
    int TextHeight() const noexcept { return textHeight_; }

    // Left and Top are those of every control: for a window they place its frame.
    bool setDescriptionProperty(const description::Property& property, platform::LoadContext& context) override;

    // Called once the description has been read: scales the form to the screen, applies its font and
    // colour, orders its controls for the keyboard and sets the scroll range.
    void loaded();

signals:
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setOuterSize(QSize size);
    void scaleToScreen();
    QRect logical(const QRect& device) const;
    void applyFontAndColors();
    std::vector<QWidget*> tabStops() const;
    void updateScrollRange();
    void fitOuterSizeToFrame();
    void focusFirstControl();

    QWidget* client_;
    QSize outerSize_;
    TColor color_ = clBtnFace;
    TFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    double ratio_ = 1; // device pixels to Qt's logical pixel
    bool outerSizeFitted_ = false;
    bool activated_ = false;
};
