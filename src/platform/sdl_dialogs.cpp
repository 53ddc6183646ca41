/*
 * Implements the in-game dialogs on the SDL display: helpers list and filter files, wrap text to a
 * pixel width and keep a scrolling list selection, drawing functions paint a message box or a file
 * list onto a surface, and TSdlDialogs runs the modal loops. Each dialog copies the back buffer in
 * Begin, draws over it, reads input through WaitInput until it gets an answer, then End puts the
 * copy back, flips and resumes the tick clock. The file dialog redraws from that copy on every
 * pass.
 */
#include "platform/sdl_dialogs.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/keys.h"
#include "platform/sdl_display.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_loop.h"

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Listing the files.

namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// '*' any run of bytes, '?' any one byte, other bytes equal ignoring case.
bool WildcardMatch(const std::string& name, const std::string& pattern) {
  // Greedy matching with one backtrack point: on a mismatch the latest '*' swallows one more byte
  // and matching resumes after it. Example: "a.rep" against "*.rep" first lets '*' take nothing,
  // fails at '.' against 'a', then '*' takes "a" and the rest matches; trailing stars match an
  // empty rest, so "abc*" matches "abc".
  size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  // All-blank input gives the empty string.
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

int64_t ModifiedSeconds(const fs::directory_entry& entry) {
  std::error_code ec;
  const auto t = entry.last_write_time(ec);
  // Unreadable times become 0, so such files sort as the oldest.
  if (ec) return 0;
  // Converted to the system clock so the value is seconds since the Unix epoch, as DateText reads
  // it.
  const auto sys = std::chrono::file_clock::to_sys(t);
  return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

void AddMatching(const fs::path& dir, const std::string& prefix, const std::string& filter,
                 bool descend, std::vector<TDialogFile>& out) {
  std::error_code ec;
  // Any iteration error quietly ends that folder's listing, keeping what was found so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    std::error_code typeEc;
    if (entry.is_directory(typeEc)) {
      // Subfolders are searched one level deep only: the nested call passes descend = false, and
      // its files are named "sub/file".
      if (descend) AddMatching(entry.path(), prefix + name + "/", filter, false, out);
    } else if (entry.is_regular_file(typeEc) && MatchesFileFilter(name, filter)) {
      out.push_back(TDialogFile{prefix + name, entry.path().string(), ModifiedSeconds(entry)});
    }
  }
}

}  // namespace

bool MatchesFileFilter(const std::string& fileName, const std::string& filter) {
  // A blank filter lets every file through.
  if (Trim(filter).empty()) return true;
  size_t start = 0;
  // Using <= lets the segment after a final ';' be examined; empty segments are skipped. Example:
  // "*.rep; *.txt" tries "*.rep", then "*.txt".
  while (start <= filter.size()) {
    size_t end = filter.find(';', start);
    if (end == std::string::npos) end = filter.size();
    const std::string pattern = Trim(filter.substr(start, end - start));
    // "*.*" means every file, with or without an extension.
    if (pattern == "*.*" || (!pattern.empty() && WildcardMatch(fileName, pattern))) return true;
    start = end + 1;
  }
  return false;
}

std::vector<TDialogFile> ListDialogFiles(const std::string& dir, const std::string& filter) {
  std::vector<TDialogFile> files;
  AddMatching(fs::path(dir), "", filter, true, files);
  std::sort(files.begin(), files.end(), [](const TDialogFile& a, const TDialogFile& b) {
    // Newest first; equal times fall back to the byte order of the names.
    if (a.modified != b.modified) return a.modified > b.modified;
    return a.name < b.name;
  });
  return files;
}

// ---------------------------------------------------------------------------
// Wrapping text.

namespace {

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  // Continuation and invalid lead bytes count as one byte, so scanning always advances.
  return 1;
}

size_t NextChar(const std::string& s, size_t i) {
  // Clamped so a truncated sequence at the end cannot step past the string.
  return std::min(s.size(), i + Utf8Length(static_cast<unsigned char>(s[i])));
}

// Characters that may not begin a line: they stay with the text before them.
bool ClosesLine(const std::string& ch) {
  static constexpr const char* kClosing[] = {"、", "。", "，", "．", "！", "？", "」",
                                             "』", "）", "】", "ー", "…",  ",",  ".",
                                             "!",  "?",  ":",  ";",  ")",  "]"};
  for (const char* c : kClosing) {
    if (ch == c) return true;
  }
  return false;
}

