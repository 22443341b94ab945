#version 300 es
// A soft round particle, times the texture (white when none) and the vertex colour.
precision mediump float;

in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 o_Color;

void main() {
  float edge = 1.0 - smoothstep(0.35, 0.5, length(v_UV - vec2(0.5)));
  vec4 color = v_Color * texture(_MainTex, v_UV);
  color.a *= edge;
  if (color.a <= 0.002) discard;
  o_Color = color;
}
