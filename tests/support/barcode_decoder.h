// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real decoders for the barcode tests: ZXing in the process (every kind
// Cardwise makes), zbarimg as a program (QR Code and Code 128; it reads
// neither Data Matrix nor Aztec), and pdftoppm to turn a PDF page into pixels.

#include <QImage>
#include <QString>
#include <string>
#include <vector>

// The texts of the codes ZXing finds, one a kind, UTF-8. An Aztec code must
// be the only code in the picture.
std::vector<std::string> decodeWithZxing(const QImage& image);
// The texts zbarimg finds in the picture file, UTF-8; empty for none.
std::vector<std::string> decodeWithZbar(const QString& pngPath);
// Page `page` (1-based) of the PDF at `dpi`, or a null image. Without
// antialiasing a pixel is dark or light as its centre falls, as a
// printer's dots do.
QImage pdfPageImage(const QString& pdfPath, int page, int dpi, bool antialias = true);
// How many pictures the PDF holds (pdfimages -list).
int pdfImageCount(const QString& pdfPath);
