// SPDX-License-Identifier: GPL-3.0-or-later
// How every command reads its command line: --help, bad options and
// arguments, and the options that take several values.

#include "card/gr_text.h"
#include "card/template_file.h"
#include "cli_run.h"
#include "one_text_template.h"
#include "temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// What one command's help must show. The strings are compared with the help letter by letter, so a
// changed wording there needs the same change here.
struct Takes {
    const char* command;
    QStringList arguments;
    QStringList options; // with their values, as the help shows them
};

const Takes kCommands[] = {
    {"version", {}, {}},
    {"records", {"FILE..."}, {}},
    {"expand", {"TEXT", "[FILE...]"}, {"--dde ITEM=VALUE"}},
    {"field", {"CODE", "FILE..."}, {}},
    {"dump", {"TEMPLATE"}, {}},
    {"resave", {"IN", "OUT"}, {}},
    {"import-adif", {"LOG"}, {"--queue DIR", "--only-requested"}},
    {"import-log", {"LOGGER"}, {"--db PATH", "--requested", "--since DATE", "--until DATE", "--no-ledger"}},
    {"mark-sent", {}, {"--ledger FILE"}},
    {"render",
     {"TEMPLATE", "OUT.png|OUT.pdf"},
     {"--dpi N", "--paper A4|Letter|WxHmm", "--margins L,T,R,B", "--records FILE...", "--sheet NAME",
      "--glabels FILE.xml"}},
    {"print",
     {"TEMPLATE"},
     {"--queue DIR", "--printer NAME", "--pdf OUT.pdf", "--paper A4|Letter|WxHmm", "--margins L,T,R,B", "--dpi N",
      "--skip N", "--reversed", "--keep-queue", "--sheet NAME", "--glabels FILE.xml", "--sent-adif FILE",
      "--sent-via B|D", "--strict"}},
    {"sheets", {}, {"--search TEXT", "--glabels FILE.xml"}},
    {"export",
     {"TEMPLATE"},
     {"--queue DIR", "--out DIR", "--format png|jpg|pdf", "--dpi N", "--quality N", "--paper A4|Letter|WxHmm",
      "--margins L,T,R,B", "--reversed", "--keep-queue", "--strict"}},
};

// The usage line of the command's help, as a bad command line shows it.
QByteArray usageLine(const char* command)
{
    // Asks the tool itself, so the tests hold no second copy of each usage line. The newline is
    // kept, because the expected stderr ends with it. Without a newline in the output indexOf
    // gives -1 and the result is empty.
    const QByteArray help = cli({command, "--help"}).out;
    return help.left(help.indexOf('\n') + 1);
}

// A template of one text that shows the contact's call.
QByteArray callTemplate(Media media)
{
    return oneTextTemplate({.height = 0, .media = media});
}

} // namespace

