// The encrypted save file: its exact text, that the openssl tool decrypts it with the shipped
// key, the value forms inside it, and what a read does with every kind of damaged file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/Aes.h"
#include "Engine/Storage/DateTimeText.h"
#include "Engine/Storage/TextEncoding.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/SaveGame/SaveGameFile.h"
#include "Game/SaveGame/SaveGameSettings.h"

namespace PersistenceTests {
namespace {

namespace fs = std::filesystem;
using Engine::Core::LogCapture;
using Engine::Core::LogLevel;
using Engine::Storage::Aes;
using Engine::Storage::Bytes;
using Game::Abstraction::SaveGameData;
using Game::SaveGame::SaveGameConfiguration;
using Game::SaveGame::SaveGameFile;

Bytes AsBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
std::string AsText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class SaveFileTest : public ::testing::Test {
public:
    World world;
    SaveGameConfiguration config = SaveGameConfiguration::Load("Settings/SaveGame.json", "test");
    SaveGameFile file{world.dir.Path(), world.services.Files()};

    void Initialize(const std::string& userId) {
        file.Initialize(Engine::Core::AnyObject(
            SaveGameFile::InitializationData{userId, config.encryptionKey, config.initializationVector}));
    }
    Aes Cipher() const { return Aes(config.encryptionKey, config.initializationVector); }
    fs::path Path(const std::string& name) const { return world.SaveFolder() / name; }
    std::string Decrypt(const fs::path& path) const {
        const auto read = Engine::Storage::FileStore::Read(path);
        EXPECT_TRUE(read.Ok()) << read.error;
        const auto plain = Cipher().Decrypt(read.bytes);
        EXPECT_TRUE(plain.IsOk()) << plain.Error();
        return plain ? AsText(plain.Value()) : std::string();
    }
    Bytes Encrypt(std::string_view text) const { return Cipher().Encrypt(AsBytes(text)).Value(); }
    void Save() { ASSERT_TRUE(world.Run(file.SaveGameToFile())); }
    void Load() { ASSERT_TRUE(world.Run(file.LoadGameFromFile())); }
};

constexpr const char* Golden = R"({"playTime":"00:00:00","saveDate":"0001-01-01T00:00:00","data":{},"userId":"u1"})";

TEST_F(SaveFileTest, AFreshDocumentIsWrittenAsExactlyItsFourMembersToTheFileOfItsUser) {
    Initialize("u1");
    EXPECT_EQ(AsText(file.SerializeSaveGame()), Golden);
    Save();
    EXPECT_EQ(file.FullPath(), Path("u1.sav"));
    EXPECT_EQ(Decrypt(Path("u1.sav")), Golden);
}

// The exact bytes of a document with every kind of escape, characters outside ASCII of every
// length, ill-formed UTF-8 and long plain runs: the text, and its cipher under a fixed key
// (Golden.sav was made from this document by the save code before its escaping was reworked,
// and checked with the openssl tool). The text, the file a save writes and the static encoder
// all agree with it.
TEST_F(SaveFileTest, ADocumentWithEveryEscapeAndOutsideCharacterKeepsItsExactBytes) {
    using namespace std::string_literals;
    Initialize("golden");
    SaveGameData& doc = file.SaveGameData();
    doc.playTime = Engine::Core::TimeSpan(1, 2, 3, 4);
    doc.saveDate = Engine::Storage::ParseDateTime("2026-12-25T10:00:00.1234567Z", {}).Value();
    doc.userId = "u\xc3\xa9\"1";
    doc.SetRecord("Escapes", "\"quote\" \\back\\ /slash/ \b\f\n\r\t \x01\x1f\x7f \0end"s);
    doc.SetRecord("Caf\xc3\xa9 \xe2\x98\x95", "2-byte \xc3\xa9, 3-byte \xe2\x82\xac, 4-byte \xf0\x9f\x98\x80, replacement \xef\xbf\xbd");
    doc.SetRecord("Broken",
                  "\x80 stray, \xe2\x98 cut, \xc0\xaf overlong, \xed\xa0\x80 surrogate, \xf5 high, \xf4\x90\x80\x80 "
                  "beyond, last \xe2");
    doc.SetRecord("Record", R"({"name":"the \"big\" desk","list":[1,2.5,"x"]})");
    doc.SetRecord("Long", std::string(300, 'r') + "\"" + std::string(40, 's') + "\\");
    doc.SetRecord("", "");
    doc.SetRecord("Edges", "\nmiddle\t");
    const std::string expected =
        R"({"playTime":"1.02:03:04","saveDate":"2026-12-25T10:00:00.1234567Z","data":{)"s +
        R"("Escapes":"\"quote\" \\back\\ /slash/ \b\f\n\r\t \u0001\u001f)" + "\x7f" + R"( \u0000end",)" +
        R"("Caf? ?":"2-byte ?, 3-byte ?, 4-byte ?, replacement ?",)" +
        R"("Broken":"? stray, ? cut, ?? overlong, ??? surrogate, ? high, ???? beyond, last ?",)" +
        R"("Record":"{\"name\":\"the \\\"big\\\" desk\",\"list\":[1,2.5,\"x\"]}",)" + R"("Long":")" +
        std::string(300, 'r') + R"(\")" + std::string(40, 's') + R"(\\",)" + R"("":"",)" +
        R"("Edges":"\nmiddle\t"},"userId":"u?\"1"})";

    EXPECT_EQ(AsText(file.SerializeSaveGame()), expected);
    Save();
    EXPECT_EQ(Decrypt(Path("golden.sav")), expected);

    Bytes key(32), iv(16);
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 7 + 1);
    for (size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<uint8_t>(0xF0 + i);
    const auto cipher = SaveGameFile::EncodeFile(doc, Aes(key, iv), {});
    ASSERT_TRUE(cipher.IsOk()) << cipher.Error();
    EXPECT_EQ(AsText(cipher.Value()), ReadText(fs::path(ACADEMY_TEST_FIXTURES) / "saves" / "Golden.sav"));
    // Twice, so buffers kept from the first encoding cannot leak into the second.
    EXPECT_EQ(AsText(SaveGameFile::EncodeFile(doc, Aes(key, iv), {}).Value()), AsText(cipher.Value()));
}

