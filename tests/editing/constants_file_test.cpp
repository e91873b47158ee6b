// The constants file: the default bytes, an existing file left alone, the splitting rules.
#include "editing/constants_file.h"
#include "platform/files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet::editing {
namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;

// Calls splitConstants with its default line end, CR LF, and compares whole lists, so trailing
// items count: a text that ends in CR LF gives one more, empty item, and an empty text gives one
// empty item, not none.
TEST(ConstantsFile, Splitting) {
    struct {
        const char* what;
        // A std::string with an explicit length where a row holds a NUL: "ab\0cd\r\nef" is 9
        // bytes. Its first item stops at the NUL, "cd" is dropped, and the next line is still
        // read.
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

// A file of the program's own format reads as it always has; one that a Linux editor saved
// (UTF-8, a byte-order mark, LF line ends) reads as its lines. Items are cp1251.
TEST(ConstantsFile, FilesFromOtherEditors) {
    struct {
        const char* what;
        // Bytes as they lie on disk. D0 9F D0 B8 is UTF-8 for the two letters that cp1251 writes
        // as CF E8. The first row holds CF E8 directly, which is not valid UTF-8, and it must come
        // through unchanged.
        std::string bytes;
        Items items;
    } rows[] = {
        {"cp1251 with CR LF", "Sin(x)\r\n\xCF\xE8", {"Sin(x)", "\xCF\xE8"}},
        {"UTF-8 with LF", "\xD0\x9F\xD0\xB8*2\n1,5+1\n", {"\xCF\xE8*2", "1,5+1", ""}},
        {"UTF-8 with CR LF", "\xD0\xBF\xD0\xB8\r\n2", {"\xEF\xE8", "2"}},
        {"byte-order mark dropped", "\xEF\xBB\xBF" "1+1\r\n2", {"1+1", "2"}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {""}},
        {"ASCII with LF", "a\nb", {"a", "b"}},
        {"a CR LF makes LF ordinary", "a\r\nb\nc", {"a", "b\nc"}},
        {"outside cp1251 becomes ?", "\xE2\x88\x9A" "2\n", {"?2", ""}},
        {"quotes keep their LF", "'a\nb'\nc", {"'a\nb'", "c"}},
        {"final Ctrl+Z with LF", "a\nb\x1A", {"a", "b"}},
        {"NUL with LF", std::string("ab\0c\nd", 7), {"ab", "d"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The text and its line end belong together: splitConstants has to get the lineEnd found
        // here. "a\nb" has no CR LF, so LF splits it; in "a\r\nb\nc" a single CR LF is enough to
        // make LF part of the item "b\nc".
        const ConstantsText text = constantsText(row.bytes);
        EXPECT_EQ(splitConstants(text.content, text.lineEnd), row.items);
    }
}

TEST(ConstantsFile, DefaultCreatedOnlyWhenMissing) {
    const testing::TempFolder dir("const");
    const std::string path = (dir / "const.txt").string();

    createDefaultConstants(path);
    // Byte for byte the file the program has always made.
    EXPECT_EQ(platform::readWholeFile(path),
              platform::readWholeFile(QUILLET_TEST_DATA "/default-const.txt").value());

    // Existence decides, not length: an empty file must stay empty. The second text ends in
    // Ctrl+Z, which splitting would drop but which must remain on disk.
    for (const std::string& existing : {std::string(), std::string("mine\r\n\x1A")}) {
        // The step before left a file at this path; it has to go so that createNew starts from
        // nothing.
        fs::remove(path);
        ASSERT_TRUE(platform::File::createNew(path)->append(existing));
        createDefaultConstants(path);
        EXPECT_EQ(platform::readWholeFile(path), existing);
    }
    fs::remove_all(dir.path()); // the file gone with its folder
    // A file that cannot be read gives the same single empty item as an empty file, so a caller
    // has a list with at least one entry.
    const ConstantsText unreadable = readConstants(path);
    EXPECT_EQ(splitConstants(unreadable.content, unreadable.lineEnd), Items{""}); // one empty item
}

} // namespace
} // namespace quillet::editing
