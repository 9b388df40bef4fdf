#include "foundation/WinRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Errors.h"
#include "foundation/RegistryIni.h"
#include "tests/support/Sandbox.h"

using namespace hv;
using R = WinRegistry;

namespace {
struct Registry : ::testing::Test {
    test::Sandbox box;
    const int cu = R::HKEY_CURRENT_USER, lm = R::HKEY_LOCAL_MACHINE;
    std::string file() { return box.read("user/registry.ini"); }

    std::string errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const InvalidArgumentError& e) {
            return e.what();
        }
        return "(none)";
    }
};
}  // namespace

TEST_F(Registry, KeysAndValuesInTheIniStore) {
    EXPECT_EQ(R::readString(cu, "Software\\Orvantis", "Path"), std::nullopt);
    R::createKey(cu, "Software\\Orvantis\\Horavel");
    R::writeStringValue(cu, "Software\\Orvantis\\Horavel", "Path", "C:\\Program Files\\x=1");
    R::writeStringValue(cu, "Software\\Orvantis\\Horavel", "Multi", "one\r\ntwo;[three]");
    R::writeStringValue(cu, "Software\\Orvantis\\Horavel", "", "default");
    R::createKey(lm, "Software\\Orvantis");

    EXPECT_EQ(R::readString(cu, "software\\orvantis\\HORAVEL", "path"), "C:\\Program Files\\x=1");
    EXPECT_EQ(R::readString(cu, "Software\\Orvantis\\Horavel", "Multi"), "one\r\ntwo;[three]");
    EXPECT_EQ(R::readString(cu, "Software\\Orvantis\\Horavel", ""), "default");
    EXPECT_EQ(R::readString(lm, "Software\\Orvantis\\Horavel", "Path"), std::nullopt);
    EXPECT_EQ(R::readString(cu, "Software\\Orvantis\\Horavel", "None"), std::nullopt);

    // The parent of a created key exists; it has a sub-key and no values.
    EXPECT_EQ(R::readStringSubKeys(cu, "Software"), (std::vector<std::string>{"Orvantis"}));
    EXPECT_EQ(R::readStringSubKeys(cu, "Software\\Orvantis"), (std::vector<std::string>{"Horavel"}));
    EXPECT_EQ(R::readStringValues(cu, "Software\\Orvantis"), (std::map<std::string, std::string>{}));
    EXPECT_EQ(R::readStringValues(cu, "Software\\Orvantis\\Horavel")->size(), 3u);
    EXPECT_EQ(R::readStringValues(cu, "Software\\Other"), std::nullopt);
    EXPECT_EQ(R::readStringSubKeys(cu, "Software\\Other"), std::nullopt);

    // The file is plain INI: one section per key path, escapes keep every entry on its line.
    EXPECT_EQ(file(),
              "[HKEY_CURRENT_USER\\Software\\Orvantis\\Horavel]\r\n"
              "Path=C:\\\\Program Files\\\\x\\=1\r\n"
              "Multi=one\\r\\ntwo\\;\\[three]\r\n"
              "=default\r\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Orvantis]\r\n");

    R::writeStringValue(cu, "Software\\Orvantis\\Horavel", "PATH", "D:");
    EXPECT_EQ(R::readString(cu, "Software\\Orvantis\\Horavel", "Path"), "D:");
    R::deleteValue(cu, "Software\\Orvantis\\Horavel", "Path");
    EXPECT_EQ(R::readString(cu, "Software\\Orvantis\\Horavel", "Path"), std::nullopt);
    R::deleteKey(cu, "Software\\Orvantis\\Horavel");
    EXPECT_EQ(R::readStringValues(cu, "Software\\Orvantis\\Horavel"), std::nullopt);
}

