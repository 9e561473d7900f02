#pragma once
// Field codes in the texts of text objects: "<CALL>", "<DATE>", "<CALL1>" ...
// are replaced by the fields of the contacts of the card being drawn, or by
// the DDE item values while the link is active.

#include "qso/qso_record.h"

#include <string>
#include <string_view>

// Contacts one card can show: the plain tag and the indices 1 to 4.
constexpr int kContactsPerCard = 5;

// The text to draw. With no list (null) and the DDE link inactive, the
// tags stay as typed; with an empty list they vanish.
std::string ExpandFieldCodes(std::string_view text, const QsoList* list);

// Replaces the tags of one name. ddeValue is the row's DDE item value (null
// when the row has none); wrap is a printf-style "%s" format applied to a
// non-empty value (null for none).
std::string ExpandOneCode(std::string_view text, std::string_view name, const QsoList* list, int fieldCode,
                          const std::string* ddeValue, const char* wrap);

// Every occurrence of find replaced, left to right, without searching the
// inserted text again. An empty find changes nothing.
std::string ReplaceAll(std::string_view source, std::string_view find, std::string_view replacement);
