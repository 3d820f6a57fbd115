#pragma once

// A handler of the tests' own for Form1's Button1, bound in place of the program's while it lives: the
// program's conversion through the same canvases, whose writer gives up after a number of pixels by
// throwing, as drawing on a platform could part-way through a picture.

#include "pictures/blackwhite.h"
#include "platform/application.h"
#include "unit1/Unit1.h"

#include <QObject>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::testing {

class GivingUpPress : public QObject
{
    Q_OBJECT

public:
    // Throws std::runtime_error(message) in place of the write after the first `writes` ones.
    GivingUpPress(TForm1& form, long long writes, std::string message)
        : form_(form), writes_(writes), message_(std::move(message)), programs_(form.Button1->OnClick)
    {
        form.Button1->OnClick =
            TNotifyEvent(*this, metaObject()->indexOfMethod("Button1Click(TObject*)"), *Application);
    }
    ~GivingUpPress() override { form_.Button1->OnClick = programs_; }

    Q_INVOKABLE void Button1Click(TObject* /*Sender*/)
    {
        long long left = writes_;
        pictures::convertToBlackWhite(
            [this](int x, int y) { return form_.Image1->Picture->Bitmap->Canvas->Pixels[x][y]; },
            [this, &left](int x, int y, pictures::Color c) {
                if (left-- == 0) {
                    throw std::runtime_error(message_);
                }
                form_.Image2->Picture->Bitmap->Canvas->Pixels[x][y] = c;
            });
    }

private:
    TForm1& form_;
    long long writes_;
    std::string message_;
    TNotifyEvent programs_;
};

} // namespace platform::testing