TEST_F(Registry, RefusedChangesRaiseTheirCodes) {
    R::createKey(cu, "A\\B");
    struct Case {
        std::function<void()> change;
        std::string message;
    } cases[] = {
        {[&] { R::writeStringValue(cu, "X", "v", "1"); }, "rc=2  key=X  value=v"},
        {[&] { R::deleteValue(cu, "A\\B", "v"); }, "rc=2  key=A\\B  value=v"},
        {[&] { R::deleteValue(cu, "X", "v"); }, "rc=2  key=X  value=v"},
        {[&] { R::deleteKey(cu, "X"); }, "rc=2  key=X"},
        {[&] { R::deleteKey(cu, "A"); }, "rc=5  key=A"},  // a key with sub-keys
        {[&] { R::createKey(7, "A"); }, "hkey=7"},
        {[&] { R::readString(0, "A", "v"); }, "hkey=0"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.change), c.message);
    EXPECT_TRUE(R::readStringSubKeys(cu, "A").has_value());
}

TEST_F(Registry, AStoreThatCannotBeReadIsNeverRewritten) {
    std::filesystem::create_directories(box.user() + "registry.ini");
    EXPECT_EQ(R::readString(cu, "A", "v"), std::nullopt);
    EXPECT_EQ(errorOf([&] { R::createKey(cu, "A"); }), "rc=5  key=A");
    EXPECT_TRUE(std::filesystem::is_directory(box.user() + "registry.ini"));
}

TEST_F(Registry, TheFileWorkerReadsTheSameStoreByPath) {
    const std::string path = box.temp() + "elsewhere.ini";
    R::setStorePath(path);
    R::createKey(lm, "K");
    R::writeStringValue(lm, "K", "n", "v");
    R::setStorePath("");
    EXPECT_FALSE(box.exists("user/registry.ini"));
    RegistryIni store = RegistryIni::load(path);
    ASSERT_NE(store.find("HKEY_LOCAL_MACHINE\\K"), nullptr);
    EXPECT_EQ(*RegistryIni::valueOf(*store.find("HKEY_LOCAL_MACHINE\\k"), "N"), "v");
}

// A rewrite keeps every line and byte it does not change: comments, blank lines, lines outside a
// section, LF line ends, a section written twice, and values with any byte (NUL included).
TEST_F(Registry, ARewriteKeepsWhatItDoesNotChange) {
    const std::string before = std::string("; written by hand\r\nloose line\r\n[HKEY_CURRENT_USER\\A]\r\n") +
                               "Zero=a" + std::string(1, '\0') + "b\r\n\r\n; note\nKeep= spaced \n" +
                               "[HKEY_CURRENT_USER\\B]\r\nGone=1\r\n[HKEY_CURRENT_USER\\A]\r\nLast=x";
    box.write("user/registry.ini", before);
    RegistryIni store = RegistryIni::load(box.user() + "registry.ini");
    const RegistryIni::Section* a = store.find("HKEY_CURRENT_USER\\A");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(RegistryIni::valueOf(*a, "Zero"), nullptr);
    EXPECT_EQ(*RegistryIni::valueOf(*a, "Zero"), std::string("a\0b", 3));
    store.save(box.user() + "registry.ini");
    EXPECT_EQ(file(), before);

    // One value changed, one added, one section removed, one added: nothing else moves.
    RegistryIni::Section& s = store.ensure("HKEY_CURRENT_USER\\A");
    for (auto& [name, value] : s.values)
        if (name == "Keep") value = "new";
    s.values.emplace_back("Added", "y");
    store.remove("HKEY_CURRENT_USER\\B");
    store.ensure("HKEY_CURRENT_USER\\C").values.emplace_back("N", "v");
    store.save(box.user() + "registry.ini");
    EXPECT_EQ(file(), std::string("; written by hand\r\nloose line\r\n[HKEY_CURRENT_USER\\A]\r\n") + "Zero=a" +
                          std::string(1, '\0') + "b\r\n\r\n; note\nKeep=new\n" +
                          "[HKEY_CURRENT_USER\\A]\r\nLast=x\r\nAdded=y\r\n[HKEY_CURRENT_USER\\C]\r\nN=v\r\n");
}
