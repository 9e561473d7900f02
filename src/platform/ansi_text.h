#pragma once
// Text as bytes of the ANSI code page (Windows-1252), as the older files
// hold them, and the model's own text: the card objects' texts and paths and
// the contacts (QsoRecord) hold UTF-8, so that they can hold every script.
// These are the only conversions between them and to and from Qt's strings.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// What a queue file or a contact's text is held in.
enum class TextEncoding { Windows1252, Utf8 };

namespace ansi {

QString toQString(std::string_view bytes);

// A character that Windows-1252 cannot hold becomes '?'.
std::string fromQString(const QString& text);

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The length of the well-formed UTF-8 sequence at the start of bytes
// (not empty): 1 for ASCII, 0 when the bytes there are none.
size_t utf8Sequence(std::string_view bytes);

// Well-formed UTF-8 from end to end (ASCII is).
bool isUtf8(std::string_view bytes);
bool hasNonAscii(std::string_view bytes);

// Text that is either: UTF-8 when it is well-formed UTF-8 holding a
// non-ASCII byte, otherwise Windows-1252 bytes. What the drawing shows, so
// that a template's text and the contacts put into it both come out.
QString textToQString(std::string_view bytes);

// The text as Windows-1252 bytes when the code page holds it (and they do
// not read as UTF-8), otherwise as UTF-8: textToQString gives it back.
std::string toText(const QString& text);

// Windows-1252 bytes as UTF-8.
std::string toUtf8(std::string_view ansiBytes);
// UTF-8 as Windows-1252 bytes; none when a character has no byte there.
std::optional<std::string> utf8ToAnsi(std::string_view utf8);
// UTF-8 without a sequence that a cut left incomplete at its end.
std::string_view withoutCutSequence(std::string_view utf8);

// UTF-16 code units (the wide-string form of template files) to ANSI bytes.
std::string fromUtf16(std::u16string_view text);

// Whether every character of `text` has a Windows-1252 byte, so that
// fromQString() keeps it exactly.
bool holds(const QString& text);

} // namespace ansi

namespace utf8 {

// Bytes that are not valid UTF-8 are taken as Windows-1252 as a whole: a
// text built from older ANSI data still shows its own letters.
QString toQString(std::string_view text);
std::string fromQString(const QString& text);
std::string fromAnsi(std::string_view bytes);

} // namespace utf8
