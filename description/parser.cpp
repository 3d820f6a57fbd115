/*
 * Turns description text into a tree of objects in a single forward pass, by recursive descent.
 * parse() builds a Parser over the text; parseDescription() reads the top-level object,
 * parseObject() calls itself for nested ones, and parseValue() picks a reader by the value's first
 * character. They all share one cursor, pos_, and its line number, line_, so whatever steps over a
 * line break must count it. Problems end the parse at once with a DescriptionError. Repeated names
 * are the exception in timing: they are collected while reading and looked for when the set,
 * object or tree that holds them is complete.
 */
#include "description/parser.h"

#include "description/names.h"
#include "description/quoting.h"
#include "repeats.h"

#include <array>
#include <limits>

namespace description {

DescriptionError::DescriptionError(std::size_t line, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line)
{
}

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Names, numbers and the words after them are read as one run of these, so that a malformed one such
// as 1Button, 12px or Bütton is reported whole instead of as a confusing first half.
bool isWordChar(char c)
{
    return isLetter(c) || isDigit(c) || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// Narrower than isWordChar: dots and bytes from 0x80 up, which a word may contain, are refused
// here, and so is a leading digit.
bool isIdentifier(std::string_view word)
{
    if (word.empty() || !isLetter(word.front())) {
        return false;
    }
    for (char c : word) {
        if (!isLetter(c) && !isDigit(c)) {
            return false;
        }
    }
    return true;
}

// Each piece between dots must be an identifier by itself. Font.Style is checked as Font, then
// Style; "Font." leaves an empty last piece and ".Style" an empty first one, and both are refused.
bool isDottedName(std::string_view word)
{
    for (;;) {
        const auto dot = word.find('.');
        // Without a dot the count is npos, and substr then takes all that is left.
        if (!isIdentifier(word.substr(0, dot))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        word.remove_prefix(dot + 1);
    }
}

// The words of unsupported objects count as keywords too, so that they cannot pass as an object
// name, a set member or a value.
bool isKeyword(std::string_view word)
{
    return sameName(word, "object") || sameName(word, "end") || sameName(word, "inherited") ||
           sameName(word, "inline");
}

// A line ends in LF, CR LF or a lone CR, as editors on any system write them: the character at `i`
// ends one unless it is the CR of a CR LF.
bool endsLine(std::string_view text, std::size_t i)
{
    return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
}

std::string describeChar(char c)
{
    if (c == '\n' || c == '\r') {
        return "the end of the line";
    }
    if (c == ' ') {
        return "a space";
    }
    if (c == '\t') {
        return "a tab";
    }
    if (c > ' ' && c < 0x7F) {
        return "'" + std::string(1, c) + "'";
    }
    constexpr char digits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    return std::string("byte 0x") + digits[byte >> 4] + digits[byte & 0xF];
}

// Expects a code no larger than 0x10FFFF that is not a surrogate, which appendCharCode has
// checked. The lead byte takes the top bits and each following byte six more: 0x20AC becomes E2 82
// AC.
void appendUtf8(std::string& text, std::uint32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// What each byte means inside binary data: a digit's value, or one of these.
constexpr std::uint8_t blank = 16;
constexpr std::uint8_t newline = 17;
// Like the two above it, this is 16 or more, so that the single test "< 16" tells a digit from
// everything else.
constexpr std::uint8_t notHex = 0xFF;

constexpr std::array<std::uint8_t, 256> hexMeanings = [] {
    std::array<std::uint8_t, 256> meanings{};
    meanings.fill(notHex);
    for (int i = 0; i < 10; ++i) {
        meanings['0' + i] = static_cast<std::uint8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
        meanings['a' + i] = static_cast<std::uint8_t>(10 + i);
        meanings['A' + i] = static_cast<std::uint8_t>(10 + i);
    }
    for (unsigned char c : {' ', '\t', '\v', '\f'}) {
        meanings[c] = blank;
    }
    meanings['\n'] = newline;
    meanings['\r'] = newline;
    return meanings;
}();

// Gives hex values whatever the base, so 'A' is 10 even in a decimal number; the caller must
// compare the result with its base.
int digitValue(char c)
{
    const auto meaning = hexMeanings[static_cast<unsigned char>(c)];
    return meaning < 16 ? meaning : -1;
}

[[noreturn]] void fail(std::size_t line, const std::string& problem)
{
    throw DescriptionError(line, problem);
}

constexpr std::uint64_t largestInteger = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t largestCharCode = 0x10FFFF;

// Holds a view of the text, not a copy, and the words it reads are views into the same text, which
// must therefore outlive the parse. The cursor never goes back to the start, so one Parser reads
// one description.
class Parser
{
public:
    // A byte-order mark, which some editors write, is no part of the text.
    explicit Parser(std::string_view text) : text_(text), pos_(text.starts_with("\xEF\xBB\xBF") ? 3 : 0) {}

    Object parseDescription();

private:
    std::string_view text_;
    std::size_t pos_;
    // No text that fits in memory has more lines than a std::size_t counts.
    std::size_t line_ = 1;
    Repeats components_; // of the whole tree, the top-level object's name aside

    bool atEnd() const { return pos_ == text_.size(); }
    // Must not be called at the end of the text; callers test atEnd() first or already know that a
    // character is there.
    char peek() const { return text_[pos_]; }
    void skipSpace();
    std::string_view peekWord() const;
    std::string_view readWord();
    std::string_view readIdentifier(std::string_view expectation, std::string_view kind);
    void expectAfter(char wanted, std::string_view name);

    [[noreturn]] void expected(std::string_view expectation) const;
    void refuseInheritance(std::string_view keyword, std::size_t line) const;
    std::size_t lastTokenLine() const;

    Object parseObject(std::size_t objectLine, int depth);
    Value parseValue(std::string_view property, std::size_t propertyLine);
    std::int64_t parseInteger();
    std::uint64_t readMagnitude(std::uint64_t largest, std::string_view kind, std::size_t tokenStart);
    std::string parseString();
    void appendQuoted(std::string& text);
    void appendCharCode(std::string& text);
    Set parseSet();
    Binary parseBinary();
};

// Counts a CR LF once: endsLine() is false for its CR and true for its LF.
void Parser::skipSpace()
{
    while (!atEnd() && isSpace(peek())) {
        if (endsLine(text_, pos_)) {
            ++line_;
        }
        ++pos_;
    }
}

std::string_view Parser::peekWord() const
{
    std::size_t end = pos_;
    while (end < text_.size() && isWordChar(text_[end])) {
        ++end;
    }
    return text_.substr(pos_, end - pos_);
}

std::string_view Parser::readWord()
{
    const auto word = peekWord();
    pos_ += word.size();
    return word;
}

// Reads a name that must be plain, without dots. A keyword is left unread and reported as the
// wrong thing found, so "object end" complains of a missing object name; a word such as 1Button is
// taken whole and reported as invalid.
std::string_view Parser::readIdentifier(std::string_view expectation, std::string_view kind)
{
    skipSpace();
    const auto word = peekWord();
    if (word.empty() || isKeyword(word)) {
        expected(expectation);
    }
    pos_ += word.size();
    if (!isIdentifier(word)) {
        fail(line_, quoted(word) + " is not a valid " + std::string(kind));
    }
    return word;
}

// The character `wanted` after the name just read.
void Parser::expectAfter(char wanted, std::string_view name)
{
    // White space, line breaks included, may stand between the name and the character.
    skipSpace();
    if (atEnd() || peek() != wanted) {
        expected("'" + std::string(1, wanted) + "' after " + quoted(name));
    }
    ++pos_;
}

// Reports what stands at the cursor, so the caller must not yet have moved past the offending
// text.
void Parser::expected(std::string_view expectation) const
{
    if (atEnd()) {
        fail(lastTokenLine(), "unexpected end of text; expected " + std::string(expectation));
    }
    const auto word = peekWord();
    const auto found = word.empty() ? describeChar(peek()) : quoted(word);
    fail(line_, "expected " + std::string(expectation) + ", found " + found);
}

// Returns normally for any other word, leaving the caller to go on with its own checks.
void Parser::refuseInheritance(std::string_view keyword, std::size_t line) const
{
    if (sameName(keyword, "inherited")) {
        fail(line, "inherited objects are not supported");
    }
    if (sameName(keyword, "inline")) {
        fail(line, "inline objects are not supported");
    }
}

// At the end of the text, the line of its last token, not of the empty line after a final newline.
std::size_t Parser::lastTokenLine() const
{
    // Relies on line_ having counted every line end in the text, and takes back those in the
    // trailing white space. For "object A" followed by two LFs, line_ is 3 and the result is 1.
    std::size_t line = line_;
    for (std::size_t i = text_.size(); i > 0 && isSpace(text_[i - 1]); --i) {
        if (endsLine(text_, i - 1)) {
            --line;
        }
    }
    return line;
}

Object Parser::parseDescription()
{
    skipSpace();
    if (atEnd()) {
        fail(1, "the description is empty");
    }
    const auto line = line_;
    const auto keyword = peekWord();
    if (!sameName(keyword, "object")) {
        refuseInheritance(keyword, line);
        expected("'object'");
    }
    readWord();
    auto root = parseObject(line, 1);
    // Searched only once the whole tree is read, so a syntax error inside it is reported before a
    // repeated component name, and a repeated name before stray text after the final 'end'.
    if (const auto repeat = components_.find()) {
        fail(repeat->line, "component name " + quoted(repeat->name) + " used twice (first on line " +
                               std::to_string(repeat->firstLine) + ")");
    }
    skipSpace();
    if (!atEnd()) {
        fail(line_, "text after the final 'end'");
    }
    return root;
}

// Starts just after the keyword "object"; ends just after the object's "end".
Object Parser::parseObject(std::size_t objectLine, int depth)
{
    // Checked before anything of the object is read, which bounds the recursion: level 32 is
    // accepted, and level 33 fails on the line of its "object" keyword.
    if (depth > maxDepth) {
        fail(objectLine, "objects nested more than " + std::to_string(maxDepth) + " levels deep");
    }
    Object object;
    object.line = objectLine;
    const auto name = readIdentifier("an object name after 'object'", "object name");
    object.name = name;
    // Since the top-level name is left out, a nested component may bear the same name as the
    // object at the root.
    if (depth > 1) {
        components_.add(name, line_);
    }
    expectAfter(':', name);
    object.className = readIdentifier("a class name after ':'", "class name");

    Repeats properties;
    for (;;) {
        skipSpace();
        // Each level tests this for itself, so the innermost object still open is the one
        // reported, on the line where it began.
        if (atEnd()) {
            fail(objectLine, "object " + quoted(name) + " has no 'end'");
        }
        const auto wordLine = line_;
        const auto word = readWord();
        // The next character cannot begin a word, such as a stray '='. Nothing was consumed, so
        // expected() can still describe it.
        if (word.empty()) {
            expected("a property, 'object' or 'end'");
        }
        if (sameName(word, "end")) {
            // Property names are compared within this object alone; a nested object has its own
            // collection.
            if (const auto repeat = properties.find()) {
                fail(repeat->line, "property " + quoted(repeat->name) + " given twice (first on line " +
                                       std::to_string(repeat->firstLine) + ")");
            }
            return object;
        }
        if (sameName(word, "object")) {
            // The nested call consumes its own "end", so the loop carries on with whatever follows
            // it in this object.
            object.children.push_back(parseObject(wordLine, depth + 1));
            continue;
        }
        refuseInheritance(word, wordLine);
        if (!isDottedName(word)) {
            fail(wordLine, quoted(word) + " is not a valid property name");
        }
        if (!object.children.empty()) {
            fail(wordLine,
                 "property " + quoted(word) + " comes after a nested object; properties come first");
        }
        properties.add(word, wordLine);
        expectAfter('=', word);
        auto value = parseValue(word, wordLine);
        // Uses the saved line, not line_, because a string or binary value may have moved the
        // cursor several lines on.
        object.properties.push_back(Property{std::string(word), std::move(value), wordLine});
    }
}

Value Parser::parseValue(std::string_view property, std::size_t propertyLine)
{
    // A function, so that the message text is put together only when there is an error to report.
    const auto expectation = [property] { return "a value for " + quoted(property); };
    skipSpace();
    if (atEnd()) {
        expected(expectation());
    }
    const char c = peek();
    if (c == '\'' || c == '#') {
        return parseString();
    }
    if (isDigit(c) || c == '$' || c == '-' || c == '+') {
        return parseInteger();
    }
    if (c == '[') {
        return parseSet();
    }
    if (c == '{') {
        return parseBinary();
    }
    if (c == '(') {
        fail(line_, "lists in parentheses are not supported");
    }
    if (c == '<') {
        fail(line_, "collections in angle brackets are not supported");
    }
    if (!isLetter(c)) {
        expected(expectation());
    }
    const auto word = readWord();
    // With the value left out, the next word is often the "end" or "object" of a later line. The
    // error therefore names the property's line, not the line the cursor has reached.
    if (isKeyword(word)) {
        fail(propertyLine, "property " + quoted(property) + " has no value");
    }
    if (!isDottedName(word)) {
        fail(line_, quoted(word) + " is not a valid identifier");
    }
    return Identifier{std::string(word)};
}

// Called with the cursor on a digit, a sign or '$'. The start is kept so that messages show the
// sign too.
std::int64_t Parser::parseInteger()
{
    const auto start = pos_;
    const bool negative = peek() == '-';
    if (peek() == '-' || peek() == '+') {
        ++pos_;
        if (atEnd() || !(isDigit(peek()) || peek() == '$')) {
            expected("digits after the sign");
        }
    }
    // Not applied after '$', where 'e' is an ordinary hex digit. In decimal only the first
    // non-digit matters: 1.5 and 2e3 are refused here as floating-point, while 12px is left for
    // readMagnitude to call malformed.
    if (peek() != '$') {
        const auto word = peekWord();
        const auto notDigit = word.find_first_not_of("0123456789");
        if (notDigit != std::string_view::npos &&
            (word[notDigit] == '.' || word[notDigit] == 'e' || word[notDigit] == 'E')) {
            fail(line_, "floating-point numbers are not supported: " +
                            quoted(text_.substr(start, pos_ - start + word.size())));
        }
    }
    // A negative number may be one larger in magnitude: 9223372036854775808 is accepted after a
    // minus sign and out of range without it.
    const auto magnitude = readMagnitude(negative ? largestInteger + 1 : largestInteger, "integer", start);
    // Negating in unsigned arithmetic reaches the smallest int64 too; the conversion back is exact.
    return static_cast<std::int64_t>(negative ? std::uint64_t{0} - magnitude : magnitude);
}

// Reads decimal digits, or '$' and hex digits, from the current position up to the end of the word:
// a number no larger than `largest`. tokenStart is where the whole token (sign or '#' included) began.
std::uint64_t Parser::readMagnitude(std::uint64_t largest, std::string_view kind, std::size_t tokenStart)
{
    const bool hex = !atEnd() && peek() == '$';
    if (hex) {
        ++pos_;
    }
    // What precedes the digits, for the message when there are none: "#$" with nothing after it
    // asks for hex digits after '#$'.
    const auto start = text_.substr(tokenStart, pos_ - tokenStart);
    const auto digits = readWord();
    if (digits.empty()) {
        expected((hex ? "hex digits after " : "digits after ") + quoted(start));
    }
    const auto token = [&] { return quoted(text_.substr(tokenStart, pos_ - tokenStart)); };
    const unsigned base = hex ? 16 : 10;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = digitValue(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) {
            fail(line_, "malformed " + std::string(kind) + " " + token());
        }
        // Tests before multiplying, so that value cannot overflow. With the largest character
        // code, 1114111, and 111411 read so far, a last digit 1 passes, as (1114111 - 1) / 10 is
        // 111411; a last digit 2 fails, as (1114111 - 2) / 10 is 111410.
        if (value > (largest - static_cast<unsigned>(digit)) / base) {
            fail(line_, std::string(kind) + " " + token() + " is out of range");
        }
        value = value * base + static_cast<unsigned>(digit);
    }
    return value;
}

std::string Parser::parseString()
{
    std::string text;
    for (;;) {
        // Parts that touch are joined here, without a '+'. Once white space intervenes, only a '+'
        // continues the string.
        while (!atEnd() && (peek() == '\'' || peek() == '#')) {
            if (peek() == '\'') {
                appendQuoted(text);
            } else {
                appendCharCode(text);
            }
        }
        // Looking for a '+' may cross lines, so on return the cursor can already be at the next
        // property, with line_ counted to match.
        skipSpace();
        if (atEnd() || peek() != '+') {
            return text;
        }
        ++pos_;
        skipSpace();
        if (atEnd() || (peek() != '\'' && peek() != '#')) {
            expected("a string after '+'");
        }
    }
}

// A quoted part, '' standing for one quote. It may not run past its line. Each character it may not
// hold is looked for on its own (memchr), many times quicker over a long part than find_first_of.
void Parser::appendQuoted(std::string& text)
{
    ++pos_;
    for (;;) {
        const auto close = text_.find('\'', pos_);
        // When there is no closing quote the count is huge, and substr cuts it to the rest of the
        // text; the test below then fails.
        const auto part = text_.substr(pos_, close - pos_);
        if (close == std::string_view::npos || part.find('\n') != std::string_view::npos ||
            part.find('\r') != std::string_view::npos) {
            fail(line_, "unterminated string");
        }
        text.append(part);
        pos_ = close + 1;
        // A quote right after the closing one makes the pair a single quote in the result, and the
        // loop reads on. 'it''s' is taken as it, a quote, then s.
        if (atEnd() || peek() != '\'') {
            return;
        }
        text += '\'';
        ++pos_;
    }
}

void Parser::appendCharCode(std::string& text)
{
    const auto start = pos_;
    ++pos_;
    const auto code = readMagnitude(largestCharCode, "character code", start);
    // Surrogates lie inside the permitted range, so the upper limit given to readMagnitude does
    // not exclude them; UTF-8 has no valid form for them.
    if (code >= 0xD800 && code <= 0xDFFF) {
        fail(line_, "character code " + quoted(text_.substr(start, pos_ - start)) +
                        " is a surrogate, not a character");
    }
    appendUtf8(text, static_cast<std::uint32_t>(code));
}

Set Parser::parseSet()
{
    ++pos_;
    Set set;
    skipSpace();
    // Only a set with no members may close here. After a comma readIdentifier insists on a member,
    // so [fsBold,] is an error.
    if (!atEnd() && peek() == ']') {
        ++pos_;
        return set;
    }
    Repeats members;
    for (;;) {
        const auto member = readIdentifier("a set member", "set member");
        members.add(member, line_);
        set.members.emplace_back(member);
        skipSpace();
        if (atEnd() || (peek() != ',' && peek() != ']')) {
            expected("',' or ']' in a set");
        }
        // Steps past the comma or the bracket alike; only the bracket ends the loop.
        if (text_[pos_++] == ']') {
            break;
        }
    }
    if (const auto repeat = members.find()) {
        fail(repeat->line, "set member " + quoted(repeat->name) + " given twice");
    }
    return set;
}

// Digit pairs, a table lookup per character; a pair is never split by a blank or a line break. Plain
// pointers and one allocation sized from the text, which keep it quick in an unoptimised fuzzing build.
Binary Parser::parseBinary()
{
    // pos_ stays on the opening brace until the data is read; the loop moves its own pointer and
    // keeps only line_ up to date.
    const auto begin = pos_ + 1;
    const auto close = text_.find('}', begin);
    if (close == std::string_view::npos) {
        fail(line_, "unterminated binary data: no closing '}'");
    }

    // Each byte needs two characters, so this is the most there can be, and the writes through out
    // need no bounds check. " 07 54 " has 7 characters: 3 bytes are reserved, 2 written, and the
    // resize at the end drops the third.
    Binary data((close - begin) / 2);
    auto* out = data.data();
    const auto* const text = reinterpret_cast<const unsigned char*>(text_.data());
    const auto* p = text + begin;
    const auto* const end = text + close;
    for (; p != end; ++p) {
        const auto high = hexMeanings[*p];
        if (high < 16) {
            // A digit just before the closing brace has no partner; treating the brace as a blank
            // reports it as an odd number of digits.
            const auto low = p + 1 != end ? hexMeanings[p[1]] : blank;
            // Tested before the odd count, because notHex is also 16 or more: "0x" then names the
            // x as the culprit.
            if (low == notHex) {
                fail(line_, describeChar(static_cast<char>(p[1])) + " is not a hex digit");
            }
            if (low >= 16) {
                fail(line_, "odd number of hex digits in binary data");
            }
            *out++ = static_cast<std::uint8_t>(high << 4 | low);
            // Skips the pair's second digit; the loop's own step skips the first.
            ++p;
        } else if (high == newline) {
            if (endsLine(text_, static_cast<std::size_t>(p - text))) {
                ++line_;
            }
        } else if (high != blank) {
            fail(line_, describeChar(static_cast<char>(*p)) + " is not a hex digit");
        }
    }
    data.resize(static_cast<std::size_t>(out - data.data()));
    pos_ = close + 1;
    return data;
}

} // namespace

// The tree owns copies of its strings, so the text need not outlive the call.
Object parse(std::string_view text)
{
    return Parser(text).parseDescription();
}

} // namespace description
