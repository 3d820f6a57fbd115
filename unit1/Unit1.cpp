/*
 * Fills Image2 with a black-and-white version of Image1, passing pixel access to the converter as
 * two callbacks.
 */
#include "unit1/Unit1.h"

#include "pictures/blackwhite.h"

TForm1* Form1 = nullptr;

void TForm1::Button1Click(TObject* /*Sender*/)
{
    pictures::convertToBlackWhite(
        [this](int x, int y) { return Image1->Picture->Bitmap->Canvas->Pixels[x][y]; },
        [this](int x, int y, pictures::Color c) { Image2->Picture->Bitmap->Canvas->Pixels[x][y] = c; });
}