// The file is plain AES-CBC with PKCS #7 under the shipped key and vector: another tool
// decrypts it. (The key goes to the tool's command line only, never to the test's output.)
TEST_F(SaveFileTest, TheOpensslToolDecryptsTheFileWithTheConfiguredKeyAndVector) {
    Initialize("u1");
    Save();
    const auto hex = [](const Bytes& b) {
        std::string s;
        for (const uint8_t c : b) s += fmt::format("{:02x}", c);
        return s;
    };
    const std::string command =
        fmt::format("openssl enc -d -aes-{}-cbc -K {} -iv {} -in '{}' 2>/dev/null", config.encryptionKey.size() * 8,
                    hex(config.encryptionKey), hex(config.initializationVector), Path("u1.sav").string());
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = ::pclose(pipe);
    ASSERT_EQ(status, 0) << "openssl could not decrypt the save file";
    EXPECT_EQ(out, Golden);
}

// Record texts are JSON strings inside data: quotation marks escaped, and every character
// outside ASCII one "?" in the file, so it comes back as "?".
TEST_F(SaveFileTest, RecordTextsAreEscapedAndComeBackAsAsciiAfterASaveAndALoad) {
    Initialize("u1");
    file.SaveGameData().SetRecord("Desk", R"({"name":"the \"big\" desk"})");
    file.SaveGameData().SetRecord("Sign", "Caf\xc3\xa9 \xe2\x98\x95");
    Save();
    EXPECT_NE(Decrypt(Path("u1.sav")).find(R"("Desk":"{\"name\":\"the \\\"big\\\" desk\"}")"), std::string::npos);

    SaveGameFile again{world.dir.Path(), world.services.Files()};
    again.Initialize(Engine::Core::AnyObject(
        SaveGameFile::InitializationData{"u1", config.encryptionKey, config.initializationVector}));
    ASSERT_TRUE(world.Run(again.LoadGameFromFile()));
    ASSERT_NE(again.SaveGameData().FindRecord("Desk"), nullptr);
    EXPECT_EQ(*again.SaveGameData().FindRecord("Desk"), R"({"name":"the \"big\" desk"})");
    EXPECT_EQ(*again.SaveGameData().FindRecord("Sign"), "Caf? ?");
}

