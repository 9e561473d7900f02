// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzz targets into OUT/<target>/:
//   fuzz_make_corpus fuzz/corpus
// Templates come from the real writer; bitmaps are built byte by byte and
// JPEGs with libjpeg (tests/decoder/picture_files.cpp); the text formats are
// written out here. Small on purpose: the fuzzer finds the rest.

#include "card/gr_barcode.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_file.h"
#include "picture_files.h"
#include "wsjtx_datagrams.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

QString outRoot;

void put(const char* target, const char* name, const QByteArray& bytes)
{
    const QString dir = outRoot + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s/%s\n", target, name);
        std::exit(1);
    }
}

template <typename T>
T& add(ObjectList& list)
{
    list.push_back(std::make_unique<T>());
    return static_cast<T&>(*list.back());
}

void templates()
{
    put("fuzz_template", "empty.qsl", TemplateWriter::write({}, {}));

    ObjectList all;
    CGrRect& rect = add<CGrRect>(all);
    rect.bounds = {100, -100, 900, -700};
    rect.tag = "frame";
    CGrCircle& circle = add<CGrCircle>(all);
    circle.center = {2000, -1500};
    circle.radius = 400;
    circle.fillColor = 0xFFFFFFFF;
    CGrLine& line = add<CGrLine>(all);
    line.lineStyle = 2;
    CGrText& text = add<CGrText>(all);
    text.text = "<CALL> <DATE> <TIME> <CALL1> <TIME3>";
    text.bounds = {300, -300, 2000, -600};
    CGrPicture& picture = add<CGrPicture>(all);
    picture.bounds = {100, -100, 120, -130};
    picture.fileName = "/nonexistent/logo.jpg";
    add<CGrRect>(all).printEnabled = 0;
    add<CGrText>(all).text = std::string(300, 'x'); // the 0xFF length form
    // Kept in extension record 5, between the others in the drawing order.
    CGrBarcode& code = add<CGrBarcode>(all);
    code.content = "<CALL> <DATE> Gr\u00FC\u00DFe";
    code.locked = true;
    std::swap(all[all.size() - 1], all[all.size() - 3]);
    put("fuzz_template", "every-kind.qsl", TemplateWriter::write({5512, 3543, Media::Labels, 0}, all));

    ObjectList many;
    for (int i = 0; i < 12; ++i) {
        add<CGrLine>(many);
        add<CGrRect>(many);
    }
    put("fuzz_template", "class-references.qsl", TemplateWriter::write({6000, 4000, Media::Paper, 7}, many));

    // The older form: the count first, no header.
    ObjectList two;
    add<CGrLine>(two);
    add<CGrLine>(two);
    put("fuzz_template", "older-form.qsl", TemplateWriter::write({}, two).mid(16));

    // A wide string (0xFF 0xFFFE, then UTF-16) in a tag, and a null record.
    Bytes wide;
    wide.u32(5512).u32(3543).u32(0).u32(0).u32(2);
    wide.u16(0xFFFF).u16(1).u16(7).raw("CGrLine");
    wide.u32(0).u32(0).u8(0xFF).u16(0xFFFE).u8(3).u16('D').u16(0xE9).u16(0x20AC).u32(1);
    wide.u32(1000).u32(uint32_t(-1000)).u32(200).u32(uint32_t(-1000)).u32(3).u32(0).u32(0);
    wide.u16(0);
    put("fuzz_template", "wide-string-and-null.qsl", wide.data());

    // Texts beyond the code page, a circle of width 40 and a sheet of its
    // own: the extension block after the objects.
    ObjectList extended;
    add<CGrText>(extended).text = "\u0141\u00F3d\u017A \u6771\u4EAC";
    add<CGrCircle>(extended).borderWidth = 40;
    add<CGrPicture>(extended).fileName = "/home/\u0418\u0437\u043E\u0431\u0440\u0430\u0436\u0435\u043D\u0438\u044F/logo.bmp";
    TemplateExtension sheet;
    sheet.sheet = LabelSheet{};
    sheet.sheet->name = "Avery L7160";
    sheet.sheet->paper = {"A4", 210, 297};
    put("fuzz_template", "extension-block.qsl", TemplateWriter::write({}, extended, sheet));
}

