/*
 * Holds the GLSL bodies for lit meshes, world sprites and UI, and puts the version header in front
 * of them. The bodies carry no #version line, so they have to go through WithHeader before they
 * are compiled. The outputs of each vertex stage match the inputs of its fragment stage by name
 * and type, so a change to one needs the same change in its partner.
 */
#include "engine/render/Shaders.h"

namespace engine {

// Textures are uploaded with premultiplied alpha and every shader writes
// premultiplied colour, so edges blend without dark fringes.

const char* const Shaders::kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

const char* const Shaders::kWorldFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;

uniform sampler2D uTexture;
uniform vec4 uColour;
uniform float uSpecular;
uniform float uShininess;
uniform int uUnlit;

uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPosition[4];
uniform vec3 uPointColour[4];

layout(location = 0) out vec4 fragColour;

vec3 Highlight(vec3 n, vec3 toLight, vec3 toEye, vec3 colour) {
  vec3 halfway = normalize(toLight + toEye);
  return colour * uSpecular * pow(max(dot(n, halfway), 0.0), uShininess);
}

void main() {
  vec4 texel = texture(uTexture, vUv);
  float alpha = texel.a * uColour.a;
  vec3 albedo = texel.rgb * uColour.rgb;
  if (uUnlit != 0) {
    fragColour = vec4(albedo * uColour.a, alpha);
    return;
  }
  vec3 n = normalize(vNormal);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  vec3 diffuse = uAmbient;
  vec3 shine = vec3(0.0);

  vec3 toSun = -uSunDirection;
  float sun = dot(n, toSun);
  if (sun > 0.0) {
    diffuse += uSunColour * sun;
    shine += Highlight(n, toSun, toEye, uSunColour);
  }
  for (int i = 0; i < 4; ++i) {
    if (i >= uPointCount) break;
    vec3 offset = uPointPosition[i].xyz - vWorld;
    float distance = length(offset);
    float reach = clamp(1.0 - (distance * distance) / (uPointPosition[i].w * uPointPosition[i].w), 0.0, 1.0);
    vec3 toLight = offset / max(distance, 1e-4);
    float facing = dot(n, toLight);
    if (facing > 0.0 && reach > 0.0) {
      vec3 light = uPointColour[i] * reach * reach;
      diffuse += light * facing;
      shine += Highlight(n, toLight, toEye, light);
    }
  }
  fragColour = vec4((albedo * diffuse + shine * texel.a) * uColour.a, alpha);
}
)";

// Vertex colours arrive with straight alpha and are premultiplied here, before interpolation, so
// the fragment stage can multiply them directly by a premultiplied texel.
const char* const Shaders::kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;

uniform mat4 uViewProjection;

out vec2 vUv;
out vec4 vColour;

void main() {
  vUv = aUv;
  vColour = vec4(aColour.rgb * aColour.a, aColour.a);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const Shaders::kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColour;

uniform sampler2D uTexture;

layout(location = 0) out vec4 fragColour;

void main() {
  fragColour = texture(uTexture, vUv) * vColour;
}
)";

// Maps pixels to clip space with (0, 0) at the bottom left: x = 200 on a screen 800 wide gives
// 0.25 * 2 − 1 = −0.5.
const char* const Shaders::kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColour;

void main() {
  vUv = aUv;
  vColour = vec4(aColour.rgb * aColour.a, aColour.a);
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const Shaders::kUiFragment = R"(
in vec2 vUv;
in vec4 vColour;

uniform sampler2D uTexture;

layout(location = 0) out vec4 fragColour;

void main() {
  fragColour = texture(uTexture, vUv) * vColour;
}
)";

std::string Shaders::WithHeader(const char* body, bool gles) {
  // GLSL allows only blanks and comments before #version, so the header must come first.
  std::string source = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  source += body;
  return source;
}

}  // namespace engine