TEST_F(SaveFileTest, SaveDatesKeepTheirTextKindAndTicksThroughTheFile) {
    // The simulated clock is one hour ahead of UTC, so a local value is written with +01:00.
    for (const char* text : {"2026-12-25T10:00:00.5Z", "2026-12-25T10:00:00.1234567Z", "2026-12-25T10:00:00.5+01:00",
                             "2026-12-25T10:00:00"}) {
        SCOPED_TRACE(text);
        const auto offset = world.app.Clock().LocalOffset();
        const auto value = Engine::Storage::ParseDateTime(text, offset);
        ASSERT_TRUE(value.IsOk()) << value.Error();
        SaveGameFile f{world.dir.Path(), world.services.Files()};
        f.Initialize(Engine::Core::AnyObject(
            SaveGameFile::InitializationData{"dates", config.encryptionKey, config.initializationVector}));
        f.SaveGameData().saveDate = value.Value();
        ASSERT_TRUE(world.Run(f.SaveGameToFile()));
        EXPECT_NE(Decrypt(Path("dates.sav")).find(std::string("\"saveDate\":\"") + text + "\""), std::string::npos);

        f.SaveGameData() = SaveGameData{};
        ASSERT_TRUE(world.Run(f.LoadGameFromFile()));
        EXPECT_EQ(f.SaveGameData().saveDate.Ticks(), value.Value().Ticks());
        EXPECT_EQ(f.SaveGameData().saveDate.Kind(), value.Value().Kind());
    }
}

TEST_F(SaveFileTest, InitializeTakesOnlyItsOwnDataAndOnlyOnceWhileUpdateUserIdMovesLaterSaves) {
    file.Initialize(Engine::Core::AnyObject(std::string("u1")));
    EXPECT_FALSE(file.Initialized());
    Initialize("u1");
    Initialize("u2");
    EXPECT_EQ(file.UserId(), "u1");
    file.UpdateUserId("u3");
    Save();
    EXPECT_TRUE(fs::exists(Path("u3.sav")));
    EXPECT_FALSE(fs::exists(Path("u1.sav")));
    EXPECT_NE(Decrypt(Path("u3.sav")).find(R"("userId":"u3")"), std::string::npos);
}

// A user id from a cloud document is outside input: it never leaves the save folder.
TEST_F(SaveFileTest, AUserIdThatIsNotAPlainNameCannotLeaveTheSaveFolder) {
    Initialize("../../escape/x");
    EXPECT_EQ(file.FileName(), "______escape_x.sav");
    Save();
    EXPECT_TRUE(fs::exists(Path("______escape_x.sav")));
}

struct Damage {
    const char* name;
    std::function<Bytes(const SaveFileTest&)> bytes;
    LogLevel level;
    const char* message;
};

