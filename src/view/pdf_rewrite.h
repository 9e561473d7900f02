// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finishing pass over a PDF that QPdfWriter wrote, for what QPdfWriter
// cannot do itself:
// - A JPEG picture keeps its own bytes. QPdfWriter encodes every image it
//   is given again, a second lossy generation larger than the file. So the
//   PDF printer draws a stand-in of a few pixels in the picture's place
//   (losslessly, one per picture however often it is drawn), and this pass
//   finds each stand-in by its pixels and gives its image object the JPEG
//   file's bytes as they are (DCTDecode) at the picture's size. Where the
//   picture is clipped, mirrored or stretched, the page's own clip and
//   matrix still apply to it.
//   Two pictures of the same file share one image object.
// - A print-ready page's TrimBox and BleedBox.
// The pass reads with qpdf and writes the whole new file through a device
// that checks every write; a failure anywhere is an error, never a half file.

#include "platform/painter_draw_context.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class Image;
class QIODevice;
class QPDFObjectHandle;

class PdfRewrite : public PictureStandIns {
public:
    PdfRewrite();

    // A picture decoded whole from a JPEG (Image::jpegSource) gets a stand-in.
    const QImage* standIn(const Image& image) override;

    // Every page gets these boxes, in millimetres from its top-left corner.
    void setPageBoxes(const QRectF& trimMm, const QRectF& bleedMm);

    // Whether the file needs the pass: a stand-in was drawn, or boxes are set.
    bool needed() const { return !entries_.empty() || boxes_.has_value(); }

    // Reads the PDF `source` and writes the finished one into `out`
    // (open for writing). False, with the reason in *error, when it could
    // not; what reached `out` is then to be thrown away.
    bool run(const QByteArray& source, QIODevice& out, QString* error) const;

    // The stand-in's size in pixels.
    static constexpr int kStandInWidth = 8;
    static constexpr int kStandInHeight = 1;

private:
    struct Entry {
        QImage standIn;
        QByteArray jpeg;
        int width = 0;
        int height = 0;
    };
    QByteArray standInBytes(uint32_t index) const;
    // Gives each stand-in among `objects` its picture's bytes: how many, or
    // -1 (with *error) for a stand-in of this run that names no picture.
    int swapStandIns(std::vector<QPDFObjectHandle>& objects, QString* error) const;

    uint64_t nonce_;
    std::unordered_map<qint64, uint32_t> byKey_; // the picture's QImage cache key
    std::unordered_multimap<size_t, uint32_t> byBytes_; // the hash of its JPEG bytes
    std::vector<Entry> entries_;
    struct Boxes {
        QRectF trim;
        QRectF bleed;
    };
    std::optional<Boxes> boxes_;
};
