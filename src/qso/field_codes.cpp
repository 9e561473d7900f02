// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/field_codes.h"

#include "qso/dde_link.h"
#include "qso/field_format.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace {

// In the order of expansion: a value inserted by one row is expanded again
// by the rows after it.
constexpr TextCode kRows[] = {
    {"MYCALL", 0, nullptr, nullptr, TextCodeGroup::Station},
    {"CALL", 1, "Call", nullptr, TextCodeGroup::Station},
    {"DATE", 4, "Date", nullptr, TextCodeGroup::Time},
    {"TIME", 2, "Time", nullptr, TextCodeGroup::Time},
    {"DATETIME", 6, "Time", nullptr, TextCodeGroup::Time},
    {"MHZ", 18, "Mhz", nullptr, TextCodeGroup::Frequency},
    {"MODE", 27, "Mode", nullptr, TextCodeGroup::Frequency},
    {"NAME", 32, "Name", nullptr, TextCodeGroup::Station},
    {"QTH", 33, "Qth", nullptr, TextCodeGroup::Station},
    {"DOMAIN", 37, "Domain", nullptr, TextCodeGroup::Station},
    {"IOTA", 39, "IOTA", nullptr, TextCodeGroup::Station},
    {"LOC", 40, "Loc", nullptr, TextCodeGroup::Station},
    {"COUNTRY", 38, "County", nullptr, TextCodeGroup::Station},
    {"MANAGER", 36, "Manager", nullptr, TextCodeGroup::Qsl},
    {"VIAMANAGER", 36, "Manager", "via %s", TextCodeGroup::Qsl},
    {"VIA", 36, "Manager", "via", TextCodeGroup::Qsl},
    {"RSTS", 28, "RstSnt", nullptr, TextCodeGroup::Signal},
    {"RSTR", 29, "RstRcv", nullptr, TextCodeGroup::Signal},
    {"EXCHRCV", 31, "ExchRcv", nullptr, TextCodeGroup::Signal},
    {"EXCHSHT", 30, "ExchSnt", nullptr, TextCodeGroup::Signal},
    {"NOTES", 34, "Notes", nullptr, TextCodeGroup::Qsl},
    {"KHZ", 20, "Khz", nullptr, TextCodeGroup::Frequency},
    {"BAND", 24, "Band", nullptr, TextCodeGroup::Frequency},
    {"QSLINFO", 35, nullptr, nullptr, TextCodeGroup::Qsl},
    // "Pse" until their card is in, then "Tnx".
    {"PSETNX", 11, nullptr, nullptr, TextCodeGroup::Qsl},
};
// ExpandFieldCodes skips a row by its name's first letter.
static_assert([] {
    for (const TextCode& row : kRows)
        if (row.name[0] < 'A' || row.name[0] > 'Z')
            return false;
    return true;
}());

std::string replaceFrom(std::string_view source, size_t first, std::string_view find, std::string_view replacement)
{
    std::string result;
    result.reserve(source.size() + replacement.size());
    size_t start = 0;
    for (size_t at = first; at != std::string_view::npos; at = source.find(find, start)) {
        result.append(source, start, at - start);
        result.append(replacement);
        start = at + find.size();
    }
    result.append(source, start);
    return result;
}

// Leaves text untouched (and allocates nothing) when the tag is absent.
void replaceInPlace(std::string& text, std::string_view tag, std::string_view value)
{
    if (tag == value)
        return;
    size_t at = text.find(tag);
    if (at == std::string::npos)
        return;
    text = replaceFrom(text, at, tag, value);
}

std::string wrapped(const char* wrap, std::string value)
{
    if (!wrap || value.empty())
        return value;
    const std::string_view format(wrap);
    const size_t at = format.find("%s");
    if (at == std::string_view::npos)
        return std::string(format);
    std::string out(format.substr(0, at));
    out += value;
    out += format.substr(at + 2);
    return out;
}

