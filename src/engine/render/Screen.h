#pragma once
// The drawable surface in pixels, its dots per inch and the safe area (the part
// not covered by notches or rounded corners).
namespace Tavrin::Engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
};

class Screen {
 public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  static float dpi() { return s_dpi; }
  static Rect safeArea() { return s_hasSafeArea ? s_safeArea : Rect{0, 0, float(s_width), float(s_height)}; }

  // Set by the platform layer (or a test).
  static void SetSize(int width, int height) { s_width = width; s_height = height; }
  static void SetDpi(float dpi) { s_dpi = dpi; }
  static void SetSafeArea(Rect area) { s_safeArea = area; s_hasSafeArea = true; }
  static void ClearSafeArea() { s_hasSafeArea = false; }

 private:
  static inline int s_width = 1080;
  static inline int s_height = 1920;
  static inline float s_dpi = 160;
  static inline Rect s_safeArea{};
  static inline bool s_hasSafeArea = false;
};

}  // namespace Tavrin::Engine
