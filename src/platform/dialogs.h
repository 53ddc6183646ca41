// Modal dialogs: the message box and the file-open dialog. Both are drawn
// in-game so that they work in full screen too.
#pragma once
#include <string>

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // Shows the text and waits until the player confirms.
  virtual void ShowMessage(const std::string& text) = 0;
  // Lists the files under initialDir that match the filter ("*.rep" style
  // patterns separated by ';'), lets the player choose one, and returns true
  // with its full path, or false when the player cancels.
  virtual bool OpenFile(const std::string& initialDir, const std::string& filter,
                        std::string& path) = 0;
};
