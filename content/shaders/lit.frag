#version 300 es
// Flat-shaded and lit by the one directional light, with its shadow map; faces take one colour each.
precision highp float;
precision highp sampler2DShadow;

in vec3 v_World;
in vec4 v_Color;
in vec2 v_UV;

uniform vec3 u_LightDirection;  // towards the light
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform mat4 u_LightViewProjection;
uniform sampler2DShadow u_ShadowMap;
uniform float u_ShadowsOn;  // 0 none, 1 hard, 2 soft
uniform float u_ShadowStrength;
uniform float u_ShadowBias;
uniform sampler2D _MainTex;
uniform float _CamouflageValue;  // 1: the hidden look

out vec4 o_Color;

float Shadow(vec3 normal) {
  if (u_ShadowsOn < 0.5) return 1.0;
  // Pushed off the surface along its normal, so that faces do not shadow themselves.
  vec4 clip = u_LightViewProjection * vec4(v_World + normal * 0.04, 1.0);
  vec3 p = clip.xyz / clip.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  p.z -= u_ShadowBias;
  if (u_ShadowsOn < 1.5) return texture(u_ShadowMap, p);
  vec2 texel = 1.0 / vec2(textureSize(u_ShadowMap, 0));
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) sum += texture(u_ShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z));
  }
  return sum / 9.0;
}

void main() {
  vec3 normal = normalize(cross(dFdy(v_World), dFdx(v_World)));
  vec4 base = v_Color * texture(_MainTex, v_UV);
  float stripes = step(0.5, fract((v_World.x + v_World.y * 0.5 + v_World.z) * 2.5));
  vec3 hidden = mix(base.rgb * vec3(0.32, 0.38, 0.42), base.rgb * vec3(0.46, 0.54, 0.58), stripes);
  base.rgb = mix(base.rgb, hidden, clamp(_CamouflageValue, 0.0, 1.0));
  float diffuse = max(dot(normal, normalize(u_LightDirection)), 0.0);
  float lit = 1.0 - u_ShadowStrength * (1.0 - Shadow(normal));
  vec3 sky = u_Ambient * (0.8 + 0.2 * normal.y);
  vec3 light = sky + u_LightColor * diffuse * lit * 0.85;
  o_Color = vec4(base.rgb * light, base.a);
}
