// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_password.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

std::optional<QString> askTerminalPassword(const QString& question)
{
    if (!::isatty(STDIN_FILENO))
        return std::nullopt;
    termios saved{};
    if (::tcgetattr(STDIN_FILENO, &saved) != 0)
        return std::nullopt;
    std::fprintf(stderr, "%s\nPassword: ", question.toLocal8Bit().constData());
    std::fflush(stderr);
    termios quiet = saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    quiet.c_lflag |= ECHONL;
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) != 0)
        return std::nullopt;
    QByteArray line;
    bool ended = false;
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ended = true;
            break;
        }
        if (c == '\n' || c == '\r')
            break;
        line.append(c);
    }
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    if (ended) {
        std::fputc('\n', stderr);
        return std::nullopt;
    }
    QString password = QString::fromLocal8Bit(line);
    line.fill('\0');
    return password;
}

std::unique_ptr<LogbookSource> openLogbookAsking(LogbookKind kind, const LogbookLocation& where, QString* error,
                                                 const QString& settingsFile)
{
    bool wanted = false;
    const bool terminal = ::isatty(STDIN_FILENO) != 0;
    std::unique_ptr<LogbookSource> source =
        openLogbook(kind, where, error, settingsFile, [&](const QString& question) -> std::optional<QString> {
            wanted = true;
            return terminal ? askTerminalPassword(question) : std::nullopt;
        });
    if (!source && wanted && !terminal && error)
        *error += QStringLiteral(" (cardwise-cli asks for it when run in a terminal, or CQRLOG saves it in its login "
                                 "settings)");
    return source;
}
