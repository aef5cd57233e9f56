/*
 * Binds the plain label's own text and layout settings to schema names, once DescribeGraphic has
 * handled the same schema.
 */
#include "engine/ui/LegacyLabel.h"

namespace engine {

ENGINE_COMPONENT(LegacyLabel);

void LegacyLabel::Describe(Schema<LegacyLabel>& s) {
  DescribeGraphic(s);
  s.Field("text", &LegacyLabel::text_)
      .Field("fontSize", &LegacyLabel::fontSize)
      .Field("alignment", &LegacyLabel::alignment)
      .Field("wrapping", &LegacyLabel::wrapping);
}

}  // namespace engine
