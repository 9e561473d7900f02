// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its settings file and finds its print queue.
//
// Beside the program when its folder is writable (a build tree, a portable
// install): programFolder + base name + ".ini" and programFolder +
// "PrintQueue/". For an installed program (folder not writable, or a system
// program folder such as /usr/bin, which root may write to) they move to the
// user's folders: $XDG_CONFIG_HOME/cardwise/cardwise.ini and
// $XDG_DATA_HOME/cardwise/PrintQueue/. The ledger of cards sent sits beside
// the settings file (programFolder + "ledger.sqlite") or in the user's data
// folder ($XDG_DATA_HOME/cardwise/ledger.sqlite); the environment variable
// CARDWISE_LEDGER names another file for both programs, CARDWISE_SETTINGS
// another settings file.

#include <QString>

struct AppPaths {
    QString programFolder; // ends with "/"
    QString settingsFile;
    QString queueFolder;   // ends with "/"
    QString ledgerFile;
    bool installed = false;

    friend bool operator==(const AppPaths&, const AppPaths&) = default;
};

AppPaths resolveAppPaths(const QString& programFile, bool programFolderWritable, const QString& configHome,
                         const QString& dataHome);

// The paths of the running program, from its real location and the
// environment. The command-line tool passes "cardwise" so that it uses the
// settings file and queue of the program beside it.
AppPaths currentAppPaths(const QString& programName = {});

// The user guide's first page (docs/guide/index.md) for the program in
// programFolder (ending with "/"): PREFIX/share/doc/cardwise/ beside
// PREFIX/bin, where the package installs it and where a build tree links
// to docs/guide. Its real path, or empty text when it is not there.
QString userGuideFile(const QString& programFolder);
