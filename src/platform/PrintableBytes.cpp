#include "platform/PrintableBytes.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kCut = -1; // valid so far, but the bytes end before the character does

// The length of the well-formed UTF-8 character at the start of `bytes` (of `size` > 0, the first
// not ASCII), 0 when the first byte starts none, or kCut.
int characterLength(const unsigned char *bytes, std::size_t size)
{
    const unsigned char first = bytes[0];
    int length = 0;
    // The range of the second byte: narrower after some first bytes, which rules out overlong
    // forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first == 0xE0) {
        length = 3;
        low = 0xA0;
    } else if ((first >= 0xE1 && first <= 0xEC) || first == 0xEE || first == 0xEF) {
        length = 3;
    } else if (first == 0xED) {
        length = 3;
        high = 0x9F;
    } else if (first == 0xF0) {
        length = 4;
        low = 0x90;
    } else if (first >= 0xF1 && first <= 0xF3) {
        length = 4;
    } else if (first == 0xF4) {
        length = 4;
        high = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (std::size_t(i) >= size)
            return kCut;
        const unsigned char byte = bytes[i];
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

void appendEscape(unsigned value, std::string &out)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    const char escape[4] = {'\\', 'x', kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
    out.append(escape, sizeof escape);
}

bool isKeptAscii(unsigned char byte, PrintableBytes::LineBreaks lineBreaks)
{
    if (byte >= 0x20)
        return byte != 0x7F;
    return byte == '\t' || (byte == '\n' && lineBreaks == PrintableBytes::LineBreaks::Keep);
}

// Applies the rule to `bytes`; the number of bytes used. Unless `atEnd`, a character cut at the end
// is left for the next call.
std::size_t process(std::string_view text, bool atEnd, PrintableBytes::LineBreaks lineBreaks,
                    std::string &out)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    out.reserve(out.size() + size);
    std::size_t i = 0;
    while (i < size) {
        // A run of what stays as it is, appended at once.
        std::size_t run = i;
        while (run < size && bytes[run] < 0x80 && isKeptAscii(bytes[run], lineBreaks))
            ++run;
        out.append(text.data() + i, run - i);
        i = run;
        if (i == size)
            break;
        if (bytes[i] < 0x80) {
            appendEscape(bytes[i], out);
            ++i;
            continue;
        }
        const int length = characterLength(bytes + i, size - i);
        if (length == kCut && !atEnd)
            return i;
        if (length <= 0) {
            appendEscape(bytes[i], out);
            ++i;
        } else if (bytes[i] == 0xC2 && bytes[i + 1] <= 0x9F) {
            // A C1 control, U+0080 to U+009F: its code point is its second byte.
            appendEscape(bytes[i + 1], out);
            i += 2;
        } else {
            out.append(text.data() + i, std::size_t(length));
            i += std::size_t(length);
        }
    }
    return size;
}

} // namespace

void PrintableBytes::append(std::string_view bytes, LineBreaks lineBreaks, std::string &out)
{
    process(bytes, true, lineBreaks, out);
}

std::string PrintableBytes::escaped(std::string_view bytes, LineBreaks lineBreaks)
{
    std::string out;
    append(bytes, lineBreaks, out);
    return out;
}

void PrintableBytes::Stream::feed(std::string_view bytes, std::string &out)
{
    if (m_carry.empty()) {
        const std::size_t used = process(bytes, false, m_lineBreaks, out);
        m_carry.assign(bytes.substr(used));
        return;
    }
    // The cut character's end comes first: at most three bytes wait, so this stays short.
    const std::size_t taken = std::min<std::size_t>(bytes.size(), 3);
    std::string joined = m_carry;
    joined.append(bytes.substr(0, taken));
    const std::size_t used = process(joined, false, m_lineBreaks, out);
    if (used < m_carry.size()) {
        // Still cut (all of `bytes` went into `joined`).
        m_carry = joined.substr(used);
        return;
    }
    const std::size_t from = used - m_carry.size();
    m_carry.clear();
    if (from < bytes.size())
        feed(bytes.substr(from), out);
}

void PrintableBytes::Stream::finish(std::string &out)
{
    process(m_carry, true, m_lineBreaks, out);
    m_carry.clear();
}
