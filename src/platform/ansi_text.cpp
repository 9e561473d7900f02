#include "ansi_text.h"

#include <QStringDecoder>

#include <array>
#include <optional>

namespace {

// Windows-1252 bytes 0x80..0x9F. The five holes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 control of the same value, as Windows' conversion does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decode(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHigh[b - 0x80];
    return char16_t(b);
}

// The byte of `u`, or nothing when the code page lacks it.
std::optional<char> encodeExact(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return char(0x80 + i);
    return std::nullopt;
}

char encode(char16_t u)
{
    return encodeExact(u).value_or('?');
}

} // namespace

namespace ansi {

QString toQString(std::string_view bytes)
{
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (size_t i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(decode(static_cast<unsigned char>(bytes[i])));
    return out;
}

std::string fromQString(const QString& text)
{
    std::string out;
    out.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character that the code page cannot hold.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.push_back(encode(c.unicode()));
    }
    return out;
}

size_t utf8Sequence(std::string_view d)
{
    const auto b = static_cast<unsigned char>(d[0]);
    if (b < 0x80)
        return 1;
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0)
            lo = 0xA0; // overlong
        if (b == 0xED)
            hi = 0x9F; // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0)
            lo = 0x90;
        if (b == 0xF4)
            hi = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    if (n > d.size())
        return 0;
    for (size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(d[i]);
        if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF))
            return 0;
    }
    return n;
}

bool isUtf8(std::string_view bytes)
{
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t n = utf8Sequence(bytes.substr(pos));
        if (n == 0)
            return false;
        pos += n;
    }
    return true;
}

bool hasNonAscii(std::string_view bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

QString textToQString(std::string_view bytes)
{
    if (hasNonAscii(bytes) && isUtf8(bytes))
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return toQString(bytes);
}

std::string toText(const QString& text)
{
    std::string utf8 = text.toStdString();
    std::optional<std::string> ansiBytes = utf8ToAnsi(utf8);
    if (ansiBytes && !(hasNonAscii(*ansiBytes) && isUtf8(*ansiBytes)))
        return std::move(*ansiBytes);
    return utf8;
}

std::string toUtf8(std::string_view ansiBytes)
{
    if (!hasNonAscii(ansiBytes))
        return std::string(ansiBytes);
    return toQString(ansiBytes).toStdString();
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8)
{
    if (!hasNonAscii(utf8))
        return std::string(utf8);
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    std::string out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        const char b = encode(u);
        // '?' stands only for itself here.
        if (b == '?' && u != u'?')
            return std::nullopt;
        out.push_back(b);
    }
    return out;
}

std::string_view withoutCutSequence(std::string_view utf8)
{
    // A sequence is at most four bytes: look back at most three.
    for (size_t back = 1; back <= 3 && back <= utf8.size(); ++back) {
        const auto b = static_cast<unsigned char>(utf8[utf8.size() - back]);
        if (b < 0x80)
            return utf8;
        if (b >= 0xC0) {
            const size_t start = utf8.size() - back;
            return utf8Sequence(utf8.substr(start)) == back ? utf8 : utf8.substr(0, start);
        }
    }
    return utf8;
}

std::string fromUtf16(std::u16string_view text)
{
    return fromQString(QString::fromUtf16(text.data(), qsizetype(text.size())));
}

bool holds(const QString& text)
{
    for (const QChar c : text)
        if (c.isSurrogate() || !encodeExact(c.unicode()))
            return false;
    return true;
}

} // namespace ansi

namespace utf8 {

QString toQString(std::string_view text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    return decoder.hasError() ? ansi::toQString(text) : decoded;
}

std::string fromQString(const QString& text)
{
    return text.toStdString();
}

std::string fromAnsi(std::string_view bytes)
{
    return fromQString(ansi::toQString(bytes));
}

} // namespace utf8