void WrapParagraph(const std::string& para, int maxWidth,
                   const std::function<int(const std::string&)>& width,
                   std::vector<std::string>& lines) {
  size_t pos = 0;
  while (pos < para.size()) {
    size_t end = pos, lastSpace = std::string::npos;
    while (end < para.size()) {
      const size_t next = NextChar(para, end);
      // The line grows one character at a time until it would exceed maxWidth; the end > pos test
      // keeps at least one character, so a character wider than the line still makes progress.
      if (end > pos && width(para.substr(pos, next - pos)) > maxWidth) break;
      if (para[end] == ' ') lastSpace = end;
      end = next;
    }
    // When the paragraph did not fit: a space breaks there, closing punctuation is pulled onto
    // this line, otherwise the line is cut back after its last space, and with no earlier space
    // the word is split where it overflowed.
    if (end < para.size()) {
      const size_t next = NextChar(para, end);
      if (para[end] == ' ') {
        // Breaks at the space itself.
      } else if (ClosesLine(para.substr(end, next - end))) {
        end = next;  // hangs past the edge rather than starting the next line
      } else if (lastSpace != std::string::npos && lastSpace > pos) {
        end = lastSpace + 1;  // words stay whole
      }
    }
    std::string line = para.substr(pos, end - pos);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    // Spaces at the break belong to neither line: trailing ones were trimmed above, and leading
    // ones of the next line are skipped next.
    pos = end;
    while (pos < para.size() && para[pos] == ' ') ++pos;
  }
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int maxWidth,
                                  const std::function<int(const std::string&)>& width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Using <= makes text ending in '\n' yield a final empty line, and empty text yield one empty
  // line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string para = text.substr(start, end - start);
    // CRLF line ends lose their '\r'.
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (para.empty()) {
      lines.push_back("");
    } else {
      WrapParagraph(para, maxWidth, width, lines);
    }
    start = end + 1;
  }
  return lines;
}

// ---------------------------------------------------------------------------
// The list selection.

bool TListCursor::Key(uint16_t vk) {
  switch (vk) {
    case VK_UP:
      Select(selected - 1);
      return true;
    case VK_DOWN:
      Select(selected + 1);
      return true;
    case VK_PRIOR:
      // Page keys move by one less than a page, and by at least one row.
      Select(selected - std::max(1, rows - 1));
      return true;
    case VK_NEXT:
      Select(selected + std::max(1, rows - 1));
      return true;
    case VK_HOME:
      Select(0);
      return true;
    case VK_END:
      Select(count - 1);
      return true;
    default:
      return false;
  }
}

void TListCursor::Select(int index) {
  // An empty list pins both the selection and the top to 0.
  if (count <= 0) {
    selected = top = 0;
    return;
  }
  selected = std::clamp(index, 0, count - 1);
  if (selected < top) top = selected;
  // The top follows the selection just enough to keep it visible. Example: count 50, rows 16, top
  // 0; selecting 20 sets top to 5, showing items 5..20.
  if (selected >= top + rows) top = selected - rows + 1;
  // The top never leaves blank rows below the last item unless the list is shorter than a page.
  top = std::clamp(top, 0, std::max(0, count - rows));
}

void TListCursor::Scroll(int lines) {
  top = std::clamp(top + lines, 0, std::max(0, count - rows));
  // After scrolling, the selection is pulled into the visible rows.
  selected = std::clamp(selected, top, std::min(count - 1, top + rows - 1));
  if (count <= 0) selected = 0;
}

// ---------------------------------------------------------------------------
// Drawing.

