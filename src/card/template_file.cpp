// SPDX-License-Identifier: GPL-3.0-or-later
#include "template_file.h"

#include "card/gr_barcode.h"
#include "card/gr_base.h"
#include "card/template_archive.h"
#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(TemplateFile)
};

// Every record starts with a two-byte tag, so a count that needs more
// bytes than are left is a lie, and no loop runs on it.
constexpr size_t kMinRecordSize = 2;

QString openFailedMessage(const QString& path)
{
    return Msg::tr("An unknown error occurred while accessing %1.").arg(path);
}

} // namespace

QString fileErrorMessage(int error, const QString& path)
{
    switch (error) {
    case ENOENT: {
        // Windows says "invalid path" when the folder itself is missing.
        const QFileInfo info(path);
        if (!info.absoluteDir().exists())
            return Msg::tr("%1 contains an invalid path.").arg(path);
        return Msg::tr("%1 was not found.").arg(path);
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return Msg::tr("%1 contains an invalid path.").arg(path);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return Msg::tr("Access to %1 was denied.").arg(path);
    case EBUSY:
    case ETXTBSY:
        return Msg::tr("A sharing violation occurred while accessing %1.").arg(path);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Msg::tr("Disk full while accessing %1.").arg(path);
    default:
        return openFailedMessage(path);
    }
}

QString headerProblem(const TemplateHeader& header)
{
    if (header.cardWidth <= kOlderFormLimit)
        // Read back, such a width would be taken for an object count.
        return Msg::tr("The card width must be more than 0.2 in (200 units) to be saved.");
    if (header.cardHeight < kMinCardHeight)
        return Msg::tr("The card height must be more than 0 to be saved.");
    if (header.cardWidth > kMaxCardLength || header.cardHeight > kMaxCardLength)
        return Msg::tr("The card must be no wider or higher than 100 in (100000 units) to be saved.");
    if (!isMediaNumber(mediaNumber(header.media)))
        return Msg::tr("The media must be QSL, Labels or Paper to be saved.");
    return {};
}

void storeTemplate(TemplateArchive& ar, const TemplateHeader& header, const ObjectList& objects,
                   const TemplateExtension& extension)
{
    TemplateHeader h = header;
    ar.int32(h.cardWidth);
    ar.int32(h.cardHeight);
    int32_t media = mediaNumber(h.media);
    ar.int32(media);
    ar.int32(h.reserved);
    // Barcodes go into the extension block, so older readers see the rest.
    int32_t count = int32_t(std::count_if(objects.begin(), objects.end(),
                                          [](const std::unique_ptr<CGrBase>& o) { return !isKind<CGrBarcode>(*o); }));
    ar.int32(count);
    for (const std::unique_ptr<CGrBase>& object : objects)
        if (!isKind<CGrBarcode>(*object))
            ar.writeObject(*object);
    storeExtension(ar, objects, extension);
}

void loadTemplate(TemplateArchive& ar, TemplateContents& contents)
{
    contents.objects.clear();
    contents.header = TemplateHeader{};
    contents.extension = {};
    contents.block = {};
    contents.warnings.clear();
    int32_t first = 0;
    ar.int32(first);
    int32_t count = first;
    if (first > kOlderFormLimit) {
        contents.header.cardWidth = first;
        ar.int32(contents.header.cardHeight);
        int32_t media = 0;
        ar.int32(media);
        // A number that names no media is refused just below.
        contents.header.media = static_cast<Media>(media);
        ar.int32(contents.header.reserved);
        ar.int32(count);
        if (ar.ok() && !headerProblem(contents.header).isEmpty())
            ar.fail(ArchiveError::BadHeader);
    }
    if (!ar.ok())
        return;
    if (count < 0) {
        ar.fail(ArchiveError::BadHeader);
        return;
    }
    if (count > 0 && uint64_t(count) * kMinRecordSize > ar.remaining()) {
        ar.fail(ArchiveError::EndOfFile);
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<CGrBase> object = ar.readObject();
        if (!ar.ok()) {
            contents.objects.clear();
            return;
        }
        if (object)
            contents.objects.push_back(std::move(object));
    }
    contents.block = loadExtension(ar.unread(), contents.objects, contents.extension, contents.warnings);
}

std::unique_ptr<TemplateContents> TemplateReader::read(std::span<const uint8_t> bytes)
{
    error_.clear();
    TemplateArchive ar(bytes);
    auto contents = std::make_unique<TemplateContents>();
    // An empty file is not a template, however harmless it looks.
    if (bytes.empty())
        ar.fail(ArchiveError::EndOfFile);
    else
        loadTemplate(ar, *contents);
    if (!ar.ok()) {
        error_ = archiveErrorMessage(ar.error());
        return nullptr;
    }
    return contents;
}

std::unique_ptr<TemplateContents> TemplateReader::read(const QByteArray& bytes)
{
    return read(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
}

std::optional<QByteArray> readFileBytes(const QString& path, QString& error)
{
    error.clear();
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that a FIFO does not wait here for a writer.
    const int fd = path.isEmpty() ? -1 : ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = fileErrorMessage(path.isEmpty() ? ENOENT : errno, path);
        return std::nullopt;
    }
    QByteArray data;
    struct stat st {};
    int failure = 0;
    if (::fstat(fd, &st) != 0) {
        failure = errno;
    } else if (S_ISDIR(st.st_mode)) {
        failure = EISDIR;
    } else if (!S_ISREG(st.st_mode) || st.st_size > kMaxTemplateFileSize) {
        // A device or a pipe may never end.
        ::close(fd);
        error = archiveErrorMessage(ArchiveError::EndOfFile);
        return std::nullopt;
    } else {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                failure = errno;
                break;
            }
            data.append(buffer, qsizetype(n));
            if (data.size() > kMaxTemplateFileSize) {
                ::close(fd);
                error = archiveErrorMessage(ArchiveError::EndOfFile);
                return std::nullopt;
            }
        }
    }
    ::close(fd);
    if (failure) {
        error = fileErrorMessage(failure, path);
        return std::nullopt;
    }
    return data;
}

