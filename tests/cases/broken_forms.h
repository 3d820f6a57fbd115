/*
 * Pairs form descriptions with the error each must bring about. Helpers set a faulty line into a
 * fixed frame of text, and its place in the frame gives the line number the case expects.
 * describe() frames a mistake inside the form or one of its two components, onlyComponent() one in
 * a component's name or class, and a root of the wrong class is written out in full. Picture cases
 * wrap their bytes with pictureData() before they go into the frame.
 */
#pragma once

// Descriptions of TTestForm that the loader must refuse, each with the line and the message of its
// error: the loader's table test checks the errors, and the form fuzzer takes the texts as seeds
// (fuzz/make_seeds.cpp).

#include "description/quoting.h"
#include "pictures/bmp.h"
#include "tests/support/picture_data.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace platform::testing {

// A bitmap for the picture cases, two pixels in one row. Its length is part of the table, since
// the messages about byte counts say that the data holds 62 bytes. That fits a 14-byte file
// header, a 40-byte info header and one row of 24-bit pixels, 2 * 3 = 6 bytes padded to 8. A
// bitmap of another size needs new numbers in those messages.
inline std::vector<std::uint8_t> twoPixelBmp()
{
    pictures::Picture picture(2, 1);
    picture.setPixel(0, 0, pictures::RGB(10, 20, 30));
    picture.setPixel(1, 0, pictures::RGB(200, 100, 0));
    return pictures::writeBmp(picture);
}

// A description of TTestForm: the form's properties, then Image1's, then Button1's.
inline std::string describe(const std::string& form, const std::string& image, const std::string& button)
{
    return "object TestForm: TTestForm\n" + form + // line 1 and the form's
           "  object Image1: TImage\n" + image +   //
           "  end\n"                               //
           "  object Button1: TButton\n" +
           button +  //
           "  end\n" //
           "end\n";
}

// A description of TTestForm that holds one component, on line 2, and nothing else.
inline std::string onlyComponent(const std::string& name, const std::string& className)
{
    return "object TestForm: TTestForm\n  object " + name + ": " + className + "\n  end\nend\n";
}

// One row of the table. It owns its description and message, while the name points to a string
// literal, which lives as long as the program.
struct Broken
{
    const char* name;
    std::string description;
    std::size_t line;
    std::string problem;

    // GoogleTest finds this through the type of its argument and prints the case's name with it;
    // otherwise a failure would show the raw bytes of the struct.
    friend void PrintTo(const Broken& c, std::ostream* out) { *out << c.name; }
};

// A name a thousand characters long that starts with `start`, and how a message quotes it: its first 40.
inline std::string longName(const std::string& start)
{
    // The letters come on top of start, so "Colour" gives 6 + 1000 = 1006 characters, far past the
    // 40 that a message shows.
    return start + std::string(1000, 'x');
}

// The limit of 40 is written out here and not taken from description::quoted(), so a change of the
// limit there needs a change here too.
inline std::string quotedLongName(const std::string& start)
{
    // For KLINGON this gives its 7 letters, 40 - 7 = 33 times x and then the dots, inside the
    // quotes. start may have at most 40 characters: the subtraction is unsigned, so a longer one
    // would wrap to a huge count and the string constructor would throw. It must also hold only
    // characters that a message shows as they are, since nothing is escaped here.
    return "'" + start + std::string(40 - start.size(), 'x') + "...'";
}

// Not a BMP file at all.
inline std::string badBmpData()
{
    // A BMP file starts with the letters BM, so the X makes the signature wrong. The class name is
    // TBitmap and the byte count is not shifted, so the error comes from reading the bitmap and
    // not from the picture data around it.
    return pictureData("TBitmap", {'B', 'X', 0, 0, 0, 0});
}

