#pragma once

// What every benchmark shares: how it starts (the offscreen platform unless the environment names
// another, so it runs bare, and without Qt's complaints about the platform among its figures) and
// how it reads its command line (a word it cannot read is refused in one line on standard error
// with status 2, as the program's own command line does).
#include "platform/messagetext.h"
#include "support/environmentdefaults.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace meshora::bench {

namespace detail {

inline QtMessageHandler qtHandler = nullptr;

// Qt's warnings about the platform rather than the benchmark: the offscreen platform's windows
// cannot be raised nor take size hints, and a session without a desktop has no runtime folder.
// Every other message goes on to Qt's handler.
inline void dropPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("This plugin does not support"))
            || message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))))
        return;
    if (qtHandler)
        qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace detail

// Called first, before the application object is made.
inline void prepare()
{
    test::offscreenUnlessSet();
    detail::qtHandler = qInstallMessageHandler(detail::dropPlatformWarnings);
}

// A benchmark's arguments, read once the application object has taken Qt's own options out of
// them: at most `most` words, as its usage line shows them ("[cycles] [pixmap cache KB]").
class CommandLine
{
public:
    CommandLine(int argc, char* argv[], int most, const char* usage) : usage_(QString::fromLatin1(usage))
    {
        for (int i = 1; i < argc; ++i)
            words_ << QString::fromLocal8Bit(argv[i]);
        if (words_.size() > most)
            refuse(QStringLiteral("Unexpected argument %1.").arg(quotedWord(words_[most])));
    }

    bool given(int index) const { return index < words_.size(); }
    const QString& word(int index) const { return words_[index]; }

    // The word at `index` (from 0) as a whole number of at least 0 ("what" it counts names it in
    // a refusal), `otherwise` when it is not given; a number below `least` is raised to it.
    int count(int index, const char* what, int otherwise, int least = 0) const
    {
        if (!given(index))
            return std::max(least, otherwise);
        bool ok = false;
        const int value = words_[index].toInt(&ok);
        if (!ok || value < 0)
            refuse(QStringLiteral("%1 is not a whole number of %2.").arg(quotedWord(words_[index]), QLatin1String(what)));
        return std::max(least, value);
    }

    // One line on standard error, then the end with status 2.
    [[noreturn]] void refuse(const QString& why) const
    {
        const QString name = QCoreApplication::applicationName();
        const QString usage = usage_.isEmpty() ? name : name + QLatin1Char(' ') + usage_;
        std::fprintf(stderr, "%s: %s Usage: %s\n", qPrintable(name), qPrintable(why), qPrintable(usage));
        std::fflush(stderr);
        std::_Exit(2);
    }

private:
    static QString quotedWord(const QString& word) { return platform::quotedShort(word, 40); }

    QString usage_;
    QStringList words_;
};

// The figures a fresh program prints: this benchmark started again with the given arguments (its
// mode that runs one case once), each word of its standard output read as a number of
// milliseconds; `count` times -1 when it fails or prints another number of words.
inline std::vector<double> freshRun(const QStringList& arguments, int count)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    const bool done = child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    const QStringList words = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(u' ');
    std::vector<double> figures(std::size_t(count), -1);
    if (done && words.size() == count) {
        for (int k = 0; k < count; ++k)
            figures[std::size_t(k)] = words[k].toDouble();
    }
    return figures;
}

} // namespace meshora::bench