std::unique_ptr<TemplateContents> TemplateReader::readFile(const QString& path)
{
    const std::optional<QByteArray> data = readFileBytes(path, error_);
    if (!data)
        return nullptr;
    return read(*data);
}

QByteArray TemplateWriter::write(const TemplateHeader& header, const ObjectList& objects,
                                 const TemplateExtension& extension)
{
    QByteArray bytes;
    TemplateArchive ar(bytes);
    storeTemplate(ar, header, objects, extension);
    return bytes;
}

bool TemplateWriter::writeFile(const QString& path, const TemplateHeader& header, const ObjectList& objects,
                               const TemplateExtension& extension)
{
    error_.clear();
    error_ = headerProblem(header);
    if (!error_.isEmpty())
        return false;
    const QByteArray bytes = write(header, objects, extension);

    const QFileInfo info(path);
    if (path.isEmpty() || !info.absoluteDir().exists()) {
        error_ = Msg::tr("%1 contains an invalid path.").arg(path);
        return false;
    }
    if (info.isDir()) {
        error_ = Msg::tr("Access to %1 was denied.").arg(path);
        return false;
    }

    QFileDevice::FileError cause = QFileDevice::NoError;
    if (writeFileAtomically(path, bytes, &cause))
        return true;
    if (cause == QFileDevice::ResourceError)
        error_ = fileErrorMessage(ENOSPC, path);
    else if (cause == QFileDevice::PermissionsError || !QFileInfo(info.absolutePath()).isWritable()
             || (info.exists() && !info.isWritable()))
        error_ = fileErrorMessage(EACCES, path);
    else if (cause == QFileDevice::OpenError)
        error_ = openFailedMessage(path);
    else
        error_ = Msg::tr("Failed to save document.");
    return false;
}
