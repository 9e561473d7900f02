#include "atomic_file.h"

#include <QSaveFile>

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QFileDevice::FileError* error)
{
    // Unbuffered, so that every failed write shows here: with Qt's write
    // buffer, an error while flushing at commit() goes unnoticed and a
    // truncated file replaces the old one.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (ok && left > 0) {
        const qint64 n = file.write(p, left);
        ok = n > 0;
        p += n;
        left -= n;
    }
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    if (!ok && error)
        *error = file.error();
    return ok;
}
