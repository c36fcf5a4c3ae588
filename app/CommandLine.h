#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The two programs: the trainer takes the options of the window, the manager also its commands.
enum class Program { Manager, Trainer };

// The program's name, which also names its data folder.
QString ProgramName(Program program);

// The exit code of a command line that is refused.
constexpr int CommandLineRefused = 2;

// A program's command line, read by QCommandLineParser against the table of options in CommandLine.cpp
// (one line an option). Options are named as typed ("--data-dir"); a single dash does as well. Refused:
// an unknown option, an option's value missing (an empty value or one that starts with "--" counts as
// missing), a value given to a switch, and any argument that is no option. The arguments are the
// application object's, so that Qt's own options (-platform, -style) are gone from them.
class CommandLine {
public:
    CommandLine(Program program, const QStringList &arguments);
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // What the program answers before it runs: for --help the usage, for --version its name and version,
    // for a refused command line the reason and the usage. Tells it (see Tell) and gives the exit code
    // (0, 0, CommandLineRefused); nothing when the program goes on.
    std::optional<int> answer() const;
    // Whether answer() has something to say: help, the version or a refusal.
    bool answers() const;

    bool isSet(const QString &option) const;
    // The value of the option's last use; empty when it is not given.
    QString value(const QString &option) const;
    // The first option given that is a command of its own (it runs without a window and ends the
    // program), as typed in the table; empty when there is none. Known even when the command line is
    // refused, so that main can tell which application object to make before it parses for good.
    QString command() const;

private:
    Program program_;
    QCommandLineParser parser_;
    QString refusal_; // why the command line is refused; empty when it is not
};

// Help, the version and a refused command line need no window: they are answered before the window
// system is asked for one (so they work without a display), under a core application object. Gives the
// exit code when the command line was answered; nothing when the program goes on.
std::optional<int> AnswerWithoutAWindow(Program program, int &argc, char **argv);

// On Windows a window program has no console of its own: unless it was handed its standard streams, what
// it prints goes to the console it was started from. Nothing elsewhere.
void UseTheStartingConsole();

enum class Told { Answer, Refusal };

// Says `text` outside the window: an answer on the standard output, a refusal on the standard error,
// and either in a message box on Windows when the program has no console to show them.
void Tell(const QString &text, Told told);
