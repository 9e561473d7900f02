#pragma once
// One sub-command of cardwise-cli: its name, a one-line usage, and the
// function that runs it with the arguments after the name. Each returns
// the process exit status.

#include <QStringList>

struct CliCommand {
    const char* name;
    const char* usage;
    const char* summary;
    int (*run)(const QStringList& args);
};

// Messages for the user go to stderr, results to stdout.
void printError(const QString& text);
void printOut(const QByteArray& text);

// Shows the command's usage on stderr; returns the exit status 2.
int usageError(const char* commandName);
