/*
 * Checks glyph recognition of white digits, from the built-in run table up to whole reads of the
 * practice page. Hand-built tables use the same layout as GlyphRunTable: a header of section,
 * minimum score and 0, then records whose rows are positive run lengths closed by 0, each record
 * closed by a negative character value, with 2000 ending the section. SectionRecords decodes such
 * a table so its shape can be checked. Signature turns a '#'/'.' drawing into what GlyphScore and
 * RecognizeSignature compare against records. The fixture tests draw the page with a token count,
 * locate its anchor, then read a box placed relative to that anchor.
 */
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PracticePage.h"
#include "ScreenReaderFixture.h"
#include "screen/GlyphRunTable.h"
#include "screen/GlyphSignature.h"
#include "screen/TextRecog.h"
#include "tools/practice/Layout.h"
#include "tools/practice/WhiteDigits.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// One decoded record of the table: its rows of runs and its character.
struct Record {
    // Each inner vector holds one row's runs, without the 0 that closed it.
    std::vector<std::vector<int32_t>> rows;
    char character;
    // Sum of the runs of the most recently closed row, so after decoding it holds the record's
    // last row width; the row 1,7,1 gives 9.
    int width;
};

// Walks from index first (3 skips the header) until size or the section end. A negative value
// closes the record and sets its character, a 0 closes the current row, and any other value is a
// run. A record still open when the loop stops is dropped, and so is a row not closed by 0.
std::vector<Record> SectionRecords(const int32_t* table, int32_t size, int32_t first) {
    std::vector<Record> records;
    Record current{{}, 0, 0};
    std::vector<int32_t> row;
    for (int32_t i = first; i < size && table[i] != kGlyphSectionEnd; ++i) {
        if (table[i] < 0) {
            current.character = GlyphRecordChar(table[i]);
            records.push_back(current);
            current = Record{{}, 0, 0};
        } else if (table[i] == 0) {
            int width = 0;
            for (int32_t run : row) {
                width += run;
            }
            current.width = width;
            current.rows.push_back(row);
            row.clear();
        } else {
            row.push_back(table[i]);
        }
    }
    return records;
}

// A glyph bitmap from rows of '#' and '.', white on black.
HBITMAP GlyphBitmap(const std::vector<std::string>& rows) {
    // The width comes from the first row, so every row must be at least as long as it.
    return MakeTestBitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                          [&](int x, int y) { return rows[y][x] == '#' ? kWhite : kBlack; });
}

std::vector<int32_t> Signature(const std::vector<std::string>& rows) {
    HBITMAP glyph = GlyphBitmap(rows);
    std::vector<int32_t> signature = GlyphSignature(glyph, kBlack);
    // The bitmap is freed as soon as its signature is taken, so each call cleans up its own GDI
    // object.
    DeleteObject(glyph);
    return signature;
}

