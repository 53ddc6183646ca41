// The in-game dialogs' plain parts: which files the open dialog offers and in
// what order, how a message is wrapped, how the list selection moves, and
// where a dialog's frame is drawn.
#include "platform/sdl_dialogs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/keys.h"
#include "platform/text_box.h"

namespace fs = std::filesystem;

namespace {

TEST(SdlDialogs, FilterMatchesPatternsIgnoringCase) {
  struct TCase {
    const char* name;
    const char* filter;
    bool matches;
  };
  const TCase cases[] = {
      {"game.rep", "*.rep", true},
      {"GAME.REP", "*.rep", true},
      {"game.rep", "*.REP;*.txt", true},
      {"notes.TXT", "*.rep; *.txt", true},
      {"game.rep.bak", "*.rep", false},
      {"game.re", "*.rep", false},
      {"rep", "*.rep", false},
      {"a1.rep", "a?.rep", true},
      {"a12.rep", "a?.rep", false},
      {"readme", "*.*", true},
      {"anything", "", true},
      {"x.dat", "*.rep;*.txt", false},
      {"対戦.rep", "*.rep", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesFileFilter(c.name, c.filter), c.matches) << c.name << " / " << c.filter;
}

class TDialogFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tq_dialogs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file whose modification time is `age` seconds in the past.
  void Make(const std::string& relative, int age) {
    const fs::path p = dir_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(age));
  }

  fs::path dir_;
};

TEST_F(TDialogFolder, ListsMatchingFilesOneLevelDownNewestFirst) {
  Make("old.rep", 300);
  Make("new.REP", 10);
  Make("skip.txt", 5);
  Make("2024-05-01/mid.rep", 100);
  Make("2024-05-01/same-b.rep", 200);
  Make("2024-05-01/same-a.rep", 200);
  Make("2024-05-01/deeper/hidden.rep", 1);  // two levels down: not listed

  const std::vector<TDialogFile> files = ListDialogFiles(dir_.string(), "*.rep");
  std::vector<std::string> names;
  for (const auto& f : files) names.push_back(f.name);
  const std::vector<std::string> expected = {
      "new.REP", "2024-05-01/mid.rep", "2024-05-01/same-a.rep", "2024-05-01/same-b.rep", "old.rep"};
  EXPECT_EQ(names, expected);
  ASSERT_FALSE(files.empty());
  EXPECT_TRUE(fs::equivalent(files[1].path, dir_ / "2024-05-01" / "mid.rep"));
  EXPECT_GT(files[0].modified, files.back().modified);
}

TEST_F(TDialogFolder, MissingFolderListsNothing) {
  EXPECT_TRUE(ListDialogFiles((dir_ / "absent").string(), "*.rep").empty());
}

// Every character 10 pixels wide.
int TenPerChar(const std::string& s) {
  return 10 * TTextBox::CharCount(s);
}

TEST(SdlDialogs, WrapsWordsJapaneseAndLineBreaks) {
  struct TCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const TCase cases[] = {
      {"short", 100, {"short"}},
      {"the quick brown fox", 100, {"the quick", "brown fox"}},
      {"one\ntwo", 100, {"one", "two"}},
      {"a\n\nb", 100, {"a", "", "b"}},
      // No spaces: cut between characters.
      {"あいうえおかきく", 50, {"あいうえお", "かきく"}},
      // A full stop never starts a line: it stays with the line before.
      {"あいうえお。かき", 50, {"あいうえお。", "かき"}},
      // A word longer than the line is cut.
      {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width, TenPerChar), c.lines) << c.text;
}

TEST(SdlDialogs, ListCursorKeysKeepSelectionInView) {
  TListCursor c;
  c.count = 30;
  c.rows = 10;
  struct TStep {
    uint16_t key;
    int selected, top;
  };
  const TStep steps[] = {
      {VK_UP, 0, 0},      {VK_DOWN, 1, 0},    {VK_NEXT, 10, 1},
      {VK_NEXT, 19, 10},  {VK_END, 29, 20},   {VK_DOWN, 29, 20},
      {VK_PRIOR, 20, 20}, {VK_PRIOR, 11, 11}, {VK_HOME, 0, 0},
  };
  for (const auto& s : steps) {
    EXPECT_TRUE(c.Key(s.key));
    EXPECT_EQ(c.selected, s.selected) << "key " << s.key;
    EXPECT_EQ(c.top, s.top) << "key " << s.key;
  }
  EXPECT_FALSE(c.Key('A'));

  TListCursor empty;
  empty.rows = 10;
  EXPECT_TRUE(empty.Key(VK_END));
  EXPECT_EQ(empty.selected, 0);
}

TEST(SdlDialogs, RowUnderThePointer) {
  TListCursor c;
  c.count = 3;
  c.rows = OpenFileDialogRows();
  EXPECT_GT(c.rows, 5);
  // The first row is the one under the list's top; past the last file, nothing.
  int first = -1, y = 0;
  for (; y < 480 && first < 0; ++y) first = OpenFileDialogRowAt(c, 320, y);
  EXPECT_EQ(first, 0);
  int last = first;
  for (; y < 480; ++y) {
    const int row = OpenFileDialogRowAt(c, 320, y);
    if (row < 0) break;
    last = row;
  }
  EXPECT_EQ(last, 2);
  EXPECT_EQ(OpenFileDialogRowAt(c, 2, 200), -1);
}

// The message box: a centred panel over the dimmed picture.
TEST(SdlDialogs, MessageFrameIsCentredOverDimmedPicture) {
  TFonts fonts;
  TSurface s(640, 480);
  const TColor grey = MakeColor(200, 200, 200);
  s.Fill(grey);
  DrawMessageDialog(s, fonts, "リプレイファイルを読み込めませんでした。");
  // The corners are the old picture, darker.
  const TColor corner = TSurface::PixelColor(s.Pixel(0, 0));
  EXPECT_LT(ColorR(corner), 120);
  EXPECT_GT(ColorR(corner), 60);
  // The panel: find its left and right edges on the middle row.
  int left = -1, right = -1;
  for (int x = 0; x < 640; ++x) {
    if (s.Pixel(x, 240) != s.Pixel(0, 0)) {
      if (left < 0) left = x;
      right = x;
    }
  }
  ASSERT_GE(left, 0);
  EXPECT_NEAR(left + right, 639, 2);
  EXPECT_GE(right - left, 200);
}

TEST(SdlDialogs, OpenFileFrameShowsTheSelectedRow) {
  TFonts fonts;
  TSurface a(640, 480), b(640, 480);
  std::vector<TDialogFile> files = {{"a.rep", "/x/a.rep", 0}, {"b.rep", "/x/b.rep", 0}};
  TListCursor c;
  c.count = 2;
  c.rows = OpenFileDialogRows();
  DrawOpenFileDialog(a, fonts, "/x", files, c);
  c.Key(VK_DOWN);
  DrawOpenFileDialog(b, fonts, "/x", files, c);
  // Moving the selection changes only the two rows' area.
  int top = 480, bottom = -1;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GE(bottom, 0);
  EXPECT_LE(bottom - top, 2 * 24);
  EXPECT_GT(top, 40);
}

}  // namespace
