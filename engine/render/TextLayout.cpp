/*
 * Turns a label's text into runs, each with its face, colour and place in a box. Run splits the
 * text into spans, cuts them into pieces, measures those, gathers them into lines and places the
 * lines from the top down. Lines refer to pieces, and pieces to spans, by index, so each step
 * relies on the earlier vectors keeping their order. A face that cannot be had gives zero width
 * and no run.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"

namespace engine {

namespace {

enum class PieceKind { Word, Space, Break };

// A word, a run of spaces or a line break, in one span's look.
struct Piece {
  PieceKind kind;
  // Views the text held in spans_, so spans_ must not grow or change once pieces exist. Empty for
  // a break.
  std::string_view text;
  std::size_t span;
  float width = 0.0f;
};

struct Line {
  std::vector<std::size_t> pieces;
  // The span whose font sizes an empty line.
  std::size_t span = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Cuts a span wherever blanks and other characters meet. "a  b\r\nc" gives word, space, word,
// break, word: the two blanks stay one piece and the \r is dropped.
void SplitSpan(const TextSpan& span, std::size_t index, std::vector<Piece>& out) {
  if (span.lineBreak) {
    out.push_back({PieceKind::Break, {}, index});
    return;
  }
  std::string_view text = span.text;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\n') {
      out.push_back({PieceKind::Break, {}, index});
      ++i;
      continue;
    }
    if (text[i] == '\r') {
      ++i;
      continue;
    }
    bool space = IsSpace(text[i]);
    std::size_t end = i;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r' && IsSpace(text[end]) == space) ++end;
    out.push_back({space ? PieceKind::Space : PieceKind::Word, text.substr(i, end - i), index});
    i = end;
  }
}

// Holds the state of one layout. Run appends to the members without clearing them, so an instance
// serves a single call.
class Layouter {
 public:
  Layouter(FontCache& fonts, float fontSize, float scale) : fonts_(fonts), fontSize_(fontSize), scale_(scale) {}

  TextLayout Run(std::string_view text, glm::vec2 box, TextAlignment alignment, bool wrap, bool richText) {
    if (richText) {
      spans_ = ParseRichText(text);
    } else {
      spans_.push_back(TextSpan{std::string(text), {}, std::nullopt, std::nullopt, false});
    }
    // Even empty text has one (empty) line in the label's own look.
    if (spans_.empty()) spans_.emplace_back();
    for (std::size_t s = 0; s < spans_.size(); ++s) SplitSpan(spans_[s], s, pieces_);
    for (Piece& piece : pieces_) {
      if (piece.kind == PieceKind::Break) continue;
      Font* font = FontOf(piece.span);
      piece.width = font ? float(font->Measure(piece.text).x) : 0.0f;
    }
    BreakLines(box.x, wrap);
    return Place(box, alignment);
  }

 private:
  int PixelSizeOf(std::size_t span) const {
    const TextSpan& s = spans_[span];
    return TextPixelSize(s.size.value_or(fontSize_), scale_);
  }

  Font* FontOf(std::size_t span) { return fonts_.Get(PixelSizeOf(span), spans_[span].style); }

  // Fills lines_ greedily. The width includes spaces already on the line: in a box 100 wide, a
  // word of 60, a space of 5 and a word of 40 make 105, past 100.5, so the second word starts a
  // new line.
  void BreakLines(float boxWidth, bool wrap) {
    lines_.push_back({});
    float width = 0.0f;
    // Prevents a wrap before a line's first word, so a word wider than the box does not leave an
    // empty line above it.
    bool hasWord = false;
    std::size_t i = 0;
    while (i < pieces_.size()) {
      const Piece& piece = pieces_[i];
      if (piece.kind == PieceKind::Break) {
        // If the line ends up empty, it takes its height from the break's font, so a blank line in
        // large text is as tall as that text.
        lines_.back().span = piece.span;
        lines_.push_back({{}, piece.span});
        width = 0.0f;
        hasWord = false;
        ++i;
        continue;
      }
      if (piece.kind == PieceKind::Space) {
        // A space never causes a wrap. One before a wrapped word stays on the old line, where
        // MakeRuns trims it.
        lines_.back().pieces.push_back(i);
        width += piece.width;
        ++i;
        continue;
      }
      // Words split only by tags ("<b>He</b>llo") wrap as one.
      std::size_t end = i;
      float wordWidth = 0.0f;
      while (end < pieces_.size() && pieces_[end].kind == PieceKind::Word) wordWidth += pieces_[end++].width;
      // Half a pixel of slack: a box sized to its text must not wrap it.
      if (wrap && hasWord && width + wordWidth > boxWidth + 0.5f) {
        lines_.push_back({{}, piece.span});
        width = 0.0f;
      }
      for (std::size_t k = i; k < end; ++k) lines_.back().pieces.push_back(k);
      lines_.back().span = pieces_[end - 1].span;
      width += wordWidth;
      hasWord = true;
      i = end;
    }
  }

  // Compares final pixel sizes, so sizes 12 and 12.3 at scale 1 can share a run.
  bool SameLook(std::size_t a, std::size_t b) const {
    const TextSpan& x = spans_[a];
    const TextSpan& y = spans_[b];
    return x.style == y.style && x.colour == y.colour && PixelSizeOf(a) == PixelSizeOf(b);
  }

  // Where a line's runs start in the layout, and its measures in pixels.
  struct LineMetrics {
    std::size_t firstRun = 0;
    float width = 0.0f, ascent = 0.0f, height = 0.0f;
  };

  // Joins a line's pieces into runs of one look, placed left to right from x = 0.
  LineMetrics MakeRuns(std::size_t lineIndex, std::vector<TextRun>& runs) {
    Line& line = lines_[lineIndex];
    // Spaces at the end of a line are not drawn and do not count for alignment.
    while (!line.pieces.empty() && pieces_[line.pieces.back()].kind == PieceKind::Space) line.pieces.pop_back();
    LineMetrics metrics;
    // Set even if the line adds no run: the next line then starts at the same index and Place sees
    // an empty range.
    metrics.firstRun = runs.size();
    if (line.pieces.empty()) {
      if (Font* font = FontOf(line.span)) {
        metrics.ascent = float(font->Ascent());
        metrics.height = float(font->LineSkip());
      }
    }
    for (std::size_t k = 0; k < line.pieces.size();) {
      std::size_t span = pieces_[line.pieces[k]].span;
      TextRun run;
      for (; k < line.pieces.size() && SameLook(pieces_[line.pieces[k]].span, span); ++k) {
        run.text += pieces_[line.pieces[k]].text;
      }
      Font* font = FontOf(span);
      // The inner loop has already moved k on, so skipping a run without a font still ends the
      // loop.
      if (!font) continue;
      run.pixelSize = font->PixelSize();
      run.style = spans_[span].style;
      run.hasColour = spans_[span].colour.has_value();
      run.colour = spans_[span].colour.value_or(glm::vec4(1.0f));
      run.line = int(lineIndex);
      run.size = glm::vec2(float(font->Measure(run.text).x), float(font->Height()));
      run.position.x = metrics.width;
      metrics.width += run.size.x;
      metrics.ascent = std::max(metrics.ascent, float(font->Ascent()));
      metrics.height = std::max(metrics.height, float(font->LineSkip()));
      // Pushed together with the run, so both vectors keep the same indices.
      runAscents_.push_back(float(font->Ascent()));
      runs.push_back(std::move(run));
    }
    return metrics;
  }

  TextLayout Place(glm::vec2 box, TextAlignment alignment) {
    TextLayout layout;
    layout.lineCount = int(lines_.size());
    std::vector<LineMetrics> lines;
    for (std::size_t l = 0; l < lines_.size(); ++l) {
      lines.push_back(MakeRuns(l, layout.runs));
      layout.size.x = std::max(layout.size.x, lines.back().width);
      layout.size.y += lines.back().height;
    }

    // y points up. With a box 100 high and text 40 high, the first line's top is 100 for Top, 70
    // for Middle and 40 for Bottom, which puts the text's lower edge at 60, 30 and 0.
    float top = box.y;
    if (alignment.vertical == VerticalAlignment::Middle) top = (box.y + layout.size.y) * 0.5f;
    if (alignment.vertical == VerticalAlignment::Bottom) top = layout.size.y;
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const LineMetrics& line = lines[l];
      float offset = 0.0f;
      if (alignment.horizontal == HorizontalAlignment::Center) offset = (box.x - line.width) * 0.5f;
      if (alignment.horizontal == HorizontalAlignment::Right) offset = box.x - line.width;
      std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstRun : layout.runs.size();
      for (std::size_t r = line.firstRun; r < end; ++r) {
        TextRun& run = layout.runs[r];
        // Runs of different sizes share the line's baseline.
        float runTop = top - (line.ascent - runAscents_[r]);
        run.position = glm::vec2(run.position.x + offset, runTop - run.size.y);
      }
      top -= line.height;
    }
    return layout;
  }

  FontCache& fonts_;
  float fontSize_;
  float scale_;
  std::vector<TextSpan> spans_;
  std::vector<Piece> pieces_;
  std::vector<Line> lines_;
  // Per run, in layout order: the ascent of its face, to line up baselines.
  std::vector<float> runAscents_;
};

}  // namespace

int TextPixelSize(float size, float scale) {
  float pixels = size * scale;
  // Infinity and NaN fall back to 1 pixel, as neither can be rounded to an integer.
  if (!std::isfinite(pixels)) return 1;
  // Clamping before rounding keeps huge sizes within the range of int. A size of 0.2 comes to 1.
  return std::clamp(int(std::lround(std::clamp(pixels, 1.0f, float(FontCache::kMaxPixelSize)))), 1,
                    FontCache::kMaxPixelSize);
}

TextLayout LayoutRichText(FontCache& fonts, std::string_view text, glm::vec2 boxSize, float fontSize,
                          TextAlignment alignment, bool wrap, float scale, bool richText) {
  return Layouter(fonts, fontSize, scale).Run(text, boxSize, alignment, wrap, richText);
}

}  // namespace engine
