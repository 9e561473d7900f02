#pragma once
// Text as bytes of the ANSI code page (Windows-1252), as the older files
// hold them, and the card objects' own text, which is UTF-8 so that it can
// hold every script. These are the only conversions to and from Qt's
// strings.

#include <QString>
#include <string>
#include <string_view>

namespace ansi {

QString toQString(std::string_view bytes);

// A character that Windows-1252 cannot hold becomes '?'.
std::string fromQString(const QString& text);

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
