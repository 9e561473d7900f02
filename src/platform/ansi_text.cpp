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