// True when it replaced a tag.
bool expandOneCode(std::string& text, std::string_view name, const QsoList* list, int fieldCode,
                   const std::string* ddeValue, const char* wrap)
{
    if (text.find(name) == std::string::npos)
        return false;
    const std::string plain = textCodeTag(name, 0);
    if (ddeValue) {
        if (text.find(plain) == std::string::npos)
            return false;
        replaceInPlace(text, plain, wrapped(wrap, *ddeValue));
        return true;
    }
    if (!list)
        return false;
    // The indices whose tags the text holds, found in one pass; once a
    // value went in, the text is searched again as it is now.
    unsigned present = 0;
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        if (at == 0 || text[at - 1] != '<' || at + name.size() >= text.size())
            continue;
        const char next = text[at + name.size()];
        if (next == '>')
            present |= 1u;
        else if (next >= '1' && next < char('0' + kContactsPerCard) && at + name.size() + 1 < text.size() &&
                 text[at + name.size() + 1] == '>')
            present |= 1u << (next - '0');
    }
    bool changed = false;
    const int count = list->count();
    for (int i = 0; i < kContactsPerCard; ++i) {
        if (!changed && (present & (1u << i)) == 0)
            continue;
        const std::string tag = i == 0 ? plain : textCodeTag(name, i);
        if (text.find(tag) == std::string::npos)
            continue;
        changed = true;
        replaceInPlace(text, tag, i < count ? wrapped(wrap, FormatField(list->at(i), fieldCode)) : std::string());
    }
    return changed;
}

// The letters A to Z that follow a '<' somewhere in the text, as bits: a
// row whose name begins with none of them has nothing to replace.
uint32_t tagInitials(std::string_view text)
{
    uint32_t initials = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos && at + 1 < text.size(); at = text.find('<', at + 1)) {
        const char c = text[at + 1];
        if (c >= 'A' && c <= 'Z')
            initials |= 1u << (c - 'A');
    }
    return initials;
}

} // namespace

// The names of the table are short enough for the string's own buffer.
std::string textCodeTag(std::string_view name, int index)
{
    std::string tag;
    tag += '<';
    tag += name;
    if (index > 0)
        tag += char('0' + index);
    tag += '>';
    return tag;
}

std::span<const TextCode> textCodes()
{
    return kRows;
}

std::string ReplaceAll(std::string_view source, std::string_view find, std::string_view replacement)
{
    if (find.empty() || find == replacement)
        return std::string(source);
    return replaceFrom(source, source.find(find), find, replacement);
}

std::string ExpandOneCode(std::string_view text, std::string_view name, const QsoList* list, int fieldCode,
                          const std::string* ddeValue, const char* wrap)
{
    std::string result(text);
    expandOneCode(result, name, list, fieldCode, ddeValue, wrap);
    return result;
}

std::string ExpandFieldCodes(std::string_view text, const FieldContext& fields)
{
    std::string result(text);
    if (text.find('<') == std::string_view::npos)
        return result;
    // The names measured once, not at every text of every label.
    static const auto names = [] {
        std::array<std::string_view, std::size(kRows)> n;
        for (size_t i = 0; i < n.size(); ++i)
            n[i] = kRows[i].name;
        return n;
    }();
    const bool linkActive = fields.link && fields.link->ddeActive != 0;
    uint32_t initials = tagInitials(result);
    for (size_t i = 0; i < std::size(kRows) && initials != 0; ++i) {
        const TextCode& row = kRows[i];
        if ((initials & (1u << (names[i][0] - 'A'))) == 0)
            continue;
        // Without the link the record case applies, so the item is not looked up.
        const std::string* ddeValue = row.ddeItem && linkActive ? fields.link->ddeItemValue(row.ddeItem) : nullptr;
        // A value that went in may hold tags for the rows after this one.
        if (expandOneCode(result, names[i], fields.list, row.fieldCode, ddeValue, row.wrap))
            initials = tagInitials(result);
    }
    return result;
}
