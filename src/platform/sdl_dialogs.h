// The message box and the file-open dialog, drawn into the back buffer so
// that they work in full screen too. Each runs a small event loop of its own
// until the player answers, then puts the previous picture back.
// The listing, wrapping and drawing are plain functions on surfaces, apart
// from SDL, so they can be checked without a window.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/surface.h"

class TSdlDisplay;
class TTickClock;

// A file the open dialog offers.
struct TDialogFile {
  std::string name;      // relative to the dialog's folder, '/' between folder and file
  std::string path;      // full path
  int64_t modified = 0;  // seconds since 1970
};

// True when the file name matches one of the filter's patterns ("*.rep;*.txt"),
// without regard to letter case; '*' and '?' are wildcards. An empty filter
// matches everything.
bool MatchesFileFilter(const std::string& fileName, const std::string& filter);

// The matching files in dir and in its sub-folders one level down, newest
// first (names in order among files of the same time). A missing folder
// gives an empty list.
std::vector<TDialogFile> ListDialogFiles(const std::string& dir, const std::string& filter);

// Breaks UTF-8 text into lines no wider than maxWidth: at '\n', after a space
// where the line has one, otherwise between characters (Japanese text has no
// spaces); closing punctuation stays at the end of its line.
std::vector<std::string> WrapText(const std::string& text, int maxWidth,
                                  const std::function<int(const std::string&)>& width);

// The selection in a list of `count` items of which `rows` are shown from `top`.
struct TListCursor {
  int count = 0, rows = 1, selected = 0, top = 0;
  // Up, Down, PageUp, PageDown, Home, End; false for other keys.
  bool Key(uint16_t vk);
  void Select(int index);
  void Scroll(int lines);
};

// The parts of the file dialog's layout the mouse needs.
int OpenFileDialogRows();
// The list index under a point of the screen, or -1.
int OpenFileDialogRowAt(const TListCursor& cursor, int x, int y);

// One frame of each dialog drawn over what the surface shows (dimmed).
void DrawMessageDialog(TSurface& s, TFonts& fonts, const std::string& text);
void DrawOpenFileDialog(TSurface& s, TFonts& fonts, const std::string& folder,
                        const std::vector<TDialogFile>& files, const TListCursor& cursor);

class TSdlDialogs : public IDialogs {
 public:
  // The clock is the message loop's: the time a dialog is open is not handed
  // to the game's timer afterwards.
  TSdlDialogs(TSdlDisplay& display, TFonts& fonts, TTickClock& clock);

  void ShowMessage(const std::string& text) override;
  bool OpenFile(const std::string& initialDir, const std::string& filter,
                std::string& path) override;

 private:
  struct TInput;
  // Waits for the player's next key or click, repainting as needed.
  TInput WaitInput();
  void Begin();
  void End();

  TSdlDisplay& display_;
  TFonts& fonts_;
  TTickClock& clock_;
  TSurface saved_;
};
