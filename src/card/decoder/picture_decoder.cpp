#include "card/decoder/picture_decoder.h"

#include "card/decoder/decoder_internal.h"
#include "platform/prompts.h"

#include <QFileInfo>
#include <set>

namespace decoder {

namespace {
ImageFactory imageFactory = nullptr;
} // namespace

std::unique_ptr<Image> createImage(int width, int height)
{
    return imageFactory ? imageFactory(width, height) : Image::create(width, height);
}

void setImageFactoryForTests(ImageFactory factory)
{
    imageFactory = factory;
}

void reportOnce(const QString& path, const QString& text)
{
    static std::set<QString> reported;
    if (reported.insert(path).second)
        Prompts::instance().message(text, MessageIcon::Exclamation);
}

} // namespace decoder

bool UsesJpegDecoder(const QString& path)
{
    // Only ASCII letters can make ".jp", so an ASCII-only lower-casing finds
    // the same first occurrence as lower-casing the whole path would.
    const qsizetype n = path.size();
    for (qsizetype i = 0; i + 2 < n; ++i) {
        if (path[i] != u'.')
            continue;
        const char16_t j = path[i + 1].unicode();
        const char16_t p = path[i + 2].unicode();
        if ((j == u'j' || j == u'J') && (p == u'p' || p == u'P'))
            return i > 0;
    }
    return false;
}

std::unique_ptr<Image> LoadPicture(const QString& path)
{
    // The path comes from a template. Opening a FIFO or a terminal would
    // wait for input that never comes, at every drawing.
    if (!QFileInfo(path).isFile())
        return nullptr;
    return UsesJpegDecoder(path) ? decoder::loadJpeg(path) : decoder::loadBmp(path);
}
