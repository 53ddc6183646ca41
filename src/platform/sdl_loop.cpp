#include "platform/sdl_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>

#include "platform/host.h"
#include "platform/keys.h"
#include "platform/sdl_display.h"
#include "platform/sdl_keys.h"
#include "platform/text_box.h"

int TTickClock::Take(int64_t nowNs) {
  const int64_t elapsed = nowNs - last_;
  if (elapsed < kTickNs) return 0;
  const int64_t ms = elapsed / kTickNs;
  last_ += ms * kTickNs;
  return static_cast<int>(std::min<int64_t>(ms, INT_MAX));
}

int64_t MonotonicNowNs() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

class TSdlLoop {
 public:
  TSdlLoop(IHost& host, TSdlDisplay& display, TTickClock& clock)
      : host_(host), display_(display), clock_(clock) {}

  int Run() {
    japanese_ = JapaneseLayoutActive();
    // SDL starts with text input on; it is only wanted while a box has the focus.
    SDL_StopTextInput();
    active_ = Active();
    clock_.Resume(MonotonicNowNs());
    while (!quit_ && !host_.Terminated()) {
      SyncTextInput();
      WaitAndHandleEvents();
      if (quit_ || host_.Terminated()) break;
      const bool active = Active();
      const int64_t now = MonotonicNowNs();
      if (active && !active_) clock_.Resume(now);
      active_ = active;
      if (!active_) continue;
      if (const int lag = clock_.Take(now); lag > 0) host_.TimerTick(lag);
    }
    SDL_StopTextInput();
    return 0;
  }

 private:
  // The game runs only while its window has the input focus and is not
  // minimised, as it did when it paused on deactivation.
  bool Active() const {
    SDL_Window* w = display_.Window();
    if (!w) return true;
    const Uint32 flags = SDL_GetWindowFlags(w);
    return (flags & SDL_WINDOW_INPUT_FOCUS) && !(flags & SDL_WINDOW_MINIMIZED);
  }

  // Sleeps until the next event or the next tick, whichever comes first;
  // while inactive, until the next event. Then handles everything queued.
  void WaitAndHandleEvents() {
    int timeoutMs = -1;
    if (active_) {
      const int64_t wait = clock_.NextDueNs() - MonotonicNowNs();
      timeoutMs =
          wait <= 0 ? 0 : static_cast<int>((wait + TTickClock::kTickNs - 1) / TTickClock::kTickNs);
    }
    SDL_Event e;
    const int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
    if (!got) return;
    Handle(e);
    while (!quit_ && !host_.Terminated() && SDL_PollEvent(&e)) Handle(e);
  }

  // Text input (and the input method) is on exactly while a box has the
  // focus, with the candidate window placed at the box.
  void SyncTextInput() {
    TTextBox* box = host_.FocusedTextBox();
    if (inputBox_ && box != inputBox_) inputBox_->SetComposition("");
    if (!box) {
      if (SDL_IsTextInputActive()) SDL_StopTextInput();
      inputBox_ = nullptr;
      return;
    }
    const TRect r = display_.ToWindow(box->Bounds());
    const bool moved = box != inputBox_ || r.left != inputRect_.left || r.top != inputRect_.top ||
                       r.right != inputRect_.right || r.bottom != inputRect_.bottom;
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    if (moved) {
      SDL_Rect sr{r.left, r.top, r.Width(), r.Height()};
      SDL_SetTextInputRect(&sr);
    }
    inputBox_ = box;
    inputRect_ = r;
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYDOWN:
        KeyDown(e.key);
        break;
      case SDL_TEXTINPUT:
        if (TTextBox* box = host_.FocusedTextBox()) {
          box->SetComposition("");
          box->Insert(e.text.text);
        }
        break;
      case SDL_TEXTEDITING:
        if (TTextBox* box = host_.FocusedTextBox()) box->SetComposition(e.edit.text);
        break;
      case SDL_TEXTEDITING_EXT:
        if (TTextBox* box = host_.FocusedTextBox())
          box->SetComposition(e.editExt.text ? e.editExt.text : "");
        SDL_free(e.editExt.text);
        break;
      case SDL_KEYMAPCHANGED:
        japanese_ = JapaneseLayoutActive();
        break;
      case SDL_WINDOWEVENT:
        // The desktop lost the window's picture: show the last frame again.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          display_.Repaint();
        break;
      default:
        break;
    }
  }

  // Key-downs, auto-repeats included as Windows sends them, go to the
  // focused text box if there is one, otherwise to the game.
  void KeyDown(const SDL_KeyboardEvent& k) {
    const uint16_t vk =
        VirtualKeyFromScancode(k.keysym.scancode, (k.keysym.mod & KMOD_NUM) != 0, japanese_);
    if (vk == 0) return;
    const uint8_t shift = ShiftStateFromModifiers(k.keysym.mod);
    if (TTextBox* box = host_.FocusedTextBox()) {
      if (vk == VK_BACK && box->Composition().empty()) box->Backspace();
      if (box->OnKeyDown) box->OnKeyDown(vk, shift);
      return;
    }
    host_.KeyDown(vk, shift);
  }

  IHost& host_;
  TSdlDisplay& display_;
  TTickClock& clock_;
  bool quit_ = false, active_ = false, japanese_ = false;
  TTextBox* inputBox_ = nullptr;
  TRect inputRect_{};
};

}  // namespace

int RunMessageLoop(IHost& host, TSdlDisplay& display, TTickClock& clock) {
  return TSdlLoop(host, display, clock).Run();
}
