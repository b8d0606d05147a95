/*
 * Checks ui::rtf. cp1251Byte is compared byte by byte with glibc's iconv CP1251 converter.
 * document is checked for its code-page header, its ASCII-only output, one paragraph per line and
 * the escape used for each kind of character. A last case feeds bytes that are not valid UTF-8.
 */
#include "ui/Error.h"
#include "ui/RtfWriter.h"
#include <gtest/gtest.h>
#include <iconv.h>

using ui::Alignment;

namespace {

// What glibc's own converter makes of one code page 1251 byte, as UTF-16.
char16_t systemCp1251(unsigned char byte)
{
    // Returns 0 when iconv cannot open the conversion or rejects the byte; the caller takes 0 to
    // mean the byte is unassigned.
    iconv_t cd = iconv_open("UTF-16LE", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return 0;
    char in[1] = {static_cast<char>(byte)};
    char out[4] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1))
        return 0;
    // UTF-16LE puts the low byte first, so the unit is out[0] with out[1] shifted up by 8.
    return static_cast<char16_t>(static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8));
}

} // namespace

TEST(RtfWriterTest, Cp1251TableMatchesTheSystemConverter)
{
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char16_t unit = systemCp1251(static_cast<unsigned char>(byte));
        if (unit == 0)
            continue; // unassigned in the code page
        EXPECT_EQ(ui::rtf::cp1251Byte(unit), byte) << "byte " << byte;
    }
    // Below 0x80 the code page matches ASCII, so 'A' maps to itself, while a character outside the
    // code page yields -1.
    EXPECT_EQ(ui::rtf::cp1251Byte(u'A'), 'A');
    EXPECT_EQ(ui::rtf::cp1251Byte(u'\u4E2D'), -1);
}

TEST(RtfWriterTest, DocumentDeclaresCodePageAndEncodesEachCharacterClass)
{
    const ui::TextLines lines = {
        {" Задание 1", Alignment::Center},
        {"a\\b{c}\td", Alignment::Left},
        {"№ €ё", Alignment::Left},
        {"中 ∑ 😀", Alignment::Center},
        {"x  y z", Alignment::Left},
        {"", Alignment::Left},
    };
    const std::string rtf = ui::rtf::document(lines);

    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
    EXPECT_NE(rtf.find("\\fcharset204"), std::string::npos);
    for (const char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "the document is plain ASCII";

    const char* expected[] = {
        "\\pard\\qc\\f0\\fs24  \\'c7\\'e0\\'e4\\'e0\\'ed\\'e8\\'e5 1\\par\n",
        "\\pard\\ql\\f0\\fs24 a\\\\b\\{c\\}\\tab d\\par\n",
        "\\pard\\ql\\f0\\fs24 \\'b9 \\'88\\'b8\\par\n",
        "\\pard\\qc\\f0\\fs24 \\u20013? \\u8721? \\u-10179?\\u-8704?\\par\n",
        "\\pard\\ql\\f0\\fs24 x{ }{ }y z\\par\n",
        "\\pard\\ql\\f0\\fs24 \n}\n",
    };
    for (const char* piece : expected)
        EXPECT_NE(rtf.find(piece), std::string::npos) << piece << "\nin\n" << rtf;
    // One paragraph per line: the last line closes no paragraph of its own.
    std::size_t pars = 0;
    for (std::size_t at = rtf.find("\\par\n"); at != std::string::npos; at = rtf.find("\\par\n", at + 1))
        ++pars;
    // Six lines give five \par, because the last line ends with the closing brace instead.
    EXPECT_EQ(pars, lines.size() - 1);
}

TEST(RtfWriterTest, InvalidUtf8AndControlCharactersNeverReachTheDocumentRaw)
{
    const std::string rtf = ui::rtf::document({{std::string("x\xff\x01y"), Alignment::Left}});
    EXPECT_NE(rtf.find("x\\u-3?y"), std::string::npos) << rtf;
}