namespace {

constexpr TColor kDialogBack = MakeColor(18, 22, 44);
constexpr TColor kDialogFrame = MakeColor(150, 160, 200);
constexpr TColor kTitleBack = MakeColor(40, 60, 120);
constexpr TColor kSelectedBack = MakeColor(60, 90, 170);
constexpr TColor kDimText = MakeColor(170, 170, 180);

// The file dialog's layout.
const TRect kFileBox = Bounds(30, 30, 580, 420);
constexpr int kTitleHeight = 24;
constexpr int kRowHeight = 20;
constexpr int kListTop = 30 + 56;
constexpr int kListBottom = 30 + 420 - 30;

TFont DialogFont(int size, TColor color) {
  TFont f;
  f.name = kGothicFont;
  f.size = size;
  f.color = color;
  return f;
}

// Halves the brightness of everything behind a dialog.
void Dim(TSurface& s) {
  uint16_t* p = s.Pixels();
  const size_t n = static_cast<size_t>(s.Width()) * s.Height();
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint16_t>((p[i] >> 1) & 0x7BEF);
}

void Frame(TSurface& s, const TRect& r, TColor c) {
  s.FillRect(TRect{r.left, r.top, r.right, r.top + 1}, c);
  s.FillRect(TRect{r.left, r.bottom - 1, r.right, r.bottom}, c);
  s.FillRect(TRect{r.left, r.top, r.left + 1, r.bottom}, c);
  s.FillRect(TRect{r.right - 1, r.top, r.right, r.bottom}, c);
}

void Panel(TSurface& s, const TRect& r) {
  s.FillRect(r, kDialogBack);
  Frame(s, r, kDialogFrame);
}

// The text cut to maxWidth with "…" at the end (or, fromStart, at the start).
std::string FitText(TFonts& fonts, const std::string& text, int maxWidth, const TFont& font,
                    bool fromStart) {
  if (text.empty() || fonts.TextWidth(text, font) <= maxWidth) return text;
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); i = NextChar(text, i)) starts.push_back(i);
  const std::string ellipsis = "…";
  for (size_t cut = 1; cut < starts.size(); ++cut) {
    const std::string t = fromStart ? ellipsis + text.substr(starts[cut])
                                    : text.substr(0, starts[starts.size() - cut]) + ellipsis;
    if (fonts.TextWidth(t, font) <= maxWidth) return t;
  }
  return ellipsis;
}

void CentredText(TSurface& s, TFonts& fonts, const TRect& r, const std::string& text,
                 const TFont& font) {
  const int w = fonts.TextWidth(text, font), h = fonts.TextHeight(text, font);
  fonts.TextOut(s, r.left + (r.Width() - w) / 2, r.top + (r.Height() - h) / 2, text, font);
}

std::string DateText(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return "";
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M", &tm);
  return buf;
}

}  // namespace

void DrawMessageDialog(TSurface& s, TFonts& fonts, const std::string& text) {
  const TFont font = DialogFont(14, clWhite);
  // The line pitch is the font height plus 4, never under 16 pixels.
  const int lineHeight = std::max(16, fonts.TextHeight("Ag", font) + 4);
  std::vector<std::string> lines =
      WrapText(text, 440, [&](const std::string& t) { return fonts.TextWidth(t, font); });
  // Lines beyond what fits in the surface height less 120 pixels are dropped, keeping at least
  // one.
  const int maxLines = (s.Height() - 120) / lineHeight;
  if (static_cast<int>(lines.size()) > maxLines) lines.resize(std::max(1, maxLines));
  int textWidth = 0;
  for (const std::string& l : lines) textWidth = std::max(textWidth, fonts.TextWidth(l, font));

  // Text width plus 24-pixel margins, clamped to 240..(width - 40), which is 600 on the 640-pixel
  // screen.
  const int w = std::clamp(textWidth + 48, 240, s.Width() - 40);
  // Top margin, lines, gap, button and bottom margin: 3 lines at pitch 20 give 24 + 60 + 16 + 26 +
  // 18 = 144.
  const int h = 24 + static_cast<int>(lines.size()) * lineHeight + 16 + 26 + 18;
  const TRect box = Bounds((s.Width() - w) / 2, (s.Height() - h) / 2, w, h);
  Dim(s);
  Panel(s, box);
  int y = box.top + 24;
  for (const std::string& l : lines) {
    fonts.TextOut(s, box.left + 24, y, l, font);
    y += lineHeight;
  }
  // The 80 x 26 OK button is centred, 18 pixels above the box's bottom.
  const TRect ok = Bounds(box.left + (w - 80) / 2, box.bottom - 18 - 26, 80, 26);
  s.FillRect(ok, kSelectedBack);
  Frame(s, ok, clWhite);
  CentredText(s, fonts, ok, "OK", font);
}

int OpenFileDialogRows() {
  // The list runs from y 86 to 420, so this gives (420 - 86) / 20 = 16 rows.
  return (kListBottom - kListTop) / kRowHeight;
}

int OpenFileDialogRowAt(const TListCursor& cursor, int x, int y) {
  // Gives -1 outside the box's columns, above the list, below the shown rows or past the last
  // file; otherwise an index into the file list.
  if (x < kFileBox.left || x >= kFileBox.right || y < kListTop) return -1;
  const int row = (y - kListTop) / kRowHeight;
  if (row >= cursor.rows) return -1;
  const int index = cursor.top + row;
  return index < cursor.count ? index : -1;
}

