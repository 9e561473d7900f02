#pragma once
// The model keeps text as bytes of the ANSI code page (Windows-1252), as the
// files hold them. These are the only conversions to and from Qt's strings.

#include <QString>
#include <string>
#include <string_view>

namespace ansi {

QString toQString(std::string_view bytes);

// A character that Windows-1252 cannot hold becomes '?'.
std::string fromQString(const QString& text);

// UTF-16 code units (the wide-string form of template files) to ANSI bytes.
std::string fromUtf16(std::u16string_view text);

} // namespace ansi
