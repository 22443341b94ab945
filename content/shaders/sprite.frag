#version 300 es
// Sprites in the world and interface quads on the screen: the texture times the vertex colour.
precision mediump float;

in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 o_Color;

void main() {
  vec4 color = v_Color * texture(_MainTex, v_UV);
  if (color.a <= 0.002) discard;
  o_Color = color;
}
