/*
 * Turns the UI list into one vertex array and a list of batches, then uploads the array once and
 * draws the batches in order. Draw appends each item's vertices and passes their start to Close,
 * which either lengthens the last batch or opens a new one; AddText does the same for each run of
 * a label. The vectors are cleared at the start of a Draw but keep their memory, and the GL buffer
 * is reused between frames. All of it needs the GL context current.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "engine/render/GpuCache.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

namespace engine {

RenderResult<std::unique_ptr<UiPass>> UiPass::Create(bool gles) {
  using Result = RenderResult<std::unique_ptr<UiPass>>;
  std::unique_ptr<UiPass> pass(new UiPass());
  auto program = ShaderProgram::Build("ui", Shaders::WithHeader(Shaders::kUiVertex, gles),
                                      Shaders::WithHeader(Shaders::kUiFragment, gles));
  if (!program) return Result::Fail(program.error);
  pass->program_ = std::move(*program.value);
  pass->screenSize_ = pass->program_.Uniform("uScreenSize");
  pass->texture_ = pass->program_.Uniform("uTexture");

  glGenVertexArrays(1, &pass->array_);
  glBindVertexArray(pass->array_);
  glGenBuffers(1, &pass->buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, pass->buffer_);
  auto stride = GLsizei(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, colour)));
  glBindVertexArray(0);
  return Result::Ok(std::move(pass));
}

// Also runs when Create fails on the shader, before the buffer and array exist; both names are
// then 0, which GL ignores on deletion.
UiPass::~UiPass() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &array_);
}

// Records the vertices from `first` to the end of vertices_. Only the last batch can grow, which
// keeps list order: after a quad at 0 to 6, another at 6 to 12 with the same texture and scissor
// makes one batch of 12 vertices.
void UiPass::Close(unsigned texture, const Scissor& scissor, std::size_t first) {
  std::size_t count = vertices_.size() - first;
  if (count == 0) return;
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    if (last.texture == texture && last.scissor == scissor && last.first + last.count == first) {
      last.count += count;
      return;
    }
  }
  batches_.push_back({texture, scissor, first, count});
}

void UiPass::AddText(const UiDraw& item, GpuCache& gpu, TextCache& text, const Scissor& scissor) {
  if (item.text.empty()) return;
  const TextLayout& layout = text.Layout(item.text, {item.rect.width, item.rect.height}, item.fontSize,
                                         item.alignment, item.wrap, item.textScale, item.richText);
  for (const TextRun& run : layout.runs) {
    std::shared_ptr<const Texture> line = text.LineTexture(run.text, run.pixelSize, run.style);
    if (!line) continue;
    frameTextures_.push_back(line);
    // A tag's colour replaces the label's but its alpha is multiplied in, so fading a label fades
    // its coloured runs too: 0.5 in a label at 0.5 gives 0.25.
    glm::vec4 colour = run.hasColour ? glm::vec4(glm::vec3(run.colour), run.colour.a * item.colour.a) : item.colour;
    // Whole pixels keep glyphs as sharp as the font drew them.
    Rect2D rect{std::round(item.rect.x + run.position.x), std::round(item.rect.y + run.position.y),
                float(line->width()), float(line->height())};
    std::size_t first = vertices_.size();
    AppendUiRect(rect, {0.0f, 0.0f, 1.0f, 1.0f}, colour, vertices_);
    Close(gpu.TextureFor(line), scissor, first);
  }
}

void UiPass::Draw(const std::vector<UiDraw>& items, glm::ivec2 screenSize, GpuCache& gpu, TextCache& text,
                  RenderStats& stats) {
  vertices_.clear();
  batches_.clear();
  frameTextures_.clear();
  for (const UiDraw& item : items) {
    Scissor scissor;
    if (item.clip) {
      const Rect2D& c = *item.clip;
      // Rounds outward so partly covered pixels stay visible: 10.2 to 20.5 becomes 10 to 21, a
      // width of 11. A clip with no area skips the item.
      int left = int(std::floor(c.x)), bottom = int(std::floor(c.y));
      int right = int(std::ceil(c.Right())), top = int(std::ceil(c.Top()));
      if (!(right > left) || !(top > bottom)) continue;
      scissor = Scissor{true, left, bottom, right - left, top - bottom};
    }
    if (item.kind == UiDraw::Kind::Text) {
      AddText(item, gpu, text, scissor);
      continue;
    }
    std::size_t first = vertices_.size();
    AppendUiQuad(item, vertices_);
    Close(gpu.TextureFor(item.sprite.texture), scissor, first);
  }
  if (batches_.empty()) return;

  // The vertex array does not remember this binding, so it is set again before the upload.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  std::size_t bytes = vertices_.size() * sizeof(UiVertex);
  if (bytes > capacity_) {
    // At least doubling keeps reallocations rare as the list grows: needing 1000 bytes with 800
    // held allocates 1600.
    capacity_ = std::max(bytes, capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());

  program_.Use();
  glUniform2f(screenSize_, float(std::max(screenSize.x, 1)), float(std::max(screenSize.y, 1)));
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // This blend expects colour already multiplied by alpha from the fragment shader, while UiVertex
  // carries straight alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(array_);
  for (const Batch& batch : batches_) {
    if (batch.scissor.on) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(batch.scissor.x, batch.scissor.y, batch.scissor.width, batch.scissor.height);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, GLint(batch.first), GLsizei(batch.count));
    ++stats.drawCalls;
    ++stats.uiBatches;
    stats.triangles += batch.count / 3;
  }
  // Left on, the last clip would also limit later clears and draws.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