TEST(CliParsing, EachCommandsHelpShowsItsUsageArgumentsAndEveryOption)
{
    const QByteArray list = cli({"--help"}).out;
    for (const Takes& c : kCommands) {
        SCOPED_TRACE(c.command);
        const CliRun run = cli({c.command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
        const QString help = QString::fromUtf8(run.out);
        const QString usage = help.section('\n', 0, 0);
        const QString prefix = QStringLiteral("Usage: cardwise-cli ");
        // For records the usage line is "Usage: cardwise-cli records FILE...", and the list must
        // have "  records FILE..." with the summary, the third line of the help, indented below
        // it.
        EXPECT_TRUE(usage.startsWith(prefix + c.command)) << usage.toStdString();
        // The same usage and summary as the list of commands.
        const QString entry = "  " + usage.mid(prefix.size()) + "\n      " + help.section('\n', 2, 2) + "\n";
        EXPECT_TRUE(list.contains(entry.toUtf8())) << help.toStdString();
        // The newlines on both sides make the term fill a whole line, so --dpi with another value
        // name would not pass for "--dpi N". The description must follow on the next line, six
        // spaces in.
        for (const QString& term : c.arguments + c.options + QStringList{"--help"})
            EXPECT_TRUE(help.contains("\n  " + term + "\n      ")) << term.toStdString() << " in\n"
                                                                  << help.toStdString();
        // Every option the help describes is in the usage line too.
        const QString options = help.section(QStringLiteral("\nOptions:\n"), 1);
        // With the multiline option ^ matches at the start of each line. Option names stand two
        // spaces in and descriptions six, so an option named inside a description is not picked
        // up.
        static const QRegularExpression name(QStringLiteral("^  (--[a-z-]+)"), QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& m : name.globalMatch(options)) {
            // --help itself is left out, as the usage line need not name it.
            if (m.captured(1) != QLatin1String("--help")) {
                // A space (before a value) or a bracket (after a plain switch) must follow the
                // name, so --sent could not pass by being the start of --sent-adif.
                EXPECT_TRUE(usage.contains(m.captured(1) + ' ') || usage.contains(m.captured(1) + ']'))
                    << m.captured(1).toStdString() << " is not in: " << usage.toStdString();
            }
        }

        // The three ways to ask for help must give the same bytes.
        EXPECT_EQ(cli({"help", c.command}).out, run.out);
        EXPECT_EQ(cli({c.command, "-h"}).out, run.out);
    }
    EXPECT_TRUE(list.contains("  COMMAND --help\n"));
    // Without a command the list goes to stdout as with --help, yet the status is 2, so a script
    // notices that nothing was done.
    const CliRun bare = cli({});
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_EQ(bare.out, list);

    const CliRun unknown = cli({"help", "bogus"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "cardwise-cli: unknown command 'bogus' (try --help)\n");
}

// Unknown options, options without their value, arguments missing or too
// many: the command's own message (if it has one), its usage, status 2.
TEST(CliParsing, BadCommandLinesShowTheUsage)
{
    TempDir dir;
    const QString in = dir.write("in.qsl", QByteArray());
    const QString out = dir.filePath("out.png");
    const struct {
        QStringList args;
        QByteArray message;
    } cases[] = {
        {{"version", "extra"}, ""},
        {{"records"}, ""},
        {{"records", "--bogus", in}, ""},
        {{"expand"}, ""},
        {{"expand", "<CALL>", "--bogus"}, ""},
        {{"expand", "<CALL>", "--dde"}, ""},
        {{"expand", "<CALL>", "--dde", "NoEquals"}, ""},
        {{"field", "1"}, ""},
        {{"field", "x", in}, "CODE takes a field code from 0 to 41, not 'x'\n"},
        {{"dump"}, ""},
        {{"dump", in, in}, ""},
        {{"resave", in}, ""},
        {{"import-adif"}, ""},
        {{"import-adif", in, in}, ""},
        {{"import-adif", in, "--bogus"}, ""},
        {{"import-adif", in, "-x"}, ""},
        {{"import-adif", in, "--queue"}, ""},
        {{"import-adif", in, "--queue="}, ""},
        {{"import-adif", in, "--only-requested=1"}, ""},
        {{"render", in}, ""},
        {{"render", in, out, "extra"}, ""},
        {{"render", in, out, "--bogus"}, ""},
        {{"render", in, out, "--dpi"}, "--dpi needs a value\n"},
        {{"render", in, out, "--paper", "A4", "--margins"}, "--margins needs a value\n"},
        {{"render", in, out, "--records"}, "--records needs one or more queue files\n"},
        {{"render", in, out, "--records", "--dpi", "100"}, "--records needs one or more queue files\n"},
        // A value that looks like an option is still the value.
        {{"render", in, out, "--dpi", "--records"}, "--dpi takes a number from 10 to 2400, not '--records'\n"},
        {{"render", in, out, "--paper", "B5", "--dpi", "0"}, "--paper takes A4, Letter or WIDTHxHEIGHTmm, not 'B5'\n"},
        {{"print"}, "name the template to print\n"},
        {{"print", in, in}, "unexpected '" + in.toUtf8() + "'\n"},
        {{"print", in, "--bogus"}, "unexpected '--bogus'\n"},
        {{"print", in, "--bogus=2", "--queue"}, "unexpected '--bogus=2'\n"},
        {{"print", in, "--reversed=1"}, "unexpected '--reversed=1'\n"},
        {{"print", in, "--queue"}, "--queue needs a value\n"},
        {{"print", in, "--reversed=1", "--queue"}, "unexpected '--reversed=1'\n"},
        {{"print", in, "--printer", "--reversed=1", "--pdf"}, "--pdf needs a value\n"},
        {{"print", in, "--pdf", "x.pdf", "--skip"}, "--skip needs a value\n"},
        {{"print", in, "--skip", "x"}, "--skip takes a number, not 'x'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.message + usageLine(c.args[0].toUtf8().constData()));
        EXPECT_TRUE(run.out.isEmpty()) << run.out.constData();
    }
    EXPECT_FALSE(QFile::exists(out));
}

// --records takes every argument up to the next option: given at once or
// option by option, before or after the other arguments, the page is the same.
TEST(CliParsing, RecordsTakesTheFilesUpToTheNextOption)
{
    TempDir dir;
    // A sheet of labels shows both contacts on one page, so leaving out a record changes the
    // image.
    const QString labels = dir.write("labels.qsl", callTemplate(Media::Labels));
    // The two records differ only in the call, so a difference between pages comes from which
    // records were read.
    const QString q1 = dir.write("1.cwq", "PA3XYZ;DL1ABC;20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n");
    const QString q2 = dir.write("2.cwq", "PA3XYZ;OH2BH;20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n");

    // Runs render and returns the file called name, which has to be the output file given in args.
    // It uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    const auto page = [&](const QString& name, const QStringList& args) {
        const CliRun run = cli(QStringList{"render"} + args);
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << ": " << run.err.constData();
        return dir.read(name);
    };
    const QByteArray both = page("a.png", {labels, dir.filePath("a.png"), "--records", q1, q2, "--dpi", "50"});
    // Without this, runs that wrote nothing would compare as equal, empty against empty.
    EXPECT_FALSE(both.isEmpty());
    // A second --records adds to the first instead of replacing it. The "--" ends its list, or the
    // template and the output file would be read as queue files.
    EXPECT_EQ(page("b.png", {"--dpi", "50", "--records", q1, "--records", q2, "--", labels, dir.filePath("b.png")}),
              both);
    // Written with "=", --records takes just that one file, so labels after it is the template.
    EXPECT_EQ(page("c.png", {"--records=" + q1, labels, "--records", q2, "--dpi=50", dir.filePath("c.png")}), both);
    // The counter-check: with one record the page differs, so the equal pages above did draw both.
    EXPECT_NE(page("d.png", {labels, dir.filePath("d.png"), "--records", q1, "--dpi", "50"}), both);
}

// "--" ends the options: what follows is an argument even when it begins
// with "-".
TEST(CliParsing, ArgumentsAfterTwoDashes)
{
    // No queue file is given, so <CALL> has no contact to be filled from and comes out as it was
    // written.
    const CliRun text = cli({"expand", "--", "-73 <CALL>"});
    EXPECT_EQ(text.exitCode, 0) << text.err.constData();
    EXPECT_EQ(text.out, "-73 <CALL>\n");
    // After "--" even --bogus is a file name. The first file that cannot be opened does not stop
    // the command, so both are reported, and the status is 1 instead of the 2 of a bad option.
    const CliRun file = cli({"records", "--", "-x.cwq", "--bogus"});
    EXPECT_EQ(file.exitCode, 1);
    EXPECT_EQ(file.err, "cardwise-cli: cannot open '-x.cwq'\ncardwise-cli: cannot open '--bogus'\n");
}

// The edges of the command line that scripts meet. A word with one dash is
// an argument (a file, a text, a field code), as it always was; only
// "--name" and "-h" are options. "--" ends the options, "--name=value" gives
// a value, an unknown "--name" is refused rather than read as a file, and
// "help COMMAND" is that command's help.
TEST(CliParsing, EdgesOfTheCommandLine)
{
    TempDir dir;
    dir.write("-t.qsl", callTemplate(TemplateHeader{}.media));
    dir.write("-q.cwq", "PA3XYZ;DL1ABC;20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n");
    dir.write("-log.adi", "<CALL:6>DL1ABC<QSO_DATE:8>20240504<TIME_ON:4>0912<BAND:3>20m<MODE:2>CW<EOR>\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("queue"));

    const struct {
        QStringList args;
        int status;
        QByteArray out; // how stdout and stderr begin; empty: nothing
        QByteArray err;
    } edges[] = {
        {{"help", "records"}, 0, "Usage: cardwise-cli records FILE...\n", ""},
        {{"help", "bogus"}, 2, "", "cardwise-cli: unknown command 'bogus' (try --help)\n"},
        {{"version"}, 0, "Cardwise " CARDWISE_PROJECT_VERSION "\n", ""},
        {{"version", "x"}, 2, "", "Usage: cardwise-cli version\n"},
        {{"records", "-q.cwq"}, 0, "[\n    {\n        \"accepted\": true,\n        \"file\": \"-q.cwq\",", ""},
        {{"records", "-"}, 1, "[", "cardwise-cli: cannot open '-'\n"},
        {{"records", "-h"}, 0, "Usage: cardwise-cli records FILE...\n", ""},
        {{"records", "--bogus"}, 2, "", "Usage: cardwise-cli records FILE...\n"},
        {{"records", "--", "--bogus"}, 1, "[", "cardwise-cli: cannot open '--bogus'\n"},
        {{"field", "1", "-q.cwq"}, 0, "DL1ABC\n", ""},
        {{"field", "-1", "-q.cwq"}, 2, "", "CODE takes a field code from 0 to 41, not '-1'\n"},
        {{"field", "1", "-q.cwq", "--bogus"}, 2, "", "Usage: cardwise-cli field CODE FILE...\n"},
        {{"dump", "-t.qsl"}, 0, "{\n    \"cardHeight\": ", ""},
        {{"dump", "--bogus"}, 2, "", "Usage: cardwise-cli dump TEMPLATE\n"},
        {{"expand", "-<CALL>-", "-q.cwq"}, 0, "-DL1ABC-\n", ""},
        {{"expand", "--dde=Call=G4ABC", "<CALL>"}, 0, "G4ABC\n", ""},
        {{"expand", "--bogus", "<CALL>"}, 2, "", "Usage: cardwise-cli expand "},
        {{"resave", "-t.qsl", "-copy.qsl"}, 0, "", ""},
        {{"render", "-t.qsl", "-page.png", "--dpi=20"}, 0, "", ""},
        {{"print", "-t.qsl", "--pdf=-sheet.pdf"}, 0, "sheet 1: ", ""},
        {{"print", "-queue", "queue"}, 2, "", "unexpected 'queue'\nUsage: cardwise-cli print "},
        {{"import-adif", "-log.adi", "--queue=queue"}, 0, "Read 1 record from -log.adi (ADI)", ""},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(e.args.join(' ').toStdString());
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(CARDWISE_CLI, e.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QByteArray out = p.readAllStandardOutput();
        const QByteArray err = p.readAllStandardError();
        EXPECT_EQ(p.exitCode(), e.status) << err.constData();
        EXPECT_TRUE(e.out.isEmpty() ? out.isEmpty() : out.startsWith(e.out)) << out.constData();
        EXPECT_TRUE(e.err.isEmpty() ? err.isEmpty() : err.startsWith(e.err)) << err.constData();
    }
    for (const char* written : {"-copy.qsl", "-page.png", "-sheet.pdf"})
        EXPECT_TRUE(QFile::exists(dir.filePath(written))) << written;
}

// A field code names one of the log line's 42 fields, 0 to 41: any other
// number is a mistake in the command line, not a record with blank fields.
TEST(CliParsing, FieldTakesOnlyTheFieldCodesThereAre)
{
    TempDir dir;
    const QString queue = dir.write("q.cwq", "PA3XYZ;DL1ABC;20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n");
    const struct {
        const char* code;
        int status;
        QByteArray out;
    } cases[] = {
        {"0", 0, "PA3XYZ\n"}, {"41", 0, "\n"}, {"42", 2, ""}, {"-1", 2, ""}, {"1000000", 2, ""}, {"99999999999", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const CliRun run = cli({"field", c.code, queue});
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_EQ(run.out, c.out);
        if (c.status == 2)
            EXPECT_EQ(run.err, "CODE takes a field code from 0 to 41, not '" + QByteArray(c.code) + "'\n" +
                                   usageLine("field"));
        else
            EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
    }
}

// "--version" is the "version" command, as every tool answers it.
TEST(CliParsing, DashDashVersionIsTheVersionCommand)
{
    const CliRun command = cli({"version"});
    const CliRun option = cli({"--version"});
    EXPECT_EQ(option.exitCode, 0);
    EXPECT_EQ(option.out, command.out);
    EXPECT_TRUE(option.err.isEmpty()) << option.err.constData();
    EXPECT_TRUE(cli({"--help"}).out.contains("\n  --version\n"));
}
