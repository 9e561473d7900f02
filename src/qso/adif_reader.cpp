#include "qso/adif_reader.h"

#include "platform/ansi_text.h"

#include <QFile>
#include <QXmlStreamReader>

#include <string_view>

namespace {

constexpr size_t npos = std::string_view::npos;

// Bounds on the parts of a tag, so that a stray "<" never starts a long scan.
constexpr size_t kMaxNameLength = 128;
constexpr size_t kMaxLengthDigits = 18;
constexpr size_t kMaxTypeLength = 16;

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'a' && a[i] <= 'z') ? char(a[i] - 32) : a[i];
        const char y = (b[i] >= 'a' && b[i] <= 'z') ? char(b[i] - 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

bool startsWithIgnoreCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && equalsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

// The length of the well-formed UTF-8 sequence at pos, 0 when the bytes
// there are not one.
size_t utf8Sequence(std::string_view d, size_t pos)
{
    const auto b = static_cast<unsigned char>(d[pos]);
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
    if (n > d.size() - pos)
        return 0;
    for (size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(d[pos + i]);
        if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF))
            return 0;
    }
    return n;
}

// The position `count` characters after pos; a byte that is not part of
// well-formed UTF-8 counts as one character. npos when that is past the end.
size_t advanceCharacters(std::string_view d, size_t pos, size_t count)
{
    for (; count > 0; --count) {
        if (pos >= d.size())
            return npos;
        const size_t n = utf8Sequence(d, pos);
        pos += n ? n : 1;
    }
    return pos;
}

// Old loggers write their code page; anything that is not UTF-8 is taken
// as Windows-1252, which also holds every Latin-1 letter.
QString decodeValue(std::string_view bytes)
{
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t n = utf8Sequence(bytes, pos);
        if (n == 0)
            return ansi::toQString(bytes);
        pos += n;
    }
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

struct Tag {
    std::string_view name;
    bool hasLength = false;
    size_t length = 0;
    size_t end = 0; // just past the ">"
};

// <NAME>, <NAME:LENGTH> or <NAME:LENGTH:TYPE> at d[pos] == '<'.
bool parseTag(std::string_view d, size_t pos, Tag& tag)
{
    size_t p = pos + 1;
    const size_t nameStart = p;
    while (p < d.size() && p - nameStart <= kMaxNameLength && isNameChar(d[p]))
        ++p;
    if (p == nameStart || p - nameStart > kMaxNameLength || p >= d.size())
        return false;
    tag.name = d.substr(nameStart, p - nameStart);
    tag.hasLength = false;
    tag.length = 0;
    if (d[p] == ':') {
        const size_t digitsStart = ++p;
        unsigned long long length = 0;
        while (p < d.size() && p - digitsStart < kMaxLengthDigits && isDigit(d[p]))
            length = length * 10 + unsigned(d[p++] - '0');
        if (p == digitsStart || p >= d.size())
            return false;
        if (d[p] == ':') {
            const size_t typeStart = ++p;
            while (p < d.size() && p - typeStart < kMaxTypeLength && isNameChar(d[p]))
                ++p;
            if (p >= d.size())
                return false;
        }
        tag.hasLength = true;
        tag.length = size_t(length);
    }
    if (d[p] != '>')
        return false;
    tag.end = p + 1;
    return true;
}

// After a value only blanks may come before the next tag or the end.
bool landsOnTag(std::string_view d, size_t pos)
{
    while (pos < d.size() && isBlank(d[pos]))
        ++pos;
    Tag next;
    return pos == d.size() || (d[pos] == '<' && parseTag(d, pos, next));
}

// Where the value that starts at `start` ends. Writers disagree on whether
// the length counts characters or bytes of UTF-8 text: characters are
// tried first, bytes where that does not land on a tag; when neither does,
// characters win and the text after the value is skipped as noise. npos
// when the value runs past the end of the data.
size_t valueEnd(std::string_view d, size_t start, size_t length)
{
    const size_t byBytes = length <= d.size() - start ? start + length : npos;
    if (byBytes == npos)
        return npos;
    const size_t byCharacters = advanceCharacters(d, start, length);
    if (byCharacters != npos && landsOnTag(d, byCharacters))
        return byCharacters;
    if (landsOnTag(d, byBytes))
        return byBytes;
    return byCharacters != npos ? byCharacters : byBytes;
}

QString upperName(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size())).toUpper();
}