void logLines()
{
    const QByteArray base = "PA3XYZ;DL1ABC;20030412153000;12;20030415;;14025000;;;CW;599;579;;;Bob;Berlin;;DL;DJ9ZB;";
    put("fuzz_log_line", "19-fields", base);
    put("fuzz_log_line", "21-fields", base + "Germany;EU-001;");
    put("fuzz_log_line", "22-fields", base + "Germany;EU-001;JO62;");
    put("fuzz_log_line", "26-fields", base + "Germany;EU-001;JO62;pse QSL;20030501;20030502;extra;");
    put("fuzz_log_line", "odd-numbers", " X ; Y ;+2003-4 1 2 3 4;-5;2003/04/15;99999999;;3400000000;a\t;b \r;");

    put("fuzz_queue_file", "two-contacts.cwq", base + "\r\n\r\n   \n" + base + "Germany;EU-001;");
    put("fuzz_queue_file", "lf-only.cwq", base + "\n" + base + "Germany;EU-001;JO62;\n");
}

void bitmaps()
{
    auto file = [](const char* name, const DibLayout& layout) { put("fuzz_bmp", name, bmpFile(packedDib(layout))); };
    DibLayout rgb24;
    rgb24.pixels = QByteArray(2 * 3 + 2, '\x40').repeated(3);
    file("rgb24.bmp", rgb24);

    DibLayout pal8;
    pal8.bitCount = 8;
    pal8.colorsUsed = 3;
    pal8.palette = {0xFF0000, 0x00FF00, 0x0000FF};
    pal8.pixels = QByteArray("\x00\x01\x00\x00\x02\x01\x00\x00\x01\x02\x00\x00", 12);
    file("pal8.bmp", pal8);

    DibLayout pal1;
    pal1.bitCount = 1;
    pal1.width = 9;
    pal1.palette = {0x000000, 0xFFFFFF};
    pal1.pixels = QByteArray("\xAA\x80\x00\x00\x55\x00\x00\x00\xFF\x80\x00\x00", 12);
    file("pal1.bmp", pal1);

    DibLayout pal4 = pal8;
    pal4.bitCount = 4;
    pal4.width = 3;
    pal4.pixels = QByteArray("\x01\x20\x00\x00\x12\x00\x00\x00\x21\x10\x00\x00", 12);
    file("pal4.bmp", pal4);

    DibLayout rle8 = pal8;
    rle8.compression = 1;
    rle8.pixels = QByteArray("\x02\x01\x00\x00\x00\x02\x01\x00\x00\x00\x01\x02\x00\x00\x00\x01", 16);
    file("rle8.bmp", rle8);

    DibLayout rle4 = pal8;
    rle4.bitCount = 4;
    rle4.compression = 2;
    rle4.pixels = QByteArray("\x02\x12\x00\x00\x00\x03\x12\x30\x00\x02\x01\x01\x00\x01", 14);
    file("rle4.bmp", rle4);

    DibLayout rgb16;
    rgb16.bitCount = 16;
    rgb16.pixels = QByteArray("\x1F\x00\xE0\x03\x00\x7C\xFF\x7F\x00\x00\x1F\x00", 12);
    file("rgb16.bmp", rgb16);

    DibLayout fields16 = rgb16;
    fields16.compression = 3;
    fields16.masks = {0xF800, 0x07E0, 0x001F};
    file("bitfields565.bmp", fields16);

    DibLayout rgb32;
    rgb32.bitCount = 32;
    rgb32.height = -2; // top-down
    rgb32.pixels = QByteArray(16, '\x7F');
    file("rgb32-top-down.bmp", rgb32);

    DibLayout core = pal8;
    core.core = true;
    core.colorsUsed = 0;
    core.palette.resize(256);
    file("core-header.bmp", core);
}

