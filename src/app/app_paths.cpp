// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace {

QString withSlash(QString folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

// The folders a system package installs programs into. Root may write to
// them, yet a settings file or queue does not belong there.
bool isSystemProgramFolder(const QString& folder)
{
    for (const char* system : {"/usr/bin/", "/bin/", "/usr/local/bin/", "/usr/games/"})
        if (folder == QLatin1String(system))
            return true;
    return false;
}

} // namespace

AppPaths resolveAppPaths(const QString& programFile, bool programFolderWritable, const QString& configHome,
                         const QString& dataHome)
{
    const QFileInfo program(programFile);
    AppPaths paths;
    paths.programFolder = withSlash(program.absolutePath());
    paths.installed = !programFolderWritable || isSystemProgramFolder(paths.programFolder);
    if (paths.installed) {
        paths.settingsFile = withSlash(configHome) + "cardwise/cardwise.ini";
        paths.queueFolder = withSlash(dataHome) + "cardwise/PrintQueue/";
        paths.ledgerFile = withSlash(dataHome) + "cardwise/ledger.sqlite";
    } else {
        paths.settingsFile = paths.programFolder + program.completeBaseName() + ".ini";
        paths.queueFolder = paths.programFolder + "PrintQueue/";
        paths.ledgerFile = paths.programFolder + "ledger.sqlite";
    }
    return paths;
}

AppPaths currentAppPaths(const QString& programName)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString program = programName.isEmpty() ? QCoreApplication::applicationFilePath() : folder + '/' + programName;
    const bool writable = ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
    AppPaths paths =
        resolveAppPaths(program, writable, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (const QString ledger = qEnvironmentVariable("CARDWISE_LEDGER"); !ledger.isEmpty())
        paths.ledgerFile = ledger;
    if (const QString settings = qEnvironmentVariable("CARDWISE_SETTINGS"); !settings.isEmpty())
        paths.settingsFile = settings;
    return paths;
}

QString userGuideFile(const QString& programFolder)
{
    const QFileInfo guide(programFolder + QStringLiteral("../share/doc/cardwise/docs/guide/index.md"));
    return guide.isFile() ? guide.canonicalFilePath() : QString();
}