AdifReadResult readAdi(std::string_view d)
{
    AdifReadResult result;
    std::vector<AdifField> pending;
    bool damaged = false;    // a length in the pending record ran past the end
    bool sawMarker = false;  // an <EOH> or <EOR>: this is ADIF
    bool sawRecord = false;  // an <EOH> after records is noise, not a header
    size_t pos = 0;
    for (;;) {
        const size_t lt = d.find('<', pos);
        if (lt == npos)
            break;
        Tag tag;
        if (!parseTag(d, lt, tag)) {
            pos = lt + 1;
            continue;
        }
        pos = tag.end;
        if (!tag.hasLength) {
            if (equalsIgnoreCase(tag.name, "EOR")) {
                sawMarker = sawRecord = true;
                if (damaged)
                    ++result.incomplete;
                else if (!pending.empty())
                    result.records.push_back({std::move(pending)});
                pending.clear();
                damaged = false;
            } else if (equalsIgnoreCase(tag.name, "EOH") && !sawRecord) {
                sawMarker = true;
                result.header = std::move(pending);
                pending.clear();
                damaged = false;
            }
            continue;
        }
        const size_t end = valueEnd(d, tag.end, tag.length);
        if (end == npos) {
            // Either the file is cut off inside this value, or the length
            // is wrong: the record is lost, the ones after it need not be.
            damaged = true;
            continue;
        }
        pending.push_back({upperName(tag.name), decodeValue(d.substr(tag.end, end - tag.end))});
        pos = end;
    }
    if (damaged || !pending.empty())
        ++result.incomplete;
    if (!sawMarker) {
        result = AdifReadResult();
        result.error = "the file holds no ADIF data (no <EOH> or <EOR> tag)";
    }
    return result;
}

bool isElement(const QXmlStreamReader& xml, const char* name)
{
    return xml.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The child elements of the current element as fields, up to its end.
// False when the XML breaks off inside.
bool readFields(QXmlStreamReader& xml, std::vector<AdifField>& out)
{
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString().toUpper();
        // Fields of the user's or of one program's own definition.
        if (name == "USERDEF" || name == "APP" || name.startsWith("APP_")) {
            xml.skipCurrentElement();
            continue;
        }
        QString value = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (xml.hasError())
            return false;
        out.push_back({name, std::move(value)});
    }
    return !xml.hasError();
}

QString xmlError(const QXmlStreamReader& xml)
{
    QString why = xml.errorString();
    if (why.endsWith('.'))
        why.chop(1);
    return QString("line %1 (%2)").arg(xml.lineNumber()).arg(why);
}

AdifReadResult readAdx(const QByteArray& data)
{
    AdifReadResult result;
    result.form = AdifReadResult::Form::Adx;
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement()) {
        result.error = QString("the file is not well-formed XML at %1").arg(xmlError(xml));
        return result;
    }
    if (!isElement(xml, "ADX")) {
        result.error = "the file is not an ADX log (its root element is not <ADX>)";
        return result;
    }
    while (xml.readNextStartElement()) {
        if (isElement(xml, "HEADER")) {
            readFields(xml, result.header);
        } else if (isElement(xml, "RECORDS")) {
            while (xml.readNextStartElement()) {
                if (!isElement(xml, "RECORD")) {
                    xml.skipCurrentElement();
                    continue;
                }
                AdifRecord record;
                if (!readFields(xml, record.fields)) {
                    ++result.incomplete;
                    break;
                }
                if (!record.fields.empty())
                    result.records.push_back(std::move(record));
            }
        } else {
            xml.skipCurrentElement();
        }
        if (xml.hasError())
            break;
    }
    if (xml.hasError())
        result.notes.append(QString("The XML breaks off at %1; the rest of the file was not read.").arg(xmlError(xml)));
    return result;
}

bool looksLikeXml(std::string_view d)
{
    // ADI is never UTF-16; XML may be.
    if (d.substr(0, 2) == "\xFF\xFE" || d.substr(0, 2) == "\xFE\xFF")
        return true;
    size_t p = 0;
    while (p < d.size() && isBlank(d[p]))
        ++p;
    d.remove_prefix(p);
    if (startsWithIgnoreCase(d, "<?xml"))
        return true;
    return startsWithIgnoreCase(d, "<ADX") && d.size() > 4 && (d[4] == '>' || isBlank(d[4]));
}

} // namespace

QString AdifRecord::value(const char* name) const
{
    for (const AdifField& f : fields)
        if (f.name == QLatin1String(name))
            return f.value;
    return QString();
}

AdifReadResult readAdif(const QByteArray& data)
{
    std::string_view d(data.constData(), size_t(data.size()));
    if (d.substr(0, 3) == "\xEF\xBB\xBF")
        d.remove_prefix(3);
    // The XML reader sees the whole data: it handles the mark itself.
    return looksLikeXml(d) ? readAdx(data) : readAdi(d);
}

AdifReadResult readAdifFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AdifReadResult result;
        result.error = QString("the file cannot be opened (%1)").arg(file.errorString());
        return result;
    }
    // In pieces, up to the ceiling.
    QByteArray data;
    char block[1 << 16];
    qint64 n;
    while ((n = file.read(block, sizeof block)) > 0) {
        if (data.size() + n > maxBytes) {
            AdifReadResult result;
            result.error = QString("the file is larger than %1 bytes, more than any log holds").arg(maxBytes);
            return result;
        }
        data.append(block, n);
    }
    if (n < 0) {
        AdifReadResult result;
        result.error = QString("the file cannot be read (%1)").arg(file.errorString());
        return result;
    }
    return readAdif(data);
}
