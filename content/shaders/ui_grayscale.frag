#version 300 es
// Interface quads drawn grey: the texture times the vertex colour, its colour turned to its luminance.
precision mediump float;

in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 o_Color;

void main() {
  vec4 color = v_Color * texture(_MainTex, v_UV);
  if (color.a <= 0.002) discard;
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  o_Color = vec4(vec3(grey), color.a);
}
