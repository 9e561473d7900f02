// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/pdf_sheet_printer.h"

#include "platform/painter_draw_context.h"
#include "view/page_geometry.h"

#include "platform/errno_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(PdfSheetPrinter)
};
} // namespace

// A file without a name in the PDF's folder (nothing is left of it
// whatever happens to the run), every write checked.
class PdfSpool : public QIODevice {
public:
    ~PdfSpool() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool create(const QString& folder)
    {
        const QByteArray dir = QFile::encodeName(folder);
        fd_ = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            QByteArray name = dir + "/.cardwise-spool-XXXXXX";
            fd_ = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd_ >= 0)
                ::unlink(name.constData());
        }
        if (fd_ < 0) {
            setErrorString(errnoText(errno));
            return false;
        }
        return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int handle() const { return fd_; }
    bool failed() const { return failed_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        if (failed_)
            return -1;
        qint64 done = 0;
        while (done < len) {
            const ssize_t n = ::write(fd_, data + done, size_t(len - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                failed_ = true;
                setErrorString(errnoText(n < 0 ? errno : ENOSPC));
                return -1;
            }
            done += n;
        }
        return done;
    }

private:
    int fd_ = -1;
    bool failed_ = false;
};

PdfSheetPrinter::PdfSheetPrinter(const QString& fileName, const QPageLayout& layout, PageDrawer drawer, int dpi,
                                 AtPathLink link)
    : file_(fileName, link), layout_(layout), drawer_(std::move(drawer)), dpi_(dpi)
{
    const DeviceCaps caps = deviceCapsForLayout(layout, dpi, dpi);
    origin_ = QPointF(caps.physicalOffsetX, caps.physicalOffsetY);
}

PdfSheetPrinter::~PdfSheetPrinter()
{
    if (painter_.isActive())
        painter_.end();
    // An unfinished file is discarded by file_.
}

void PdfSheetPrinter::setTitle(const QString& title)
{
    title_ = title;
}

void PdfSheetPrinter::setPageBoxes(const QRectF& trimMm, const QRectF& bleedMm)
{
    rewrite_.setPageBoxes(trimMm, bleedMm);
}

void PdfSheetPrinter::setOffsetMm(QPointF offsetMm)
{
    const DeviceCaps caps = deviceCapsForLayout(layout_, dpi_, dpi_);
    origin_ = QPointF(caps.physicalOffsetX, caps.physicalOffsetY) - offsetMm * dpi_ / 25.4;
}

bool PdfSheetPrinter::printSheet()
{
    if (failed_)
        return false;
    if (!painter_.isActive()) {
        if (!file_.open(QIODevice::WriteOnly))
            return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
        // Beside the file, on the same disk: a full disk shows while the
        // sheets are drawn.
        auto spool = std::make_unique<PdfSpool>();
        if (!spool->create(QFileInfo(file_.fileName()).absolutePath()))
            return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), spool->errorString()));
        spool_ = std::move(spool);
        writer_ = std::make_unique<QPdfWriter>(spool_.get());
        writer_->setResolution(dpi_);
        // The painter starts at the paper corner; the margins are ours.
        writer_->setPageLayout(QPageLayout(layout_.pageSize(), layout_.orientation(), QMarginsF()));
        writer_->setTitle(title_);
        writer_->setCreator(QStringLiteral("Cardwise"));
        if (!painter_.begin(writer_.get()))
            return stop(Msg::tr("cannot start the PDF file %1").arg(file_.fileName()));
    } else if (!writer_->newPage()) {
        return stop(Msg::tr("cannot add a page to %1").arg(file_.fileName()));
    }
    // The writer does not look at what its writes return: a full disk
    // shows here, and the run stops at once rather than drawing on.
    if (spool_->failed())
        return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), spool_->errorString()));
    PainterDrawContext dc(painter_, dpi_, dpi_, /*printing=*/true, origin_);
    dc.setMapMode(MapMode::HiEnglish);
    dc.setStandIns(&rewrite_);
    drawer_(dc);
    ++pages_;
    return true;
}

bool PdfSheetPrinter::finish()
{
    if (!painter_.isActive())
        return !failed_;
    const bool ended = painter_.end();
    writer_.reset();
    if (!failed_ && !ended)
        stop(Msg::tr("cannot finish the PDF file %1").arg(file_.fileName()));
    if (!failed_)
        writeOut();
    spool_.reset();
    // Only a complete file, all of it on the disk, delivers its sheets.
    if (!failed_ && !file_.commit())
        stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
    if (failed_) {
        file_.cancel();
        return false;
    }
    delivered_ = pages_;
    return true;
}

bool PdfSheetPrinter::writeOut()
{
    if (spool_->failed())
        return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), spool_->errorString()));
    if (rewrite_.needed()) {
        QString error;
        if (!rewrite_.run(spool_->handle(), file_, &error))
            return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), error));
        return true;
    }
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(spool_->handle(), chunk.data(), size_t(chunk.size()), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), errnoText(errno)));
        if (n == 0)
            return true;
        if (file_.write(chunk.constData(), n) != n)
            return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
        at += n;
    }
}

// What was written is dropped when the run ends: the writer may still
// write into the file until then.
bool PdfSheetPrinter::stop(const QString& error)
{
    if (error_.isEmpty())
        error_ = error;
    failed_ = true;
    return false;
}
