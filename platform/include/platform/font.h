#pragma once

#include "platform/bounded.h"
#include "platform/colors.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

// Kept for the description's sake: Qt chooses glyphs by Unicode, not by character set.
enum TFontCharset : std::uint8_t { DEFAULT_CHARSET = 1 };

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut, kFontStyleCount };
using TFontStyles = std::bitset<kFontStyleCount>;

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

// The values a description names: DEFAULT_CHARSET, fsBold.
std::optional<TFontCharset> charsetNamed(std::string_view name);
std::optional<TFontStyle> fontStyleNamed(std::string_view name);

} // namespace platform
