#version 300 es
// The texture times the vertex colour, unlit.
precision mediump float;

in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 o_Color;

void main() { o_Color = v_Color * texture(_MainTex, v_UV); }