void DrawOpenFileDialog(TSurface& s, TFonts& fonts, const std::string& folder,
                        const std::vector<TDialogFile>& files, const TListCursor& cursor) {
  const TFont title = DialogFont(14, clWhite);
  const TFont text = DialogFont(12, clWhite);
  const TFont dim = DialogFont(12, kDimText);
  const TRect& b = kFileBox;
  Dim(s);
  Panel(s, b);
  s.FillRect(TRect{b.left + 1, b.top + 1, b.right - 1, b.top + kTitleHeight}, kTitleBack);
  fonts.TextOut(s, b.left + 10, b.top + (kTitleHeight - fonts.TextHeight("Ag", title)) / 2,
                "ファイルを開く", title);
  // The folder is shortened from its start, so its last part stays visible.
  fonts.TextOut(s, b.left + 10, b.top + kTitleHeight + 8,
                FitText(fonts, folder, b.Width() - 20, dim, true), dim);
  s.FillRect(TRect{b.left + 8, kListTop - 4, b.right - 8, kListTop - 3}, kDialogFrame);

  const int textTop = (kRowHeight - fonts.TextHeight("Ag", text)) / 2;
  if (files.empty()) {
    fonts.TextOut(s, b.left + 16, kListTop + textTop, "ファイルがありません", dim);
  }
  const int dateWidth = fonts.TextWidth("0000/00/00 00:00", text);
  const int listRight = b.right - 16;
  // Only the rows in view are drawn, starting at cursor.top.
  for (int row = 0; row < cursor.rows; ++row) {
    const int i = cursor.top + row;
    if (i < 0 || i >= static_cast<int>(files.size())) break;
    const int y = kListTop + row * kRowHeight;
    if (i == cursor.selected)
      s.FillRect(TRect{b.left + 8, y, listRight, y + kRowHeight}, kSelectedBack);
    // Names get what is left after the date column and a 24-pixel gap.
    const int nameRoom = listRight - dateWidth - 24 - (b.left + 16);
    fonts.TextOut(s, b.left + 16, y + textTop, FitText(fonts, files[i].name, nameRoom, text, false),
                  text);
    fonts.TextOut(s, listRight - dateWidth - 6, y + textTop, DateText(files[i].modified),
                  i == cursor.selected ? text : dim);
  }
  // Where the shown rows are in the whole list.
  if (cursor.count > cursor.rows) {
    const int trackTop = kListTop, trackHeight = cursor.rows * kRowHeight;
    // The bar is proportional: with 48 files, 16 rows and top 16, the 320-pixel track gives barTop
    // 86 + 106 = 192 and barHeight 106; it is never under 6 pixels.
    const int barTop = trackTop + trackHeight * cursor.top / cursor.count;
    const int barHeight = std::max(6, trackHeight * cursor.rows / cursor.count);
    s.FillRect(TRect{listRight + 3, barTop, listRight + 7, barTop + barHeight}, kDialogFrame);
  }
  s.FillRect(TRect{b.left + 8, kListBottom + 2, b.right - 8, kListBottom + 3}, kDialogFrame);
  fonts.TextOut(s, b.left + 16, kListBottom + 8, "↑↓ 選択　Enter 開く　Esc キャンセル", dim);
}

// ---------------------------------------------------------------------------
// The dialogs on the SDL display.

struct TSdlDialogs::TInput {
  // A default-built TInput is inQuit, so an empty input means cancel.
  enum TKind { inKey, inClick, inDoubleClick, inWheel, inQuit } kind = inQuit;
  uint16_t key = 0;
  int x = 0, y = 0, wheel = 0;
};

TSdlDialogs::TSdlDialogs(TSdlDisplay& display, TFonts& fonts, TTickClock& clock)
    : display_(display), fonts_(fonts), clock_(clock) {}

void TSdlDialogs::Begin() {
  // The picture under the dialog is copied so End can restore it and the file dialog can redraw
  // over it.
  saved_ = display_.BackBuffer();
  // Text boxes are suppressed and SDL text input stopped while the dialog is up; End lifts the
  // suppression.
  display_.SetTextBoxesSuppressed(true);
  SDL_StopTextInput();
}

void TSdlDialogs::End() {
  display_.BackBuffer() = saved_;
  display_.SetTextBoxesSuppressed(false);
  // The restored picture is shown at once, then the tick clock resumes from the current time.
  display_.Flip();
  clock_.Resume(MonotonicNowNs());
}