// Many range cases sit one step outside a limit: 256 against 255, 1001 against 1000, 0 against 1.
// The colour $1000000 is 16777216, one above 16777215, and the message shows it in decimal
// although it was written in hexadecimal. If the loader's limits or wording change, the messages
// here must follow.
inline std::vector<Broken> brokenForms()
{
    // The third argument of pictureData() shifts the announced byte count: 62 + 1 = 63 and 62 - 1
    // = 61, while the data still holds 62 bytes. BLACKWHITE_PICTURES_DATA must be a string
    // literal, because it is joined to its neighbours at compile time. Doubled backslashes in a
    // message stand for the visible escapes it contains, such as \x00 for a NUL. The class name
    // with control characters is split before Bitmap, because B is a hex digit and would otherwise
    // be taken into the escape \x7F.
    return {
        Broken{"UnknownClass", onlyComponent("Panel1", "TPanel"), 2, "unknown component class 'TPanel'"},
        Broken{"UnknownFormProperty", describe("  Colour = clBtnFace\n", "", ""), 2,
               "TTestForm has no property 'Colour'"},
        Broken{"UnknownComponentProperty", describe("", "    Stretch = True\n", ""), 3,
               "TImage has no property 'Stretch'"},
        Broken{"PropertyOfAnotherClass", describe("", "", "    AutoSize = True\n"), 5,
               "TButton has no property 'AutoSize'"},
        Broken{"IntegerExpected", describe("", "    Left = '12'\n", ""), 3,
               "Left: expected an integer, not a string"},
        Broken{"StringExpected", describe("  Caption = Form1\n", "", ""), 2,
               "Caption: expected a string, not an identifier"},
        Broken{"BooleanExpected", describe("", "    AutoSize = Yes\n", ""), 3,
               "AutoSize: expected True or False, not 'Yes'"},
        Broken{"OutOfRange", describe("", "    Width = -1\n", ""), 3,
               "Width: -1 is out of range (0 to 32767)"},
        Broken{"FontHeightOutOfRange", describe("  Font.Height = 11\n", "", ""), 2,
               "Font.Height: 11 is out of range (-1000 to -1)"},
        Broken{"UnknownColour", describe("  Color = clMauve\n", "", ""), 2,
               "Color: unknown colour 'clMauve'"},
        Broken{"UnknownFontStyle", describe("  Font.Style = [fsBlink]\n", "", ""), 2,
               "Font.Style: unknown font style 'fsBlink'"},
        Broken{"FontWithoutName", describe("  Font.Name = ''\n", "", ""), 2,
               "Font.Name: a font needs a name"},
        Broken{"UnknownCharsetName", describe("  Font.Charset = KLINGON_CHARSET\n", "", ""), 2,
               "Font.Charset: unknown character set 'KLINGON_CHARSET'"},
        Broken{"CharsetOutOfRange", describe("  Font.Charset = 256\n", "", ""), 2,
               "Font.Charset: 256 is out of range (0 to 255)"},
        Broken{"PixelsPerInchOutOfRange", describe("  PixelsPerInch = 0\n", "", ""), 2,
               "PixelsPerInch: 0 is out of range (1 to 10000)"},
        Broken{"TextHeightOutOfRange", describe("  TextHeight = 1001\n", "", ""), 2,
               "TextHeight: 1001 is out of range (1 to 1000)"},
        Broken{"TabOrderOutOfRange", describe("", "", "    TabOrder = -1\n"), 5,
               "TabOrder: -1 is out of range (0 to 32767)"},
        Broken{"ColourAboveWhite", describe("  Color = $1000000\n", "", ""), 2,
               "Color: 16777216 is out of range (0 to 16777215)"},
        Broken{"FontStyleWithoutSet", describe("  Font.Style = fsBold\n", "", ""), 2,
               "Font.Style: expected a set of font styles, not an identifier"},
        Broken{"HandlerAsString", describe("", "", "    OnClick = 'Button1Click'\n"), 5,
               "OnClick: expected a method's name, not a string"},
        Broken{"UnknownFontPart", describe("  Font.Size = 8\n", "", ""), 2,
               "TTestForm has no property 'Font.Size'"},
        Broken{"PartOfAPlainValue", describe("", "    Left.X = 1\n", ""), 3,
               "TImage has no property 'Left.X'"},
        Broken{"PictureWithoutPart", describe("", "    Picture = {00}\n", ""), 3,
               "TImage has no property 'Picture'"},
        Broken{"QtPropertyIsNoProperty", describe("", "", "    text = 'Go'\n"), 5,
               "TButton has no property 'text'"},
        Broken{"FieldIsNoProperty", describe("  Button1 = 1\n", "", ""), 2,
               "TTestForm has no property 'Button1'"},
        Broken{"MissingField", onlyComponent("Image7", "TImage"), 2, "TTestForm has no field 'Image7'"},
        Broken{"QtPropertyIsNoField", onlyComponent("geometry", "TImage"), 2,
               "TTestForm has no field 'geometry'"},
        Broken{"FieldOfAnotherClass", onlyComponent("Button1", "TImage"), 2,
               "field 'Button1' of TTestForm is a TButton*, which cannot hold a TImage"},
        Broken{"FieldWithoutComponent", onlyComponent("Image1", "TImage"), 1,
               "field 'Button1' of TTestForm has no component in the description"},
        Broken{"MissingMethod", describe("", "", "    OnClick = Button2Click\n"), 5,
               "OnClick: TTestForm has no method 'Button2Click'"},
        Broken{"MethodOfAnotherSignature", describe("", "", "    OnClick = CountTo\n"), 5,
               "OnClick: method 'CountTo' of TTestForm is not void CountTo(TObject* Sender)"},
        Broken{"QtMethodIsNoHandler", describe("", "", "    OnClick = deleteLater\n"), 5,
               "OnClick: TTestForm has no method 'deleteLater'"},
        Broken{"PictureOfAnotherClass",
               describe("", "    Picture.Data = " + pictureData("TJPEGImage", twoPixelBmp()) + "\n", ""), 3,
               "Picture.Data: the picture is a 'TJPEGImage', not a TBitmap"},
        Broken{"PictureByteCountTooLarge",
               describe("", "    Picture.Data = " + pictureData("TBitmap", twoPixelBmp(), 1) + "\n", ""), 3,
               "Picture.Data: the picture data announces 63 bytes of bitmap but holds 62"},
        Broken{"PictureByteCountTooSmall",
               describe("", "    Picture.Data = " + pictureData("TBitmap", twoPixelBmp(), -1) + "\n", ""), 3,
               "Picture.Data: the picture data announces 61 bytes of bitmap but holds 62"},
        Broken{"PictureCutInItsClassName", describe("", "    Picture.Data = {07544269}\n", ""), 3,
               "Picture.Data: the picture data ends inside its class name"},
        Broken{"PictureCutInItsByteCount", describe("", "    Picture.Data = {07544269746D6170B6FB}\n", ""), 3,
               "Picture.Data: the picture data ends inside its byte count"},
        Broken{"BrokenBmp", describe("", "    Picture.Data = " + badBmpData() + "\n", ""), 3,
               "Picture.Data: the bitmap cannot be read: not a BMP file (signature)"},
        Broken{"EmbeddedFileMissing",
               describe("", "    Picture.EmbeddedFile = 'pictures/data/sorce.bmp'\n", ""), 3,
               "Picture.EmbeddedFile: the program has no embedded file 'pictures/data/sorce.bmp'"},
        // The file is there on disk, but only the program's own files are looked at. Its path is as
        // long as the checkout's, so the message may cut it.
        Broken{"EmbeddedFileOnlyOnDisk",
               describe("", "    Picture.EmbeddedFile = '" BLACKWHITE_PICTURES_DATA "/source.bmp'\n", ""), 3,
               "Picture.EmbeddedFile: the program has no embedded file " +
                   description::quoted(BLACKWHITE_PICTURES_DATA "/source.bmp")},
        Broken{"EmbeddedFolder", describe("", "    Picture.EmbeddedFile = 'pictures/data'\n", ""), 3,
               "Picture.EmbeddedFile: the program has no embedded file 'pictures/data'"},
        Broken{"EmbeddedFileNoBitmap",
               describe("", "    Picture.EmbeddedFile = 'descriptions/TForm1.dfm'\n", ""), 3,
               "Picture.EmbeddedFile: the embedded file 'descriptions/TForm1.dfm' cannot be read as a "
               "bitmap: not a BMP file (signature)"},
        Broken{"EmbeddedFileNamedByData", describe("", "    Picture.EmbeddedFile = {00}\n", ""), 3,
               "Picture.EmbeddedFile: expected a string, not binary data"},
        Broken{"NestedComponent", describe("", "    object Image3: TImage\n    end\n", ""), 3,
               "TImage cannot hold components"},
        Broken{"LongPropertyName", describe("  " + longName("Colour") + " = clBtnFace\n", "", ""), 2,
               "TTestForm has no property " + quotedLongName("Colour")},
        Broken{"LongClassName", onlyComponent("Panel1", longName("TPanel")), 2,
               "unknown component class " + quotedLongName("TPanel")},
        Broken{"LongFieldName", onlyComponent(longName("Image"), "TImage"), 2,
               "TTestForm has no field " + quotedLongName("Image")},
        Broken{"LongColourName", describe("  Color = " + longName("clMauve") + "\n", "", ""), 2,
               "Color: unknown colour " + quotedLongName("clMauve")},
        Broken{"LongCharsetName", describe("  Font.Charset = " + longName("KLINGON") + "\n", "", ""), 2,
               "Font.Charset: unknown character set " + quotedLongName("KLINGON")},
        Broken{"LongFontStyle", describe("  Font.Style = [fsBold, " + longName("fsBlink") + "]\n", "", ""), 2,
               "Font.Style: unknown font style " + quotedLongName("fsBlink")},
        Broken{"LongBooleanName", describe("", "    AutoSize = " + longName("Yes") + "\n", ""), 3,
               "AutoSize: expected True or False, not " + quotedLongName("Yes")},
        Broken{"LongHandlerName", describe("", "", "    OnClick = " + longName("Button2Click") + "\n"), 5,
               "OnClick: TTestForm has no method " + quotedLongName("Button2Click")},
        Broken{"LongEmbeddedFileName",
               describe("", "    Picture.EmbeddedFile = '" + longName("pictures/data/") + "'\n", ""), 3,
               "Picture.EmbeddedFile: the program has no embedded file " + quotedLongName("pictures/data/")},
        Broken{"LongRootClass", "object TestForm: " + longName("TForm") + "\nend\n", 1,
               "the description is of a " + quotedLongName("TForm") + ", not a TTestForm"},
        // The message goes on past a NUL, and a line break does not split it.
        Broken{"EmbeddedFileNameWithNul",
               describe("", "    Picture.EmbeddedFile = 'pictures/data/source.bmp'#0'.txt'\n", ""), 3,
               "Picture.EmbeddedFile: the program has no embedded file 'pictures/data/source.bmp\\x00.txt'"},
        Broken{"EmbeddedFileNameWithLineBreak",
               describe("", "    Picture.EmbeddedFile = 'pictures/data/'#13#10'source.bmp'\n", ""), 3,
               "Picture.EmbeddedFile: the program has no embedded file 'pictures/data/\\x0D\\x0Asource.bmp'"},
        Broken{"PictureClassWithControlCharacters",
               describe("",
                        "    Picture.Data = " +
                            pictureData("T\x01\x7F"
                                        "Bitmap",
                                        twoPixelBmp()) +
                            "\n",
                        ""),
               3, "Picture.Data: the picture is a 'T\\x01\\x7FBitmap', not a TBitmap"},
        Broken{"RootOfAnotherClass",
               "object TestForm: TForm1\n"
               "end\n",
               1, "the description is of a 'TForm1', not a TTestForm"}};
}

} // namespace platform::testing
