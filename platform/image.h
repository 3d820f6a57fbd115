#pragma once

#include "platform/graphics.h"
#include "platform/properties.h"

#include <QWidget>
#include <span>

// A picture control: draws its picture unscaled from its top-left corner, opaque, and repaints when
// the picture changes. With AutoSize it is held at its picture's size.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    TPicture* const Picture{&picture_};

    bool AutoSize() const noexcept { return autoSize_; }
    void setAutoSize(bool autoSize);

    static std::span<const platform::DescriptionProperty<TImage>> descriptionProperties();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void pictureChanged();
    void holdSize();
    void updateOpacity();

    TPicture picture_;
    bool autoSize_ = false;
};