class DamagedSaveFileTest : public SaveFileTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {
public:
    static const std::vector<Damage>& Cases() {
        static const std::vector<Damage> cases = {
            {"zero-length", [](const SaveFileTest&) { return Bytes{}; }, LogLevel::Error, "cannot be decrypted"},
            {"wrong key",
             [](const SaveFileTest&) {
                 const Bytes key(32, 0x5a), iv(16, 0x01);
                 return Aes(key, iv).Encrypt(AsBytes(Golden)).Value();
             },
             LogLevel::Error, "cannot be read"},
            {"bad padding",
             [](const SaveFileTest& t) {
                 // A whole block whose last byte is no PKCS #7 pad length.
                 Bytes plain = AsBytes("{\"userId\":\"u1\"}");
                 plain.push_back(0);
                 return Aes(t.config.encryptionKey, t.config.initializationVector, Aes::Padding::None)
                     .Encrypt(plain)
                     .Value();
             },
             LogLevel::Error, "cannot be decrypted"},
            {"truncated",
             [](const SaveFileTest& t) {
                 Bytes b = t.Encrypt(Golden);
                 b.resize(b.size() - 5);
                 return b;
             },
             LogLevel::Error, "cannot be decrypted"},
            {"empty text", [](const SaveFileTest& t) { return t.Encrypt(""); }, LogLevel::Warning,
             "Local save file is empty, aborting load."},
            {"JSON null", [](const SaveFileTest& t) { return t.Encrypt("null"); }, LogLevel::Warning,
             "Local save file is empty, or damaged, rolling back."},
            {"not JSON", [](const SaveFileTest& t) { return t.Encrypt("{\"playTime\":"); }, LogLevel::Error,
             "not a JSON text"},
            {"wrong member type",
             [](const SaveFileTest& t) { return t.Encrypt(R"({"playTime":"00:00:01","data":[1,2]})"); },
             LogLevel::Error, "data: expected an object, found an array"},
            // A document is never without its user, play time and save date: an object
            // without them is no save, not an empty game.
            {"empty object", [](const SaveFileTest& t) { return t.Encrypt("{}"); }, LogLevel::Error,
             "not a save document: it has no playTime, saveDate, userId"},
            {"no user id",
             [](const SaveFileTest& t) {
                 return t.Encrypt(R"({"playTime":"00:00:01","saveDate":"0001-01-01T00:00:00","data":{}})");
             },
             LogLevel::Error, "not a save document: it has no userId"},
            {"no play time",
             [](const SaveFileTest& t) {
                 return t.Encrypt(R"({"saveDate":"0001-01-01T00:00:00","data":{},"userId":"u1"})");
             },
             LogLevel::Error, "not a save document: it has no playTime"},
        };
        return cases;
    }
};

