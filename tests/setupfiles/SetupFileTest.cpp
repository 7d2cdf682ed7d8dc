// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "FileRoom.h"
#include "PrintQString.h"
#include "SetupFile.h"
#include "Setups.h"
#include "TestFiles.h"

namespace pace::testing {
namespace {

// What a read gives back of what was written: all but where it came from.
ThrottleSetup WithoutOrigin(ThrottleSetup setup) {
    // Reading fills `Origin` with where the file came from. Clearing it lets the equality checks
    // compare only the setup's contents.
    setup.Origin.clear();
    return setup;
}

// The file goes to disk and back. Write returns no error on success, and read returns either a
// setup or an error text. The frames are compared as well, so the awkward points in `FullSetup`
// (100/3, 48.49999999999999) must come back close enough to give the same point bytes.
TEST(SetupFile, ASetupWrittenAndReadBackIsTheSameAndSendsTheSameFrames) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("team.pacesetup"));
    const ThrottleSetup written = FullSetup();
    // ASSERT so that a failed write stops the test before it reads a file that isn't there.
    ASSERT_EQ(WriteSetupFile(path, written), std::nullopt);
    const SetupFileRead read = ReadSetupFile(path);
    ASSERT_TRUE(read.Setup) << read.Error.toStdString();
    EXPECT_EQ(WithoutOrigin(*read.Setup), written);
    EXPECT_EQ(Frames(*read.Setup), Frames(written));
    EXPECT_TRUE(read.Setup->Origin.contains(QStringLiteral("team.pacesetup")));
}

// What the window's Save Setup As writes: no dates, one curve.
TEST(SetupFile, ASetupWithoutDatesOrNameKeepsThemUnknown) {
    ThrottleSetup written;
    written.Throttle = {24, 0};
    // Only curve 4 is set, so the other nine slots must also come back empty.
    written.Curves[4] = Curve({0, 19, 36, 51, 64, 75, 84, 91, 96, 99, 100}, 0, 100, 2);
    // Parsed from memory under the origin "a", with no file involved.
    const SetupFileRead read = ParseSetupFile(SetupFileContents(written), QStringLiteral("a"));
    ASSERT_TRUE(read.Setup) << read.Error.toStdString();
    EXPECT_EQ(WithoutOrigin(*read.Setup), written);
    EXPECT_FALSE(read.Setup->IdentityWhen.isValid());
    EXPECT_FALSE(read.Setup->Name);
}

// The document of the full setup, changed by `change`.
QByteArray Changed(const std::function<void(QJsonObject&)>& change) {
    // Serializes `FullSetup`, parses it back into an object, lets `change` edit it, then
    // serializes again. Each refused case is therefore a valid file changed in one place.
    QJsonObject root = QJsonDocument::fromJson(SetupFileContents(FullSetup())).object();
    change(root);
    return QJsonDocument(root).toJson();
}

// JSON objects and arrays are held by value, so the edited curve must be written into its array
// and the array back into the root. `entry` is the 0-based position in "curves", not the curve
// number: in `FullSetup`, entry 0 is curve 0 and entry 1 is curve 9.
QJsonObject WithCurve(QJsonObject root, int entry, const char* key, const QJsonValue& value) {
    QJsonArray curves = root[QStringLiteral("curves")].toArray();
    QJsonObject curve = curves[entry].toObject();
    curve[QLatin1String(key)] = value;
    curves[entry] = curve;
    root[QStringLiteral("curves")] = curves;
    return root;
}

// Unknown keys at the top level, inside "name" and inside a curve must neither refuse the file nor
// change what is read.
TEST(SetupFile, KeysItDoesNotKnowAreIgnored) {
    const QByteArray contents = Changed([](QJsonObject& root) {
        root[QStringLiteral("team")] = QStringLiteral("Blue");
        QJsonObject name = root[QStringLiteral("name")].toObject();
        name[QStringLiteral("colour")] = 3;
        root[QStringLiteral("name")] = name;
        root = WithCurve(root, 1, "note", QJsonArray{1, 2});
    });
    const SetupFileRead read = ParseSetupFile(contents, QStringLiteral("x.pacesetup"));
    ASSERT_TRUE(read.Setup) << read.Error.toStdString();
    EXPECT_EQ(WithoutOrigin(*read.Setup), FullSetup());
}

