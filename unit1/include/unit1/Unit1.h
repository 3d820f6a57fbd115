/*
 * A form whose button handler reads one image and writes the other.
 */
#pragma once

#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"

class TForm1 : public TForm
{
    Q_OBJECT
    // The fields the form's description fills in, by name.
    Q_PROPERTY(TButton* Button1 MEMBER Button1)
    Q_PROPERTY(TImage* Image1 MEMBER Image1)
    Q_PROPERTY(TImage* Image2 MEMBER Image2)

public:
    TButton* Button1 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    // Q_INVOKABLE lets Qt call this by name; both images must be set first.
    Q_INVOKABLE void Button1Click(TObject* Sender);
};

extern TForm1* Form1;