TEST(GlyphRunTableTest, HasTheFixedShape) {
    const int32_t* t = GlyphRunTable;
    // The header: section 2001 (the section read in the edge test below), minimum score 75, then
    // 0.
    EXPECT_EQ(t[0], 2001);
    EXPECT_EQ(t[1], 75);
    EXPECT_EQ(t[2], 0);
    EXPECT_EQ(t[kGlyphRunTableSize - 1], 2000);
    // The end value may appear only at the last index, so SectionRecords sees the whole table as
    // one section.
    for (int32_t i = 3; i < kGlyphRunTableSize - 1; ++i) {
        ASSERT_NE(t[i], 2000) << i;
    }
    std::vector<Record> records = SectionRecords(t, kGlyphRunTableSize, 3);
    // 58 records, the same count the learning test rebuilds from the log.
    ASSERT_EQ(records.size(), 58u);
    std::string characters;
    std::map<size_t, int> rowCounts;
    for (const Record& r : records) {
        characters += r.character;
        ++rowCounts[r.rows.size()];
        // Every glyph is 6 to 10 columns wide, judged by its last row.
        EXPECT_GE(r.width, 6);
        EXPECT_LE(r.width, 10);
    }
    EXPECT_EQ(characters, "7105386249511263571980475916380464270112989435096026027754");
    // Per record: 15 glyphs of 9 rows, 20 of 10, 1 of 12 and 22 of 13, which add up to 58.
    EXPECT_EQ(rowCounts, (std::map<size_t, int>{{9, 15}, {10, 20}, {12, 1}, {13, 22}}));
    // The first record has 13 rows, each closed by 0, and ends in -7. Its first row 1,7,1 is 9
    // columns wide.
    const std::vector<int32_t> first7{1, 7, 1, 0, 1, 7, 1, 0, 7, 1, 1, 0, 6, 1, 2, 0, 5, 2,
                                      2, 0, 5, 1, 3, 0, 5, 1, 3, 0, 4, 1, 4, 0, 4, 1, 4, 0,
                                      4, 1, 4, 0, 3, 1, 5, 0, 3, 1, 5, 0, 3, 1, 5, 0, -7};
    EXPECT_EQ(std::vector<int32_t>(t + 3, t + 3 + first7.size()), first7);
}

TEST(GlyphScoreTest, OverlapOfInkInPercentOfTheLargerTotal) {
    // Reference: a 4 x 5 block of ink (20 pixels) between blank columns.
    const int32_t table[] = {77, 75, 0, 1, 4, 1, 0, 1, 4, 1, 0, 1, 4, 1, 0, 1, 4, 1, 0, 1, 4, 1, 0, -1, 2000};
    const int32_t size = static_cast<int32_t>(sizeof(table) / sizeof(table[0]));
    std::vector<std::string> same{".####.", ".####.", ".####.", ".####.", ".####."};
    std::vector<std::string> extra{".####.", ".#####", ".####.", ".####.", ".####."};
    std::vector<std::string> shorter{".####.", ".####."};
    // next receives the index where scanning stopped. For this one-record table read from 3 to
    // size-1, that is size-1.
    int32_t next = 0;
    EXPECT_EQ(GlyphScore(Signature(same), table, 3, size - 1, &next), 100);
    EXPECT_EQ(next, size - 1);
    EXPECT_EQ(GlyphScore(Signature(extra), table, 3, size - 1, &next), 95);  // trunc(20 / 21 * 100)
    // Two of five rows match: an overlap of 8 out of the larger total of 20 gives 40.
    EXPECT_EQ(GlyphScore(Signature(shorter), table, 3, size - 1, &next), 40);
    // A drawing with no ink scores 0.
    EXPECT_EQ(GlyphScore(Signature({"..", ".."}), table, 3, size - 1, &next), 0);
}

TEST(RecognizeSignatureTest, MinimumScoreTiesAndSections) {
    // Two references of 4 ink pixels in a row: 'A' then 'B', identical; a third 'C' of 3 pixels.
    const int32_t table[] = {5, 75, 0, 1, 4, 1, 0, -65, 1, 4, 1, 0, -66, 1, 3, 2, 0, -67, 2000};
    const int32_t size = static_cast<int32_t>(sizeof(table) / sizeof(table[0]));
    // A and B both score 100, so the earlier record in the table takes the tie.
    EXPECT_EQ(RecognizeSignature(Signature({".####."}), table, size, 5, false), 'A');  // the earlier wins
    // Three pixels against C's 3 score 100, while A and B, with 4 pixels each, score only 75.
    EXPECT_EQ(RecognizeSignature(Signature({".###.."}), table, size, 5, false), 'C');
    // 3 of 4 pixels: 75 is enough, and only in learning mode is a perfect match required.
    EXPECT_EQ(RecognizeSignature(Signature({".###.", ".#..."}), table, size, 5, false), 'A');
    EXPECT_EQ(RecognizeSignature(Signature({".###.", ".#..."}), table, size, 5, true), '.');
    // Section 6 is not the table's section 5, so nothing matches and '.' comes back.
    EXPECT_EQ(RecognizeSignature(Signature({".####."}), table, size, 6, false), '.');
}

