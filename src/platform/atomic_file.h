#pragma once
// Replaces a file's contents all at once: the bytes go to a temporary file
// beside it that is renamed over the old one only when everything was
// written. After any failure the old file is as it was and nothing is left
// behind.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// On failure, *error (when given) says why.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QFileDevice::FileError* error = nullptr);
