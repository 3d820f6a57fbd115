#include "platform/accessibility.h"

#include "platform/form.h"
#include "platform/image.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A picture control as an image: named by its component name unless given an accessible name, and
// described by the picture it shows, which it draws unscaled from its top-left corner.
class PictureAccessible final : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit PictureAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return widget()->objectName();
        }
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface) {
            return static_cast<QAccessibleImageInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }

    QSize imageSize() const override
    {
        const TBitmap& bitmap = *static_cast<const TImage*>(widget())->Picture->Bitmap;
        return {bitmap.Width(), bitmap.Height()};
    }

    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// Qt asks for each class of an object from the most derived one up, so every form and picture
// control is found on the first question, whatever its own class.
QAccessibleInterface* describe(const QString& /*className*/, QObject* object)
{
    if (auto* image = qobject_cast<TImage*>(object)) {
        return new PictureAccessible(image);
    }
    if (auto* form = qobject_cast<TForm*>(object)) {
        // A window's name is its title, the form's caption.
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

namespace platform {

void installAccessibility()
{
    QAccessible::installFactory(describe);
}

} // namespace platform
