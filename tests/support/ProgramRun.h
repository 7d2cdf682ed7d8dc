// SPDX-License-Identifier: GPL-3.0-or-later
// The programs run as a user runs them: the environments they are started in, and a run to
// their end.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace pace::testing {

// A program run by a test speaks English, whatever the caller's desktop speaks: LANGUAGE comes
// before LC_ALL, LC_MESSAGES and LANG. A test that wants another language sets it after.
inline QProcessEnvironment InEnglish(QProcessEnvironment env) {
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    return env;
}

// The offscreen platform: windows are made without a display.
inline QProcessEnvironment Offscreen() {
    auto env = InEnglish(QProcessEnvironment::systemEnvironment());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    return env;
}

// No display, with the X11 platform asked for: a program that made its window here would fail.
inline QProcessEnvironment WithoutDisplay() {
    auto env = InEnglish(QProcessEnvironment::systemEnvironment());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    return env;
}

// A plain terminal: no display and no platform asked for.
inline QProcessEnvironment NoDisplayAtAll() {
    auto env = InEnglish(QProcessEnvironment::systemEnvironment());
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

struct Finished {
    bool Crashed = false;  // ended by a signal, or killed for not ending in time
    int ExitCode = -1;     // -1 when it crashed
    std::string Output;
    std::vector<std::string> Lines;  // the output line by line, empty lines left out
    std::string Errors;              // "did not finish" when it did not end in time
};

// Runs `program` to its end (at most a minute); simulated devices keep answering meanwhile.
inline Finished RunToEnd(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env = WithoutDisplay()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    Finished result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        result.Crashed = true;
        result.Errors = "did not finish";
        return result;
    }
    result.Crashed = process.exitStatus() != QProcess::NormalExit;
    result.ExitCode = result.Crashed ? -1 : process.exitCode();
    const QByteArray output = process.readAllStandardOutput();
    result.Output = output.toStdString();
    for (const auto& line : QString::fromLocal8Bit(output).split('\n'))
        if (!line.isEmpty()) result.Lines.push_back(line.toStdString());
    result.Errors = process.readAllStandardError().toStdString();
    return result;
}

}  // namespace pace::testing
