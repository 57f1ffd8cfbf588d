#pragma once
// Drawing text through SDL_ttf with a texture cache: one texture per distinct line of text and
// pixel size, one layout per distinct (text, pixel size, wrap width). Textures are rendered white
// and tinted when drawn, so a colour change costs nothing. A typewriter that adds one character
// per frame reuses every finished line and renders only its last line anew. Entries unused for a
// while are released, so a changing text does not grow the cache without bound. Characters the
// text font lacks (emoji) come from the colour emoji font when one is installed: scaled to the
// line's height and drawn in their own colours over the tinted text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/media/FontLocator.h"
#include "platform/media/LineBreaking.h"
#include "platform/media/SdlHandles.h"

namespace Mirel {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  int pixelSize = 32;       // font size in output pixels
  float wrapWidth = 0;      // output pixels; 0: no wrapping
  float lineSpacing = 1;    // multiple of the font's line height
  TextHAlign hAlign = TextHAlign::Left;
  TextVAlign vAlign = TextVAlign::Top;
  // Fitting: with minPixelSize above 0, the largest size from pixelSize down to minPixelSize
  // at which `sizingText` (empty: the text drawn) fits the rectangle is used, and the text is
  // cut off at the rectangle.
  int minPixelSize = 0;
  std::string_view sizingText;
};

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, FontFace face);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  /// Draws `text` inside `rect` (output pixels), tinted by `colour`. Without fitting, lines
  /// beyond the rectangle's bottom are still drawn (as the text overflows); with fitting, the
  /// size steps down and the text is clipped to the rectangle.
  void Draw(std::string_view text, const TextStyle& style, const SDL_FRect& rect, SDL_Color colour);

  /// The lines `text` breaks into at this style (cached like drawing).
  std::vector<std::string> Lines(std::string_view text, const TextStyle& style);
  /// The pixel size fitting chooses for `style` in a `width` x `height` rectangle (the style's
  /// own size when it does not fit).
  int FittedSize(std::string_view text, const TextStyle& style, float width, float height);
  /// Height in pixels of `text` broken into lines at the style's wrap width, as fitting counts
  /// it (the line spacing between lines, one line for the last); negative without a font.
  float BlockHeight(std::string_view text, const TextStyle& style);
  /// Width in pixels of one line at `pixelSize`; negative without a font.
  float LineWidth(std::string_view line, int pixelSize);

  /// Advances the cache clock; entries unused for a few seconds of frames are released.
  void EndFrame();

  /// Number of line textures rendered so far (a measure of cache effectiveness).
  std::uint64_t TexturesRendered() const { return texturesRendered_; }

 private:
  struct LineTexture;
  struct Layout;
  struct Key {
    std::string text;
    int size = 0;
    int wrap = 0;
  };
  struct KeyView {
    std::string_view text;
    int size = 0;
    int wrap = 0;
  };
  static KeyView View(const Key& k) { return {k.text, k.size, k.wrap}; }
  static KeyView View(const KeyView& k) { return k; }
  struct KeyHash {
    using is_transparent = void;
    template <typename K>
    std::size_t operator()(const K& k) const {
      KeyView v = View(k);
      return std::hash<std::string_view>()(v.text) ^ (std::size_t(v.size) * 0x9E3779B97F4A7C15ULL) ^
             (std::size_t(v.wrap) << 20);
    }
  };
  struct KeyEq {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      KeyView x = View(a), y = View(b);
      return x.size == y.size && x.wrap == y.wrap && x.text == y.text;
    }
  };

  TTF_Font* Font(int pixelSize);
  /// The emoji font (opened on first use; null when there is none).
  TTF_Font* EmojiFont();
  /// Pieces of `line` alternating between the text font and the emoji font.
  struct Run {
    std::string_view text;
    bool emoji = false;
  };
  std::vector<Run> Runs(std::string_view line, TTF_Font* font);
  /// Width of one line in pixels, emoji included.
  float Measure(std::string_view line, TTF_Font* font);
  void RenderWithEmoji(LineTexture& entry, std::string_view line, TTF_Font* font);
  Layout& GetLayout(std::string_view text, const TextStyle& style);
  std::shared_ptr<LineTexture> GetLine(std::string_view line, int pixelSize, TTF_Font* font);
  void Sweep();

  SDL_Renderer* renderer_;
  FontFace face_;
  struct SizedFont {
    FontPtr font;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<int, SizedFont> fonts_;
  FontPtr emojiFont_;
  bool emojiLooked_ = false;  // by pixel size; a resized window adds sizes
  std::unordered_map<Key, std::unique_ptr<Layout>, KeyHash, KeyEq> layouts_;
  std::unordered_map<Key, std::shared_ptr<LineTexture>, KeyHash, KeyEq> lines_;
  struct Fit {
    int size = 0;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Fit> fits_;  // by text and the sizes and room it was fitted to
  std::uint64_t frame_ = 0;
  std::uint64_t texturesRendered_ = 0;
  std::string scratch_;
};

}  // namespace Mirel
