// SPDX-License-Identifier: GPL-3.0-or-later
#include "barcode_decoder.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

std::vector<std::string> decodeWithZxing(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    std::vector<std::string> texts;
    // One format at a time: ReadBarcodes of 1.4 trips over several linear
    // results, so each kind gives its one code.
    for (ZXing::BarcodeFormat format : {ZXing::BarcodeFormat::QRCode, ZXing::BarcodeFormat::DataMatrix,
                                        ZXing::BarcodeFormat::Aztec, ZXing::BarcodeFormat::Code128}) {
        ZXing::DecodeHints hints;
        hints.setFormats(format);
        hints.setTryHarder(true);
        ZXing::Result r = ZXing::ReadBarcode(view, hints);
        // ZXing 1.4 finds a compact Aztec symbol only as the one thing in
        // the picture.
        if (!r.isValid()) {
            hints.setIsPure(true);
            r = ZXing::ReadBarcode(view, hints);
        }
        if (r.isValid())
            texts.push_back(r.text());
    }
    return texts;
}

std::vector<std::string> decodeWithZbar(const QString& pngPath)
{
    QProcess zbar;
    zbar.start("zbarimg", {"--quiet", "--raw", "-Sbinary", pngPath});
    if (!zbar.waitForFinished(60000))
        return {};
    const QByteArray out = zbar.readAllStandardOutput();
    std::vector<std::string> texts;
    if (zbar.exitCode() == 0 && !out.isEmpty()) {
        QByteArray text = out;
        // --raw with binary output ends each code with a newline.
        if (text.endsWith('\n'))
            text.chop(1);
        texts.push_back(text.toStdString());
    }
    return texts;
}

QImage pdfPageImage(const QString& pdfPath, int page, int dpi, bool antialias)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    QStringList args{"-gray", "-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page), "-png",
                     "-singlefile"};
    if (!antialias)
        args << "-aa" << "no" << "-aaVector" << "no";
    QProcess p;
    p.start("pdftoppm", args << pdfPath << prefix);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    // A page of A4 at 600 dpi is beyond QImage's usual limit.
    QImageReader::setAllocationLimit(1024);
    return QImage(prefix + ".png");
}

int pdfImageCount(const QString& pdfPath)
{
    QProcess p;
    p.start("pdfimages", {"-list", pdfPath});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    // Two lines of heading, then one line a picture.
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    return int(lines.size()) - 2;
}