struct RefusedCase {
    const char* What;
    QByteArray Contents;
    const char* Reason;  // the end of the message, after the file's name
};

// Makes gtest print a case by its name rather than dumping its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.What; }

class SetupFileRefused : public ::testing::TestWithParam<RefusedCase> {};

// Nothing of a refused file is taken, and the message names the file and what is wrong.
TEST_P(SetupFileRefused, WithItsReason) {
    // A fixed path is used so that the expected message can be built. The message shows the path
    // with native separators, which on Windows turns the slashes into backslashes.
    const SetupFileRead read =
        ParseSetupFile(GetParam().Contents, QStringLiteral("/s/t.pacesetup"));
    EXPECT_FALSE(read.Setup);
    EXPECT_EQ(read.Error, QStringLiteral("The file '%1' cannot be opened as a setup: %2.")
                              .arg(QDir::toNativeSeparators(QStringLiteral("/s/t.pacesetup")),
                                   QString::fromUtf8(GetParam().Reason)));
}

// Takes and returns a copy, so the lambdas write `r = Set(r, ...)`.
QJsonObject Set(QJsonObject root, const char* key, const QJsonValue& value) {
    root[QLatin1String(key)] = value;
    return root;
}

// Each case refuses the file with one reason. A JSON syntax error carries the parser's offset.
// Empty and blank-only files both read as empty. Version 0 and the text "1" share a message, so a
// version given as text is not coerced. A missing key reads "key: missing" and a wrong type reads
// "key: not a number". Curve messages count entries from 1 and name points by index times ten
// percent. The last lambda names each instantiation by `What`.
INSTANTIATE_TEST_SUITE_P(
    , SetupFileRefused,
    ::testing::Values(
        RefusedCase{"NoJson", "{\"format\": \"pace-throttle-setup\",",
                    "unterminated object at character 33"},
        RefusedCase{"Empty", "", "it is empty"},
        RefusedCase{"OnlyBlanks", " \r\n\t\n", "it is empty"},
        RefusedCase{"NoObject", "[1, 2]", "it holds no JSON object"},
        RefusedCase{"AnotherFormat",
                    Changed([](QJsonObject& r) { r = Set(r, "format", "recording"); }),
                    "it is not a throttle setup (no format \"pace-throttle-setup\")"},
        RefusedCase{"ANewerVersion", Changed([](QJsonObject& r) { r = Set(r, "version", 2); }),
                    "it was made by a newer version (2) than this program reads (1)"},
        RefusedCase{"VersionZero", Changed([](QJsonObject& r) { r = Set(r, "version", 0); }),
                    "its version is not a whole number from 1 on"},
        RefusedCase{"VersionAsText", Changed([](QJsonObject& r) { r = Set(r, "version", "1"); }),
                    "its version is not a whole number from 1 on"},
        RefusedCase{"CarIdOutOfRange", Changed([](QJsonObject& r) { r = Set(r, "carId", 25); }),
                    "car ID 25 is not between 1 and 24"},
        RefusedCase{"CarIdAFraction", Changed([](QJsonObject& r) { r = Set(r, "carId", 7.5); }),
                    "car ID 7.5 is not a whole number between 1 and 24"},
        RefusedCase{"CarIdMissing",
                    Changed([](QJsonObject& r) { r.remove(QStringLiteral("carId")); }),
                    "carId: missing"},
        RefusedCase{"PinOutOfRange", Changed([](QJsonObject& r) { r = Set(r, "pin", 10000); }),
                    "PIN 10000 is not between 0 and 9999"},
        RefusedCase{"PinAsText", Changed([](QJsonObject& r) { r = Set(r, "pin", "1234"); }),
                    "pin: not a number"},
        RefusedCase{"NameBytesNotHex", Changed([](QJsonObject& r) {
                        r = Set(r, "name", QJsonObject{{"text", "Zoë"}, {"bytes", "5a6fzz"}});
                    }),
                    "name: bytes: not bytes in hexadecimal"},
        RefusedCase{"NameBytesNotTheText", Changed([](QJsonObject& r) {
                        // The hex parses, but its third byte does not stand for the text's third
                        // character. This is checked after the hex is decoded.
                        r = Set(r, "name", QJsonObject{{"text", "Zoë"}, {"bytes", "5a6f65"}});
                    }),
                    "the driver name's byte 3 (101) does not stand for its character 3"},
        RefusedCase{
            "NameDateNoDate", Changed([](QJsonObject& r) {
                r = Set(r, "name", QJsonObject{{"text", "A"}, {"bytes", "41"}, {"sent", "Monday"}});
            }),
            "name: sent: not a date"},
        RefusedCase{"PointOutOfRange", Changed([](QJsonObject& r) {
                        // Entry 1 is curve 9, and index 5 is the point at 50 %.
                        r = WithCurve(r, 1, "points",
                                      QJsonArray{0, 10, 20, 30, 40, 100.5, 60, 70, 80, 90, 100});
                    }),
                    "curve 9, the point at 50 %: 100.5 is not between 0 and 100"},
        RefusedCase{
            "TenPoints", Changed([](QJsonObject& r) {
                // Ten values instead of eleven, so the whole list is refused rather than one
                // point.
                r = WithCurve(r, 0, "points", QJsonArray{0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
            }),
            "curves, entry 1: points: not a list of 11 numbers"},
        RefusedCase{"PointAsText", Changed([](QJsonObject& r) {
                        r = WithCurve(r, 0, "points",
                                      QJsonArray{0, 10, 20, "30", 40, 50, 60, 70, 80, 90, 100});
                    }),
                    "curves, entry 1: points: the point at 30 % is not a number"},
        RefusedCase{"CurveNumberOutOfRange",
                    Changed([](QJsonObject& r) { r = WithCurve(r, 1, "number", 10); }),
                    "curves, entry 2: curve number 10 is not between 0 and 9"},
        RefusedCase{"ACurveTwice",
                    Changed([](QJsonObject& r) { r = WithCurve(r, 1, "number", 0); }),
                    "curves, entry 2: curve 0 is given twice"},
        RefusedCase{"ShapeMissing", Changed([](QJsonObject& r) {
                        // Written out in full because this case removes a key rather than setting
                        // one.
                        QJsonArray curves = r[QStringLiteral("curves")].toArray();
                        QJsonObject curve = curves[0].toObject();
                        curve.remove(QStringLiteral("shape"));
                        curves[0] = curve;
                        r[QStringLiteral("curves")] = curves;
                    }),
                    "curves, entry 1: shape: missing"},
        RefusedCase{"CurvesNoList", Changed([](QJsonObject& r) { r = Set(r, "curves", 3); }),
                    "curves: not a list"}),
    [](const auto& info) { return std::string(info.param.What); });

// The file is one byte over the limit and holds only spaces, which read as content would be
// refused as empty. Getting the size message instead shows the size is checked before anything is
// read. The expected text puts the limit at 1048576 bytes.
TEST(SetupFile, AFileLargerThanASetupIsRefusedUnread) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.pacesetup"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(MaxSetupFileBytes + 1, ' '));
    file.close();
    const SetupFileRead read = ReadSetupFile(path);
    EXPECT_FALSE(read.Setup);
    EXPECT_TRUE(read.Error.endsWith(QStringLiteral("it is larger than 1048576 bytes.")))
        << read.Error.toStdString();
}

TEST(SetupFile, AFileThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    QTemporaryDir dir;
    // The parent directory "missing" does not exist, so the write must fail, report the path with
    // native separators, and create nothing.
    const QString path = dir.filePath(QStringLiteral("missing/team.pacesetup"));
    const auto error = WriteSetupFile(path, FullSetup());
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith(QStringLiteral("The setup file '%1' could not be written: ")
                                      .arg(QDir::toNativeSeparators(path))))
        << error->toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// A full disk (a file may not grow past 200 bytes, and the setup written is longer): the system's
// reason is told, a setup that was there stays byte for byte, and no new file is left, neither
// under the name nor beside it.
TEST(SetupFile, AFullDiskKeepsTheFileThereWholeAndLeavesNoNewOne) {
    // `SaidWithFileRoom(200, ...)` caps file growth at 200 bytes while the lambda runs. The old
    // setup fits under that cap and `FullSetup` does not. Both an existing path and a new one are
    // tried.
    QTemporaryDir dir;
    const QString there = dir.filePath(QStringLiteral("there.pacesetup"));
    ThrottleSetup old;
    old.Throttle = {3, 55};
    ASSERT_EQ(WriteSetupFile(there, old), std::nullopt);
    const std::string before = TestFileText(there);
    // These two asserts guard the premise: without them a passing test could mean the cap never
    // bit.
    ASSERT_LT(before.size(), 200u);
    ASSERT_GT(SetupFileContents(FullSetup()).size(), 200);
    for (const QString& path : {there, dir.filePath(QStringLiteral("new.pacesetup"))}) {
        SCOPED_TRACE(path.toStdString());
        const std::string said = SaidWithFileRoom(200, [&] {
            // `value_or("written")` makes a wrong success show up as text in the comparison.
            return WriteSetupFile(path, FullSetup())
                .value_or(QStringLiteral("written"))
                .toStdString();
        });
        EXPECT_EQ(said, "The setup file '" + QDir::toNativeSeparators(path).toStdString() +
                            "' could not be written: File too large.");
        EXPECT_EQ(TestFileText(there), before);
        // Hidden files are listed too, so a temporary file left beside the target would be caught.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("there.pacesetup")});
    }
}

// Writing over a setup goes through a new file: the old one stays whole until the new one is.
TEST(SetupFile, ASetupWrittenOverAnotherReplacesItWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("team.pacesetup"));
    ThrottleSetup first = FullSetup();
    ASSERT_EQ(WriteSetupFile(path, first), std::nullopt);
    // The second setup drops curve 9 and changes the PIN, so any leftover of the first write would
    // show in the read. Afterwards exactly one file must be in the directory.
    ThrottleSetup second = FullSetup();
    second.Curves[9].reset();
    second.Throttle.Pin = 4321;
    ASSERT_EQ(WriteSetupFile(path, second), std::nullopt);
    const SetupFileRead read = ReadSetupFile(path);
    ASSERT_TRUE(read.Setup) << read.Error.toStdString();
    EXPECT_EQ(WithoutOrigin(*read.Setup), second);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("team.pacesetup")});
}

