#include "description/hex.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace description {

namespace {

// Sixteen hex digits at `in`, as the eight bytes they spell, written to `out`. Returns false, having
// written nothing, when any of the sixteen is not a hex digit.
#if defined(__SSE2__)
bool decodeBlock(const unsigned char* in, std::uint8_t* out) noexcept
{
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    // Unsigned "at most" through the unsigned minimum: SSE2 compares bytes only as signed.
    const auto atMost = [](__m128i values, char limit) {
        return _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(limit)), values);
    };
    const __m128i decimal = _mm_sub_epi8(text, _mm_set1_epi8('0'));
    const __m128i isDecimal = atMost(decimal, 9);
    const __m128i letter = _mm_sub_epi8(_mm_or_si128(text, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
    const __m128i isLetter = atMost(letter, 5);
    if (_mm_movemask_epi8(_mm_or_si128(isDecimal, isLetter)) != 0xFFFF)
        return false;
    const __m128i nibbles = _mm_or_si128(_mm_and_si128(isDecimal, decimal),
                                         _mm_and_si128(isLetter, _mm_add_epi8(letter, _mm_set1_epi8(10))));
    // Each 16-bit lane holds a pair, its first digit in the low byte: make it first << 4 | second.
    const __m128i pairs = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(nibbles, 4), _mm_set1_epi16(0x00F0)),
                                       _mm_srli_epi16(nibbles, 8));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(pairs, pairs));
    return true;
}
#else
// Without SSE2 every pair takes the parser's own loop.
bool decodeBlock(const unsigned char*, std::uint8_t*) noexcept
{
    return false;
}
#endif

} // namespace

std::size_t decodeHexBlocks(const unsigned char* in, std::size_t size, std::uint8_t* out) noexcept
{
    std::size_t digits = 0;
    while (size - digits >= kHexBlockDigits && decodeBlock(in + digits, out + digits / 2))
        digits += kHexBlockDigits;
    return digits;
}

} // namespace description
