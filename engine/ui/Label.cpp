/*
 * Binds the label's own text and layout settings to schema names, after DescribeGraphic has
 * handled the same schema.
 */
#include "engine/ui/Label.h"

namespace engine {

ENGINE_COMPONENT(Label);

void Label::Describe(Schema<Label>& s) {
  DescribeGraphic(s);
  s.Field("text", &Label::text_)
      .Field("fontSize", &Label::fontSize)
      .Field("alignment", &Label::alignment)
      .Field("wrapping", &Label::wrapping);
}

}  // namespace engine