void jpegs()
{
    std::vector<uint8_t> rgb;
    for (int i = 0; i < 17 * 9; ++i) {
        rgb.push_back(uint8_t(i * 7));
        rgb.push_back(uint8_t(255 - i));
        rgb.push_back(uint8_t(i * 3));
    }
    put("fuzz_jpeg", "baseline.jpg", jpegFile(17, 9, rgb, 3, 75));
    put("fuzz_jpeg", "progressive.jpg", jpegFile(17, 9, rgb, 3, 50, true));
    put("fuzz_jpeg", "tiny.jpg", jpegFile(1, 1, {200, 10, 10}, 3, 90));
    std::vector<uint8_t> grey(8 * 8, 128);
    put("fuzz_jpeg", "greyscale.jpg", jpegFile(8, 8, grey, 1, 90));
}

void settings()
{
    const QByteArray ini = "[Recent File List]\nFile1=/home/ham/cards/contest.qsl\nFile2=C:\\QSL\\old.qsl\n\n"
                           "[Settings]\nPreviewPages=2\n\n"
                           "[Labels]\r\nNumX=3\r\nNumY = 7\r\nPitchY=\"1550\"\r\n\r\n"
                           "[PrintQueue]\nAutoErase=1\nReversedOrder=0\n; comment\n[View]\nPrintMargin=-1\n";
    for (char pick = 0; pick < 9; ++pick)
        put("fuzz_ini", QByteArray("settings-").append(char('0' + pick)).constData(), QByteArray(1, pick) + ini);
    put("fuzz_ini", "empty", QByteArray(1, 2));
}

void adif()
{
    put("fuzz_adif", "log.adi",
        "Exported by a logger\n<ADIF_VER:5>3.1.4 <PROGRAMID:6>Logger <EOH>\n"
        "<CALL:6>DL1ABC <QSO_DATE:8:D>20030412 <TIME_ON:6>153000 <BAND:3>20m <MODE:2>CW "
        "<RST_SENT:3>599 <FREQ:6>14.025 <NAME:4>J\xC3\xBCrg <EOR>\n"
        "<call:5>OH2BH<qso_date:8>20030413<time_on:4>0930<mode:3>SSB<qsl_via:5>DJ9ZB<eor>\n"
        "<CALL:4>K1XX <COMMENT:40>cut off");
    put("fuzz_adif", "log.adx",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADX><HEADER><ADIF_VER>3.1.4</ADIF_VER></HEADER>"
        "<RECORDS><RECORD><CALL>DL1ABC</CALL><QSO_DATE>20030412</QSO_DATE><TIME_ON>1530</TIME_ON>"
        "<MODE>CW</MODE><APP PROGRAMID=\"X\" FIELDNAME=\"Y\" TYPE=\"S\">z</APP></RECORD>"
        "<RECORD><CALL>OH2BH</CALL><NAME>Mart&#x00ED;</NAME></RECORD></RECORDS></ADX>\n");
}

// A datagram of each type WSJT-X sends that the listener reads.
void wsjtx()
{
    const QDateTime on(QDate(2026, 12, 18), QTime(21, 30, 15), Qt::UTC);
    put("fuzz_wsjtx", "heartbeat", WsjtxWriter(3, 0).value(quint32(3)).utf8("2.6.1").utf8(QByteArray()).bytes());
    put("fuzz_wsjtx", "status", statusDatagram(3, "WSJT-X", "K1ABC", 14074000));
    put("fuzz_wsjtx", "status-schema-2", statusDatagram(2, "JTDX", "DL2XYZ", 7074000));
    put("fuzz_wsjtx", "qso-logged", loggedDatagram(3, "WSJT-X", "K1ABC", on, 14075200, "FT8", true));
    put("fuzz_wsjtx", "logged-adif", adifDatagram(3, "WSJT-X", adifText("K1ABC", on, "14.075200")));
    put("fuzz_wsjtx", "close", WsjtxWriter(3, 6).bytes());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_corpus OUT\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    outRoot = QString::fromLocal8Bit(argv[1]);
    templates();
    logLines();
    bitmaps();
    jpegs();
    settings();
    adif();
    wsjtx();
    return 0;
}
