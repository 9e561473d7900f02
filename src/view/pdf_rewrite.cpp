// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/pdf_rewrite.h"

#include "platform/image.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QHashFunctions>
#include <QRandomGenerator>

// Only the new interfaces of qpdf 11.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstring>
#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(PdfRewrite)
};

// "CWJP", then the run's nonce and the picture's number: no picture of
// the user's is 8 x 1 pixels of just these bytes.
constexpr char kMagic[4] = {'C', 'W', 'J', 'P'};
constexpr int kStandInBytes = PdfRewrite::kStandInWidth * PdfRewrite::kStandInHeight * 3;

// Every byte into the device, or an exception that ends the writer.
class DevicePipeline : public Pipeline {
public:
    explicit DevicePipeline(QIODevice& out) : Pipeline("cardwise-out", nullptr), out_(out) {}
    void write(unsigned char const* data, size_t len) override
    {
        while (len > 0) {
            const qint64 n = out_.write(reinterpret_cast<const char*>(data), qint64(len));
            if (n <= 0)
                throw WriteFailed();
            data += n;
            len -= size_t(n);
        }
    }
    void finish() override {}

    struct WriteFailed : std::exception {};

private:
    QIODevice& out_;
};

double mmToPoints(double mm)
{
    return mm * 72.0 / 25.4;
}

} // namespace

PdfRewrite::PdfRewrite() : nonce_(QRandomGenerator::global()->generate64()) {}

QByteArray PdfRewrite::standInBytes(uint32_t index) const
{
    QByteArray bytes(kStandInBytes, '\0');
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    for (int i = 0; i < 8; ++i)
        bytes[4 + i] = char(nonce_ >> (8 * i));
    for (int i = 0; i < 4; ++i)
        bytes[12 + i] = char(index >> (8 * i));
    // The rest: never grey, so that the writer keeps three components.
    for (int i = 16; i < kStandInBytes; ++i)
        bytes[i] = char(0x40 + 0x11 * i);
    return bytes;
}

const QImage* PdfRewrite::standIn(const Image& image)
{
    if (image.jpegSource().isEmpty() || image.hasAlpha())
        return nullptr;
    const qint64 key = image.qimage().cacheKey();
    if (const auto it = byKey_.find(key); it != byKey_.end())
        return &entries_[it->second].standIn;
    // Two pictures of the same file share the one image object.
    const size_t hash = qHash(image.jpegSource());
    for (auto [it, end] = byBytes_.equal_range(hash); it != end; ++it)
        if (entries_[it->second].jpeg == image.jpegSource() && entries_[it->second].width == image.width()
            && entries_[it->second].height == image.height()) {
            byKey_.emplace(key, it->second);
            return &entries_[it->second].standIn;
        }
    const auto index = uint32_t(entries_.size());
    const QByteArray bytes = standInBytes(index);
    QImage standIn(kStandInWidth, kStandInHeight, QImage::Format_RGB32);
    for (int x = 0; x < kStandInWidth; ++x)
        standIn.setPixel(x, 0, qRgb(uchar(bytes[3 * x]), uchar(bytes[3 * x + 1]), uchar(bytes[3 * x + 2])));
    entries_.push_back({std::move(standIn), image.jpegSource(), image.width(), image.height()});
    byKey_.emplace(key, index);
    byBytes_.emplace(hash, index);
    return &entries_.back().standIn;
}

void PdfRewrite::setPageBoxes(const QRectF& trimMm, const QRectF& bleedMm)
{
    boxes_ = Boxes{trimMm, bleedMm};
}

int PdfRewrite::swapStandIns(std::vector<QPDFObjectHandle>& objects, QString* error) const
{
    const QByteArray head = standInBytes(0).left(12);
    int swapped = 0;
    for (QPDFObjectHandle object : objects) {
        if (!object.isStream())
            continue;
        QPDFObjectHandle dict = object.getDict();
        if (!dict.getKey("/Subtype").isNameAndEquals("/Image"))
            continue;
        QPDFObjectHandle width = dict.getKey("/Width");
        QPDFObjectHandle height = dict.getKey("/Height");
        if (!width.isInteger() || !height.isInteger() || width.getIntValue() != kStandInWidth
            || height.getIntValue() != kStandInHeight)
            continue;
        const std::shared_ptr<Buffer> data = object.getStreamData(qpdf_dl_generalized);
        if (!data || data->getSize() != size_t(kStandInBytes)
            || std::memcmp(data->getBuffer(), head.constData(), size_t(head.size())) != 0)
            continue;
        uint32_t index = 0;
        for (int i = 0; i < 4; ++i)
            index |= uint32_t(data->getBuffer()[12 + i]) << (8 * i);
        if (index >= entries_.size()) {
            if (error)
                *error = Msg::tr("a picture of the PDF file was lost");
            return -1;
        }
        const Entry& entry = entries_[index];
        dict.replaceKey("/Width", QPDFObjectHandle::newInteger(entry.width));
        dict.replaceKey("/Height", QPDFObjectHandle::newInteger(entry.height));
        dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
        dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        for (const char* key : {"/Decode", "/DecodeParms", "/SMask", "/Mask"})
            dict.removeKey(key);
        // The bytes are only read, and stay alive until the writer is done.
        auto bytes = std::make_shared<Buffer>(
            reinterpret_cast<unsigned char*>(const_cast<char*>(entry.jpeg.constData())), size_t(entry.jpeg.size()));
        object.replaceStreamData(bytes, QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
        ++swapped;
    }
    return swapped;
}

bool PdfRewrite::run(const QByteArray& source, QIODevice& out, QString* error) const
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("spool", source.constData(), size_t(source.size()));
        // Each stand-in is one image object, however many pages draw it:
        // looked for in the pages' resources, else anywhere in the file.
        std::vector<QPDFObjectHandle> images;
        std::set<QPDFObjGen> seen;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
            for (auto& [name, image] : page.getImages())
                if (seen.insert(image.getObjGen()).second)
                    images.push_back(image);
        int swapped = swapStandIns(images, error);
        if (swapped < 0)
            return false;
        // A picture not in a page's own resources (none of Qt's so far).
        if (swapped < int(entries_.size())) {
            images = pdf.getAllObjects();
            if (swapStandIns(images, error) < 0)
                return false;
        }
        if (boxes_) {
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
                const QPDFObjectHandle::Rectangle media = page.getMediaBox().getArrayAsRectangle();
                // The writer draws from the page's top-left corner.
                const auto box = [&](const QRectF& mm) {
                    return QPDFObjectHandle::newFromRectangle(QPDFObjectHandle::Rectangle(
                        media.llx + mmToPoints(mm.left()), media.ury - mmToPoints(mm.bottom()),
                        media.llx + mmToPoints(mm.right()), media.ury - mmToPoints(mm.top())));
                };
                QPDFObjectHandle pageObject = page.getObjectHandle();
                pageObject.replaceKey("/TrimBox", box(boxes_->trim));
                pageObject.replaceKey("/BleedBox", box(boxes_->bleed));
            }
        }
        DevicePipeline pipeline(out);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&pipeline);
        // Streams go through as the first writer compressed them.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.write();
    } catch (const DevicePipeline::WriteFailed&) {
        if (error)
            *error = out.errorString();
        return false;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}
