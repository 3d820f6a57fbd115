#pragma once

// Form classes of the tests' own, for descriptions other than the program's. Like the program's, they
// live in the global namespace, where descriptions name classes.

#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"

// Counts its instances, so that a test can tell whether a failed form was left behind.
class TTestForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1)
    Q_PROPERTY(TImage* Image1 MEMBER Image1)

public:
    TTestForm() { ++alive; }
    ~TTestForm() override { --alive; }

    TButton* Button1 = nullptr;
    TImage* Image1 = nullptr;
    Q_INVOKABLE void Button1Click(TObject* Sender)
    {
        ++clicks;
        lastSender = Sender;
    }
    Q_INVOKABLE void CountTo(int) {}

    int clicks = 0;
    TObject* lastSender = nullptr;
    static inline int alive = 0;
};

// No description is built in for it.
class TUndescribedForm : public TForm
{
    Q_OBJECT
};
