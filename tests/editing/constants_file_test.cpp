// The constants file: the default bytes, an existing file left alone, the splitting rules.
#include "editing/constants_file.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace quillet::editing {
namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;

TEST(ConstantsFile, Splitting) {
    struct {
        const char* what;
        std::string content;
        Items items;
    } rows[] = {
        {"default content",
         std::string(kDefaultConstants),
         {"Sin(Pi/2)", "Cos(Pi/2)", "Sin(2*Pi/3)", "Cos(2*Pi/3)", ""}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"empty", "", {""}},
        {"only a line end", "\r\n", {"", ""}},
        {"blank line in the middle", "a\r\n\r\nb", {"a", "", "b"}},
        {"LF only is one item", "a\nb\n", {"a\nb\n"}},
        {"lone CR is ordinary", "a\rb\r\nc", {"a\rb", "c"}},
        {"blanks belong to the item", " 1+1 \t\r\n", {" 1+1 \t", ""}},
        {"apostrophe joins lines", "x'a\r\nb'y\r\nc", {"x'a\r\nb'y", "c"}},
        {"two apostrophes split normally", "'a'\r\n\"b\"\r\nc", {"'a'", "\"b\"", "c"}},
        {"other quote inside is text", "\"it's\r\nok\"\r\nz", {"\"it's\r\nok\"", "z"}},
        {"unclosed quote runs to the end", "a\r\n\"b\r\nc\r\n", {"a", "\"b\r\nc\r\n"}},
        {"final Ctrl+Z dropped", "a\r\nb\x1A", {"a", "b"}},
        {"Ctrl+Z elsewhere kept", "a\x1A\r\nb", {"a\x1A", "b"}},
        {"only Ctrl+Z", "\x1A", {""}},
        {"NUL ends its item", std::string("ab\0cd\r\nef", 9), {"ab", "ef"}},
        {"CR at the very end", "a\r", {"a\r"}},
        {"byte-order mark is text",
         "\xEF\xBB\xBF"
         "1",
         {"\xEF\xBB\xBF"
          "1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(splitConstants(row.content), row.items);
    }
}

TEST(ConstantsFile, DefaultCreatedOnlyWhenMissing) {
    const fs::path dir = fs::temp_directory_path() / ("quillet-const-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "const.txt").string();

    createDefaultConstants(path);
    // Byte for byte the file the program has always made.
    EXPECT_EQ(platform::readWholeFile(path),
              platform::readWholeFile(QUILLET_TEST_DATA "/default-const.txt").value());

    for (const std::string& existing : {std::string(), std::string("mine\r\n\x1A")}) {
        fs::remove(path);
        ASSERT_TRUE(platform::File::createNew(path)->append(existing));
        createDefaultConstants(path);
        EXPECT_EQ(platform::readWholeFile(path), existing);
    }
    fs::remove_all(dir);
    EXPECT_EQ(readConstants(path), Items{""}); // unreadable: one empty item
}

} // namespace
} // namespace quillet::editing