TEST(RecognizeSignatureTest, ATableWithoutItsEndIsReadNoFurther) {
    // No 2000 and a last record without its character: nothing past the array is read (the sanitizer
    // build would see it), and the open record is never taken.
    const int32_t table[] = {5, 0, 0, 1, 4, 1, 0, -65, 1, 2, 1, 0};
    const int32_t size = static_cast<int32_t>(sizeof(table) / sizeof(table[0]));
    // The header's minimum here is 0, so 'A' is taken at 2 of 4 pixels (50). The unclosed record
    // 1,2,1 would match exactly, but it is never scored.
    EXPECT_EQ(RecognizeSignature(Signature({".##."}), table, size, 5, false), 'A');
    const int32_t headerOnly[] = {5, 75};
    // A header with no records yields '.'.
    EXPECT_EQ(RecognizeSignature(Signature({".##."}), headerOnly, 2, 5, false), '.');
}

TEST(DigitsToIntTest, KeepsDigitsAndASignInFront) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {{"", 0}, {"...", 0}, {"1.5", 15}, {"-12", -12}, {"12-", 12}, {"0042", 42}};
    for (const Case& c : cases) {
        EXPECT_EQ(TextRecog::DigitsToInt(c.text), c.value) << c.text;
    }
}

TEST(GlyphLearningPrefixTest, CutsBeforeTheLastCapitalR) {
    // Everything from the last 'R' on is replaced by "unknown\new_lett_". Without any 'R', the
    // prefix is that relative part alone.
    EXPECT_EQ(GlyphLearningPrefix("C:\\Games\\Zembo\\Release\\zembo.exe"),
              "C:\\Games\\Zembo\\unknown\\new_lett_");
    EXPECT_EQ(GlyphLearningPrefix("/opt/zembo/bin/zembo"), "unknown\\new_lett_");
    EXPECT_EQ(GlyphLearningPrefix("/home/u/Rel/Release/zembo"), "/home/u/Rel/unknown\\new_lett_");
}

class TextRecogTest : public ScreenReaderFixture {
protected:
    // The table's page at the end of a game with these tokens in this style of white digits.
    void ShowTokens(int tokens, int style) {
        // The page is drawn in its end-of-game state, where the token count shows in the chosen
        // style.
        practice::View view;
        view.gameOver = true;
        view.tokens = tokens;
        view.tokenTextStyle = style;
        ShowView(*page, view);
        ASSERT_TRUE(Locate()) << "the practice page shows its anchor";
    }
    std::string ReadTokenText(int32_t section, bool learn) {
        TextRecog& recog = screen->textRecog;
        // SetSource ties the reader to the game window, the located anchor and a glyph section;
        // this must happen before ReadText.
        recog.SetSource(screen->gameWindow, screen->anchorX, screen->anchorY, section);
        const int32_t ax = screen->anchorX;
        const int32_t ay = screen->anchorY;
        // The box runs from 64 to 165 right of the anchor and from 50 to 29 above it, read as
        // white ink on black with the given learning flag.
        return recog.ReadText(RECT{ax + 64, ay - 50, ax + 165, ay - 29}, kWhite, kBlack, learn, 25, 1, true);
    }
};

TEST_F(TextRecogTest, EveryStyleOfTheTablesWhiteDigitsReadsBack) {
    page = std::make_unique<GamePage>(PracticePageParams());
    for (int style = 0; style < practice::kWhiteDigitStyles; ++style) {
        // Counts of one to four digits, including zeros and repeated digits, in every style.
        for (int tokens : {0, 7, 10, 38, 59, 124, 6093}) {
            ShowTokens(tokens, style);
            EXPECT_EQ(screen->ReadTokensByText(), tokens) << "style " << style;
        }
    }
}

