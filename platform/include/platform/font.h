#pragma once

#include "platform/bounded.h"
#include "platform/colors.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <cstdint>

namespace platform::fonts {

Q_NAMESPACE

// Kept for the description's sake: Qt chooses glyphs by Unicode, not by character set.
enum TFontCharset : std::uint8_t { DEFAULT_CHARSET = 1 };
Q_ENUM_NS(TFontCharset)

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

} // namespace platform::fonts

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::fonts::TFontStyles)

using platform::fonts::TFontCharset;
using platform::fonts::TFontStyle;
using platform::fonts::TFontStyles;
using enum platform::fonts::TFontCharset;
using enum platform::fonts::TFontStyle;

// A form's font as its description gives it (Font.Height).
class TFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TFontCharset Charset MEMBER Charset)
    Q_PROPERTY(TColor Color MEMBER Color)
    Q_PROPERTY(platform::FontHeight Height MEMBER Height)
    Q_PROPERTY(QString Name MEMBER Name WRITE setName)
    Q_PROPERTY(TFontStyles Style MEMBER Style)

public:
    TFontCharset Charset = DEFAULT_CHARSET;
    TColor Color = clWindowText;
    // 8 points at 96 pixels per inch, whose text height is a form's default TextHeight.
    platform::FontHeight Height = -11;
    QString Name = QStringLiteral("Sans Serif");
    TFontStyles Style;

    // Throws std::invalid_argument for an empty name: a font needs one.
    void setName(const QString& name);
};

namespace platform {

// The Qt font for it. A face that is not installed falls back to the desktop's sans-serif one.
QFont toQFont(const TFont& font);

} // namespace platform