// EXPECT rather than ASSERT, because ASSERT cannot return from a function that returns a value. A
// missing file yields an empty string, so the `contains` checks fail as well.
[[nodiscard]] QString Packaging(const char* name) {
    QFile file(QStringLiteral(PACE_PACKAGING_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The desktop's type and the installer's registration name the type and the extension the
// program writes and opens, and hand the file to pacecfg.
TEST(SetupFile, ItsTypeIsRegisteredAsTheProgramNamesIt) {
    // The program's MIME type and suffix must appear in the desktop MIME glob and the desktop
    // entry, whose `%f` passes the opened file. They must also appear in the Windows installer's
    // registry key for ".suffix", its content type and its open command, where `&quot;` is XML's
    // escaped quote around the executable and the file argument.
    const QString type = QLatin1String(SetupFileMimeType);
    const QString suffix = QLatin1String(SetupFileSuffix);
    const QString mime = Packaging("pacecfg-setup.mime.xml");
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"%1\">").arg(type)));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.%1\"/>").arg(suffix)));
    const QString desktop = Packaging("pacecfg.desktop.in");
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nMimeType=%1;\n").arg(type)));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=pacecfg %f\n")));
    const QString installer = Packaging("windows/pace.wxs.in");
    EXPECT_TRUE(installer.contains(QStringLiteral("Key=\"Software\\Classes\\.%1\"").arg(suffix)));
    EXPECT_TRUE(installer.contains(
        QStringLiteral("Name=\"Content Type\" Type=\"string\" Value=\"%1\"").arg(type)));
    EXPECT_TRUE(installer.contains(
        QStringLiteral("Value=\"&quot;[INSTALLDIR]pacecfg.exe&quot; &quot;%1&quot;\"")));
}

}  // namespace
}  // namespace pace::testing