// The table's records are what the learning mode writes for the table's own pictures: each glyph shown
// alone, in table order, read with learning on against a section the table does not hold.
TEST_F(TextRecogTest, LearningModeOnTheTablesPicturesWritesTheTable) {
    page = std::make_unique<GamePage>(PracticePageParams());
    // Learning starts afresh so that new glyphs in the log are numbered from 1, as checked below.
    ResetGlyphLearning();
    for (int k = 0; k < practice::kWhiteDigitGlyphCount; ++k) {
        const practice::WhiteDigitGlyph& g = practice::WhiteDigitGlyphAt(k);
        // Showing the glyph's own digit as the token count, in its style, puts that one glyph in
        // the box.
        ShowTokens(g.character - '0', practice::WhiteDigitStyleOf(k));
        // Section 4242 holds no records, so nothing is recognized and '.' comes back while the
        // glyph is logged.
        EXPECT_EQ(ReadTokenText(4242, true), ".");
        ShowTokens(g.character - '0', practice::WhiteDigitStyleOf(k));  // seen twice, learned once
        EXPECT_EQ(ReadTokenText(4242, true), ".");
    }
    char module[1024] = "";
    GetModuleFileNameA(nullptr, module, sizeof(module));
    // The log is looked for beside the test executable, in the folder up to and including its last
    // separator.
    std::string folder = std::string(module).substr(0, std::string(module).find_last_of("\\/") + 1);
    std::string log = ToNativePath((folder + "zembo-debug.log").c_str());
    std::ifstream in(log);
    ASSERT_TRUE(in.good()) << log;
    std::vector<std::string> learned;
    for (std::string line; std::getline(in, line);) {
        if (line.find("return 'new lett ") != std::string::npos) {
            learned.push_back(line);
        }
    }
    ASSERT_GE(learned.size(), 58u);
    // Only the last 58 lines, one per glyph in table order, belong to this pass.
    learned.erase(learned.begin(), learned.end() - 58);

    // The rebuilt table starts with the same header: section 2001, minimum 75, then 0.
    std::vector<int32_t> table{2001, 75, 0};
    for (int k = 0; k < 58; ++k) {
        EXPECT_NE(learned[k].find("'new lett " + std::to_string(k + 1) + "'"), std::string::npos)
            << learned[k];
        // The runs follow " ; ," in the line, comma-separated and already in the table's layout.
        std::string runs = learned[k].substr(learned[k].find(" ; ,") + 4);
        std::stringstream values(runs);
        for (std::string v; std::getline(values, v, ',');) {
            table.push_back(std::stoi(v));
        }
        // A learned record ends in -1, which is replaced by the glyph's character value: minus the
        // digit, or -9999 for '0'.
        ASSERT_EQ(table.back(), -1);
        char c = practice::WhiteDigitGlyphAt(k).character;
        table.back() = c == '0' ? -9999 : -(c - '0');
    }
    table.push_back(2000);
    // The result must equal the whole built-in table, end value included.
    EXPECT_EQ(table, std::vector<int32_t>(GlyphRunTable, GlyphRunTable + kGlyphRunTableSize));
}

TEST_F(TextRecogTest, GlyphTouchingTheBoxEdgesIsNotRead) {
    page = std::make_unique<GamePage>();
    page->DrawAnchor();
    ASSERT_TRUE(Locate());
    // Box (64, -50)-(165, -29): a block of ink from its first column, one in the middle, one in its last.
    page->Fill(64, -50, 165, -29, kBlack);
    // This block's first column lies on the box's left edge at 64.
    page->Fill(64, -45, 67, -35, kWhite);
    page->Fill(100, -45, 103, -35, kWhite);
    // This block reaches the box's right edge at 165.
    page->Fill(163, -45, 165, -35, kWhite);
    ASSERT_TRUE(screen->LocatePlayArea());
    // With ink on both edges of the box, the read gives only '.', even though a separate block
    // sits in the middle.
    EXPECT_EQ(ReadTokenText(2001, false), ".");
}

}  // namespace