TSdlDialogs::TInput TSdlDialogs::WaitInput() {
  for (;;) {
    SDL_Event e;
    // A failing SDL_WaitEvent returns a default input, which callers treat as quit.
    if (!SDL_WaitEvent(&e)) return TInput{};  // the event queue broke: cancel
    TInput in;
    switch (e.type) {
      case SDL_QUIT:
        // Closing the window cancels the dialog, and the program then ends.
        SDL_PushEvent(&e);
        return in;
      case SDL_KEYDOWN:
        // A held key's repeats do not answer a dialog that opened under it.
        if (e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                             e.key.keysym.scancode == SDL_SCANCODE_SPACE ||
                             e.key.keysym.scancode == SDL_SCANCODE_ESCAPE))
          break;
        in.kind = TInput::inKey;
        // NumLock and the active layout feed the mapping, so dialog keys arrive as the virtual-key
        // codes the game uses.
        in.key = VirtualKeyFromScancode(e.key.keysym.scancode, (e.key.keysym.mod & KMOD_NUM) != 0,
                                        JapaneseLayoutActive());
        return in;
      case SDL_MOUSEBUTTONDOWN:
        // Only the left button answers; SDL's click count tells a double click from a single one.
        if (e.button.button != SDL_BUTTON_LEFT) break;
        in.kind = e.button.clicks >= 2 ? TInput::inDoubleClick : TInput::inClick;
        in.x = e.button.x;
        in.y = e.button.y;
        return in;
      case SDL_MOUSEWHEEL:
        in.kind = TInput::inWheel;
        in.wheel = e.wheel.y;
        return in;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          display_.Repaint();
        break;
      default:
        break;
    }
  }
}

void TSdlDialogs::ShowMessage(const std::string& text) {
  // Before the display is initialised there is no back buffer, so the text goes to stderr and to
  // SDL's own message box.
  if (!display_.Initialized()) {
    // No picture to draw on yet: the desktop's own message box.
    std::fprintf(stderr, "%s\n", text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Torquane X", text.c_str(),
                             display_.Window());
    return;
  }
  Begin();
  DrawMessageDialog(display_.BackBuffer(), fonts_, text);
  display_.Flip();
  for (;;) {
    const TInput in = WaitInput();
    // A click anywhere, Enter, Space, Escape or closing the window dismisses the box; other input
    // is ignored.
    if (in.kind == TInput::inQuit || in.kind == TInput::inClick || in.kind == TInput::inDoubleClick)
      break;
    if (in.kind == TInput::inKey &&
        (in.key == VK_RETURN || in.key == VK_SPACE || in.key == VK_ESCAPE))
      break;
  }
  End();
}

bool TSdlDialogs::OpenFile(const std::string& initialDir, const std::string& filter,
                           std::string& path) {
  // Without a display the dialog counts as cancelled.
  if (!display_.Initialized()) return false;
  const std::vector<TDialogFile> files = ListDialogFiles(initialDir, filter);
  TListCursor cursor;
  cursor.count = static_cast<int>(files.size());
  cursor.rows = OpenFileDialogRows();
  Begin();
  bool chosen = false;
  for (;;) {
    // Redrawing from the saved copy each pass keeps Dim from darkening the background again and
    // again.
    display_.BackBuffer() = saved_;
    DrawOpenFileDialog(display_.BackBuffer(), fonts_, initialDir, files, cursor);
    display_.Flip();
    const TInput in = WaitInput();
    if (in.kind == TInput::inQuit) break;
    if (in.kind == TInput::inKey) {
      if (in.key == VK_ESCAPE) break;
      if (in.key == VK_RETURN) {
        // Enter on an empty list cancels, as there is no file to return.
        if (cursor.count == 0) break;
        chosen = true;
        break;
      }
      cursor.Key(in.key);
    } else if (in.kind == TInput::inWheel) {
      // Three rows per wheel notch; SDL reports wheel-up as positive y, so the sign is flipped to
      // scroll toward the top.
      cursor.Scroll(-3 * in.wheel);
    } else {
      const int row = OpenFileDialogRowAt(cursor, in.x, in.y);
      // Clicks away from a listed file are ignored.
      if (row < 0) continue;
      cursor.Select(row);
      if (in.kind == TInput::inDoubleClick) {
        chosen = true;
        break;
      }
    }
  }
  // path is written only when a file was chosen.
  if (chosen) path = files[cursor.selected].path;
  End();
  return chosen;
}