// Each damaged file, with and without a readable backup: which document loads, what the log
// says, that the damaged file is kept aside, and that the next save leaves it byte for byte.
TEST_P(DamagedSaveFileTest, IsKeptAsideAndReportedAndTheBackupLoadsWhenThereIsOne) {
    const auto& [index, withBackup] = GetParam();
    const Damage& damage = Cases()[static_cast<size_t>(index)];
    Initialize("u1");
    fs::create_directories(world.SaveFolder());
    const Bytes damaged = damage.bytes(*this);
    WriteText(Path("u1.sav"), AsText(damaged));
    if (withBackup) {
        SaveGameData backup;
        backup.userId = "u1";
        backup.SetRecord("Version", "\"backup\"");
        WriteText(Path("u1.sav.bak"), AsText(SaveGameFile::EncodeFile(backup, Cipher(), {}).Value()));
    }
    file.SaveGameData().SetRecord("Version", "\"before the load\"");

    LogCapture log;
    Load();
    // The backup's document, or the one that was there before the read.
    ASSERT_NE(file.SaveGameData().FindRecord("Version"), nullptr);
    EXPECT_EQ(*file.SaveGameData().FindRecord("Version"), withBackup ? "\"backup\"" : "\"before the load\"");
    EXPECT_TRUE(log.Contains(damage.level, damage.message)) << log.Dump();
    EXPECT_TRUE(log.Contains("kept as u1.sav.unreadable-20260101T120000Z")) << log.Dump();
    EXPECT_EQ(log.Contains("loaded its backup u1.sav.bak"), withBackup) << log.Dump();

    const fs::path aside = Path("u1.sav.unreadable-20260101T120000Z");
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_FALSE(fs::exists(Path("u1.sav")));
    Save();
    Save();
    EXPECT_EQ(ReadText(aside), AsText(damaged));
    EXPECT_NE(Decrypt(Path("u1.sav")).find("\"Version\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSaveFileTest, ::testing::Combine(::testing::Range(0, static_cast<int>(DamagedSaveFileTest::Cases().size())),
                                           ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = DamagedSaveFileTest::Cases()[std::get<0>(info.param)].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name + (std::get<1>(info.param) ? "_WithBackup" : "_Alone");
                         });

// A save is read by a reader of the document's own shape, and any text it does not take goes
// to the general JSON reader: for every text, both give the same document or both refuse.
TEST_F(SaveFileTest, TheDocumentReaderGivesWhatTheGeneralJsonReaderGives) {
    const std::string dates = R"("playTime":"1.00:00:01","saveDate":"2026-01-01T00:00:00.5Z")";
    const std::vector<std::string> texts = {
        " \n{ \"playTime\" : \"00:00:01\" ,\t\"saveDate\":\"2026-01-01T00:00:00\", \"data\" : { \"a\" : \"x\" } , "
        "\"userId\" : \"u\" } \r\n",
        R"({"userId":"u","data":{"b":"2","a":"1"},)" + dates + "}",
        "{" + dates + R"(,"data":{"\u00e9\ud83d\ude00":"\/\b\f\n\r\t\"\\\u0041\u0000"},"userId":"\u00e9"})",
        "{" + dates + R"(,"data":null,"userId":null})",
        "{" + dates + R"(,"userId":"a","data":{},"userId":"b"})",
        "{" + dates + R"(,"data":{"a":"1","b":"2","a":"3"},"userId":"u"})",
        "{" + dates + R"(,"data":{"a":"1"},"userId":"u","data":{"b":"2"}})",
        "{" + dates + ",\"data\":{\"caf\xc3\xa9\":\"\xe2\x98\x95\"},\"userId\":\"u\"}",
        "{" + dates + R"(,"extra":[1,{"x":2.5}],"data":{},"userId":"u"})",
        "{" + dates + R"(,"data":{"":""},"userId":""})",
        "\xef\xbb\xbf{" + dates + R"(,"data":{},"userId":"u"})",
        "{" + dates + R"(,"data":{"a":"\ud800"},"userId":"u"})",
        "{" + dates + R"(,"data":{"a":"\x"},"userId":"u"})",
        "{" + dates + ",\"data\":{\"a\":\"raw\ttab\"},\"userId\":\"u\"}",
        // Runs longer than the eight bytes tested at once, escapes on and beside their edges.
        "{" + dates + R"(,"data":{"long":")" + std::string(7, 'a') + R"(\")" + std::string(8, 'b') + R"(\\)" +
            std::string(17, 'c') + R"(\/\"\n)" + std::string(16, 'd') + R"(\""},"userId":"u"})",
        "{" + dates + ",\"data\":{\"a\":\"" + std::string(21, 'x') + "\x01\"},\"userId\":\"u\"}",
        "{" + dates + R"(,"data":{"a":1},"userId":"u"})",
        "{" + dates + R"(,"data":{},"userId":"u"} trailing)",
        "{" + dates + R"(,"data":{},"userId":"u",})",
        R"({"playTime":"bad","saveDate":"2026-01-01T00:00:00","data":{},"userId":"u"})",
        R"({"playTime":null,"saveDate":"2026-01-01T00:00:00","data":{},"userId":"u"})",
        R"({"playTime":"00:00:01","saveDate":"2026-01-01T00:00:00+01:00","data":{},"userId":"u"})",
    };
    const auto options = Engine::Storage::JsonOptions::Current();
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const auto decoded = SaveGameFile::DecodeFile(Encrypt(text), Cipher(), options);
        SaveGameData general;
        std::string error;
        const bool read = Engine::Storage::FromSaveJson(text, general, &error, options);
        EXPECT_EQ(decoded.kind == SaveGameFile::Decoded::Kind::Document, read) << decoded.reason << " / " << error;
        if (read) {
            EXPECT_EQ(decoded.document, general);
        } else {
            EXPECT_NE(decoded.reason.find(error), std::string::npos) << decoded.reason << " / " << error;
        }
    }
}

// A document that lost its user id (a cloud copy without one, say) is written with the id
// of its file: no save ever holds a null user.
TEST_F(SaveFileTest, ADocumentWithoutAUserIdIsWrittenWithTheUserOfItsFile) {
    Initialize("u1");
    file.SaveGameData().userId.reset();
    EXPECT_NE(AsText(file.SerializeSaveGame()).find(R"("userId":"u1")"), std::string::npos);
    Save();
    const std::string text = Decrypt(Path("u1.sav"));
    EXPECT_NE(text.find(R"("userId":"u1")"), std::string::npos) << text;
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
}

