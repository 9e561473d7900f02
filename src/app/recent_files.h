#pragma once
// The recent-file list: four entries, newest first, kept in the settings
// file under "Recent File List" / File1 ... File4.

#include <QString>
#include <QStringList>

class IniFile;

class RecentFileList {
public:
    static constexpr int kSize = 4;

    void load(const IniFile& ini);
    // Removes the section, then writes each non-empty entry.
    bool save(IniFile& ini) const;

    const QStringList& entries() const { return entries_; }
    // The first entry, or empty text.
    QString mostRecent() const { return entries_.value(0); }

    // Moves (or puts) the path at the top, keeping four.
    void add(const QString& path);
    void remove(int index);

    // The name shown in the File menu: the file name alone for a file in
    // currentFolder; otherwise the path, with leading folders replaced by
    // "..." until it fits maxLength (never less than the file name).
    static QString displayName(const QString& path, const QString& currentFolder, int maxLength = 30);

private:
    QStringList entries_;
};
