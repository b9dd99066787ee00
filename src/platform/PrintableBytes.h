#pragma once

#include <string>
#include <string_view>

// The one rule by which text from outside becomes printable in the log, on bytes (no Qt: the log
// writer program uses it too). Valid UTF-8 stays as it is, whatever its language. A control
// character becomes \xNN: C0 (but the tab, and the line break where lines are kept), DEL, and C1
// (U+0080 to U+009F, written by its code point). So does each byte that is not part of valid UTF-8
// (a stray continuation byte, a raw 0x9B, an overlong form, a surrogate, a cut sequence), one
// escape per byte, so that no terminal or viewer that shows the log reads an escape sequence in
// it. printableText() applies the same rule to a QString.
namespace PrintableBytes {

enum class LineBreaks { Keep, Escape };

// `bytes` with the rule applied, appended to `out`.
void append(std::string_view bytes, LineBreaks lineBreaks, std::string &out);
std::string escaped(std::string_view bytes, LineBreaks lineBreaks);

// The same rule on bytes that arrive in parts (a pipe's reads): the result does not depend on
// where the parts are cut. A character cut in two waits for its end; finish() escapes what never
// got one.
class Stream
{
public:
    explicit Stream(LineBreaks lineBreaks)
        : m_lineBreaks(lineBreaks)
    {}

    void feed(std::string_view bytes, std::string &out);
    void finish(std::string &out);

private:
    LineBreaks m_lineBreaks;
    std::string m_carry;
};

} // namespace PrintableBytes