// The reasons a damaged save gives quote its text; the log stays valid UTF-8 with no raw
// control characters, whatever the text held.
TEST_F(SaveFileTest, TheLogLineOfADamagedSaveIsValidUtf8WithoutControlCharacters) {
    using namespace std::string_literals;
    const std::vector<std::pair<const char*, std::string>> texts = {
        // The parser stops inside a two-byte character and quotes what it read.
        {"cut character", "{\"playTime\":tr\xc3\xa9}"s},
        {"control characters", R"({"playTime":"00:00:01","saveDate":"2026\u0001\n\u001b[31m","data":{},"userId":"u1"})"s},
        {"stray bytes", "{\"playTime\":\x80\xff\x01}"s},
    };
    Initialize("u1");
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        fs::create_directories(world.SaveFolder());
        WriteText(Path("u1.sav"), AsText(Encrypt(text)));
        LogCapture log;
        Load();
        ASSERT_TRUE(log.Contains(LogLevel::Error, "cannot be read")) << log.Dump();
        for (const auto& line : log.Lines()) {
            EXPECT_TRUE(Engine::Storage::IsValidUtf8(line.text)) << line.text;
            for (const char c : line.text)
                EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line.text;
        }
        for (const auto& entry : fs::directory_iterator(world.SaveFolder())) fs::remove(entry.path());
    }
}

TEST_F(SaveFileTest, AMissingFileLoadsNothingQuietlyOrItsBackup) {
    Initialize("u1");
    {
        LogCapture log;
        Load();
        EXPECT_EQ(file.SaveGameData(), [] {
            SaveGameData fresh;
            fresh.userId = "u1";
            return fresh;
        }());
        EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0) << log.Dump();
    }
    // What a crash between the two renames of a replace leaves: only the backup.
    SaveGameData backup;
    backup.SetRecord("Version", "\"backup\"");
    fs::create_directories(world.SaveFolder());
    WriteText(Path("u1.sav.bak"), AsText(SaveGameFile::EncodeFile(backup, Cipher(), {}).Value()));
    LogCapture log;
    Load();
    ASSERT_NE(file.SaveGameData().FindRecord("Version"), nullptr);
    EXPECT_TRUE(log.Contains("is missing; loaded its backup u1.sav.bak")) << log.Dump();
}

// Every save keeps the one before as the backup, so a damaged save costs one save at most.
TEST_F(SaveFileTest, EachSaveKeepsThePreviousOneAsTheBackup) {
    Initialize("u1");
    file.SaveGameData().SetRecord("Version", "1");
    Save();
    file.SaveGameData().SetRecord("Version", "2");
    Save();
    EXPECT_NE(Decrypt(Path("u1.sav")).find(R"("Version":"2")"), std::string::npos);
    EXPECT_NE(Decrypt(Path("u1.sav.bak")).find(R"("Version":"1")"), std::string::npos);
}

TEST_F(SaveFileTest, AWriteThatFailsIsLoggedAndChangesNothing) {
    Initialize("u1");
    Save();
    const std::string before = ReadText(Path("u1.sav"));
    // A folder where the new version would be written.
    fs::create_directories(Path("u1.sav.tmp"));
    LogCapture log;
    file.SaveGameData().SetRecord("Version", "2");
    Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save Game Failed - Error:")) << log.Dump();
    EXPECT_EQ(ReadText(Path("u1.sav")), before);
}

// The back end keeps count of its writes, so a run can tell that it saved nothing and why.
TEST_F(SaveFileTest, WritesAreCountedWithTheLastFailure) {
    Initialize("u1");
    Save();
    EXPECT_EQ(file.Writes().Describe(), "1 written, 0 failed");
    fs::create_directories(Path("u1.sav.tmp"));
    LogCapture log;
    Save();
    Save();
    const auto& writes = file.Writes();
    EXPECT_EQ(writes.written, 1u);
    EXPECT_EQ(writes.failed, 2u);
    ASSERT_FALSE(writes.lastFailure.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save Game Failed - Error:" + writes.lastFailure)) << log.Dump();
    EXPECT_EQ(writes.Describe(), "1 written, 2 failed (the last: " + writes.lastFailure + ")");
    // It goes on trying: once the way is clear, the next save is written.
    fs::remove_all(Path("u1.sav.tmp"));
    Save();
    EXPECT_EQ(file.Writes().written, 2u);
    EXPECT_EQ(file.Writes().failed, 2u);
}

}  // namespace
}  // namespace PersistenceTests
