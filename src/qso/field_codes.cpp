// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/field_codes.h"

#include "qso/dde_link.h"
#include "qso/field_format.h"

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

void expandOneCode(std::string& text, std::string_view name, const QsoList* list, int fieldCode,
                   const std::string* ddeValue, const char* wrap)
{
    if (text.find(name) == std::string::npos)
        return;
    const std::string plain = textCodeTag(name, 0);
    if (ddeValue) {
        if (text.find(plain) != std::string::npos)
            replaceInPlace(text, plain, wrapped(wrap, *ddeValue));
        return;
    }
    if (!list)
        return;
    const int count = list->count();
    for (int i = 0; i < kContactsPerCard; ++i) {
        const std::string tag = i == 0 ? plain : textCodeTag(name, i);
        if (text.find(tag) == std::string::npos)
            continue;
        replaceInPlace(text, tag, i < count ? wrapped(wrap, FormatField(list->at(i), fieldCode)) : std::string());
    }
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
    const bool linkActive = fields.link && fields.link->ddeActive != 0;
    for (const TextCode& row : kRows) {
        // Without the link the record case applies, so the item is not looked up.
        const std::string* ddeValue = row.ddeItem && linkActive ? fields.link->ddeItemValue(row.ddeItem) : nullptr;
        expandOneCode(result, row.name, fields.list, row.fieldCode, ddeValue, row.wrap);
    }
    return result;
}
